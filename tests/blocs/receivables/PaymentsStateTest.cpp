// The receivables pages' payments: the payment chosen by id (the newest choice wins), the
// edited copy with its errors cleared by a change, and the save and archive telling the
// bloc what to do with the balance data.
#include <gtest/gtest.h>

#include <stdexcept>

#include "blocs/receivables/PaymentsState.h"
#include "support/TestPlatform.h"
#include "utils/Logger.h"

namespace OLP_TEST_FILE {

using namespace olp;

namespace {

// Loads stay open until a test resolves them, so answers can arrive in any chosen order. Writes
// are answered at once, according to the answer field.
struct FakePaymentsBackend {
    // Customer 4 is the selected one, which is why a newly created payment is expected to carry
    // customerId 4.
    rx::BehaviorSubject<std::optional<int>> currentCustomerId = rx::BehaviorSubject<std::optional<int>>::seeded(4);
    // One promise per load, in the order of the requests, so pendingGets[1] belongs to the second
    // choice made.
    std::vector<rx::Promise<std::optional<std::vector<delivery::Payment>>>> pendingGets;
    std::vector<delivery::Payment> saved;
    std::vector<QString> archived;
    // Uuids reported back through paymentArchived. They are kept apart from archived, which also
    // holds requests that were refused or failed.
    std::vector<QString> told;
    int reloads = 0;
    // Refused is a call that completes with an unsuccessful response. Failed is a future that ends
    // in an exception. The state must handle both, and a save treats them differently.
    enum class Answer { ok, refused, failed } answer = Answer::ok;

    // The lambdas hold a pointer to this fake, so it must outlive the state that receives the
    // backend.
    PaymentsBackend backend()
    {
        PaymentsBackend b;
        b.getPayments = [this](const std::vector<int>&) {
            pendingGets.emplace_back();
            return pendingGets.back().future();
        };
        b.upsertPayment = [this](const delivery::Payment& p) {
            // The request is recorded before it is answered, so refused and failed writes are
            // counted as well.
            saved.push_back(p);
            return write();
        };
        b.archivePayment = [this](const QString& uuid) {
            archived.push_back(uuid);
            return write();
        };
        b.currentCustomerId = currentCustomerId;
        b.reloadBalanceData = [this]() { ++reloads; };
        b.paymentArchived = [this](const QString& uuid) { told.push_back(uuid); };
        return b;
    }

    rx::Future<UpsertResponse<NoData>> write() const
    {
        using R = UpsertResponse<NoData>;
        // The exception travels inside the future and is not thrown to the caller.
        if (answer == Answer::failed)
            return rx::Future<R>::failed(std::make_exception_ptr(std::runtime_error("down")));
        return rx::Future<R>::ready(answer == Answer::ok ? R::ok(NoData{}) : R::failed(QStringLiteral("refused")));
    }
};

// The uuid follows from the id, so 7 becomes payment-7. The amount is in cents.
delivery::Payment paymentMessage(int id)
{
    delivery::Payment p;
    p.set_id(id);
    p.set_uuid("payment-" + std::to_string(id));
    p.set_amount(500);
    p.set_payment_date("2026-03-04");
    return p;
}

std::shared_ptr<UIInvoice> invoiceWithId(int id)
{
    auto i = std::make_shared<UIInvoice>();
    i->id = id;
    return i;
}

class PaymentsStateTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        setConsoleEnabled(false);
        // A fixed clock makes the date of a new payment predictable, and the dates used in the
        // cases stay before or at it.
        scope.clock->set(QDateTime(QDate(2026, 3, 10), QTime(12, 0)));
    }
    void TearDown() override { setConsoleEnabled(true); }

    // Runs one upload and returns its result. The fake's writes are ready futures, so the callback
    // is expected to have run before then() returns; a result that is still open fails the
    // expectation and counts as false.
    bool saved()
    {
        std::optional<bool> ok;
        state.uploadPayment().then([&ok](bool r) { ok = r; });
        EXPECT_TRUE(ok.has_value());
        return ok.value_or(false);
    }

    // Members are built in this order and destroyed in reverse. The test platform is therefore in
    // place before the state is built, and the fake outlives the state that calls into it.
    test::TestPlatformScope scope;
    FakePaymentsBackend fake;
    PaymentsState state{fake.backend()};
};

} // namespace

TEST_F(PaymentsStateTest, TheNewestChoiceWinsAndAMissingPaymentIsNone)
{
    state.selectPaymentById(7);
    // The load for 7 is still open, so nothing is selected yet.
    EXPECT_EQ(state.selectedPayment().value(), nullptr);
    state.selectPaymentById(8);
    // The answers come in reverse order: the second choice is resolved first, and the late answer
    // for 7 must not replace payment 8.
    fake.pendingGets[1].resolve(std::vector<delivery::Payment>{paymentMessage(8)});
    ASSERT_TRUE(state.selectedPayment().value());
    EXPECT_EQ(state.selectedPayment().value()->id, 8);
    fake.pendingGets[0].resolve(std::vector<delivery::Payment>{paymentMessage(7)});
    EXPECT_EQ(state.selectedPayment().value()->id, 8) << "the older choice's answer is dropped";

    state.selectPaymentById(9);
    // An empty list is a successful load without a payment. The selection must go to null and not
    // stay on payment 8.
    fake.pendingGets[2].resolve(std::vector<delivery::Payment>{});
    EXPECT_EQ(state.selectedPayment().value(), nullptr);
    state.selectPaymentById(std::nullopt);
    EXPECT_EQ(fake.pendingGets.size(), 3u) << "no id, no load";
}

TEST_F(PaymentsStateTest, ANewPaymentIsTheSelectedCustomersAndAChangeClearsTheErrors)
{
    state.createPayment();
    const auto payment = state.editingPayment().value();
    EXPECT_EQ(payment->customerId, std::optional(4));
    EXPECT_EQ(payment->date, QDateTime(QDate(2026, 3, 10), QTime(12, 0)));
    EXPECT_EQ(payment->amount, 0);
    // The date equals the clock and an amount of 0 is valid, so the missing type is the one thing
    // that stops a new payment.
    EXPECT_FALSE(state.validatePayment());
    EXPECT_EQ(state.editPaymentErrors().value(), std::vector<EditPaymentError>{EditPaymentError::noValidPaymentType});

    struct Case {
        const char* name;
        std::function<void(PaymentsState&)> change;
        bool clears;
    };
    // The four changes marked true empty the error list at once, without a new validation. Notes
    // and the removal of an invoice leave it as it is.
    const std::vector<Case> cases = {
        {"amount", [](PaymentsState& s) { s.changePaymentAmount(QStringLiteral("12.50")); }, true},
        {"date", [](PaymentsState& s) { s.changePaymentDate(QDateTime(QDate(2026, 3, 9), QTime(9, 0))); }, true},
        {"type", [](PaymentsState& s) { s.changePaymentType(enums::CHECK); }, true},
        {"invoices", [](PaymentsState& s) { s.paymentAddInvoices({invoiceWithId(12)}); }, true},
        {"notes", [](PaymentsState& s) { s.changePaymentNotes(QStringLiteral("by mail")); }, false},
        {"an invoice removed", [](PaymentsState& s) { s.removePaymentInvoice(12); }, false},
    };
    for (const auto& c : cases) {
        // The state is shared by the rows, so each round starts from a blank payment and validates
        // it to bring the errors back.
        state.selectPaymentToEdit(UIPayment());
        state.validatePayment();
        // Without errors at this point, a row that expects them cleared would pass without proving
        // anything.
        ASSERT_FALSE(state.editPaymentErrors().value().empty()) << c.name;
        c.change(state);
        EXPECT_EQ(state.editPaymentErrors().value().empty(), c.clears) << c.name;
    }

    state.createPayment();
    // A new payment starts at 0, which is valid, so the unreadable text must replace that 0 with
    // an empty amount. With the type set to cash, the amount is the one error left.
    state.changePaymentAmount(QStringLiteral("x"));
    state.changePaymentType(enums::CASH);
    EXPECT_FALSE(state.validatePayment()) << "text that is no number leaves the amount empty";
    EXPECT_EQ(state.editPaymentErrors().value(), std::vector<EditPaymentError>{EditPaymentError::noValidAmount});
}

TEST_F(PaymentsStateTest, TheEditedCopyLeavesTheOriginalAlone)
{
    UIPayment original;
    original.id = 7;
    original.invoiceIds = std::vector<int>{12};
    original.notes = QStringLiteral("first");
    // Collects what the editor's listeners receive, so the order of events can be checked as well
    // as the final value.
    std::vector<std::shared_ptr<UIPayment>> seen;
    auto sub = state.editingPayment().listen([&seen](const std::shared_ptr<UIPayment>& p) { seen.push_back(p); });
    state.selectPaymentToEdit(original);
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0], nullptr) << "the editor is emptied first";
    state.changePaymentNotes(QStringLiteral("second"));
    // The payment already has 12, so 15 is what this adds, and removing 12 afterwards leaves {15}.
    state.paymentAddInvoices({invoiceWithId(12), invoiceWithId(15)});
    state.removePaymentInvoice(12);
    EXPECT_EQ(state.editingPayment().value()->invoiceIds, std::vector<int>{15});
    EXPECT_EQ(original.notes, QStringLiteral("first"));
    // The invoice list has to be copied along with the notes, or the removal would reach the
    // original too.
    EXPECT_EQ(original.invoiceIds, std::vector<int>{12});
}

TEST_F(PaymentsStateTest, ASaveReloadsTheBalanceOnlyOnSuccessAndChoosesThePaymentAgain)
{
    // With no payment being edited, the upload completes with false. It sends nothing, as the
    // count of three saves further down confirms.
    EXPECT_FALSE(saved()) << "nothing edited";
    UIPayment payment;
    payment.id = 7;
    payment.date = QDateTime(QDate(2026, 3, 9), QTime(9, 0));
    payment.paymentType = enums::CASH;
    payment.amount = 19.99;
    state.selectPaymentToEdit(payment);

    // A refusal is an answer from the service: the balance stays as it is, but payment 7 is chosen
    // again and so loads again.
    fake.answer = FakePaymentsBackend::Answer::refused;
    EXPECT_FALSE(saved());
    EXPECT_EQ(fake.reloads, 0);
    EXPECT_EQ(fake.pendingGets.size(), 1u) << "the payment loads again after a refusal too";
    fake.answer = FakePaymentsBackend::Answer::failed;
    EXPECT_FALSE(saved());
    EXPECT_EQ(fake.pendingGets.size(), 1u) << "a failed call chooses nothing";
    fake.answer = FakePaymentsBackend::Answer::ok;
    EXPECT_TRUE(saved());
    EXPECT_EQ(fake.reloads, 1);
    EXPECT_EQ(fake.pendingGets.size(), 2u);
    // The refused, the failed and the successful upload each reached the backend.
    ASSERT_EQ(fake.saved.size(), 3u);
    // 19.99 x 100 falls just below 1999 in doubles, so cutting off the fraction would save 1998.
    EXPECT_EQ(fake.saved.back().amount(), 1999);
    EXPECT_EQ(state.editingPayment().value()->amount, 19.99) << "the edit stays";

    // Id 0 marks a payment that has not been stored yet. Its save succeeds, but there is nothing
    // to choose by id afterwards.
    payment.id = 0;
    state.selectPaymentToEdit(payment);
    EXPECT_TRUE(saved());
    EXPECT_EQ(fake.pendingGets.size(), 2u) << "a new payment has no id to load";
}

TEST_F(PaymentsStateTest, AnArchiveTellsTheBlocOnlyOnSuccess)
{
    UIPayment payment;
    payment.uuid = QStringLiteral("payment-7");
    std::optional<bool> ok;
    fake.answer = FakePaymentsBackend::Answer::refused;
    state.archivePayment(payment).then([&ok](bool r) { ok = r; });
    EXPECT_EQ(ok, std::optional(false));
    fake.answer = FakePaymentsBackend::Answer::failed;
    state.archivePayment(payment).then([&ok](bool r) { ok = r; });
    EXPECT_EQ(ok, std::optional(false));
    // Neither a refusal nor a failed call may report the archive, because the bloc would then drop
    // a payment that still exists.
    EXPECT_TRUE(fake.told.empty());
    fake.answer = FakePaymentsBackend::Answer::ok;
    state.archivePayment(payment).then([&ok](bool r) { ok = r; });
    EXPECT_EQ(ok, std::optional(true));
    EXPECT_EQ(fake.told, std::vector<QString>{QStringLiteral("payment-7")});
    // The three requests went out, though a single one was reported.
    EXPECT_EQ(fake.archived.size(), 3u);
}

} // namespace OLP_TEST_FILE
