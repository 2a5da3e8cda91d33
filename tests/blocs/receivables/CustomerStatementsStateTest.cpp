// The statements of all customers on one day: the summaries load at every statement date
// (only the newest date's answer shows, naming active customers only), the search narrows them, and the full statements
// and their e-mails go out for the chosen customers on that date.
#include <gtest/gtest.h>

#include <stdexcept>

#include "blocs/receivables/CustomerStatementsState.h"
#include "support/TestPlatform.h"
#include "utils/Logger.h"

namespace OLP_TEST_FILE {

using namespace olp;

namespace {

using Statements = std::optional<std::vector<delivery::Statement>>;

// These tests run a CustomerStatementsState against a fake backend that records the ids and the
// day of every request. Summaries are answered by hand, so that answers can arrive late or out of
// order, while full statements and e-mails answer at once, with success or failure as the flags
// say. The statement date drives everything: setting it loads the summaries, and the full
// statements and e-mails are refused until it is set. Customer titles are joined from the list
// subject, as the statements themselves carry only a customer id.
struct FakeStatementsBackend {
    rx::BehaviorSubject<UICustomerList> customerList;
    std::vector<std::pair<std::vector<int>, QString>> summaries;
    std::vector<std::pair<std::vector<int>, QString>> full;
    std::vector<std::pair<std::vector<int>, QString>> sent;
    // The summaries answered by hand, to tell the dates apart.
    std::vector<rx::Promise<Statements>> pendingSummaries;
    bool failFull = false;
    bool refuseSend = false;

    CustomerStatementsBackend backend()
    {
        CustomerStatementsBackend b;
        // The request is recorded before its promise is made, so summaries[i] and
        // pendingSummaries[i] always describe the same call.
        b.getStatementSummaries = [this](const std::vector<int>& ids, const QString& day) {
            summaries.emplace_back(ids, day);
            pendingSummaries.emplace_back();
            return pendingSummaries.back().future();
        };
        b.loadCustomersStatements = [this](const std::vector<int>& ids, const QString& day) {
            full.emplace_back(ids, day);
            // This failure is a rejected future, whereas the summaries test fails with a nullopt
            // answer. The state has to turn both into a null result.
            if (failFull)
                return rx::Future<Statements>::failed(std::make_exception_ptr(std::runtime_error("down")));
            return rx::Future<Statements>::ready(statementsOf(ids));
        };
        b.sendCustomersStatements = [this](const std::vector<int>& ids, const QString& day) {
            sent.emplace_back(ids, day);
            using R = UpsertResponse<NoData>;
            // A refusal is an ordinary response marked as failed, not an exception, so the state
            // must look at the response to report false.
            return rx::Future<R>::ready(refuseSend ? R::failed(QStringLiteral("refused")) : R::ok(NoData{}));
        };
        b.customerList = customerList;
        return b;
    }

    // Gives one statement per id in the order asked, with a balance derived from the id: 3 gives
    // 300. Keeping the order lets the tests compare titles by position.
    static std::vector<delivery::Statement> statementsOf(const std::vector<int>& ids)
    {
        std::vector<delivery::Statement> out;
        for (int id : ids) {
            delivery::Statement s;
            s.set_customer_id(id);
            s.set_balance(id * 100);
            out.push_back(s);
        }
        return out;
    }
};

std::shared_ptr<UICustomer> listed(int id, const char* title, bool active = true)
{
    auto c = std::make_shared<UICustomer>();
    c->id = id;
    c->title = QString::fromUtf8(title);
    c->active = active;
    return c;
}

// Dereferences data without a check, so callers assert that it is set first. A statement joined to
// no customer shows as "?", which keeps its place in the list visible.
std::vector<QString> titlesOf(const CustomerStatementsState::SharedStatementData& data)
{
    std::vector<QString> titles;
    for (const auto& s : data->statements)
        titles.push_back(s.customer ? s.customer->title : QStringLiteral("?"));
    return titles;
}

class CustomerStatementsStateTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        setConsoleEnabled(false);
        // One customer for each case: two active, one inactive (3) and the entry of id 0, which
        // must never be asked for. The state already exists at this point and receives the list
        // through the subject.
        fake.customerList.add({listed(1, "Summit Depot"), listed(2, "Harbor Mart"), listed(3, "Closed Shop", false), listed(0, "No Customer")});
    }
    void TearDown() override { setConsoleEnabled(true); }

    test::TestPlatformScope scope;
    FakeStatementsBackend fake;
    // Initialised when the fixture is constructed, before SetUp runs. It must stay below fake,
    // whose backend it uses and whose address the lambdas keep.
    CustomerStatementsState state{fake.backend()};
};

} // namespace

TEST_F(CustomerStatementsStateTest, TodayLoadsTheSummariesOfTheActiveCustomers)
{
    // Set beforehand so that the blank search expected below proves a reset and not just an
    // initial value.
    state.selectCustomersStatemetsDataSearchTerm(QStringLiteral("harbor"));
    // Late in the evening on purpose: the statement date keeps the calendar day and becomes
    // midnight in UTC. Converting the moment itself would move the day in some zones; 22:00 at
    // five hours behind UTC is already 03:00 on 11 March.
    scope.clock->set(QDateTime(QDate(2026, 3, 10), QTime(22, 0)));
    state.selectCustomersForStatements();
    EXPECT_EQ(state.customersStatemetsDataSearchTerm().value(), QString()) << "the search starts blank";
    EXPECT_EQ(state.customersStatemetsDataDateTime().value(), QDateTime(QDate(2026, 3, 10), QTime(0, 0), Qt::UTC));
    ASSERT_EQ(fake.summaries.size(), 1u);
    // Customer 3 is requested although inactive; being inactive only matters later, when the
    // titles are joined.
    EXPECT_EQ(fake.summaries[0].first, (std::vector<int>{1, 2, 3})) << "every listed customer but the stand-in of id 0";
    EXPECT_EQ(fake.summaries[0].second, QStringLiteral("2026-03-10"));
    EXPECT_EQ(state.customersStatementData().value(), nullptr);
    fake.pendingSummaries[0].resolve(FakeStatementsBackend::statementsOf({1, 2, 3}));
    const auto data = state.customersStatementData().value();
    ASSERT_TRUE(data);
    EXPECT_FALSE(data->uuid.isEmpty());
    // The statement of customer 3 is kept as a row without a customer rather than removed, hence
    // three titles with "?" last.
    EXPECT_EQ(titlesOf(data), (std::vector<QString>{QStringLiteral("Summit Depot"), QStringLiteral("Harbor Mart"), QStringLiteral("?")}))
        << "an inactive customer's summary carries no customer";
}

TEST_F(CustomerStatementsStateTest, OnlyTheNewestDatesSummariesShowAndAFailureShowsNone)
{
    state.selectCustomersStatementsDataDateTime(QDateTime(QDate(2026, 3, 9), QTime(0, 0), Qt::UTC));
    state.selectCustomersStatementsDataDateTime(QDateTime(QDate(2026, 3, 8), QTime(0, 0), Qt::UTC));
    ASSERT_EQ(fake.summaries.size(), 2u);
    EXPECT_EQ(fake.summaries[1].second, QStringLiteral("2026-03-08"));
    // Answers the request for 9 March after 8 March has been chosen. Newest means the date
    // selected last, not the later day.
    fake.pendingSummaries[0].resolve(FakeStatementsBackend::statementsOf({1}));
    EXPECT_EQ(state.customersStatementData().value(), nullptr) << "the older date's answer is dropped";
    fake.pendingSummaries[1].resolve(std::nullopt);
    EXPECT_EQ(state.customersStatementData().value(), nullptr);
    // A default QDateTime is invalid and stands for no date; the request count staying at 2 shows
    // that it starts no load.
    state.selectCustomersStatementsDataDateTime(QDateTime());
    EXPECT_EQ(fake.summaries.size(), 2u) << "no date, no load";
}

TEST_F(CustomerStatementsStateTest, TheSearchNarrowsTheSummaries)
{
    std::vector<CustomerStatementsState::SharedStatementData> shown;
    auto sub = state.filteredCustomersStatemetsData().listen(
        [&shown](const CustomerStatementsState::SharedStatementData& d) { shown.push_back(d); });
    state.selectCustomersStatementsDataDateTime(QDateTime(QDate(2026, 3, 9), QTime(0, 0), Qt::UTC));
    EXPECT_TRUE(shown.empty()) << "nothing without a search text";
    // Upper case and the trailing blank do not keep the text from matching "Harbor Mart". This is
    // also the first emission, and it is null because the summaries are still pending.
    state.selectCustomersStatemetsDataSearchTerm(QStringLiteral("HARBOR "));
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown.back(), nullptr) << "none while the summaries load";
    // The listener gets a new value without a new search. Of customers 1 and 2 only the second
    // matches.
    fake.pendingSummaries[0].resolve(FakeStatementsBackend::statementsOf({1, 2}));
    ASSERT_TRUE(shown.back());
    EXPECT_EQ(titlesOf(shown.back()), std::vector<QString>{QStringLiteral("Harbor Mart")});
    EXPECT_EQ(state.customersStatementData().value()->statements.size(), 2u) << "the summaries themselves stay whole";
}

TEST_F(CustomerStatementsStateTest, TheFullStatementsAndTheirEmailsGoOutOnTheStatementDate)
{
    // Two layers of optional: an empty outer one means the future never answered, while one
    // holding nullptr means it answered with no data. A plain pointer could not tell these apart.
    std::optional<CustomerStatementsState::SharedStatementData> got;
    std::optional<bool> mailed;
    state.getCustomersStatementData({1}).then([&got](const CustomerStatementsState::SharedStatementData& d) { got = d; });
    // Without a date the answer is an immediate false, and the two empty logs below show that the
    // backend was not asked.
    state.sendCustomersStatements({1}).then([&mailed](bool ok) { mailed = ok; });
    EXPECT_EQ(got, std::optional<CustomerStatementsState::SharedStatementData>(nullptr)) << "no date yet";
    EXPECT_EQ(mailed, std::optional(false));
    EXPECT_TRUE(fake.full.empty());
    EXPECT_TRUE(fake.sent.empty());

    state.selectCustomersStatementsDataDateTime(QDateTime(QDate(2026, 3, 9), QTime(0, 0), Qt::UTC));
    // The ids go in as 3, 2, not sorted, so the test also pins that the request and the result
    // keep the caller's order.
    state.getCustomersStatementData({3, 2}).then([&got](const CustomerStatementsState::SharedStatementData& d) { got = d; });
    ASSERT_EQ(fake.full.size(), 1u);
    EXPECT_EQ(fake.full[0], std::make_pair(std::vector<int>{3, 2}, QStringLiteral("2026-03-09")));
    // Checks both layers, an answer and data in it, before titlesOf dereferences the pointer.
    ASSERT_TRUE(got && *got);
    EXPECT_EQ(titlesOf(*got), (std::vector<QString>{QStringLiteral("Closed Shop"), QStringLiteral("Harbor Mart")}))
        << "the full statements name inactive customers too";
    fake.failFull = true;
    // got still holds the earlier data here, so the null seen next can only come from this call:
    // the rejected future ends as a null answer, not as an exception.
    state.getCustomersStatementData({1}).then([&got](const CustomerStatementsState::SharedStatementData& d) { got = d; });
    EXPECT_EQ(got, std::optional<CustomerStatementsState::SharedStatementData>(nullptr));

    state.sendCustomersStatements({1, 2}).then([&mailed](bool ok) { mailed = ok; });
    EXPECT_EQ(mailed, std::optional(true));
    fake.refuseSend = true;
    state.sendCustomersStatements({1}).then([&mailed](bool ok) { mailed = ok; });
    EXPECT_EQ(mailed, std::optional(false));
    // Two and not three: the refused send was recorded like the accepted one, but the call made
    // without a date never reached the backend.
    ASSERT_EQ(fake.sent.size(), 2u);
    EXPECT_EQ(fake.sent[0], std::make_pair(std::vector<int>{1, 2}, QStringLiteral("2026-03-09")));
}

} // namespace OLP_TEST_FILE
