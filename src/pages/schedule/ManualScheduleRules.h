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

// What a status tap that the backend did not save says: the point of sale, the day
// ("MMM dd, yyyy") and what was not done (the visit cancelled, or the point of sale
// scheduled), by the row's status when it was tapped.
QString toggleFailureText(const SchedulePos1& row, const QDateTime& day);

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
    QString lastVisit;
    QString nextVisit;
    QString posTitle;
    QString posLocation;
    QString posCode;
    QString account;
    QString sales;
    QString cash;
    QString fillAndStockouts;
    QString estimatedOrder;
};
// Days as "MMM dd, yyyy" ("-" when none), money from cents, "fill% / stockouts", "n pcs"
// (empty without an estimate).
CellTexts cellTexts(const SchedulePos1& row, const QDateTime& today);

// Sorts by the column's key (0 last visit, 1 next visit, 2 point of sale, 3 account,
// 4 estimated sales, 5 cash to collect, 6 stockouts, 8 estimated order, 9 status; any
// other key keeps the order).
void sortRows(ScheduleRowList& rows, int key, bool ascending, const QDateTime& now, const QDateTime& today);

// The eleven column titles; a title with a key calls onSort with it.
std::vector<AppTableItem> columnTitles(const std::function<void(int)>& onSort);

} // namespace olp::manualpage
