// The commission statements of pay-to customers.
#include <gtest/gtest.h>

#include "accounts.pb.h"
#include "documents/CommissionStatementPdf.h"
#include "documents/WriterFixture.h"
#include "models/AggregatedCommissions.h"
#include "models/UICustomer.h"
#include "models/UIPos.h"

namespace OLP_TEST_FILE {

using namespace olp;
using namespace olp::test;

namespace {

// Customers differ in title alone. City, state and zip code are expected on the page as one line,
// "Dayton OH 45402".
std::shared_ptr<UICustomer> customer(const QString& title)
{
    auto c = std::make_shared<UICustomer>();
    c->title = title;
    c->address1 = QStringLiteral("5 Mill Rd");
    c->address2 = QStringLiteral("  ");
    c->city = QStringLiteral("Dayton");
    c->state = QStringLiteral("OH");
    c->zipCode = QStringLiteral("45402");
    return c;
}

// A machine row with fixed amounts. Without a location the machine is listed under "-", and
// without a rate its row has no rate text. The amount owed stays 7.5 whatever rate is passed, so
// it is not derived from the rate.
AggregatedCommissionsByPos entry(const QString& code, const std::optional<QString>& location, std::optional<double> rate)
{
    AggregatedCommissionsByPos e;
    e.ruleName = QStringLiteral("  ");
    e.rate = rate;
    e.amountOwed = 7.5;
    e.unitsSold = 30;
    e.revenueBasis = 110;
    e.commissionBasis = 100; // the revenue with the tax taken out: what the rate applies to
    e.pos = std::make_shared<UIPos>();
    e.pos->code = code;
    e.pos->title = QStringLiteral("Machine ") + code;
    if (location) {
        customers::Location l;
        l.set_title(location->toStdString());
        e.pos->customerLocation = l;
    }
    return e;
}

// The totals are written by hand and must match the three entries: 3 * 30 units, 3 * 7.5 owed, 3 *
// 110 revenue and 3 * 100 commission basis. Change them together with the entries.
AggregatedCommissions statement(const QString& payTo)
{
    AggregatedCommissions s;
    s.payToCustomer = customer(payTo);
    s.period = {QDateTime(QDate(2024, 3, 1), QTime(0, 0)), QDateTime(QDate(2024, 3, 31), QTime(0, 0))};
    CustomerCommissionGroup g;
    g.customer = customer(QStringLiteral("Site Owner"));
    // P2, which has no location, stands between the two Lobby machines on purpose of the grouping
    // check: P3 must move up to join P1.
    g.byRule.insert(11, {entry(QStringLiteral("P1"), QStringLiteral("Lobby"), 7.5), entry(QStringLiteral("P2"), std::nullopt, std::nullopt),
                         entry(QStringLiteral("P3"), QStringLiteral("Lobby"), 5)});
    s.groups = {g};
    s.unitsTotal = 90;
    s.amountOwed = 22.5;
    s.statementTotal = 22.5;
    s.revenueBasisTotal = 330;
    s.commissionBasisTotal = 300;
    // A subsidy of an amount a unit.
    auto& perUnit = s.groups[0].byRule.find(11)->back();
    // The last entry is P3. Its rate is now money for each unit, so 0.5 must print as "$0.50 /
    // unit".
    perUnit.rate = 0.5;
    perUnit.rateType = CommissionSubsidyItemRateType::perUnitAmount;
    return s;
}

} // namespace

class CommissionStatementPdfTest : public WriterTest {};

TEST_F(CommissionStatementPdfTest, OneStatementWithItsGroupsAndTotals)
{
    auto account = std::make_shared<accounts::Account>();
    account->set_title("Maple Vending");
    account->mutable_contacts()->set_address("9 Oak Ave");
    const QString path = acceptSave(QStringLiteral("comm.pdf"));
    // The call reports errors at once, but the saving goes through a queue, so the test waits for
    // that to go idle before it looks at the result.
    ASSERT_FALSE(createCommissionsSubsidiesReport({statement(QStringLiteral("North-Side Vending"))}, account).hasError());
    ASSERT_TRUE(waitFor(DocumentSaveQueue::whenIdle()));
    ASSERT_EQ(saved.size(), 1u);
    // The hyphen and the space in the title become underscores. The month is padded to two digits
    // and the day is not: 03_1_2024.
    EXPECT_EQ(platformScope.saveChooser->requests.back().suggestedFileName,
              QStringLiteral("comm_sub_North_Side_Vending_03_1_2024_03_31_2024.pdf"));
    const pdf::DisplayPage& page = lastSaved().pages.pages.at(0);
    const QStringList t = page.texts();
    for (const char* s : {"Maple Vending", "9 Oak Ave", "North-Side Vending", "5 Mill Rd", "Dayton OH 45402", "Commission Statement",
                          "March 1, 2024 - March 31, 2024", "Site Owner", "Commission", "Adjustment Note: ", "Total", "Page 1"})
        EXPECT_TRUE(page.run(QString::fromLatin1(s))) << s;
    // Location groups in order of their first member; the members of each in order.
    const qsizetype lobby = t.indexOf(QStringLiteral("Lobby"));
    // The heading for machines without a location. Both headings are found by exact text, and the
    // cells after them are then read by position.
    const qsizetype none = t.indexOf(QStringLiteral("-"));
    ASSERT_GE(lobby, 0);
    ASSERT_GT(none, lobby);
    // A row reads name and code, commission basis, rate, amount, units. The basis is the 100
    // without tax, not the revenue of 110.
    EXPECT_EQ(t.mid(lobby + 1, 5), (QStringList{QStringLiteral("Machine P1 - P1"), QStringLiteral("$100.00"), QStringLiteral("7.50 %"),
                                                QStringLiteral("$7.50"), QStringLiteral("30")}));
    // The heading plus the five cells of P1 put P3 at offset 6, and its rate two cells further at
    // 8.
    EXPECT_EQ(t.at(lobby + 6), QStringLiteral("Machine P3 - P3"));
    EXPECT_EQ(t.at(lobby + 8), QStringLiteral("$0.50 / unit")) << "never 0.50%";
    // Four cells instead of five: a missing rate leaves no text behind, so the amount follows the
    // basis directly.
    EXPECT_EQ(t.mid(none + 1, 4), (QStringList{QStringLiteral("Machine P2 - P2"), QStringLiteral("$100.00"), QStringLiteral("$7.50"),
                                               QStringLiteral("30")}));
    EXPECT_EQ(t.value(t.indexOf(QStringLiteral("Adjustment Note: ")) + 1), QStringLiteral("$0.00"));
    EXPECT_EQ(t.mid(t.indexOf(QStringLiteral("Total")) + 1, 3),
              (QStringList{QStringLiteral("$300.00"), QStringLiteral("$22.50"), QStringLiteral("90")}));
    const PdfCheck check = checkPdf(readFile(path), QStringLiteral("commission-statement"), 1);
    EXPECT_TRUE(check.qpdfOk);
    EXPECT_TRUE(check.text.contains(QStringLiteral("Commission Statement")));
}

TEST_F(CommissionStatementPdfTest, StatementsSortByCharacterCodeOnNewPages)
{
    std::vector<AggregatedCommissions> list{statement(QStringLiteral("acme")), statement(QStringLiteral("Zeta Foods"))};
    // A different period for one statement. The expected file name still carries the March dates,
    // so it does not stretch over the periods of all statements.
    list[1].period = {QDateTime(QDate(2024, 2, 1), QTime(0, 0)), QDateTime(QDate(2024, 2, 29), QTime(0, 0))};
    AggregatedCommissions orphan = statement(QString());
    // A null customer, not just one with an empty title, must be accepted.
    orphan.payToCustomer = nullptr;
    list.push_back(orphan);
    acceptSave(QStringLiteral("two.pdf"));
    // The account may be null too; its title is then absent from the page, as checked below.
    ASSERT_FALSE(createCommissionsSubsidiesReport(list, nullptr).hasError());
    ASSERT_TRUE(waitFor(DocumentSaveQueue::whenIdle()));
    ASSERT_EQ(saved.size(), 1u);
    // The missing customer sorts as the empty text, first; then upper-case before lower-case.
    EXPECT_EQ(lastSaved().fileName, QStringLiteral("commissions_subsidies_report_03_1_2024_03_31_2024"));
    const auto& pages = lastSaved().pages.pages;
    // One page for each statement, with the page numbers running on through the document.
    ASSERT_EQ(pages.size(), 3u);
    EXPECT_TRUE(pages[1].run(QStringLiteral("Zeta Foods")));
    EXPECT_TRUE(pages[2].run(QStringLiteral("acme")));
    EXPECT_TRUE(pages[2].run(QStringLiteral("Page 3")));
    EXPECT_FALSE(pages[0].run(QStringLiteral("Maple Vending")));
    // Sorting must leave the caller's list in its own order.
    EXPECT_EQ(list[0].payToCustomer->title, QStringLiteral("acme"));

    // An empty list gives an error with a message for the user instead of an empty PDF.
    const auto nothing = createCommissionsSubsidiesReport({}, nullptr);
    ASSERT_TRUE(nothing.hasError());
    EXPECT_EQ(rx::errorMessage(nothing.error()), QStringLiteral("There is nothing to print"));
}

} // namespace OLP_TEST_FILE
