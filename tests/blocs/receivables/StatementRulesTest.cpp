// The statements of all customers: the search, the e-mail cell, the sort orders, the date
// label, and the bloc's summary load at each statement date with only the newest shown.
#include <gtest/gtest.h>

#include "blocs/accounts/CustomersBloc.h"
#include "blocs/receivables/StatementRules.h"
#include "support/AccountsFixtures.h"
#include "support/TestPlatform.h"

namespace OLP_TEST_FILE {

using namespace olp;
using namespace olp::statementrules;

// The texts are read as UTF-8. Without the last argument the customer has no e-mail address.
std::shared_ptr<UICustomer> customer(int id, const char* title, const char* code, QStringList emails = {})
{
    auto c = std::make_shared<UICustomer>();
    c->id = id;
    c->title = QString::fromUtf8(title);
    c->code = QString::fromUtf8(code);
    c->emails = std::move(emails);
    return c;
}

// The amounts are in cents. The customer may be null, which stands for a statement whose customer
// is not known.
CustomerStatement statement(std::shared_ptr<UICustomer> c, int balance = 0, int credit = 0)
{
    CustomerStatement s;
    s.customer = std::move(c);
    s.balance = balance;
    s.credit = credit;
    return s;
}

// A statement without a customer appears as "-", so its place in a list can be checked too.
QStringList titles(const std::vector<CustomerStatement>& list)
{
    QStringList out;
    for (const auto& s : list)
        out << (s.customer ? s.customer->title : QStringLiteral("-"));
    return out;
}

TEST(StatementRulesTest, TheSearchFindsTitlesCodesAndAddressesInAnyCase)
{
    CustomersStatementData data;
    data.statements = {statement(customer(1, "SUMMIT Depot", "A-1")), statement(customer(2, "Harbor Cafe", "SUM-7")),
                       statement(customer(3, "Lakeside", "L-3", {QStringLiteral("office@summitfoods.com")})),
                       statement(customer(4, "Pine Hall", "P-4")), statement(nullptr)};
    struct Case {
        const char* search;
        QStringList expected;
    };
    // Spaces around the search text are ignored. "summit" matches one title and one e-mail
    // address, but not the code SUM-7, which the shorter "sum" does find. An empty search keeps
    // the statement without a customer, and the other searches drop it.
    const Case cases[] = {
        {"  summit ", {QStringLiteral("SUMMIT Depot"), QStringLiteral("Lakeside")}},
        {"sum", {QStringLiteral("SUMMIT Depot"), QStringLiteral("Harbor Cafe"), QStringLiteral("Lakeside")}},
        {"pine", {QStringLiteral("Pine Hall")}},
        {"", {QStringLiteral("SUMMIT Depot"), QStringLiteral("Harbor Cafe"), QStringLiteral("Lakeside"), QStringLiteral("Pine Hall"),
              QStringLiteral("-")}},
        {"zzz", {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(titles(filtered(data, QString::fromUtf8(c.search)).statements), c.expected) << c.search;
}

TEST(StatementRulesTest, TheEmailCellShortensPastTwoAddresses)
{
    EXPECT_EQ(emailCell(nullptr), QStringLiteral("-"));
    // The temporary customer lives until the end of the full expression, so the raw pointer is
    // valid during the call.
    EXPECT_EQ(emailCell(customer(1, "A", "").get()), QStringLiteral("-"));
    EXPECT_EQ(emailCell(customer(1, "A", "", {QStringLiteral("a@x.com"), QStringLiteral("b@x.com")}).get()), QStringLiteral("a@x.com, b@x.com"));
    // The first two addresses are shown and the rest are counted: three addresses give +1.
    EXPECT_EQ(emailCell(customer(1, "A", "", {QStringLiteral("a@x.com"), QStringLiteral("b@x.com"), QStringLiteral("c@x.com")}).get()),
              QStringLiteral("a@x.com, b@x.com +1"));
}

TEST(StatementRulesTest, SortsByNaturalTitleOrByCents)
{
    std::vector<CustomerStatement> list = {statement(customer(1, "Vending 10", ""), 500, 0), statement(customer(2, "vending 9", ""), 100, 30),
                                           statement(nullptr, 300, 10), statement(customer(3, "Alpha", ""), 200, 20)};
    // Natural order compares the numbers as numbers and ignores case, so 9 comes before 10, where
    // a plain text comparison would put "10" first. The statement without a customer leads in
    // ascending order.
    sortStatements(list, StatementColumn::customer, true);
    EXPECT_EQ(titles(list), (QStringList{QStringLiteral("-"), QStringLiteral("Alpha"), QStringLiteral("vending 9"), QStringLiteral("Vending 10")}));
    // The list is sorted in place, so this starts from the previous order. Descending balances are
    // 500, 300, 200, 100.
    sortStatements(list, StatementColumn::balance, false);
    EXPECT_EQ(titles(list), (QStringList{QStringLiteral("Vending 10"), QStringLiteral("-"), QStringLiteral("Alpha"), QStringLiteral("vending 9")}));
    sortStatements(list, StatementColumn::credit, true);
    EXPECT_EQ(list.front().credit, 0);
    EXPECT_EQ(list.back().credit, 30);
}

TEST(StatementRulesTest, TheDateLabelSaysTodayWithinADay)
{
    const QDateTime today(QDate(2026, 3, 10), QTime(0, 0), Qt::UTC);
    EXPECT_EQ(statementDateLabel(today, today), QStringLiteral("Today"));
    // Exactly 24 hours earlier is already outside the day and gets a date, with the day written in
    // two digits.
    EXPECT_EQ(statementDateLabel(today.addSecs(-24 * 3600), today), QStringLiteral("Mar 09, 2026"));
}

TEST(StatementRulesTest, TheSummariesLoadAtEachDateForTheListedCustomers)
{
    test::TestPlatformScope scope;
    test::FakeCustomersBackend fake;
    auto inactive = test::customerMessage(2, "Closed Shop");
    inactive.set_active(false);
    fake.give({test::customerMessage(1, "Summit Depot"), inactive});
    // Keeps the customer ids and the day of each summary request. The backend's function refers to
    // it, so it is declared before the bloc.
    std::vector<std::pair<std::vector<int>, QString>> asked;
    auto backend = fake.backend();
    // Replaces this one function of the fake backend. It answers at once with one statement per
    // requested id, at a balance of id x 100 c.
    backend.getStatementSummaries = [&asked](const std::vector<int>& ids, const QString& day) {
        asked.emplace_back(ids, day);
        std::vector<delivery::Statement> out;
        for (int id : ids) {
            delivery::Statement s;
            s.set_customer_id(id);
            s.set_balance(id * 100);
            out.push_back(s);
        }
        return rx::Future<std::optional<std::vector<delivery::Statement>>>::ready(out);
    };
    CustomersBloc bloc(backend);
    bloc.inPosesBySkuLocationId(std::make_shared<const PosesBySkuLocationId>());
    // The clock stands late in the evening, and the day requested must still be the clock's own
    // date, 10 March.
    scope.clock->set(QDateTime(QDate(2026, 3, 10), QTime(22, 0)));
    bloc.statements().selectCustomersForStatements();
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked.back().second, QStringLiteral("2026-03-10"));
    // The list holds the active account only (and no id 0 goes out).
    EXPECT_EQ(asked.back().first, std::vector<int>{1});
    const auto data = bloc.statements().customersStatementData().value();
    ASSERT_TRUE(data);
    ASSERT_EQ(data->statements.size(), 1u);
    // Counted separately, because the loop skips statements without a customer and would otherwise
    // pass even if none had been matched.
    int withCustomer = 0;
    for (const auto& s : data->statements) {
        EXPECT_EQ(s.statementDate, QStringLiteral("2026-03-10"));
        if (s.customer) {
            ++withCustomer;
            EXPECT_EQ(s.customer->title, QStringLiteral("Summit Depot"));
        }
    }
    EXPECT_EQ(withCustomer, 1);

    // Choosing another date sends a new request. The date is midnight in UTC, so converting it to
    // a time zone west of UTC would wrongly ask for 8 March.
    bloc.statements().selectCustomersStatementsDataDateTime(QDateTime(QDate(2026, 3, 9), QTime(0, 0), Qt::UTC));
    EXPECT_EQ(asked.back().second, QStringLiteral("2026-03-09"));
}

} // namespace OLP_TEST_FILE
