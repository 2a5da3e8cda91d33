#pragma once

// What the actions log groups, colours and reads of its entries, free of widgets.

#include <memory>
#include <optional>
#include <vector>

#include <QColor>
#include <QDate>
#include <QString>

#include "accounts.pb.h"

namespace olp {

class UIAuditLog;
using UIAuditLogPtr = std::shared_ptr<UIAuditLog>;

// The entries of one local day, in their order.
struct AuditLogsByDay {
    QDate day;
    std::vector<UIAuditLogPtr> entries;
};

// Groups by the entries' local dates; the groups keep the order of their first entries.
std::vector<AuditLogsByDay> groupAuditLogsByDay(const std::vector<UIAuditLogPtr>& entries);

// The colour of an event's chip on an entry card: blue for updates and notices, orange for
// creations, the accent red for deletions, green for archiving, black for anything else.
QColor auditEventColor(accounts::AuditLogEvent event);

// A record id of the entry's data under the key: an integer, or a text holding one (blanks
// around it allowed); none otherwise.
std::optional<int> auditRecordId(const UIAuditLog& entry, const QString& key);

} // namespace olp
