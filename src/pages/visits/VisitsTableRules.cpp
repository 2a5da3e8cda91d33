/*
 * Works out what the visits table shows, judges and sorts by, given a visit and a column number.
 * Cell texts and sort numbers are read separately from the same visit fields, and visitCellAmount
 * joins them: the text tells whether the cell is empty, the sort number supplies the figure.
 * Sorting takes each visit's key first, orders positions by those keys and then builds a new list,
 * leaving the given one as it was. Column numbers are VisitColumn values cast to int, so the enum,
 * the titles array and the switches must change together.
 */
#include "pages/visits/VisitsTableRules.h"

#include <functional>

#include <QStringList>

#include "core/MergeSort.h"
#include "models/Money.h"
#include "models/ProtoStrings.h"
#include "models/Timestamps.h"
#include "models/Uuids.h"
#include "models/UICustomer.h"
#include "utils/DateText.h"

namespace olp {

namespace {

// A missing time reads as 0, so the date cell and the date sort treat an absent time and a stored
// 0 alike.
std::int64_t tableSeconds(const std::optional<std::int64_t>& s)
{
    return s.value_or(0);
}

// This and the two helpers below count a visit without a collect as 0, which lets the sums be
// built without a null check. Callers that must tell "none" from 0 test v.collect themselves.
int collectBills(const UIVisit& v)
{
    return v.collect ? v.collect->actualSalesBills : 0;
}

int collectCoins(const UIVisit& v)
{
    return v.collect ? v.collect->actualSalesCoins : 0;
}

int collectCashless(const UIVisit& v)
{
    return v.collect ? v.collect->totalCashlessSales : 0;
}

// Only an absent value gives an empty text; a present 0 is still formatted as an amount. The
// argument is in cents, while unitsText takes whole currency units, so 1250 here and 12.5 there
// mean the same amount.
QString centsText(std::optional<int> cents)
{
    return cents ? currencyTextFromCents(*cents) : QString();
}

QString unitsText(std::optional<double> units)
{
    return units ? currencyText(*units) : QString();
}

// The value a column sorts by, for the columns that sort by a number.
double visitSortNumber(const UIVisit& v, int column)
{
    // The results mix units: the collect's figures and coinMechOs are cents, the product, meter
    // and DEX over/shorts are currency units. Sorting compares a column only with itself, so this
    // does no harm there; visitCellAmount has to even it out.
    switch (static_cast<VisitColumn>(column)) {
    case VisitColumn::countedCash:
        return collectBills(v) + collectCoins(v);
    case VisitColumn::countedBills:
        return collectBills(v);
    case VisitColumn::expectedBills:
        // A missing collect or a missing expectation sorts as 0, among the visits whose
        // expectation really is 0, although their cells look different.
        return v.collect ? v.collect->expectedBills.value_or(0) : 0;
    case VisitColumn::countedCoins:
        return collectCoins(v);
    case VisitColumn::expectedCoins:
        return v.collect ? v.collect->expectedCoins.value_or(0) : 0;
    case VisitColumn::cashless:
        // The figure the cells show (the collect's), not the visit's own total.
        return collectCashless(v);
    case VisitColumn::cashPlusCashless:
        return collectCashless(v) + collectBills(v) + collectCoins(v);
    case VisitColumn::dex:
        return v.dexFileId;
    case VisitColumn::productOverShort:
        return v.productOverShort.value_or(0);
    case VisitColumn::meterOverShort:
        return v.meterOverShort.value_or(0);
    case VisitColumn::dexOverShort:
        return v.dexOverShort.value_or(0);
    case VisitColumn::mechOverShort:
        return v.meters ? v.meters->coinMechOs.value_or(0) : 0;
    // Date, bag number and status land here; sortVisitsByColumn orders them by keys of their own
    // and does not ask for this number.
    default:
        return 0;
    }
}

} // namespace

QString visitColumnTitle(int column)
{
    // Indexed by the VisitColumn value, so the titles must stand in the enum's order.
    static const char* const titles[kVisitColumnCount] = {
        "Date",   "Counted Cash", "Counted Bills",   "Expected Bills", "Counted Coins", "Expected Coins", "Bag #",   "Cashless",
        "Cash + Cashless", "DEX", "Product O/S", "Meter O/S", "DEX O/S", "Mech O/S", "Status"};
    return column >= 0 && column < kVisitColumnCount ? QString::fromLatin1(titles[column]) : QString();
}

QString visitCellText(const UIVisit& v, int column)
{
    switch (static_cast<VisitColumn>(column)) {
    case VisitColumn::date:
        // The test against 0 also guards the dereference: an absent completedAt reads as 0 and
        // takes the empty branch.
        return tableSeconds(v.completedAt) != 0 ? formatDatePattern(localFromSeconds(*v.completedAt), QStringLiteral("MMM dd HH:mm"))
                                               : QString();
    case VisitColumn::countedCash:
        // The two sum columns have a text even without a collect, a formatted 0, while the single
        // figures beside them stay empty. A highlighting rule therefore gets 0 to judge here and
        // nothing there.
        return currencyTextFromCents(collectBills(v) + collectCoins(v));
    case VisitColumn::countedBills:
        return v.collect ? centsText(v.collect->actualSalesBills) : QString();
    case VisitColumn::expectedBills:
        return v.collect ? centsText(v.collect->expectedBills) : QString();
    case VisitColumn::countedCoins:
        return v.collect ? centsText(v.collect->actualSalesCoins) : QString();
    case VisitColumn::expectedCoins:
        return v.collect ? centsText(v.collect->expectedCoins) : QString();
    case VisitColumn::bagNumber:
        return v.cashBagNumber;
    case VisitColumn::cashless:
        return v.collect ? centsText(v.collect->totalCashlessSales) : QString();
    case VisitColumn::cashPlusCashless:
        return currencyTextFromCents(collectCashless(v) + collectBills(v) + collectCoins(v));
    case VisitColumn::dex:
        // The cell holds one of two marks and is never empty: a check mark for a file id above 0,
        // a cross for 0 or below.
        return v.dexFileId > 0 ? QStringLiteral("\u2714") : QStringLiteral("\u2716");
    case VisitColumn::productOverShort:
        return unitsText(v.productOverShort);
    case VisitColumn::meterOverShort:
        return unitsText(v.meterOverShort);
    case VisitColumn::dexOverShort:
        return unitsText(v.dexOverShort);
    case VisitColumn::mechOverShort:
        return v.meters ? centsText(v.meters->coinMechOs) : QString();
    case VisitColumn::status:
        return v.uiStatus();
    }
    // Reached only by a number outside the enum, which gives an empty text.
    return QString();
}

std::optional<double> visitCellAmount(const UIVisit& v, int column)
{
    switch (static_cast<VisitColumn>(column)) {
    case VisitColumn::date:
    case VisitColumn::status:
    case VisitColumn::bagNumber:
        return std::nullopt;
    case VisitColumn::dex:
        // The DEX amount is the bare file id. It has to return before the scaling below, which
        // would turn id 250 into 2.5.
        return v.dexFileId;
    default:
        break;
    }
    // The text decides what counts as empty, so a rule never judges a cell that shows nothing. A
    // column outside the table has no text either and ends here.
    if (visitCellText(v, column).isEmpty())
        return std::nullopt;
    const double n = visitSortNumber(v, column);
    // Cents are brought to currency units so that rules compare like with like: expected bills of
    // 1250 are judged as 12.5, while a product over/short of 12.5 stays 12.5.
    const bool cents = column != static_cast<int>(VisitColumn::productOverShort) && column != static_cast<int>(VisitColumn::meterOverShort)
        && column != static_cast<int>(VisitColumn::dexOverShort);
    return cents ? n / 100.0 : n;
}

UIVisitList sortVisitsByColumn(const UIVisitList& visits, int column, bool ascending)
{
    if (column < 0 || column >= kVisitColumnCount)
        return visits;
    // Each visit's value is read once; the sort then orders positions by those values.
    const std::size_t n = visits.size();
    // The sort moves these positions, not the visits, so the key arrays below stay aligned with
    // the given list throughout.
    std::vector<int> order(n);
    for (std::size_t i = 0; i < n; ++i)
        order[i] = static_cast<int>(i);
    const auto sortBy = [&](auto less) {
        // Descending swaps the arguments instead of negating the result. Equal keys then still
        // compare as equal both ways, which is what keeps ties in list order in either direction.
        mergeSort(order, [&](int a, int b) { return ascending ? less(a, b) : less(b, a); });
    };
    switch (static_cast<VisitColumn>(column)) {
    case VisitColumn::date: {
        std::vector<std::pair<std::int64_t, std::int64_t>> at(n); // completed, started
        for (std::size_t i = 0; i < n; ++i)
            at[i] = {tableSeconds(visits[i]->completedAt), tableSeconds(visits[i]->startedAt)};
        sortBy([&at](int a, int b) {
            const auto& x = at[static_cast<std::size_t>(a)];
            const auto& y = at[static_cast<std::size_t>(b)];
            // Completed times decide only when both visits have one; otherwise both are compared
            // by their start. A visit started at 100 and completed at 500 goes before an
            // uncompleted one started at 300, because 100 < 300.
            if (x.first != 0 && y.first != 0)
                return x.first < y.first;
            return x.second < y.second;
        });
        break;
    }
    case VisitColumn::bagNumber:
        // Bag numbers are compared as text, character by character, so "10" sorts before "9".
        sortBy([&visits](int a, int b) {
            return visits[static_cast<std::size_t>(a)]->cashBagNumber < visits[static_cast<std::size_t>(b)]->cashBagNumber;
        });
        break;
    case VisitColumn::status: {
        // One day is taken for the whole list, so every status is worked out against the same day
        // even if the sort runs across midnight. Lower case makes the order ignore capitals.
        const auto day = UIVisit::StatusDay::current();
        std::vector<QString> statuses(n);
        for (std::size_t i = 0; i < n; ++i)
            statuses[i] = visits[i]->uiStatus(day).toLower();
        sortBy([&statuses](int a, int b) { return statuses[static_cast<std::size_t>(a)] < statuses[static_cast<std::size_t>(b)]; });
        break;
    }
    default: {
        // The twelve remaining columns sort by number; a double holds the int cent figures and
        // file ids exactly.
        std::vector<double> numbers(n);
        for (std::size_t i = 0; i < n; ++i)
            numbers[i] = visitSortNumber(*visits[i], column);
        sortBy([&numbers](int a, int b) { return numbers[static_cast<std::size_t>(a)] < numbers[static_cast<std::size_t>(b)]; });
        break;
    }
    }
    UIVisitList out;
    out.reserve(n);
    for (int i : order)
        out.push_back(visits[static_cast<std::size_t>(i)]);
    return out;
}

QString visitPosCardSubtitle(const UIVisit& v)
{
    // A missing customer or location is left out, never shown as a word.
    QStringList parts;
    if (v.customer && !v.customer->title().empty())
        parts << qs(v.customer->title());
    if (v.location && !v.location->title.isEmpty())
        parts << v.location->title;
    // The separator goes only between parts, so a single title has no stray dash and no titles
    // give an empty text.
    return parts.join(QStringLiteral(" - "));
}

} // namespace olp
