#pragma once

// The manual schedule page's rules: the day chooser's label, the summary figures, the
// segment and search filter, the column sort and the column titles.

#include <functional>
#include <vector>

#include <QDateTime>
#include <QString>

#include "blocs/routes/ManualScheduleBloc.h"
#include "ui/table/AppTableModels.h"

namespace olp::manualpage {

// "Today", or the day as "MMM dd, yyyy".
QString dayLabel(const QDateTime& chosen, const QDateTime& today);

struct Summary {
    int totalPos = 0;
    qint64 totalSalesCents = 0;
    qint64 totalCashCents = 0;
    int scheduledPos = 0;
    // Distinct customers of the scheduled rows; a point of sale without one counts as 0.
    int scheduledAccounts = 0;
    qint64 scheduledCashCents = 0;
    int scheduledPieces = 0;
};
Summary summaryOf(const ScheduleRowList& rows);
// The seven figures as label and text, in their order.
std::vector<std::pair<QString, QString>> summaryFigures(const Summary& s);

enum class Segment { all = 0, scheduled = 1, nextVisit = 2, notScheduled = 3 };
// The segment's rows ("Next Visit": those with a planned visit after today), then those
// whose point-of-sale title or code, customer title or code or customer location title holds
// the text (any case). The rows themselves are left as they are.
ScheduleRowList filterRows(const ScheduleRowList& rows, Segment segment, const QString& search, const QDateTime& today);

// The next planned visit after today (UTC midnights), if any.
std::optional<QDateTime> nextVisitOf(const SchedulePos1& row, const QDateTime& today);

// The texts of a row's cells. The point of sale stands in three lines: its title, its
// customer location's title (empty when it has none) and its code.
struct CellTexts {
    // "MMM dd, yy"; empty without a last visit.
    QString lastVisit;
    // "n day(s) ago" when the last visit was before today's calendar day.
    QString lastVisitAgo;
    // "Telemetry n h ago" when the last remote audit is an hour or more from now.
    QString telemetryAgo;
    // "MMM dd, yy", or "Unscheduled" without a planned visit after today.
    QString nextVisit;
    // "n day(s) away" under a next visit.
    QString nextVisitAway;
    QString posTitle;
    QString posLocation;
    QString posCode;
    QString account;
    QString sales;
    QString cash;
    // The fill level as a whole percentage (cut, not rounded) and the fraction the bar
    // fills (0 to 1).
    QString fillLevel;
    double fillFraction = 0;
    QString stockouts;
    // "n pcs" ("0 pcs" without an estimate).
    QString estimatedOrder;
};
// Today is the UTC midnight of the local date; now the current time.
CellTexts cellTexts(const SchedulePos1& row, const QDateTime& today, const QDateTime& now);

// Sorts by the column's key (0 last visit, 1 next visit, 2 point of sale, 3 account,
// 4 estimated sales, 5 cash to collect, 6 stockouts, 8 estimated order, 9 status; any
// other key keeps the order).
void sortRows(ScheduleRowList& rows, int key, bool ascending, const QDateTime& now, const QDateTime& today);

// The eleven column titles; a title with a key calls onSort with it.
std::vector<AppTableItem> columnTitles(const std::function<void(int)>& onSort);

} // namespace olp::manualpage
