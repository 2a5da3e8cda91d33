// The pay-to half of the commissions on a fake backend: the debounced list with the newest
// answer winning, the open statement and its adjustment, the first and later saves, the
// history and the statements' document, failures included, and answers that come after
// the state is gone.
#include <gtest/gtest.h>

#include "blocs/commissions/PayToState.h"
#include "models/UICustomer.h"
#include "models/UIPos.h"
#include "support/MoneyRoomFixtures.h"
#include "utils/platform/Platform.h"

namespace OLP_TEST_FILE {

using namespace olp;
using namespace olp::test;
namespace cs = commissions_subsidies;

namespace {

using Details = UpsertResponse<cs::PayToDetailsResponse>;

// One recorded call together with the promise behind its future. The call stays pending until a
// test resolves it, which lets tests answer late, out of order or after the state is destroyed.
struct DetailsCall {
    QDate from;
    QDate to;
    std::vector<int> ids;
    bool save = false;
    rx::Promise<Details> answer;
};

// The functions it hands out capture this object, so it has to outlive every PayToState built on
// its backend.
struct FakePayTo {
    rx::BehaviorSubject<SharedCommissionRules> rules;
    rx::BehaviorSubject<UIPosList> poses;
    rx::BehaviorSubject<UICustomerList> customers;
    std::vector<std::pair<QDate, QDate>> listCalls;
    // Runs parallel to listCalls: the answer at an index belongs to the call at the same index.
    std::vector<rx::Promise<std::optional<std::vector<cs::PayToCustomer>>>> listAnswers;
    std::vector<DetailsCall> details;
    std::vector<cs::CommissionStatement> updates;
    // Empty stands for a failed history load, not for a history without statements.
    std::optional<cs::StatementsHistoryResponse> history;
    std::vector<std::vector<AggregatedCommissions>> written;
    bool writerFails = false;
    QStringList errors;
    ManualTimers timers;

    PayToBackend backend()
    {
        PayToBackend b;
        b.rules = rules;
        b.poses = poses;
        b.customers = customers;
        b.listPayTos = [this](const QDateTime& from, const QDateTime& to) {
            // Only the dates are kept, so the tests compare days and not times.
            listCalls.emplace_back(from.date(), to.date());
            listAnswers.emplace_back();
            return listAnswers.back().future();
        };
        b.payToDetails = [this](const QDateTime& from, const QDateTime& to, const std::vector<int>& ids, bool save) {
            details.push_back(DetailsCall{from.date(), to.date(), ids, save, {}});
            return details.back().answer.future();
        };
        b.updateStatement = [this](const cs::CommissionStatement& s) {
            updates.push_back(s);
            return rx::Future<bool>::ready(true);
        };
        b.history = [this]() { return rx::Future<std::optional<cs::StatementsHistoryResponse>>::ready(history); };
        b.writeStatements = [this](const std::vector<AggregatedCommissions>& s, std::shared_ptr<const accounts::Account>) {
            written.push_back(s);
            // The write is recorded before this check, so a test can inspect what was passed even
            // when the writer fails.
            if (writerFails)
                return rx::Future<rx::Unit>::failed(std::make_exception_ptr(std::runtime_error("disk full")));
            return rx::Future<rx::Unit>::ready(rx::Unit());
        };
        b.reportError = [this](const QString& text) { errors << text; };
        // Timers run only when a test fires them, so no test has to wait for the debounce.
        b.timers = timers.sources();
        return b;
    }
};

cs::PayToCustomer payTo(int id, const char* title)
{
    cs::PayToCustomer c;
    c.set_id(id);
    c.set_title(title);
    return c;
}

// One statement of customer 5 with two lines of 40 and 60 owed at point of sale 7.
cs::PayToDetailsResponse statementAnswer(int statementId)
{
    cs::PayToDetailsResponse r;
    auto* s = r.add_statements();
    s->set_id(statementId);
    s->set_pay_to_customer_id(5);
    // The period is fixed at March 1 to June 1, 2024, so a save that sent some other range, such
    // as the default one, would show.
    s->mutable_period_start()->set_year(2024);
    s->mutable_period_start()->set_month(3);
    s->mutable_period_start()->set_day(1);
    s->mutable_period_end()->set_year(2024);
    s->mutable_period_end()->set_month(6);
    s->mutable_period_end()->set_day(1);
    // Both lines share rule line and point of sale. Opened, the statement owes 40 + 60 = 100 for 2
    // + 2 = 4 units.
    for (double owed : {40.0, 60.0}) {
        auto* line = s->add_items();
        line->set_commission_item_id(3);
        line->set_point_of_sale_id(7);
        line->set_amount_owned(owed);
        line->set_units_sold(2);
        line->set_revenue_basis(owed * 10);
    }
    return r;
}

class PayToStateTest : public ::testing::Test {
protected:
    // The rules are added before the state exists, the points of sale and customers after it, so
    // the state has to take its inputs whichever way they arrive. All three are in place before a
    // test selects a customer, and without them no statement would load.
    void SetUp() override
    {
        fake.rules.add(std::make_shared<const UICommissionSubsidiesById>());
        state = std::make_unique<PayToState>(fake.backend());
        auto pos = std::make_shared<UIPos>();
        pos->id = 7;
        fake.poses.add({pos});
        auto customer = std::make_shared<UICustomer>();
        customer->id = 5;
        customer->title = QStringLiteral("Acme Vending");
        fake.customers.add({customer});
    }

    // Finds the pending timer by its 300 ms interval. Each reload has to be followed by firing it,
    // or no list call is made.
    ManualTimers::Timer* debounce() { return fake.timers.withInterval(300); }

    // Opens customer 5's statement and answers it.
    AggregatedCommissionsPtr openStatement(int statementId)
    {
        // Selecting issues the details call at once, and resolving its promise publishes the
        // statement before the next line runs. The pointer returned is the state's own object, so
        // later changes such as an adjustment show through it. An id of 0 opens a statement not
        // stored yet.
        UIPayToCustomer c;
        c.id = 5;
        state->selectPayToCustomer(c);
        EXPECT_FALSE(fake.details.empty());
        fake.details.back().answer.resolve(Details::ok(statementAnswer(statementId)));
        return state->aggregatedCommissions().valueOr(nullptr);
    }

    // Declared before the state and therefore destroyed after it, which keeps the captured pointer
    // in the backend's functions valid for the state's whole life.
    FakePayTo fake;
    std::unique_ptr<PayToState> state;
};

} // namespace

TEST_F(PayToStateTest, ABurstOfReloadsLoadsOnceForTheDefaultPeriodAndTheNewestAnswerWins)
{
    // The bloc's creation, then the main page's and the list page's signals.
    state->reloadPayToData();
    // Three requests, one of them unnumbered by range, share one timer; firing it once must give a
    // single call, not three.
    state->setDefaultPayToRange();
    state->setDefaultPayToRange();
    ASSERT_NE(debounce(), nullptr);
    EXPECT_TRUE(fake.listCalls.empty()) << "nothing before the 300 ms";
    debounce()->fire();
    ASSERT_EQ(fake.listCalls.size(), 1u);
    const auto period = paytorules::defaultPeriod(Platform::instance().clock().now());
    EXPECT_EQ(fake.listCalls[0].first, period.first.date());
    EXPECT_EQ(fake.listCalls[0].second, period.second.date());
    EXPECT_FALSE(state->payToCustomers().value().has_value()) << "none while it loads";

    // The first call is still unanswered here, so two loads are now on their way.
    state->reloadPayToData();
    debounce()->fire();
    ASSERT_EQ(fake.listCalls.size(), 2u);
    // Answered in reverse order. The older answer arrives last and must be dropped, or "Older"
    // would replace the newer list.
    fake.listAnswers[1].resolve(std::vector<cs::PayToCustomer>{payTo(2, "Newer")});
    fake.listAnswers[0].resolve(std::vector<cs::PayToCustomer>{payTo(1, "Older")});
    const auto list = state->payToCustomers().value();
    ASSERT_TRUE(list.has_value());
    ASSERT_EQ(list->size(), 1u);
    EXPECT_EQ(list->front().title, QStringLiteral("Newer"));

    state->reloadPayToData();
    debounce()->fire();
    // An empty optional is how the backend tells of a failure. The list is cleared, so "Newer"
    // does not stay on show as if it were current.
    fake.listAnswers[2].resolve(std::nullopt);
    EXPECT_FALSE(state->payToCustomers().value().has_value()) << "a failed load leaves none";
}

TEST_F(PayToStateTest, AFailedLoadIsToldFromOneStillOnItsWayUntilTheNextStarts)
{
    state->reloadPayToData();
    debounce()->fire();
    ASSERT_EQ(fake.listCalls.size(), 1u);
    // The customer list is empty both while loading and after a failure, so only this flag tells
    // the two apart.
    EXPECT_FALSE(state->payToLoadFailed().value()) << "loading is not failing";
    fake.listAnswers[0].resolve(std::nullopt);
    EXPECT_TRUE(state->payToLoadFailed().value());
    EXPECT_FALSE(state->payToCustomers().value().has_value());

    state->reloadPayToData();
    debounce()->fire();
    EXPECT_FALSE(state->payToLoadFailed().value()) << "trying again clears it";
    // A rejected future is a second way to fail, besides an answer without a value, and both must
    // raise the flag.
    fake.listAnswers[1].reject(std::make_exception_ptr(std::runtime_error("down")));
    EXPECT_TRUE(state->payToLoadFailed().value()) << "a fault fails it too";
    state->reloadPayToData();
    debounce()->fire();
    fake.listAnswers[2].resolve(std::vector<cs::PayToCustomer>{payTo(1, "Back")});
    EXPECT_FALSE(state->payToLoadFailed().value());
    EXPECT_TRUE(state->payToCustomers().value().has_value());
}

TEST_F(PayToStateTest, TheAdjustmentReplacesTheLastOneAndUnreadableTextChangesNothing)
{
    // This pointer is read again after every change below, which works because adjustments are
    // made on the open statement itself and not on a copy.
    const auto open = openStatement(0);
    ASSERT_TRUE(open);
    EXPECT_FALSE(fake.details.back().save);
    EXPECT_EQ(fake.details.back().ids, std::vector<int>{5});
    EXPECT_NEAR(open->amountOwed, 100.0, 1e-9);
    EXPECT_EQ(open->unitsTotal, 4);

    state->updateAdjustment(QStringLiteral("(12.50)"));
    state->updateAdjustmentNote(QStringLiteral("Fuel"));
    // Applying parses the typed text, writes amount and note to the statement and returns whether
    // the text could be read. The total becomes 100 - 12.5 = 87.5.
    EXPECT_TRUE(state->applyAdjustment());
    EXPECT_NEAR(open->statement.adjustment, -12.5, 1e-9);
    EXPECT_NEAR(open->statementTotal, 87.5, 1e-9);
    EXPECT_EQ(open->statement.adjustmentNote, QStringLiteral("Fuel"));
    EXPECT_FALSE(state->wrongAdjustment().value());

    state->updateAdjustment(QStringLiteral("-3"));
    EXPECT_TRUE(state->applyAdjustment());
    // Counted from the owed 100 again: 100 - 3 = 97. Adding to the earlier adjustment would give
    // 84.5.
    EXPECT_NEAR(open->statementTotal, 97.0, 1e-9) << "replaced, not added";

    // Refused text raises the flag and leaves the last good adjustment in place, so the total
    // stays at 97 through every round.
    for (const char* bad : {"abc", "()", "(", "(5", "inf", "0x10"}) {
        state->updateAdjustment(QString::fromUtf8(bad));
        EXPECT_FALSE(state->applyAdjustment()) << bad;
        EXPECT_TRUE(state->wrongAdjustment().value()) << bad;
        EXPECT_NEAR(open->statementTotal, 97.0, 1e-9) << bad;
    }
}

TEST_F(PayToStateTest, AFirstSaveTakesTheStoredIdAndALaterSaveSendsTheAdjustment)
{
    const auto open = openStatement(0);
    ASSERT_TRUE(open);
    // Starts at the opposite of the expected result, so the check fails if the callback never
    // runs.
    bool saved = false;
    state->saveCommissionPayment(open).then([&saved](bool ok) { saved = ok; });
    // A statement without a stored id is saved through the details call with save set. The first
    // recorded call was the opening, the second is the save.
    ASSERT_EQ(fake.details.size(), 2u);
    EXPECT_TRUE(fake.details.back().save);
    EXPECT_EQ(fake.details.back().from, QDate(2024, 3, 1)) << "the statement's own period";
    EXPECT_EQ(fake.details.back().to, QDate(2024, 6, 1));
    // The answer carries the id the backend gave, 12, and the open statement has to adopt it; the
    // later update depends on it.
    fake.details.back().answer.resolve(Details::ok(statementAnswer(12)));
    EXPECT_TRUE(saved);
    EXPECT_EQ(state->aggregatedCommissions().value()->statement.id, 12);

    state->updateAdjustment(QStringLiteral("7"));
    state->updateAdjustmentNote(QStringLiteral("Fuel"));
    state->applyAdjustment();
    // With an id of 1 or more the change goes through updateStatement instead of another details
    // call.
    state->updateCommisionSubsidy();
    ASSERT_EQ(fake.updates.size(), 1u);
    EXPECT_EQ(fake.updates[0].id(), 12);
    EXPECT_EQ(fake.updates[0].pay_to_customer_id(), 5);
    EXPECT_DOUBLE_EQ(fake.updates[0].adjustment(), 7.0);
    EXPECT_EQ(fake.updates[0].adjustment_note(), "Fuel");
    // The update carries the ids, the adjustment and its note, without lines or period.
    EXPECT_EQ(fake.updates[0].items_size(), 0);
    EXPECT_FALSE(fake.updates[0].has_period_start());
}

TEST_F(PayToStateTest, AFailedFirstSaveReachesTheErrorAlertAndKeepsTheStatementUnsaved)
{
    const auto open = openStatement(0);
    ASSERT_TRUE(open);
    // Starts as true, so only a callback that reports false can pass the check.
    bool saved = true;
    state->saveCommissionPayment(open).then([&saved](bool ok) { saved = ok; });
    fake.details.back().answer.resolve(Details::failed(QStringLiteral("UNAVAILABLE")));
    EXPECT_FALSE(saved);
    // Covers both forms of an unsaved statement, an empty id and an id of 0.
    EXPECT_FALSE(open->statement.id.value_or(0) >= 1);
    ASSERT_EQ(fake.errors.size(), 1);
    EXPECT_TRUE(fake.errors[0].contains(QStringLiteral("UNAVAILABLE")));
}

TEST_F(PayToStateTest, AnOlderStatementAnswerDoesNotReplaceTheNewerSelection)
{
    UIPayToCustomer c;
    c.id = 5;
    state->selectPayToCustomer(c);
    ASSERT_EQ(fake.details.size(), 1u);
    // An empty statement is enough, as the check below compares pointers and not contents.
    auto fromHistory = std::make_shared<AggregatedCommissions>();
    state->selectAggregatedCommissions(fromHistory);
    // The details call was made for the earlier selection. Its late answer must not take the place
    // of the statement chosen since.
    fake.details[0].answer.resolve(Details::ok(statementAnswer(0)));
    EXPECT_EQ(state->aggregatedCommissions().value(), fromHistory);
}

TEST_F(PayToStateTest, TheDocumentReportsAFailedLoadAndFailsOnAWriterError)
{
    bool completed = false, failed = false;
    // Both flags are cleared on each run because the callbacks write to the same two variables;
    // otherwise the first run's result would leak into the second.
    auto run = [&]() {
        completed = failed = false;
        state->generateCommissionsSubsidiesReport({5}, nullptr).then([&](rx::Unit) { completed = true; }, [&](const rx::Error&) { failed = true; });
    };
    run();
    fake.details.back().answer.resolve(Details::failed(QStringLiteral("DEADLINE_EXCEEDED")));
    // The two failures end differently. A failed load is reported through reportError and the
    // future still completes, with nothing written; a failed writer makes the future itself fail.
    EXPECT_TRUE(completed);
    EXPECT_EQ(fake.errors.size(), 1) << "the failed load reaches the error alert";
    EXPECT_TRUE(fake.written.empty());

    fake.writerFails = true;
    run();
    fake.details.back().answer.resolve(Details::ok(statementAnswer(0)));
    EXPECT_TRUE(failed) << "the page shows its PDF error";
    ASSERT_EQ(fake.written.size(), 1u);
    EXPECT_NEAR(fake.written[0][0].amountOwed, 100.0, 1e-9);
}

TEST_F(PayToStateTest, TheHistoryIsPublishedInItsOrderEachWithItsOwnPeriod)
{
    cs::StatementsHistoryResponse h;
    // The ids are out of order on purpose, so a list sorted by id or by date would be noticed. The
    // id also serves as the start month: the statement with id 1 begins on January 1, 2024.
    for (int id : {3, 1, 2}) {
        auto s = statementAnswer(id).statements(0);
        s.mutable_period_start()->set_month(id);
        *h.add_statements() = s;
    }
    fake.history = h;
    std::optional<std::vector<AggregatedCommissionsPtr>> result;
    // The fake answers at once, so the result is already set when the next line checks it.
    state->loadCommissionsStatememtsHistory().then([&result](const auto& r) { result = r; });
    ASSERT_TRUE(result.has_value());
    const auto list = state->commissionsStatementsHistory().value();
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[0]->statement.id, 3);
    EXPECT_EQ(list[1]->period.front().date(), QDate(2024, 1, 1));
    // The statement carries only customer id 5; the title has to come from the customers added in
    // SetUp.
    EXPECT_EQ(list[2]->payToCustomer->title, QStringLiteral("Acme Vending"));

    // Makes the next load fail. Unlike the pay-to list, which is cleared by a failed load, the
    // history keeps its three statements.
    fake.history.reset();
    state->loadCommissionsStatememtsHistory();
    EXPECT_EQ(state->commissionsStatementsHistory().value().size(), 3u) << "a failed load keeps the list";
}

TEST_F(PayToStateTest, TheOpenStatementLoadsOnlyOnceEveryLookupIsInHand)
{
    // A second fake is needed because the fixture's one already holds all its inputs. It is
    // declared before the state that uses it, so it is destroyed later.
    FakePayTo other;
    PayToState fresh(other.backend());
    UIPayToCustomer c;
    c.id = 5;
    fresh.selectPayToCustomer(c);
    // An empty list counts as being in hand: what the load waits for is a first value from each
    // input, not a value with something in it.
    other.poses.add({});
    other.rules.add(std::make_shared<const UICommissionSubsidiesById>());
    EXPECT_TRUE(other.details.empty()) << "no customers yet";
    other.customers.add({});
    ASSERT_EQ(other.details.size(), 1u);
    // The selection is unchanged, but new points of sale could change the grouping, so the
    // statement is requested again.
    other.poses.add({});
    EXPECT_EQ(other.details.size(), 2u) << "each new input loads it again";
    other.details[1].answer.resolve(Details::failed(QStringLiteral("UNAVAILABLE")));
    EXPECT_FALSE(fresh.aggregatedCommissions().value()) << "none after a failed load";
}

TEST_F(PayToStateTest, AnswersAfterTheStateIsGoneChangeNothing)
{
    const auto open = openStatement(0);
    ASSERT_TRUE(open);
    bool saved = false;
    state->saveCommissionPayment(open).then([&saved](bool ok) { saved = ok; });
    // Together with the save above, this leaves two answers of different kinds pending when the
    // state goes.
    state->reloadPayToData();
    debounce()->fire();
    ASSERT_FALSE(fake.listAnswers.empty());
    // Destroys the state while its callbacks are still attached to both promises.
    state.reset();
    fake.details.back().answer.resolve(Details::ok(statementAnswer(12)));
    EXPECT_TRUE(saved) << "the backend stored it";
    // The test's own shared pointer keeps the statement alive, so the id can still be written to
    // it without the state.
    EXPECT_EQ(open->statement.id, 12) << "the statement itself takes the id";
    // Nothing is checked afterwards; the answer only has to arrive without touching the destroyed
    // state.
    fake.listAnswers.back().resolve(std::vector<cs::PayToCustomer>{payTo(1, "Late")});
}

TEST_F(PayToStateTest, MissingCallsAnswerAtOnce)
{
    // Only the timers are set. Every call is left empty, so each method has to notice that and
    // answer by itself.
    PayToBackend none;
    none.timers = fake.timers.sources();
    PayToState fresh(none);
    // The value is read straight from the future, so it must be resolved on return; a pending one
    // would leave a caller waiting for a call that was never made.
    EXPECT_FALSE(fresh.updateCommisionSubsidy().value()) << "no open statement";
    EXPECT_FALSE(fresh.loadCommissionsStatememtsHistory().value().has_value());
    EXPECT_TRUE(fresh.generateCommissionsSubsidiesReport({5}, nullptr).isReady());
    EXPECT_FALSE(fresh.saveCommissionPayment(nullptr).value());
    EXPECT_FALSE(fresh.applyAdjustment()) << "no open statement";
    // Applying without an open statement raises the same flag as unreadable text.
    EXPECT_TRUE(fresh.wrongAdjustment().value());
}

} // namespace OLP_TEST_FILE
