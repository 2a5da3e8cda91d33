/*
 * Groups audit entries by day, picks a colour for an event and reads record ids out of an entry's
 * data. The functions keep no state and do not depend on each other.
 */
#include "pages/settings/AuditLogsRules.h"

#include <QHash>

#include "models/UIAuditLog.h"
#include "ui/theme/ZizidTheme.h"

namespace olp {

namespace {

constexpr QRgb kAuditRulesOrange500 = 0xFFFF9800;

} // namespace

std::vector<AuditLogsByDay> groupAuditLogsByDay(const std::vector<UIAuditLogPtr>& entries)
{
    std::vector<AuditLogsByDay> days;
    // Maps a day to its position in days, not to a pointer, because the vector may move its
    // elements as it grows. Entries of the 5th, 4th and 5th give two groups: the 5th with two
    // entries, then the 4th with one.
    QHash<QDate, std::size_t> index;
    for (const auto& e : entries) {
        if (!e)
            continue;
        const QDate day = e->createdAt.date();
        auto it = index.find(day);
        if (it == index.end()) {
            it = index.insert(day, days.size());
            days.push_back(AuditLogsByDay{day, {}});
        }
        days[*it].entries.push_back(e);
    }
    return days;
}

QColor auditEventColor(accounts::AuditLogEvent event)
{
    switch (event) {
    case accounts::UPDATE:
    case accounts::NOTICE:
        return QColor(ZizidTheme::kBlue500);
    case accounts::CREATE:
        return QColor(kAuditRulesOrange500);
    case accounts::DELETE:
        return QColor(ZizidTheme::kBrand);
    case accounts::ARCHIVE:
        return QColor(ZizidTheme::kGreen);
    default:
        return QColor(Qt::black);
    }
}

std::optional<int> auditRecordId(const UIAuditLog& entry, const QString& key)
{
    const Json* found = entry.data.find(key);
    if (!found)
        return std::nullopt;
    const Json& v = *found;
    // The whole trimmed text must be a number: " 7 " gives 7, while "12a" and an empty text give
    // none.
    if (v.isString()) {
        bool ok = false;
        const int id = v.toString().trimmed().toInt(&ok);
        return ok ? std::optional<int>(id) : std::nullopt;
    }
    if (const auto id = v.toInteger())
        return static_cast<int>(*id);
    return std::nullopt;
}

} // namespace olp
