#pragma once

#include <memory>

#include "ui/shell/ShellPage.h"

namespace olp {

class UIAuditLog;

// "Actions Log Details": the notice bar of an entry that has no record page of its own (the
// deleted count operations of a cash bag).
class AuditLogDetailDetailPage : public ShellPage {
    Q_OBJECT
public:
    explicit AuditLogDetailDetailPage(std::shared_ptr<UIAuditLog> auditLog, QWidget* parent = nullptr);

    const std::shared_ptr<UIAuditLog>& auditLog() const { return auditLog_; }

private:
    std::shared_ptr<UIAuditLog> auditLog_;
};

} // namespace olp
