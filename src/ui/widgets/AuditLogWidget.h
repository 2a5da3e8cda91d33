#pragma once

#include <memory>

class QWidget;

namespace olp {

class UIAuditLog;

// The notice bar of a record opened from an entry of the actions log: a yellow bar with a
// blue chip of the entry's event and the entry's text. A record without an entry gets an
// empty box that takes no room.
namespace AuditLogWidget {

QWidget* notice(const std::shared_ptr<UIAuditLog>& auditLog, QWidget* parent = nullptr);

// Any record with an `auditLog` member (UIPos, UIRoute, UIUser).
template <class Item>
QWidget* notice(const Item& item, QWidget* parent = nullptr)
{
    return notice(item.auditLog, parent);
}

} // namespace AuditLogWidget

} // namespace olp
