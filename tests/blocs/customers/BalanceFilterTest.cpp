// The balance tab's filter: each type against the paid and voided flags, the id search, the
// range's whole-day edges, the flags of lists a type leaves alone, and the empty state.
#include <gtest/gtest.h>

#include "blocs/customers/BalanceFilter.h"

namespace OLP_TEST_FILE {

using namespace olp;

// Holds one set of receivables placed around the range from start to end. SetUp runs before each
// test, so flags written by the filter in one test don't reach the next; within a test they do.
class BalanceFilterTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        data = std::make_shared<CustomerBalanceData>();
        // Appends in call order, and later checks rely on the index: invoices[2] is 112. The ids
        // overlap on purpose for the search: "12" is found in 12 and 112, "11" in 11 and 112.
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
        // With a start of 1 March 00:00 this falls on 28 February at 04:00 and the next one on 27
        // February at 18:00. The pair puts the lower edge of the range between 20 and 30 hours
        // before the start.
        invoice(13, false, true, start.addSecs(-20 * 3600)); // voided, 20 h before the start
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

    // Reads the flag on each row, since a row the search rejects stays in the data and is only
    // marked. The ids are sorted as text, so "112" comes before "12", and the expected lists below
    // follow that order.
    static QStringList shownIds(const std::shared_ptr<CustomerBalanceData>& d)
    {
        QStringList ids;
        for (const auto& r : d->data())
            if (!r->isFilteredOut)
                ids << QString::number(r->receivableId());
        ids.sort();
        return ids;
    }

    // Both ends are in UTC, so the hour offsets used in SetUp mean the same on a machine in any
    // time zone.
    QDateTime start = QDateTime(QDate(2026, 3, 1), QTime(0, 0), Qt::UTC);
    QDateTime end = QDateTime(QDate(2026, 3, 31), QTime(0, 0), Qt::UTC);
    std::shared_ptr<CustomerBalanceData> data;
};

TEST_F(BalanceFilterTest, EachTypeAgainstTheFlagsAndTheSearch)
{
    // The type carried by the result can differ from the one asked for: unpaid, paid and voided
    // all come back as invoice.
    struct Case {
        BalanceDataType type;
        const char* search;
        BalanceDataType shownType;
        QStringList shown;
    };
    // Voided outranks paid: 112 has both flags and shows under voided but not under paid or
    // invoice. The search text is trimmed, so " 12 " finds 12 and 112, while blanks alone mean no
    // search. Type and search must both match: voided with "11" gives 112 but not 11, which isn't
    // voided. Invoice 14 is missing throughout because of its date.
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
    // The cases run one after another on the same data, so each starts with the flags the one
    // before it left behind.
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
    EXPECT_EQ(out->dates.size(), 2u);

    // A type that writes only invoices leaves the payment's flag where the last filter put it.
    balancefilter::filtered(data, {start, end}, BalanceDataType::all, QStringLiteral("ab"));
    // The result of the call above is thrown away, yet its effect shows here: the filter writes
    // its flags on the rows that data holds, not on separate copies.
    EXPECT_TRUE(data->payments[0]->isFilteredOut);
    out = balancefilter::filtered(data, {start, end}, BalanceDataType::unpaid, QString());
    EXPECT_TRUE(data->payments[0]->isFilteredOut);
    EXPECT_TRUE(out->hasData()) << "the unpaid invoice shows";
    EXPECT_TRUE(out->hasShownData());

    // Applied credit sets every invoice and payment shown.
    balancefilter::filtered(data, {start, end}, BalanceDataType::appliedCredit, QString());
    // The unpaid filter just before had hidden both rows, the payment through its old flag and
    // invoice 112 because it is paid and voided. Applied credit resets them even though it doesn't
    // list them.
    EXPECT_FALSE(data->payments[0]->isFilteredOut);
    EXPECT_FALSE(data->invoices[2]->isFilteredOut);

    // The range runs from 2 April back to 1 March. That still gives a result object, only with
    // empty lists.
    out = balancefilter::filtered(data, {end.addDays(2), start}, BalanceDataType::all, QString());
    EXPECT_TRUE(out->invoices.empty() && out->payments.empty() && out->creditMemos.empty()) << "a start after the end";
    // Missing data or an unset range gives a null result, unlike the reversed range above, so a
    // caller has to check the pointer before reading it.
    EXPECT_FALSE(balancefilter::filtered(nullptr, {start, end}, BalanceDataType::all, QString()));
    EXPECT_FALSE(balancefilter::filtered(data, {}, BalanceDataType::all, QString()));
}

} // namespace OLP_TEST_FILE
