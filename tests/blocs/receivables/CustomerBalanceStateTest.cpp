// The selected customer's balance data: the four loads one after the other, joined with the
// list's customer and the users, the late answers dropped, the reload, and the receivables
// an archive takes out at once.
#include <gtest/gtest.h>

#include "blocs/receivables/CustomerBalanceState.h"
#include "models/Receivables.h"
#include "support/AccountsFixtures.h"
#include "support/TestPlatform.h"
#include "utils/Logger.h"

namespace OLP_TEST_FILE {

using namespace olp;
using namespace olp::test;

namespace {

// These tests drive a CustomerBalanceState through a fake backend: the first three loads answer at
// once, while the customers load stays pending until a test resolves it. All four loads write to
// one shared call log, so a test can check both their order and that nothing was loaded again. The
// customer list and the users arrive through subjects, which the fixture fills before it builds
// the state. The backend's lambdas hold a pointer to the fake, so the fake must outlive any state
// built from it.
struct FakeBalanceBackend {
    rx::BehaviorSubject<UICustomerList> customerList;
    rx::BehaviorSubject<SharedIdMap<users::User>> users;
    std::vector<std::string> calls;
    IdMap<delivery::Invoice> invoices;
    IdMap<delivery::Payment> payments;
    IdMap<delivery::CreditMemo> creditMemos;
    bool failPayments = false;
    // The last of the four loads, answered by hand to tell the customers' loads apart.
    std::vector<rx::Promise<std::optional<IdMap<customers::Customer>>>> pendingGets;

    CustomerBalanceBackend backend()
    {
        CustomerBalanceBackend b;
        // The lambdas read the fake's fields when they are called, not when the backend is built,
        // so a test can change invoices or failPayments later and the next load sees it. at(0)
        // throws on an empty id list instead of logging a wrong id.
        b.loadInvoices = [this](const std::vector<int>& ids) {
            calls.push_back("invoices " + std::to_string(ids.at(0)));
            return rx::Future<std::optional<IdMap<delivery::Invoice>>>::ready(invoices);
        };
        b.loadPayments = [this](int id) {
            calls.push_back("payments " + std::to_string(id));
            // An answer of nullopt plays the failed load. The second branch names its optional
            // type so that both branches of the conditional share one type.
            return rx::Future<std::optional<IdMap<delivery::Payment>>>::ready(
                failPayments ? std::nullopt : std::optional<IdMap<delivery::Payment>>(payments));
        };
        b.loadCreditMemos = [this](int id) {
            calls.push_back("memos " + std::to_string(id));
            return rx::Future<std::optional<IdMap<delivery::CreditMemo>>>::ready(creditMemos);
        };
        b.getCustomers = [this](const std::vector<int>& ids) {
            calls.push_back("customers " + std::to_string(ids.at(0)));
            // One promise is added per call, so the index follows the order of the selections:
            // pendingGets[0] belongs to the first customer selected, pendingGets[1] to the second.
            pendingGets.emplace_back();
            return pendingGets.back().future();
        };
        // Values added to these subjects after this point still reach the state;
        // NoListNoUsersNoData depends on that.
        b.customerList = customerList;
        b.users = users;
        return b;
    }

    // Needs at least one earlier selection, because back() on an empty vector is undefined. The
    // map is empty on purpose: any title the data shows must then come from the customer list, not
    // from this answer.
    void answerLast() { pendingGets.back().resolve(IdMap<customers::Customer>()); }
};

std::shared_ptr<UICustomer> listed(int id, const char* title)
{
    auto c = std::make_shared<UICustomer>();
    c->id = id;
    c->title = QString::fromUtf8(title);
    return c;
}

class CustomerBalanceStateTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The console switch outlives the fixture, so TearDown has to turn it back on for the
        // tests that follow.
        setConsoleEnabled(false);
        fake.customerList.add({listed(1, "Summit Depot"), listed(2, "Harbor Mart")});
        auto users = std::make_shared<IdMap<users::User>>();
        users::User clerk;
        clerk.set_id(9);
        clerk.set_name("Dana Clerk");
        users->insert(9, std::make_shared<const users::User>(clerk));
        fake.users.add(users);
        // Invoice 12 carries only the id of the user who voided it, 9. The name "Dana Clerk" can
        // therefore reach the data only through the join with the users.
        delivery::Invoice voided;
        voided.set_id(12);
        voided.set_invoice_date("2026-03-01");
        voided.set_voided(true);
        voided.mutable_voided_by()->set_value(9);
        fake.invoices.insert(12, std::make_shared<const delivery::Invoice>(voided));
        // Two payments, so that dropping payment-7 leaves payment-8 to prove the right one went.
        for (int id : {7, 8}) {
            delivery::Payment p;
            p.set_id(id);
            p.set_uuid("payment-" + std::to_string(id));
            p.set_payment_date("2026-03-04");
            fake.payments.insert(p.id(), std::make_shared<const delivery::Payment>(p));
        }
        delivery::CreditMemo m;
        m.set_id(3);
        m.set_uuid("memo-3");
        m.set_memo_date("2026-03-05");
        fake.creditMemos.insert(3, std::make_shared<const delivery::CreditMemo>(m));
        state = std::make_unique<CustomerBalanceState>(fake.backend());
    }
    void TearDown() override { setConsoleEnabled(true); }

    TestPlatformScope scope;
    // Declared before state, and so destroyed after it: the pointer inside the lambdas stays valid
    // for the state's whole life.
    FakeBalanceBackend fake;
    std::unique_ptr<CustomerBalanceState> state;
};

} // namespace

TEST_F(CustomerBalanceStateTest, TheFourLoadsRunInOrderAndJoinTheListsCustomerAndTheUsers)
{
    EXPECT_FALSE(state->currentCustomerId().hasValue());
    state->selectCurrentCustomerId(1);
    // All four entries are there when the selection returns, since the first three futures are
    // already ready and each next load starts within the same call. Only the fourth is still open.
    EXPECT_EQ(fake.calls, (std::vector<std::string>{"invoices 1", "payments 1", "memos 1", "customers 1"}));
    EXPECT_EQ(state->customerBalanceData().value(), nullptr) << "nothing shows before the last answer";
    fake.answerLast();
    const auto data = state->customerBalanceData().value();
    ASSERT_TRUE(data);
    EXPECT_EQ(data->customer->title, QStringLiteral("Summit Depot"));
    EXPECT_EQ(data->type, BalanceDataType::invoice);
    // An ASSERT rather than an EXPECT, because the next line indexes the vector.
    ASSERT_EQ(data->invoices.size(), 1u);
    EXPECT_EQ(data->invoices[0]->voidedByName, QStringLiteral("Dana Clerk"));
    EXPECT_EQ(data->payments.size(), 2u);
    EXPECT_EQ(data->creditMemos.size(), 1u);
}

TEST_F(CustomerBalanceStateTest, OnlyTheSelectedCustomersAnswerShowsAndAFailureGivesNone)
{
    state->selectCurrentCustomerId(1);
    state->selectCurrentCustomerId(2);
    ASSERT_EQ(fake.pendingGets.size(), 2u);
    // The answers come in reverse order: the promise of customer 2 first, then that of customer 1,
    // which by then is no longer selected.
    fake.pendingGets[1].resolve(IdMap<customers::Customer>());
    ASSERT_TRUE(state->customerBalanceData().value());
    EXPECT_EQ(state->customerBalanceData().value()->customer->title, QStringLiteral("Harbor Mart"));
    fake.pendingGets[0].resolve(IdMap<customers::Customer>());
    EXPECT_EQ(state->customerBalanceData().value()->customer->id, 2) << "the late answer for customer 1 publishes nothing";

    // Only loads made from here on fail. The last log entry is still "customers 2", so a failed
    // payments answer does not stop the sequence; otherwise the log would end with "payments 2".
    fake.failPayments = true;
    state->reloadBalanceData();
    EXPECT_EQ(fake.calls.back(), "customers 2") << "the reload asks for the same customer";
    EXPECT_EQ(state->currentCustomerId().value(), std::optional<int>(2));
    fake.answerLast();
    EXPECT_EQ(state->customerBalanceData().value(), nullptr) << "a failed call gives none";
}

TEST_F(CustomerBalanceStateTest, NoListNoUsersNoData)
{
    // A fake of its own, since the fixture's already holds a list and users. It is declared before
    // the state that points to it.
    FakeBalanceBackend bare;
    bare.invoices = fake.invoices;
    CustomerBalanceState waiting(bare.backend());
    waiting.selectCurrentCustomerId(1);
    bare.answerLast();
    EXPECT_EQ(waiting.customerBalanceData().value(), nullptr) << "none until the list and the users are in";
    // An empty list counts as arrived, unlike a subject that never got a value, so from here only
    // the users are awaited.
    bare.customerList.add({});
    EXPECT_FALSE(waiting.customerBalanceData().value());
    bare.users.add(std::make_shared<IdMap<users::User>>());
    ASSERT_TRUE(waiting.customerBalanceData().value());
    EXPECT_EQ(waiting.customerBalanceData().value()->customer->id, 1) << "a customer missing from the list stays a bare id";
}

TEST_F(CustomerBalanceStateTest, ArchivedReceivablesLeaveTheDataAtOnce)
{
    // A drop before the first load must leave the stream without a value, not publish an empty
    // one.
    state->dropPayment(QStringLiteral("payment-7"));
    EXPECT_FALSE(state->customerBalanceData().hasValue()) << "nothing to drop from before a load";
    state->selectCurrentCustomerId(1);
    fake.answerLast();
    int emitted = 0;
    auto sub = state->customerBalanceData().listen([&emitted](const SharedBalanceData&) { ++emitted; });
    // Discards whatever the subscription itself delivered, so the count covers the two drops
    // alone: one emission each gives 2.
    emitted = 0;
    state->dropPayment(QStringLiteral("payment-7"));
    state->dropCreditMemo(QStringLiteral("memo-3"));
    const auto data = state->customerBalanceData().value();
    ASSERT_EQ(data->payments.size(), 1u);
    EXPECT_EQ(data->payments[0]->uuid, QStringLiteral("payment-8"));
    EXPECT_TRUE(data->creditMemos.empty());
    EXPECT_EQ(emitted, 2);
    // The four calls are those of the selection above; the drops worked on the data already held.
    EXPECT_EQ(fake.calls.size(), 4u) << "no reload";
}

TEST_F(CustomerBalanceStateTest, TheFilteredDataWaitsForRangeTypeAndSearch)
{
    state->selectCurrentCustomerId(1);
    fake.answerLast();
    std::vector<SharedBalanceData> shown;
    auto sub = state->filteredCustomerBalanceData().listen([&shown](const SharedBalanceData& d) { shown.push_back(d); });
    // The range is a pair of start and end, which is why two dates are expected back at the end of
    // the test.
    state->selectBalanceDateRange({QDateTime(QDate(2026, 3, 1), QTime(0, 0)), QDateTime(QDate(2026, 3, 31), QTime(0, 0))});
    state->selectBalanceDataType(BalanceDataType::payment);
    EXPECT_TRUE(shown.empty());
    // The last of the three inputs. The range and the type alone published nothing, and completing
    // the set gives exactly one emission.
    state->selectCustomerBalanceDataSearchTerm(QString());
    ASSERT_EQ(shown.size(), 1u);
    ASSERT_TRUE(shown[0]);
    EXPECT_EQ(state->balanceDataType().value(), BalanceDataType::payment);
    EXPECT_EQ(state->balanceDataSearchTerm().value(), QString());
    EXPECT_EQ(state->balanceDataDateRange().value().size(), 2u);
}

} // namespace OLP_TEST_FILE
