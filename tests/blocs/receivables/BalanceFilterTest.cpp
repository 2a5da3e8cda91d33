// The balance tab's filter: each type against the paid and voided flags, the id search, the
// range's whole-day edges, the flags of lists a type leaves alone, and the empty state. The
// filter and the table's rows read each record's keys once; both are checked against the
// plain rules (datetext::isBetween, the ids' QString texts, the record's list sorted again).
#include <algorithm>

#include <gtest/gtest.h>

#include <QTimeZone>

#include "blocs/receivables/BalanceFilter.h"
#include "pages/receivables/BalanceTableRules.h"
#include "utils/DateText.h"

namespace OLP_TEST_FILE {

using namespace olp;

// Checks balancefilter::filtered and balancetable::rows on hand-built balance data. The filter
// works in two ways at once: the date range decides which records are in the lists it returns,
// while type and search only set isFilteredOut on the records, which the input and the result
// share. Flags therefore carry over from one call to the next, and several tests depend on that.
// The fixture tests use a small fixed set with expected ids; the later tests use
// mixedBalanceData() and compare with a slow, plain version of the same rules.
class BalanceFilterTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        data = std::make_shared<CustomerBalanceData>();
        // The invoices cover each combination of paid and voided. Id 112 contains both 11 and 12,
        // so it tells a search for part of an id from one for the whole id.
        auto invoice = [this](int id, bool paid, bool voided, QDateTime date) {
            auto i = std::make_shared<UIInvoice>();
            i->id = id;
            i->paid = paid;
            i->voided = voided;
            i->date = date;
            data->invoices.push_back(i);
        };
        invoice(11, false, false, start.addDays(1));  // unpaid
        invoice(12, true, false, start.addDays(2));   // paid
        invoice(112, true, true, start.addDays(3));   // paid and voided
        invoice(13, false, true, start.addSecs(-20 * 3600)); // voided, 20 h before the start
        // 20 hours before the start is 28 February 04:00 and still counts as in the range; this
        // one is 27 February 18:00 and does not.
        invoice(14, false, false, start.addSecs(-30 * 3600)); // unpaid, 30 h before: out
        auto payment = std::make_shared<UIPayment>();
        payment->id = 21;
        payment->date = start.addDays(4);
        data->payments.push_back(payment);
        auto memo = std::make_shared<UICreditMemo>();
        memo->id = 31;
        memo->date = start.addDays(5);
        data->creditMemos.push_back(memo);
    }

    // Collects what a table would show: data() picks the lists that belong to the record's type,
    // then flagged records are skipped. The ids are sorted as text, so "112" comes before "12",
    // and the expected lists are written in that order.
    static QStringList shownIds(const std::shared_ptr<CustomerBalanceData>& d)
    {
        QStringList ids;
        for (const auto& r : d->data())
            if (!r->isFilteredOut)
                ids << QString::number(r->receivableId());
        ids.sort();
        return ids;
    }

    // These initializers run before SetUp(), which derives every date from start.
    QDateTime start = QDateTime(QDate(2026, 3, 1), QTime(0, 0), Qt::UTC);
    QDateTime end = QDateTime(QDate(2026, 3, 31), QTime(0, 0), Qt::UTC);
    std::shared_ptr<CustomerBalanceData> data;
};

TEST_F(BalanceFilterTest, EachTypeAgainstTheFlagsAndTheSearch)
{
    struct Case {
        BalanceDataType type;
        const char* search;
        // The type the result carries. Unpaid, paid and voided are only ways to choose invoices,
        // so all three come back as invoice.
        BalanceDataType shownType;
        QStringList shown;
    };
    // Voided wins over paid: 112 is both, and shows under voided but not under paid or invoice.
    // "All" does include voided invoices. The search is trimmed, so " 12 " finds 12 and 112, and a
    // blank one finds everything.
    const std::vector<Case> cases = {
        {BalanceDataType::all, "", BalanceDataType::all, {"11", "112", "12", "13", "21", "31"}},
        {BalanceDataType::invoice, "", BalanceDataType::invoice, {"11", "12"}},
        {BalanceDataType::unpaid, "", BalanceDataType::invoice, {"11"}},
        {BalanceDataType::paid, "", BalanceDataType::invoice, {"12"}},
        {BalanceDataType::voided, "", BalanceDataType::invoice, {"112", "13"}},
        {BalanceDataType::payment, "", BalanceDataType::payment, {"21"}},
        {BalanceDataType::appliedCredit, "", BalanceDataType::appliedCredit, {"31"}},
        {BalanceDataType::all, " 12 ", BalanceDataType::all, {"112", "12"}},
        {BalanceDataType::all, "   ", BalanceDataType::all, {"11", "112", "12", "13", "21", "31"}},
        {BalanceDataType::all, "ab", BalanceDataType::all, {}},
        {BalanceDataType::voided, "11", BalanceDataType::invoice, {"112"}},
    };
    // All cases run on the same records without a reset, so each call has to overwrite the flags
    // that the previous case left on the lists it shows.
    for (const auto& c : cases) {
        const auto out = balancefilter::filtered(data, {start, end}, c.type, QString::fromLatin1(c.search));
        ASSERT_TRUE(out);
        EXPECT_EQ(out->type, c.shownType) << toString(c.type).toStdString() << " '" << c.search << "'";
        EXPECT_EQ(shownIds(out), c.shown) << toString(c.type).toStdString() << " '" << c.search << "'";
        EXPECT_EQ(out->hasShownData(), !c.shown.isEmpty());
    }
}

TEST_F(BalanceFilterTest, RangeEdgesAndUntouchedLists)
{
    auto out = balancefilter::filtered(data, {start, end}, BalanceDataType::all, QString());
    ASSERT_EQ(out->invoices.size(), 4u) << "20 hours before the start is in, 30 hours is out";
    // The result carries the range it was filtered by, both ends.
    EXPECT_EQ(out->dates.size(), 2u);

    // A type that writes only invoices leaves the payment's flag where the last filter put it.
    balancefilter::filtered(data, {start, end}, BalanceDataType::all, QStringLiteral("ab"));
    // No id contains "ab", so this call flags every record in the range; the next checks start
    // from there.
    EXPECT_TRUE(data->payments[0]->isFilteredOut);
    out = balancefilter::filtered(data, {start, end}, BalanceDataType::unpaid, QString());
    EXPECT_TRUE(data->payments[0]->isFilteredOut);
    EXPECT_TRUE(out->hasData()) << "the unpaid invoice shows";
    EXPECT_TRUE(out->hasShownData());

    // Applied credit sets every invoice and payment shown.
    balancefilter::filtered(data, {start, end}, BalanceDataType::appliedCredit, QString());
    // The payment was still flagged from the "ab" search, and invoice 112 from the unpaid filter,
    // which it does not fit. Both flags must be cleared by this one call.
    EXPECT_FALSE(data->payments[0]->isFilteredOut);
    EXPECT_FALSE(data->invoices[2]->isFilteredOut);

    // From 2 April back to 1 March nothing lies between the ends, which gives a result with empty
    // lists. Missing data or a missing range, below, gives no result at all.
    out = balancefilter::filtered(data, {end.addDays(2), start}, BalanceDataType::all, QString());
    EXPECT_TRUE(out->invoices.empty() && out->payments.empty() && out->creditMemos.empty()) << "a start after the end";
    EXPECT_FALSE(balancefilter::filtered(nullptr, {start, end}, BalanceDataType::all, QString()));
    EXPECT_FALSE(balancefilter::filtered(data, {}, BalanceDataType::all, QString()));
}

// Receivables of every kind with shared dates, ids, amounts and statuses, in zones of each kind.
std::shared_ptr<CustomerBalanceData> mixedBalanceData()
{
    // Builds 36 records, 12 of each kind. Ids, dates and amounts repeat on different cycles, so
    // that sorting meets many ties and the order among equal rows is tested too.
    auto data = std::make_shared<CustomerBalanceData>();
    const QDateTime base(QDate(2026, 3, 1), QTime(9, 0), Qt::UTC);
    const QTimeZone chicago("America/Chicago");
    auto dateOf = [&](int i) {
        // Seven different moments, 5 hours apart, from base to 30 hours after it.
        const QDateTime utc = base.addSecs(static_cast<qint64>(i % 7) * 5 * 3600);
        // The zone follows i % 3, and so does the kind below: invoices are in UTC, payments in
        // local time, memos in Chicago time. Sorting a mixed list by date thus compares moments
        // across zones.
        switch (i % 3) {
        case 0:
            return utc;
        case 1:
            return utc.toLocalTime();
        default:
            return utc.toTimeZone(chicago);
        }
    };
    // Ids chosen for the text search: many contain 5 or 15, one is negative and one is 0. The
    // value 5 stands in two places, so an invoice and a memo share it.
    const int ids[] = {5, 15, 150, -15, 51, 5, 1005, 0, 515, 25, 12, 215};
    for (int i = 0; i < 36; ++i) {
        const int id = ids[i % 12];
        if (i % 3 == 0) {
            auto inv = std::make_shared<UIInvoice>();
            inv->id = id;
            inv->date = dateOf(i);
            inv->amount = i % 4;
            // Even indexes are paid and multiples of 5 are voided: 0 is both, 3 neither, 6 only
            // paid, 15 only voided.
            inv->paid = i % 2 == 0;
            inv->voided = i % 5 == 0;
            inv->status = UIInvoice::statusOf(inv->paid, inv->voided);
            data->invoices.push_back(inv);
        } else if (i % 3 == 1) {
            auto pay = std::make_shared<UIPayment>();
            pay->id = id;
            pay->date = dateOf(i);
            pay->amount = i % 4;
            data->payments.push_back(pay);
        } else {
            auto memo = std::make_shared<UICreditMemo>();
            // Memos 8, 20 and 32 are left without an id, so a missing id is filtered and sorted as
            // well.
            if (i % 4 != 0)
                memo->id = id;
            memo->date = dateOf(i);
            memo->amount = i % 4;
            data->creditMemos.push_back(memo);
        }
    }
    // A null entry among the invoices; the filter and the rows must skip it.
    data->invoices.insert(data->invoices.begin() + 2, nullptr);
    return data;
}

TEST(BalanceFilterKeys, TheFilterKeepsTheRangeAndSearchRulesOfTheTexts)
{
    const auto data = mixedBalanceData();
    // A record with an invalid date, to be placed by the same rule as the valid ones.
    data->payments[1]->date = QDateTime();
    const QDateTime base(QDate(2026, 3, 1), QTime(9, 0), Qt::UTC);
    // Besides normal ranges there are ends in different zones, a start after the end, an invalid
    // date at either end, and a single date, which serves as both ends.
    const std::vector<std::vector<QDateTime>> ranges = {
        {base, base.addSecs(10 * 3600)},
        {base.addSecs(13 * 3600).toLocalTime(), base.addDays(1)},
        {base.addSecs(-23 * 3600), base.addSecs(3600)},
        {base.addSecs(30 * 3600), base},
        {QDateTime(), base.addSecs(2 * 3600)},
        {base.addSecs(26 * 3600), QDateTime()},
        {base},
    };
    // "-" can only match the negative id. The space inside "1 5" is not trimmed away, so it
    // matches no number, and neither do the letters.
    const QString searches[] = {QString(),           QStringLiteral("5"), QStringLiteral("15"),  QStringLiteral("-1"),
                                QStringLiteral("-"), QStringLiteral("51"), QStringLiteral("0"), QStringLiteral(" 5 "),
                                QStringLiteral("a"), QStringLiteral("\u00e9"), QStringLiteral("1 5")};
    for (std::size_t r = 0; r < ranges.size(); ++r) {
        for (const QString& search : searches) {
            // The invoices start unflagged each round, so a flag on them comes from this call.
            // Payments and memos keep the previous search's flags, which the call must then clear
            // where they no longer apply.
            for (auto& i : data->invoices)
                if (i)
                    i->isFilteredOut = false;
            const auto out = balancefilter::filtered(data, ranges[r], BalanceDataType::all, search);
            ASSERT_TRUE(out);
            // An empty text is contained in every id, so a blank search leaves nothing flagged.
            const QString text = search.trimmed();
            std::vector<const Receivable*> expected;
            std::vector<const Receivable*> got;
            auto check = [&](const auto& list, const auto& outList) {
                for (const auto& x : list) {
                    if (!x || !datetext::isBetween(x->receivableDate(), ranges[r].front(), ranges[r].back()))
                        continue;
                    expected.push_back(x.get());
                    // Flags are compared only for records inside the range; what the filter does
                    // with the flags of the others is not checked.
                    EXPECT_EQ(x->isFilteredOut, !QString::number(x->receivableId()).contains(text))
                        << "range " << r << " search '" << search.toStdString() << "' id " << x->receivableId();
                }
                for (const auto& x : outList)
                    got.push_back(x.get());
            };
            check(data->invoices, out->invoices);
            check(data->payments, out->payments);
            check(data->creditMemos, out->creditMemos);
            // Pointers are compared, so the result must hold the very same records in their
            // original order, with the null entry dropped.
            EXPECT_EQ(got, expected) << "range " << r << " search '" << search.toStdString() << "'";
        }
    }
}

// The rows as the record's list gives them, sorted again by the column's comparator.
std::vector<std::shared_ptr<Receivable>> plainRows(const CustomerBalanceData& data, bool selectionMode, int column, bool ascending)
{
    std::vector<std::shared_ptr<Receivable>> out;
    // The entries are used without a null check, so this relies on data() leaving out the null
    // invoice.
    for (const auto& r : data.data()) {
        // In selection mode only invoices that are not voided can be chosen; payments and memos
        // drop out.
        const auto* invoice = dynamic_cast<const UIInvoice*>(r.get());
        if (!r->isFilteredOut && (!selectionMode || (invoice && !invoice->voided)))
            out.push_back(r);
    }
    using Less = bool (*)(const Receivable&, const Receivable&);
    const Less columns[] = {balancetable::idBefore, balancetable::dateBefore, balancetable::statusBefore, balancetable::typeBefore,
                            balancetable::amountBefore};
    // A column outside the table falls back to the nearest one: -1 sorts by id, 5 by amount.
    const Less less = columns[std::clamp(column, 0, 4)];
    // Descending order swaps the arguments instead of reversing the list. Equal rows then keep the
    // record's order in both directions, which a reversed list would not give.
    std::stable_sort(out.begin(), out.end(), [less, ascending](const auto& a, const auto& b) { return ascending ? less(*a, *b) : less(*b, *a); });
    return out;
}

TEST(BalanceFilterKeys, TheRowsAreTheRecordsListSortedAgainByTheColumn)
{
    auto data = mixedBalanceData();
    const QDateTime base(QDate(2026, 3, 1), QTime(9, 0), Qt::UTC);
    // Called only for the flags it leaves on the shared records. The result is dropped, and the
    // rows below are taken from data itself with all its records.
    balancefilter::filtered(data, {base, base.addDays(2)}, BalanceDataType::all, QStringLiteral("5"));
    const BalanceDataType types[] = {BalanceDataType::all, BalanceDataType::invoice, BalanceDataType::payment, BalanceDataType::appliedCredit};
    auto compare = [](const CustomerBalanceData& d, const char* what) {
        EXPECT_EQ(d.hasShownData(), !plainRows(d, false, 0, false).empty()) << what << " type " << toString(d.type).toStdString();
        // Runs from one below the first column to one above the last, so the fallback for unknown
        // columns is compared too. Rows are compared by pointer, which makes the order of ties
        // count.
        for (int column = -1; column <= 5; ++column)
            for (bool ascending : {false, true})
                for (bool selection : {false, true})
                    EXPECT_EQ(balancetable::rows(d, selection, column, ascending), plainRows(d, selection, column, ascending))
                        << what << " type " << toString(d.type).toStdString() << " column " << column << (ascending ? " up" : " down")
                        << (selection ? " selecting" : "");
    };
    for (const auto type : types) {
        // The type alone changes which lists data() returns, so no new filter call is needed for
        // each type.
        data->type = type;
        compare(*data, "valid dates");
    }
    data->type = BalanceDataType::all;
    data->payments[1]->date = QDateTime();
    // Clears the flag so that the record with the invalid date is certainly among the rows being
    // sorted.
    data->payments[1]->isFilteredOut = false;
    compare(*data, "an invalid date");
}

} // namespace OLP_TEST_FILE
