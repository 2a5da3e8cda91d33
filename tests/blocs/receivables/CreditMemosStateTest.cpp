// The receivables pages' credit memos: a memo draws on the selected customer's credit, an
// edited memo opens with the sum of its lines, a line's amount is changed on a copy of the
// line, and the save and archive tell the bloc what to do with the balance data.
#include <gtest/gtest.h>

#include <stdexcept>

#include "blocs/receivables/CreditMemosState.h"
#include "support/TestPlatform.h"
#include "utils/Logger.h"

namespace OLP_TEST_FILE {

using namespace olp;

namespace {

// Exercises CreditMemosState through a fake backend that records each write and answers it as the
// test chooses. The state reads the selected customer and the balance data from two streams, keeps
// one memo in editing, and publishes that memo and its errors. A memo is created or selected
// first, then changed, validated and uploaded; archiving needs no memo in editing. After a
// successful write the state calls back once, to reload the balance or to report the archived
// memo. The fake counts those calls, so a failed write can be shown to cause none.
struct FakeCreditMemosBackend {
    rx::BehaviorSubject<std::optional<int>> currentCustomerId = rx::BehaviorSubject<std::optional<int>>::seeded(4);
    // Holds no value until giveCredit() is called, which stands for a page whose balance has not
    // loaded yet.
    rx::BehaviorSubject<SharedBalanceData> balance;
    std::vector<delivery::CreditMemo> saved;
    std::vector<QString> archived;
    std::vector<QString> told;
    int reloads = 0;
    enum class Answer { ok, refused, failed } answer = Answer::ok;

    // The functions point back to this object and write into its lists, so the fake must outlive
    // the state that was built from them.
    CreditMemosBackend backend()
    {
        CreditMemosBackend b;
        b.upsertCreditMemo = [this](const delivery::CreditMemo& m) {
            // Recorded before the answer is chosen, so refused and failed tries are counted too.
            saved.push_back(m);
            return write();
        };
        b.archiveCreditMemo = [this](const QString& uuid) {
            archived.push_back(uuid);
            return write();
        };
        b.currentCustomerId = currentCustomerId;
        b.customerBalanceData = balance;
        b.reloadBalanceData = [this]() { ++reloads; };
        b.creditMemoArchived = [this](const QString& uuid) { told.push_back(uuid); };
        return b;
    }

    // There are two ways to fail: "failed" ends the future with an exception, while "refused" is a
    // normal answer that carries an error. The state has to turn both into false.
    rx::Future<UpsertResponse<NoData>> write() const
    {
        using R = UpsertResponse<NoData>;
        if (answer == Answer::failed)
            return rx::Future<R>::failed(std::make_exception_ptr(std::runtime_error("down")));
        return rx::Future<R>::ready(answer == Answer::ok ? R::ok(NoData{}) : R::failed(QStringLiteral("refused")));
    }

    // Publishes new balance data for customer 4, the one selected in currentCustomerId.
    void giveCredit(double credit)
    {
        auto data = std::make_shared<CustomerBalanceData>();
        data->customer = std::make_shared<UICustomer>();
        data->customer->id = 4;
        data->customer->credit = credit;
        balance.add(data);
    }
};

std::shared_ptr<UIInvoice> invoiceWithId(int id)
{
    auto i = std::make_shared<UIInvoice>();
    i->id = id;
    return i;
}

UICreditMemoItemPtr lineOf(int invoiceId, std::optional<double> amount)
{
    auto l = std::make_shared<UICreditMemoItem>();
    l->invoiceId = invoiceId;
    l->amount = amount;
    return l;
}

class CreditMemosStateTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Keeps the expected failures out of the test output; TearDown() turns the console on
        // again for the tests that follow.
        setConsoleEnabled(false);
        // Fixes the clock, so the date of a new memo can be compared exactly.
        scope.clock->set(QDateTime(QDate(2026, 3, 10), QTime(12, 0)));
    }
    void TearDown() override { setConsoleEnabled(true); }

    // Stays empty if the future has no answer yet or ended in an exception. Comparing with
    // optional(false) therefore proves a real "false" and not just a missing answer.
    std::optional<bool> answerOf(rx::Future<bool> f)
    {
        std::optional<bool> ok;
        f.then([&ok](bool r) { ok = r; });
        return ok;
    }

    test::TestPlatformScope scope;
    FakeCreditMemosBackend fake;
    // Declared after the fake because it is built from it, and so destroyed before it.
    CreditMemosState state{fake.backend()};
};

} // namespace

TEST_F(CreditMemosStateTest, ANewMemoDrawsOnTheCreditOfTheSelectedCustomer)
{
    state.createCreditMemo();
    // Without balance data the amount is 0.0, not absent.
    EXPECT_EQ(state.editingCreditMemo().value()->amount, std::optional(0.0)) << "no balance data, no credit";
    fake.giveCredit(100.0);
    // The credit is read when a memo is created, so the test creates a second one to pick up the
    // 100.
    state.createCreditMemo();
    const auto memo = state.editingCreditMemo().value();
    EXPECT_EQ(memo->amount, std::optional(100.0));
    EXPECT_EQ(memo->customerId, std::optional(4));
    EXPECT_EQ(memo->date, QDateTime(QDate(2026, 3, 10), QTime(12, 0)));
    EXPECT_TRUE(state.editCreditMemoErrors().value().empty());
}

TEST_F(CreditMemosStateTest, AnEditedMemoOpensWithTheSumOfItsLinesAndChangesCopiesOfThem)
{
    fake.giveCredit(25.0);
    auto memo = std::make_shared<UICreditMemo>();
    const auto first = lineOf(12, 0.1);
    // Added as doubles, 0.1 and 0.2 give slightly more than 0.3; as 10 and 20 cents they give
    // exactly 30. The line without an amount adds nothing to the sum.
    memo->items = {first, lineOf(15, 0.2), lineOf(20, std::nullopt)};
    state.selectCreditMemoToEdit(memo);
    // The selected memo itself is edited, not a copy, so the checks read it directly. Its amount
    // is set to the customer's credit, while the sum of its lines goes to initialAppliedAmount.
    EXPECT_EQ(memo->amount, std::optional(25.0));
    ASSERT_TRUE(memo->initialAppliedAmount);
    EXPECT_EQ(*memo->initialAppliedAmount, 0.3) << "summed in cents, exact";
    // Lines are addressed by invoice id, here 12, and not by their position.
    state.changeCreditMemoItemAmount(QStringLiteral("7.5"), 12);
    EXPECT_EQ(first->amount, std::optional(0.1)) << "the line is replaced by a changed copy";
    EXPECT_EQ(memo->items[0]->amount, std::optional(7.5));
    // Of the three, 15 is already on the memo and the null is skipped, so only 30 is added, as a
    // line with no amount yet.
    state.creditMemoAddInvoices({invoiceWithId(15), invoiceWithId(30), nullptr});
    ASSERT_EQ(memo->items.size(), 4u) << "an invoice already on the memo adds nothing";
    EXPECT_EQ(memo->items[3]->invoiceId, std::optional(30));
    EXPECT_FALSE(memo->items[3]->amount);
    state.removeCreditMemoInvoice(15);
    EXPECT_EQ(memo->items.size(), 3u);

    state.selectCreditMemoToEdit(nullptr);
    EXPECT_EQ(state.editingCreditMemo().value(), memo) << "no memo changes nothing";
}

TEST_F(CreditMemosStateTest, TheErrorsShowOnValidationAndAChangeOfLinesOrDateClearsThem)
{
    state.createCreditMemo();
    // A memo without lines is not valid, whatever its amount.
    EXPECT_FALSE(state.validateCreditMemo());
    EXPECT_EQ(state.editCreditMemoErrors().value(), std::vector<EditCreditMemoError>{EditCreditMemoError::noInvoices});
    state.changeCreditMemoNotes(QStringLiteral("returned goods"));
    EXPECT_FALSE(state.editCreditMemoErrors().value().empty()) << "notes keep the errors";
    state.creditMemoAddInvoices({invoiceWithId(12)});
    EXPECT_TRUE(state.editCreditMemoErrors().value().empty());
    // The added line has no amount, which is an error of its own. It also brings errors back, so
    // the change of date has something to clear.
    EXPECT_FALSE(state.validateCreditMemo());
    state.changeCreditMemoDate(QDateTime(QDate(2026, 3, 9), QTime(8, 0)));
    EXPECT_TRUE(state.editCreditMemoErrors().value().empty());
    // An amount of 0 is accepted; what validation refuses is a line with none.
    state.changeCreditMemoItemAmount(QStringLiteral("0"), 12);
    EXPECT_TRUE(state.validateCreditMemo());
    EXPECT_EQ(state.editingCreditMemo().value()->notes, QStringLiteral("returned goods"));
}

TEST_F(CreditMemosStateTest, ASaveReloadsTheBalanceOnlyOnSuccess)
{
    // With no memo in editing the answer is false, and the backend is not called.
    EXPECT_EQ(answerOf(state.uploadCreditMemo()), std::optional(false)) << "nothing edited";
    EXPECT_TRUE(fake.saved.empty());
    fake.giveCredit(100.0);
    state.createCreditMemo();
    state.creditMemoAddInvoices({invoiceWithId(12)});
    state.changeCreditMemoItemAmount(QStringLiteral("60"), 12);
    fake.answer = FakeCreditMemosBackend::Answer::refused;
    EXPECT_EQ(answerOf(state.uploadCreditMemo()), std::optional(false));
    fake.answer = FakeCreditMemosBackend::Answer::failed;
    EXPECT_EQ(answerOf(state.uploadCreditMemo()), std::optional(false));
    EXPECT_EQ(fake.reloads, 0);
    fake.answer = FakeCreditMemosBackend::Answer::ok;
    // The memo stays in editing after the two failed tries, so the same edit can simply be sent
    // again.
    EXPECT_EQ(answerOf(state.uploadCreditMemo()), std::optional(true));
    EXPECT_EQ(fake.reloads, 1);
    ASSERT_EQ(fake.saved.size(), 3u);
    // The saved amount is the 60 applied on the line, in cents, and not the credit of 100 that the
    // memo was created with.
    EXPECT_EQ(fake.saved.back().amount(), 6000);
    EXPECT_EQ(fake.saved.back().customer_id(), 4);
}

TEST_F(CreditMemosStateTest, AnArchiveTellsTheBlocOnlyOnSuccess)
{
    UICreditMemo memo;
    memo.uuid = QStringLiteral("memo-3");
    fake.answer = FakeCreditMemosBackend::Answer::refused;
    // The memo is passed in directly; nothing has to be selected or created first.
    EXPECT_EQ(answerOf(state.archiveCreditMemo(memo)), std::optional(false));
    fake.answer = FakeCreditMemosBackend::Answer::failed;
    EXPECT_EQ(answerOf(state.archiveCreditMemo(memo)), std::optional(false));
    EXPECT_TRUE(fake.told.empty());
    fake.answer = FakeCreditMemosBackend::Answer::ok;
    EXPECT_EQ(answerOf(state.archiveCreditMemo(memo)), std::optional(true));
    EXPECT_EQ(fake.told, std::vector<QString>{QStringLiteral("memo-3")});
    // All three tries reached the backend, but only the last was reported to the bloc.
    EXPECT_EQ(fake.archived.size(), 3u);
}

} // namespace OLP_TEST_FILE
