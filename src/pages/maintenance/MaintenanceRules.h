#pragma once

// The pure rules of the maintenance pages: relative times of a service call, its status
// label, the texts of a service history entry, picture addresses, the page's chip filters and the table's cells and order.

#include <optional>
#include <vector>

#include <QColor>
#include <QDateTime>
#include <QString>

#include "blocs/maintenance/MaintenanceBloc.h"
#include "models/UIEnums.h"
#include "models/UIEquipment.h"

namespace olp::maintenancerules {

// How one screen words the time since a call was opened, dispatched or closed.
struct RelativeTimeWords {
    QString prefix;      // "Created "
    QString minutesWord; // " minutes ago" or " min ago"
    QString justText;    // "Just created"
    // The date at 24 hours or more; "" formats "MMM dd" in the current year and
    // "MMM dd, yyyy" otherwise.
    QString dateFormat;
};
// The cards: "Created ", " minutes ago", "Just created", "MMM dd" (with the year only when
// another year); "Closed ", " min ago", "Just closed", "MMM dd".
RelativeTimeWords cardCreated();
RelativeTimeWords cardClosed();
// The detail page: "Created ", "MMMM dd, yyyy HH:mm"; "Dispatched ", "MMM dd, yyyy"; the
// closing time without prefix, "MMM dd, yyyy".
RelativeTimeWords detailCreated();
RelativeTimeWords detailDispatched();
RelativeTimeWords detailClosed();

// Whole hours since the time (truncated): 1 to 23 give prefix, n, " hours ago"; 24 or more
// the date; under an hour, 2 or more whole minutes give prefix, n and the minutes word, and
// 0 or 1 the "just" text. No time gives "".
QString relativeTime(const std::optional<QDateTime>& at, const QDateTime& now, const RelativeTimeWords& words);

// Who tells "Unassigned" from "Assigned": the assignee or the dispatch time.
enum class StatusDecider { assignee, dispatchTime };
struct StatusLabel {
    QString text;
    QColor color;
};
// "Closed" on green for a closing time, else "Unassigned" on 0xFF90CAF9, else "Assigned"
// on 0xFF9FA8DA.
StatusLabel statusLabel(const UIServiceCall& call, StatusDecider decider);

// A piece's service history newest first (equal times keep their order).
std::vector<EquipmentServiceCall> serviceHistoryNewestFirst(std::vector<EquipmentServiceCall> calls);
// What one entry of a service history reads, its times in the given format (local time).
struct ServiceHistoryTexts {
    // "Created  <time>", then " by <creator>" when known.
    QString created;
    // "<closing time>  " when closed, then the assignee's name when dispatched.
    QString closed;
    // Decided by the dispatch time.
    StatusLabel status;
    // The priority is "high" in any case.
    bool high = false;
};
ServiceHistoryTexts serviceHistoryTexts(const EquipmentServiceCall& call, const QString& timeFormat);

// The thumbnail ("small") or panel ("medium") address of a stored picture: every "static/"
// becomes "static/small-"; an address that is exactly "small" or "medium" stays.
QString sizedImageAddress(const QString& address, const QString& size);

// "Pos Type" or "Pos Types: Delivery, Non-Revenue".
QString posTypeChipLabel(const std::vector<PosType>& types);

// The entries left by the chips: with types, only calls at a point of sale of one of them;
// with a user, only calls dispatched to that user.
UIMaintenanceList filterEntries(const UIMaintenanceList& entries, const std::vector<PosType>& types,
                                std::optional<int> assignedUserId);

// The nine table headers.
const QStringList& tableTitles();
// One cell's text (none where the entry lacks the value).
std::optional<QString> tableCell(const UIMaintenance& entry, int column);
// A row's cell texts in column order (none where the entry lacks the value).
std::vector<std::optional<QString>> tableCells(const UIMaintenance& entry);
// Stable; rows without the column's value stay last in both directions.
void sortTableRows(UIMaintenanceList& rows, int column, bool ascending);

} // namespace olp::maintenancerules
