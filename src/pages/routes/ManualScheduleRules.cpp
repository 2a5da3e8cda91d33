/*
 * Turns schedule rows into what a table and its summary show: cell texts, totals, a filtered and
 * sorted list, and the column titles. The functions keep no changing state between calls; today
 * and now come in as arguments, so one pass over the rows can use a single moment throughout.
 * nextVisitOf is the shared rule for a planned visit, used by the cell text, the segment filter
 * and the sort, so a change to it moves all three. sortRows reads its rows unchecked while
 * filterRows drops null ones, so filter before sorting. The keys columnTitles hands out are those
 * sortRows switches on.
 */
#include "pages/routes/ManualScheduleRules.h"

#include <algorithm>
#include <cmath>

#include <QSet>

#include "core/MergeSort.h"
#include "models/Money.h"
#include "models/UIPos.h"

namespace olp::manualpage {

namespace {

// Both the point of sale and its customer may be absent; an empty text then stands in, so callers
// can compare, search or show the result without a check of their own.
QString customerTitleOf(const SchedulePos1& row)
{
    return row.pos && row.pos->customer ? QString::fromStdString(row.pos->customer->title()) : QString();
}

QString customerCodeOf(const SchedulePos1& row)
{
    return row.pos && row.pos->customer ? QString::fromStdString(row.pos->customer->code()) : QString();
}

// Whole hours between the two moments, with the sign dropped: 5400 seconds ahead or behind both
// give 1. A missing date counts as 0 hours, the same as a date less than an hour away.
qint64 hoursFromNow(const std::optional<QDateTime>& date, const QDateTime& now)
{
    if (!date)
        return 0;
    return std::llabs(now.secsTo(*date) / 3600);
}

// Descending swaps the arguments instead of negating the result. The comparison is case-sensitive,
// so "Zoo" comes before "apple" when ascending, and an empty text comes before both.
int compareTexts(const QString& a, const QString& b, bool ascending)
{
    return ascending ? QString::compare(a, b) : QString::compare(b, a);
}

// Absent numbers come first ascending and last otherwise.
int compareNumbers(std::optional<qint64> a, std::optional<qint64> b, bool ascending)
{
    // Two absent numbers have to tie, otherwise each would claim to come before the other and the
    // order would contradict itself. Absent is not the same as zero: a row without a point of sale
    // sorts apart from one with no sales.
    if (!a && !b)
        return 0;
    if (!a)
        return ascending ? -1 : 1;
    if (!b)
        return ascending ? 1 : -1;
    const int order = *a < *b ? -1 : (*a > *b ? 1 : 0);
    return ascending ? order : -order;
}

} // namespace

// Each part of the row is optional and checked on its own, so a row without a point of sale still
// gets its next visit, its estimated order and zero figures; the title, location and code lines
// just stay empty.
CellTexts cellTexts(const SchedulePos1& row, const QDateTime& today, const QDateTime& now)
{
    static const QString dayFormat = QStringLiteral("MMM dd, yy");
    const QDate todayDate = today.date();
    const auto& pos = row.pos;
    CellTexts t;
    if (pos && pos->lastVisitDate) {
        // The last visit is a local time: its local calendar day against today's.
        const QDate day = pos->lastVisitDate->date();
        t.lastVisit = day.toString(dayFormat);
        const qint64 days = std::llabs(day.daysTo(todayDate));
        // A visit on today's date gives 0 days and leaves the second line empty.
        if (days > 0)
            t.lastVisitAgo = QString::number(days) + QStringLiteral(" day(s) ago");
    }
    if (pos && pos->lastRemoteDexAt) {
        const qint64 minutes = std::llabs(now.secsTo(*pos->lastRemoteDexAt) / 60);
        // Whole minutes are rounded to the nearest hour, with halves going up: 95 minutes give 2,
        // 30 give 1, and 29 give 0, which leaves the text empty.
        const qint64 hours = std::llround(static_cast<double>(minutes) / 60.0);
        if (hours > 0)
            t.telemetryAgo = QStringLiteral("Telemetry ") + QString::number(hours) + QStringLiteral(" h ago");
    }
    // Dates are compared as calendar days here, so a next visit seven days after today's date
    // reads "7 day(s) away".
    if (const auto next = nextVisitOf(row, today)) {
        const QDate day = next->date();
        t.nextVisit = day.toString(dayFormat);
        const qint64 days = todayDate.daysTo(day);
        if (days > 0)
            t.nextVisitAway = QString::number(days) + QStringLiteral(" day(s) away");
    } else {
        t.nextVisit = QStringLiteral("Unscheduled");
    }
    if (pos) {
        t.posTitle = pos->title;
        if (pos->customerLocation)
            t.posLocation = QString::fromStdString(pos->customerLocation->title());
        t.posCode = pos->code;
    }
    t.account = customerTitleOf(row);
    t.sales = currencyTextFromCents(pos ? pos->estimatedSales : 0);
    t.cash = currencyTextFromCents(pos ? pos->estimatedCashToCollect : 0);
    // A level that is NaN or infinite is replaced by 0 before use, since clamping does not remove
    // NaN and converting such a value to an integer is undefined.
    const double level = pos && std::isfinite(pos->productLevel) ? pos->productLevel : 0.0;
    // The bar is held to 0 to 1 but the percentage text is not: a level of 1.25 fills the whole
    // bar and reads "125", while 0.876 reads "87".
    t.fillFraction = std::clamp(level, 0.0, 1.0);
    t.fillLevel = QString::number(static_cast<qint64>(std::trunc(level * 100.0)));
    t.stockouts = QString::number(pos ? pos->stockouts : 0);
    t.estimatedOrder = QString::number(row.estimatedOrderTotals ? row.estimatedOrderTotals->total_units() : 0) + QStringLiteral(" pcs");
    return t;
}

QString dayLabel(const QDateTime& chosen, const QDateTime& today)
{
    // Calendar days are compared, so the time of day in either argument makes no difference.
    if (today.date().daysTo(chosen.date()) == 0)
        return QStringLiteral("Today");
    return chosen.date().toString(QStringLiteral("MMM dd, yyyy"));
}

// Makes one pass: the totals take in each non-null row, and the scheduled figures just those
// marked for the date. Amounts are summed as 64-bit cents, so they stay exact and have room beyond
// an int.
Summary summaryOf(const ScheduleRowList& rows)
{
    Summary s;
    QSet<int> customers;
    for (const auto& row : rows) {
        if (!row)
            continue;
        ++s.totalPos;
        const int sales = row->pos ? row->pos->estimatedSales : 0;
        const int cash = row->pos ? row->pos->estimatedCashToCollect : 0;
        s.totalSalesCents += sales;
        s.totalCashCents += cash;
        if (!row->isScheduledForDate)
            continue;
        ++s.scheduledPos;
        // The set counts a customer with several scheduled rows once. Rows without a customer
        // share the id 0, so three of them add one account between them.
        customers.insert(row->pos && row->pos->customer ? row->pos->customer->id() : 0);
        s.scheduledCashCents += cash;
        if (row->estimatedOrderTotals)
            s.scheduledPieces += row->estimatedOrderTotals->total_units();
    }
    s.scheduledAccounts = static_cast<int>(customers.size());
    return s;
}

std::vector<std::pair<QString, QString>> summaryFigures(const Summary& s)
{
    // Cents become currency units at this last step: 12345 is passed on as 123.45.
    return {
        {QStringLiteral("Total POS on Route"), QString::number(s.totalPos)},
        {QStringLiteral("Total Sales"), currencyText(static_cast<double>(s.totalSalesCents) / 100.0)},
        {QStringLiteral("Total Cash to Collect"), currencyText(static_cast<double>(s.totalCashCents) / 100.0)},
        {QStringLiteral("Scheduled POS"), QString::number(s.scheduledPos)},
        {QStringLiteral("Scheduled Accounts"), QString::number(s.scheduledAccounts)},
        {QStringLiteral("Scheduled Cash to Collect"), currencyText(static_cast<double>(s.scheduledCashCents) / 100.0)},
        {QStringLiteral("Scheduled Pieces"), QString::number(s.scheduledPieces)},
    };
}

// Scans the whole list and keeps the earliest match, so the visits need not be in date order. A
// date equal to today does not count, and a canceled override removes its visit; with another kind
// of override the visit still counts by its own date.
std::optional<QDateTime> nextVisitOf(const SchedulePos1& row, const QDateTime& today)
{
    std::optional<QDateTime> next;
    for (const auto& v : row.scheduledVisits) {
        if (v.oneDayOverride && v.oneDayOverride->canceled())
            continue;
        if (v.date > today && (!next || v.date < *next))
            next = v.date;
    }
    return next;
}

ScheduleRowList filterRows(const ScheduleRowList& rows, Segment segment, const QString& search, const QDateTime& today)
{
    // A search of nothing but spaces becomes empty after trimming and filters nothing out.
    const QString text = search.trimmed();
    ScheduleRowList out;
    for (const auto& row : rows) {
        // Dropping null rows here is what lets sortRows dereference its input.
        if (!row)
            continue;
        if (segment == Segment::scheduled && !row->isScheduledForDate)
            continue;
        if (segment == Segment::notScheduled && row->isScheduledForDate)
            continue;
        if (segment == Segment::nextVisit && !nextVisitOf(*row, today))
            continue;
        if (!text.isEmpty()) {
            // One match in any of the five texts is enough. The point of sale is tested before
            // each use, and the customer helpers give an empty text when there is none, which
            // cannot contain a non-empty search.
            const bool hit = (row->pos && (row->pos->title.contains(text, Qt::CaseInsensitive)
                                           || row->pos->code.contains(text, Qt::CaseInsensitive)))
                             || customerTitleOf(*row).contains(text, Qt::CaseInsensitive)
                             || customerCodeOf(*row).contains(text, Qt::CaseInsensitive)
                             || (row->pos && row->pos->customerLocation
                                 && QString::fromStdString(row->pos->customerLocation->title()).contains(text, Qt::CaseInsensitive));
            if (!hit)
                continue;
        }
        out.push_back(row);
    }
    return out;
}

void sortRows(ScheduleRowList& rows, int key, bool ascending, const QDateTime& now, const QDateTime& today)
{
    // Returns a negative, zero or positive order with the direction already applied, so the sort
    // below just asks whether it is below zero.
    auto compare = [key, ascending, now, today](const std::shared_ptr<SchedulePos1>& a, const std::shared_ptr<SchedulePos1>& b) -> int {
        const UIPos* pa = a->pos.get();
        const UIPos* pb = b->pos.get();
        auto number = [](const UIPos* p, auto field) -> std::optional<qint64> {
            return p ? std::optional<qint64>(field(*p)) : std::nullopt;
        };
        switch (key) {
        case 0:
        case 1: {
            // Both date columns share the distance rule. The flag works the other way round from
            // the other columns: with it on, the farthest date comes first. With it off, a row
            // without a date leads, as its distance is 0, and dates in the same whole hour tie.
            const auto da = key == 0 ? (pa ? pa->lastVisitDate : std::nullopt) : nextVisitOf(*a, today);
            const auto db = key == 0 ? (pb ? pb->lastVisitDate : std::nullopt) : nextVisitOf(*b, today);
            // By the distance from now: nearest first with the flag off.
            const qint64 ha = hoursFromNow(da, now);
            const qint64 hb = hoursFromNow(db, now);
            const int order = ha < hb ? -1 : (ha > hb ? 1 : 0);
            return ascending ? -order : order;
        }
        case 2:
            return compareTexts(pa ? pa->title : QString(), pb ? pb->title : QString(), ascending);
        case 3:
            return compareTexts(customerTitleOf(*a), customerTitleOf(*b), ascending);
        case 4:
            return compareNumbers(number(pa, [](const UIPos& p) { return p.estimatedSales; }),
                                  number(pb, [](const UIPos& p) { return p.estimatedSales; }), ascending);
        case 5:
            return compareNumbers(number(pa, [](const UIPos& p) { return p.estimatedCashToCollect; }),
                                  number(pb, [](const UIPos& p) { return p.estimatedCashToCollect; }), ascending);
        case 6:
            return compareNumbers(number(pa, [](const UIPos& p) { return p.stockouts; }),
                                  number(pb, [](const UIPos& p) { return p.stockouts; }), ascending);
        case 8: {
            auto units = [](const SchedulePos1& r) -> std::optional<qint64> {
                return r.estimatedOrderTotals ? std::optional<qint64>(r.estimatedOrderTotals->total_units()) : std::nullopt;
            };
            return compareNumbers(units(*a), units(*b), ascending);
        }
        case 9:
            // The status is compared as text, and "false" precedes "true", so ascending puts the
            // unscheduled rows first.
            return compareTexts(a->isScheduledForDate ? QStringLiteral("true") : QStringLiteral("false"),
                                b->isScheduledForDate ? QStringLiteral("true") : QStringLiteral("false"), ascending);
        default:
            // An unknown key makes each pair equal, so no row asks to move ahead of another.
            return 0;
        }
    };
    mergeSort(rows, [&compare](const auto& a, const auto& b) { return compare(a, b) < 0; });
}

// Builds the titles from a fixed table, in display order. The flex values are relative widths, so
// 22 gets 2.2 times the share of 10.
std::vector<AppTableItem> columnTitles(const std::function<void(int)>& onSort)
{
    struct Column {
        const char* title;
        const char* subtitle;
        int flex;
        int key;
    };
    static const Column columns[] = {
        {"Last Visit", nullptr, 10, 0},        {"Next Visit", nullptr, 10, 1},      {"Point Of Sale", nullptr, 22, 2},
        {"Account Name", nullptr, 15, 3},      {"Estimated Sales", nullptr, 10, 4}, {"Cash To Collect", nullptr, 10, 5},
        {"Fill/Stockouts", nullptr, 10, 6},    {"Pick Order Status", nullptr, 10, -1}, {"Estimated Order", nullptr, 10, 8},
        {"Schedule Status", "Tap to Change", 12, 9}, {"", nullptr, 5, -1},
    };
    std::vector<AppTableItem> out;
    for (const auto& c : columns) {
        // The handler copies the key and onSort, so it stays valid after this function returns. A
        // key of -1, or an empty onSort, yields an empty handler and so a title without a sort.
        const int key = c.key;
        AppTableItem item = AppTableItem::textItem(QString::fromUtf8(c.title), c.flex,
                                                   key >= 0 && onSort ? std::function<void()>([onSort, key]() { onSort(key); })
                                                                      : std::function<void()>());
        if (c.subtitle)
            item.subtext = QString::fromUtf8(c.subtitle);
        item.hasPadding = true;
        out.push_back(std::move(item));
    }
    return out;
}

} // namespace olp::manualpage
