// The statements of all customers against the stand-in backend: the summaries follow the
// statement date (an invoice counts from its day on), and sending statements names the
// chosen customers and the date, a refusal answering false.
#include <QTimeZone>

#include "blocs/accounts/CustomersBloc.h"
#include "integration/support/FieldCallsSupport.h"
#include "models/UICustomer.h"

namespace OLP_TEST_FILE {

using namespace olp;
using namespace olp::test;

const std::string kSummaries = "/delivery.DeliveryService/GetStatementSummaries";
const std::string kSend = "/delivery.DeliveryService/SendStatements";

class StatementsRoadsTest : public FieldCallsFixture {
protected:
    void SetUp() override
    {
        // A fatal assertion inside the base SetUp returns from that function alone; without this
        // wrapper the lines below would run on a half-prepared fixture.
        ASSERT_NO_FATAL_FAILURE(FieldCallsFixture::SetUp());
        bool loaded = false;
        Ridozudo::instance().loadData().then([&loaded](const rx::Unit&) { loaded = true; });
        ASSERT_TRUE(waitUntil([&loaded] { return loaded; }, 30000));
        bloc = std::make_shared<CustomersBloc>(CustomersBackend::ridozudo());
        // The bloc gets an empty map of points of sale, as no other bloc is wired up here to
        // supply one.
        bloc->inPosesBySkuLocationId(std::make_shared<const PosesBySkuLocationId>());
        // One entry is not enough: the tests treat id 0 as no real account and skip it, and they
        // need real ones.
        ASSERT_TRUE(waitUntil([this] { return bloc->customerList().hasValue() && bloc->customerList().value().size() > 1; }));
        // Forgets the calls made while loading, so callsOf and lastRequest see just what a test
        // triggers.
        server().clearCalls();
    }

    // The statements on that day, once loaded.
    CustomerStatementsState::SharedStatementData statementsOn(const QDate& day)
    {
        // Midnight is given in UTC because the day has to reach the request's on_date unchanged,
        // where it is compared as text.
        bloc->statements().selectCustomersStatementsDataDateTime(QDateTime(day, QTime(0, 0), QTimeZone::utc()));
        // The wait ends at the first non-null data, so it relies on the selection dropping the
        // previous day's statements at once. On a timeout the caller gets null and has to check
        // for it.
        if (!waitUntil([this] { return bloc->statements().customersStatementData().value() != nullptr; }, 15000))
            return nullptr;
        return bloc->statements().customersStatementData().value();
    }

    // Sums the balances over all statements, so 500 and 250 give 750; an empty list gives 0.
    static int owedIn(const CustomersStatementData& data)
    {
        int owed = 0;
        for (const auto& s : data.statements)
            owed += s.balance;
        return owed;
    }

    std::shared_ptr<CustomersBloc> bloc;
};

TEST_F(StatementsRoadsTest, TheSummariesFollowTheStatementDate)
{
    // No date is passed here. The bloc picks one itself, and the check below compares the
    // requested date with the one the statements carry.
    bloc->statements().selectCustomersForStatements();
    ASSERT_TRUE(waitUntil([this] { return bloc->statements().customersStatementData().value() != nullptr; }, 15000));
    const auto today = bloc->statements().customersStatementData().value();
    ASSERT_FALSE(today->statements.empty());
    EXPECT_GT(owedIn(*today), 0) << "today every unpaid invoice counts";
    const auto first = lastRequest<delivery::GetStatementsRequest>(kSummaries);
    EXPECT_EQ(QString::fromStdString(first.on_date()), today->statements.front().statementDate);
    for (const auto& s : today->statements)
        ASSERT_TRUE(s.customer && s.customer->id != 0) << "only real accounts have statements";

    // A month back no demo invoice had been issued yet.
    const QDate monthBack = QDate::fromString(today->statements.front().statementDate, Qt::ISODate).addDays(-30);
    // monthBack is counted from the date on the statements, not from the clock, so a midnight
    // passing during the run cannot shift it.
    const auto earlier = statementsOn(monthBack);
    ASSERT_TRUE(earlier);
    EXPECT_EQ(lastRequest<delivery::GetStatementsRequest>(kSummaries).on_date(), monthBack.toString(Qt::ISODate).toStdString());
    // Customers who owe nothing on that day stay in the list with a zero balance instead of
    // dropping out.
    EXPECT_EQ(earlier->statements.size(), today->statements.size()) << "the same customers";
    EXPECT_EQ(owedIn(*earlier), 0);
    for (const auto& s : earlier->statements)
        EXPECT_EQ(s.statementDate, monthBack.toString(Qt::ISODate));

    // The filter keeps working on the new day's statements.
    bloc->statements().selectCustomersStatemetsDataSearchTerm(today->statements.front().customer->title);
    CustomerStatementsState::SharedStatementData filtered;
    // The listener may be called at once or later; the wait below covers both.
    auto sub = bloc->statements().filteredCustomersStatemetsData().listen([&filtered](const CustomerStatementsState::SharedStatementData& d) { filtered = d; });
    ASSERT_TRUE(waitUntil([&filtered] { return filtered != nullptr; }));
    ASSERT_FALSE(filtered->statements.empty());
    // The earlier date shows that the filter works on the newly loaded statements and not on
    // today's, from which the search title was taken.
    EXPECT_EQ(filtered->statements.front().statementDate, monthBack.toString(Qt::ISODate));
    // The listener writes to a local by reference, so it is ended before that local goes away.
    sub.cancel();
}

TEST_F(StatementsRoadsTest, SendingStatementsNamesTheCustomersAndTheDate)
{
    std::vector<int> ids;
    for (const auto& c : bloc->customerList().value())
        if (c->id != 0 && ids.size() < 2)
            ids.push_back(c->id);
    ASSERT_EQ(ids.size(), 2u);
    // Without a date the bloc answers false by itself; the empty call list below proves that
    // nothing was sent.
    EXPECT_FALSE(await(bloc->statements().sendCustomersStatements(ids))) << "no statement date chosen yet";
    EXPECT_TRUE(callsOf(kSend).empty());

    // A fixed day lets the request be compared with literal text further down.
    const QDate day(2024, 1, 12);
    bloc->statements().selectCustomersStatementsDataDateTime(QDateTime(day, QTime(0, 0), QTimeZone::utc()));
    EXPECT_TRUE(await(bloc->statements().sendCustomersStatements(ids)));
    const auto sent = lastRequest<delivery::SendStatementsRequest>(kSend);
    EXPECT_EQ(std::vector<int>(sent.customer_ids().begin(), sent.customer_ids().end()), ids);
    EXPECT_EQ(sent.on_date(), "2024-01-12");

    server().failMethod(kSend, grpc::StatusCode::UNAVAILABLE, "down", 1);
    EXPECT_FALSE(await(bloc->statements().sendCustomersStatements(ids))) << "a failure is no success";
    EXPECT_FALSE(await(bloc->statements().sendCustomersStatements({999'999}))) << "an unknown customer is refused";
    EXPECT_FALSE(errors.isEmpty()) << "the failures reach the error stream";
}

} // namespace OLP_TEST_FILE
