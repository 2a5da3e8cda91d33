// Applied credit and statements against the stand-in backend: a memo is worth what it
// applies, and a statement shows the account's own balance due and credit as they stood on
// the statement's day.
#include <cmath>
#include <map>

#include <QTimeZone>

#include "blocs/accounts/CustomersBloc.h"
#include "integration/support/FieldCallsSupport.h"
#include "models/UICustomer.h"

namespace OLP_TEST_FILE {

using namespace olp;
using namespace olp::test;

// Rounds to the nearest whole cent so that sums and comparisons are exact integers. Truncating
// would lose a cent where the double falls just short: 0.29 * 100.0 is 28.999…, which llround
// takes to 29 and a plain cast to 28.
int cents(double units)
{
    return static_cast<int>(std::llround(units * 100.0));
}

class AppliedCreditRoadsTest : public FieldCallsFixture {
protected:
    void SetUp() override
    {
        // A fatal assertion in the base SetUp returns only from that function; the macro stops
        // this one as well, so nothing below runs on a half-built fixture.
        ASSERT_NO_FATAL_FAILURE(FieldCallsFixture::SetUp());
        bool loaded = false;
        Ridozudo::instance().loadData().then([&loaded](const rx::Unit&) { loaded = true; });
        ASSERT_TRUE(waitUntil([&loaded] { return loaded; }, 30000));
        bloc = std::make_shared<CustomersBloc>(CustomersBackend::ridozudo());
        bloc->inPosesBySkuLocationId(std::make_shared<const PosesBySkuLocationId>());
        // More than one entry is awaited because the tests skip the entry with id 0, which alone
        // would leave them no account to work on.
        ASSERT_TRUE(waitUntil([this] { return bloc->customerList().hasValue() && bloc->customerList().value().size() > 1; }));
        // Forgets the calls made while loading, so the tests look only at requests of their own.
        server().clearCalls();
    }

    // Selects the account, asks for a reload and waits until the bloc's data carries that id,
    // since the shared state may still hold the account selected before. Gives null when the wait
    // runs out, so callers assert the result first. The id is the only thing checked: it does not
    // tell new figures from older ones of the same account.
    SharedBalanceData balanceOf(int customerId)
    {
        bloc->balance().selectCurrentCustomerId(customerId);
        bloc->balance().reloadBalanceData();
        if (!waitUntil([this, customerId] {
                const auto data = bloc->balance().customerBalanceData().value();
                return data && data->customer && data->customer->id == customerId;
            }))
            return nullptr;
        return bloc->balance().customerBalanceData().value();
    }

    // The full statements of those customers on that day.
    CustomerStatementsState::SharedStatementData statementsOn(const QDate& day, const std::vector<int>& ids)
    {
        // The day is state of the bloc, not an argument of the request below, so it has to be set
        // first.
        bloc->statements().selectCustomersStatementsDataDateTime(QDateTime(day, QTime(0, 0), QTimeZone::utc()));
        return await(bloc->statements().getCustomersStatementData(ids));
    }

    std::shared_ptr<CustomersBloc> bloc;
};

TEST_F(AppliedCreditRoadsTest, TodaysStatementOfEveryAccountIsItsOwnBalanceDueAndCredit)
{
    std::vector<int> ids;
    std::map<int, std::shared_ptr<UICustomer>> accounts;
    for (const auto& c : bloc->customerList().value())
        if (c->id != 0) {
            ids.push_back(c->id);
            accounts[c->id] = c;
        }
    const auto data = statementsOn(today(), ids);
    ASSERT_TRUE(data);
    ASSERT_EQ(data->statements.size(), ids.size());
    bool someCredit = false;
    for (const auto& s : data->statements) {
        ASSERT_TRUE(s.customer);
        // Statements are matched to accounts by id, not by position; at() throws for a customer
        // that was not asked for.
        const auto& account = *accounts.at(s.customer->id);
        // With a credit of 50.00 and 80.00 owed, the account's balance is -30.00, so the balance
        // due comes to 5000 - (-3000) = 8000.
        EXPECT_EQ(s.credit, cents(account.credit)) << account.title.toStdString() << ": the statement's credit is the account's";
        // The account's balance is its credit less what it owes.
        EXPECT_EQ(s.balance, cents(account.credit) - cents(account.balance)) << account.title.toStdString();
        long long listed = 0;
        for (const auto& line : s.invoices) {
            EXPECT_EQ(line.amount, line.paymentCreditAmount + line.unpaidAmount) << "invoice " << line.id;
            listed += line.unpaidAmount;
        }
        EXPECT_EQ(listed, s.balance) << account.title.toStdString() << ": the lines add up to the balance due";
        // Remembers whether some credit was not zero; with zeros alone the credit comparison above
        // would prove little.
        someCredit = someCredit || s.credit != 0;
    }
    EXPECT_TRUE(someCredit) << "the demo has an account with credit left";
}

TEST_F(AppliedCreditRoadsTest, ApplyingPartOfTheCreditShowsWhatWasAppliedEverywhere)
{
    // An account with credit and an invoice that still owes at least 10.00.
    int customerId = 0;
    std::shared_ptr<UIInvoice> invoice;
    for (const auto& c : bloc->customerList().value()) {
        // The account's credit is in units and the invoice's unpaid amount in cents, so 10.0 here
        // and 1000 below are the same sum.
        if (c->id == 0 || c->credit < 10.0)
            continue;
        const auto data = balanceOf(c->id);
        ASSERT_TRUE(data);
        // There is no break, so the last matching invoice of the account is taken; the outer loop
        // then stops at the first account that has one.
        for (const auto& i : data->invoices)
            if (!i->voided && i->unpaidAmount.value_or(0) >= 1000)
                invoice = i;
        if (invoice) {
            customerId = c->id;
            break;
        }
    }
    ASSERT_TRUE(invoice) << "the demo has an account with credit and an unpaid invoice";
    const auto before = balanceOf(customerId);
    ASSERT_TRUE(before);
    const int creditBefore = cents(before->customer->credit);
    const std::size_t memosBefore = before->creditMemos.size();
    const auto statementBefore = statementsOn(today(), {customerId});
    ASSERT_TRUE(statementBefore);
    ASSERT_EQ(statementBefore->statements.size(), 1u);

    // The draft comes first, then its invoice, then the amount, which is addressed by the
    // invoice's id. The amount is typed as text in units and must reach the server as 1000 cents.
    bloc->creditMemos().createCreditMemo();
    bloc->creditMemos().creditMemoAddInvoices({invoice});
    bloc->creditMemos().changeCreditMemoItemAmount(QStringLiteral("10.00"), invoice->id);
    bloc->creditMemos().changeCreditMemoNotes(QStringLiteral("ten of it"));
    ASSERT_TRUE(bloc->creditMemos().validateCreditMemo());
    ASSERT_TRUE(await(bloc->creditMemos().uploadCreditMemo()));
    EXPECT_EQ(lastRequest<delivery::UpsertCreditMemoRequest>("/delivery.DeliveryService/UpsertCreditMemo").credit_memo().amount(), 1000);

    // Waits for the new figures themselves, because data of this customer is already there and a
    // check by id would pass at once. The result is kept, not asserted, so that after a time-out
    // the checks below still show which figure is off.
    const bool reloaded = waitUntil([this, memosBefore, creditBefore] {
        const auto data = bloc->balance().customerBalanceData().value();
        return data && data->creditMemos.size() == memosBefore + 1 && data->customer && cents(data->customer->credit) == creditBefore - 1000;
    });
    const auto after = bloc->balance().customerBalanceData().value();
    ASSERT_TRUE(after);
    EXPECT_TRUE(reloaded) << "the memo is listed and the rest of the credit stays on the account";
    std::shared_ptr<UICreditMemo> saved;
    // The memo's id is not known here, so it is found by the note written above.
    for (const auto& m : after->creditMemos)
        if (m->notes == QStringLiteral("ten of it"))
            saved = m;
    ASSERT_TRUE(saved);
    EXPECT_EQ(cents(saved->receivableAmount()), 1000) << "the balance table shows what was applied, not the whole credit";
    for (const auto& m : after->creditMemos) {
        long long applied = 0;
        for (const auto& line : m->items)
            applied += cents(line->amount.value_or(0));
        EXPECT_EQ(cents(m->receivableAmount()), applied) << "memo " << m->receivableId() << " is worth what its lines apply";
    }
    EXPECT_EQ(cents(after->customer->credit), creditBefore - 1000) << "the rest stays on the account";

    // Applying credit lowers both sides alike: a credit of 50.00 against 80.00 due becomes 40.00
    // against 70.00.
    const auto statement = statementsOn(today(), {customerId});
    ASSERT_TRUE(statement);
    ASSERT_EQ(statement->statements.size(), 1u);
    EXPECT_EQ(statement->statements[0].credit, creditBefore - 1000) << "the statement's credit is the account's";
    EXPECT_EQ(statement->statements[0].balance, statementBefore->statements[0].balance - 1000);
}

TEST_F(AppliedCreditRoadsTest, AStatementBeforeAMemosDayHoldsTheCreditAndDebtOfThatDay)
{
    // The demo's memo with lines: a day before it, its credit was still on the account and
    // its invoices still owed it.
    std::shared_ptr<UICreditMemo> memo;
    std::shared_ptr<UICustomer> account;
    for (const auto& c : bloc->customerList().value()) {
        if (c->id == 0)
            continue;
        const auto data = balanceOf(c->id);
        ASSERT_TRUE(data);
        // Keeps the latest memo with lines across all accounts, the first one on equal dates, and
        // its account along with it. A later memo with lines would have lowered today's credit
        // further, and the comparisons with it below would not hold.
        for (const auto& m : data->creditMemos)
            if (!m->items.empty() && (!memo || m->date > memo->date)) {
                memo = m;
                account = data->customer;
            }
    }
    ASSERT_TRUE(memo) << "the demo has a memo that applies credit";
    int applied = 0;
    for (const auto& line : memo->items)
        applied += cents(line->amount.value_or(0));
    ASSERT_GT(applied, 0);

    const QDate memoDay = memo->date.date();
    const auto onTheDay = statementsOn(memoDay, {account->id});
    const auto dayBefore = statementsOn(memoDay.addDays(-1), {account->id});
    ASSERT_TRUE(onTheDay && dayBefore);
    ASSERT_EQ(onTheDay->statements.size(), 1u);
    ASSERT_EQ(dayBefore->statements.size(), 1u);
    EXPECT_EQ(onTheDay->statements[0].credit, cents(account->credit)) << "later memos took nothing more";
    // If the account has 40.00 left today and the memo applied 10.00, the day before must show
    // 50.00.
    EXPECT_EQ(dayBefore->statements[0].credit, cents(account->credit) + applied) << "the memo's credit was not yet applied";
    for (const auto& line : memo->items) {
        for (const auto& s : dayBefore->statements[0].invoices)
            if (s.id == line->invoiceId) {
                // An invoice may be missing from the later statement, so both cases are checked.
                // With 30.00 unpaid the day before, a line of 10.00 and a payment of 5.00, the
                // drop is 15.00, hence at least the line's amount and not exactly it.
                bool listedOnTheDay = false;
                for (const auto& t : onTheDay->statements[0].invoices)
                    if (t.id == s.id) {
                        listedOnTheDay = true;
                        // Payments of the memo's day may have taken off more.
                        EXPECT_GE(s.unpaidAmount - t.unpaidAmount, cents(line->amount.value_or(0))) << "invoice " << s.id;
                    }
                // Without a later figure to subtract, the invoice must at least have owed what the
                // memo applied to it.
                if (!listedOnTheDay) {
                    EXPECT_GE(s.unpaidAmount, cents(line->amount.value_or(0))) << "invoice " << s.id;
                }
            }
    }
}

} // namespace OLP_TEST_FILE
