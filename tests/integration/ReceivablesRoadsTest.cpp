// Payments and credit memos of the customers bloc against the stand-in backend: the balance
// data reloaded after a save, trimmed after an archive, and failed saves keeping the edit.
#include "blocs/accounts/CustomersBloc.h"
#include "integration/support/FieldCallsSupport.h"
#include "models/UICustomer.h"

namespace OLP_TEST_FILE {

using namespace olp;
using namespace olp::test;

// Each test edits a payment or a credit memo through the bloc, uploads it, and reads the outcome
// from the balance data of one customer that SetUp has chosen and left selected. An upload can
// finish before the balance data is loaded again, so the tests wait for a new list size or unpaid
// amount after a save. After an archive they read the list without waiting. The recorded server
// calls and the collected errors show how a result came about.
class ReceivablesRoadsTest : public FieldCallsFixture {
protected:
    void SetUp() override
    {
        // A failed ASSERT in the base SetUp only returns from that function; without this wrapper
        // the steps below would run on a half-built fixture.
        ASSERT_NO_FATAL_FAILURE(FieldCallsFixture::SetUp());
        bool loaded = false;
        // The customer loop below reads the list straight away with no wait of its own, so the
        // load has to be complete first.
        Ridozudo::instance().loadData().then([&loaded](const rx::Unit&) { loaded = true; });
        ASSERT_TRUE(waitUntil([&loaded] { return loaded; }));
        bloc = std::make_shared<CustomersBloc>(CustomersBackend::ridozudo());
        bloc->inPosesBySkuLocationId(std::make_shared<const PosesBySkuLocationId>());
        // The customer with the most invoices, so there is something to pay.
        int best = -1;
        for (const auto& c : bloc->customerList().value()) {
            if (c->id == 0)
                continue;
            bloc->balance().selectCurrentCustomerId(c->id);
            ASSERT_TRUE(waitUntil([this] { return bloc->balance().customerBalanceData().value() != nullptr; }));
            const int n = static_cast<int>(bloc->balance().customerBalanceData().value()->invoices.size());
            if (n > best) {
                best = n;
                customerId = c->id;
            }
            // The search stops at the first customer with two or more invoices: counts of 0, 1, 3
            // and 5 move best to 0, 1 and 3, and the fourth customer is not loaded.
            if (best >= 2)
                break;
        }
        ASSERT_GE(best, 1) << "the demo has customers with invoices";
        // The loop may end on a customer other than the best one. With counts of 1 and then 0 the
        // second is still selected, so the choice is made again here.
        bloc->balance().selectCurrentCustomerId(customerId);
        ASSERT_TRUE(waitUntil([this] { return bloc->balance().customerBalanceData().value() != nullptr; }));
        // Forgets the calls made during the search, so that a test counts only its own.
        server().clearCalls();
    }

    // Gives a one-element list, the form in which invoices are added to a payment or memo. Calling
    // front() needs a non-empty list, which SetUp ensures by requiring at least one invoice.
    std::vector<std::shared_ptr<UIInvoice>> firstInvoice() const { return {bloc->balance().customerBalanceData().value()->invoices.front()}; }

    std::shared_ptr<CustomersBloc> bloc;
    int customerId = 0;
};

TEST_F(ReceivablesRoadsTest, ASavedPaymentIsListedAfterTheReloadAndAnArchiveTrimsIt)
{
    const std::size_t before = bloc->balance().customerBalanceData().value()->payments.size();
    bloc->payments().createPayment();
    bloc->payments().changePaymentType(enums::CHECK);
    bloc->payments().changePaymentAmount(QStringLiteral("1.25"));
    bloc->payments().changePaymentNotes(QStringLiteral("check 1042"));
    bloc->payments().paymentAddInvoices(firstInvoice());
    ASSERT_TRUE(bloc->payments().validatePayment());
    EXPECT_TRUE(await(bloc->payments().uploadPayment()));
    EXPECT_EQ(callsOf("/delivery.DeliveryService/UpsertPayment").size(), 1u);
    // The data may be null while it loads, hence the check before the size. Waiting for exactly
    // one more entry, 5 after 4 for example, also shows that the payment was not listed twice.
    ASSERT_TRUE(waitUntil([this, before] {
        const auto data = bloc->balance().customerBalanceData().value();
        return data && data->payments.size() == before + 1;
    }));
    // The upload gives back only success or failure, not an id, so the note serves as the mark by
    // which the new payment is found.
    std::shared_ptr<UIPayment> saved;
    for (const auto& p : bloc->balance().customerBalanceData().value()->payments)
        if (p->notes == std::optional<QString>(QStringLiteral("check 1042")))
            saved = p;
    ASSERT_TRUE(saved);
    EXPECT_DOUBLE_EQ(saved->amount, 1.25);

    // The reload after the save has made list calls of its own; they must be gone before the check
    // below that archiving makes none.
    server().clearCalls();
    EXPECT_TRUE(await(bloc->payments().archivePayment(*saved)));
    EXPECT_EQ(bloc->balance().customerBalanceData().value()->payments.size(), before) << "trimmed at once";
    EXPECT_TRUE(callsOf("/delivery.DeliveryService/ListPayments").empty()) << "without a reload";
}

TEST_F(ReceivablesRoadsTest, AFailedSaveKeepsTheEditedPaymentAndMemo)
{
    bloc->payments().createPayment();
    bloc->payments().changePaymentType(enums::CASH);
    bloc->payments().changePaymentAmount(QStringLiteral("3"));
    // Taken before the upload, so that the edit still held after the failure can be compared with
    // it.
    const auto edited = bloc->payments().editingPayment().value();
    server().failMethod("/delivery.DeliveryService/UpsertPayment", grpc::StatusCode::UNAVAILABLE, "down");
    EXPECT_FALSE(await(bloc->payments().uploadPayment()));
    EXPECT_EQ(bloc->payments().editingPayment().value(), edited);
    EXPECT_DOUBLE_EQ(edited->amount, 3.0);
    EXPECT_FALSE(errors.isEmpty()) << "the failure reaches the error stream";

    bloc->creditMemos().createCreditMemo();
    bloc->creditMemos().creditMemoAddInvoices(firstInvoice());
    // The amount is set by invoice id. Setting it to 0 does not drop the item, as the count of one
    // at the end shows.
    bloc->creditMemos().changeCreditMemoItemAmount(QStringLiteral("0"), firstInvoice().front()->id);
    const auto memo = bloc->creditMemos().editingCreditMemo().value();
    server().failMethod("/delivery.DeliveryService/UpsertCreditMemo", grpc::StatusCode::UNAVAILABLE, "down");
    EXPECT_FALSE(await(bloc->creditMemos().uploadCreditMemo()));
    EXPECT_EQ(bloc->creditMemos().editingCreditMemo().value(), memo);
    EXPECT_EQ(memo->items.size(), 1u);
}

TEST_F(ReceivablesRoadsTest, ASavedMemoReloadsTheBalanceData)
{
    const std::size_t before = bloc->balance().customerBalanceData().value()->creditMemos.size();
    bloc->creditMemos().createCreditMemo();
    bloc->creditMemos().creditMemoAddInvoices(firstInvoice());
    bloc->creditMemos().changeCreditMemoItemAmount(QStringLiteral("0"), firstInvoice().front()->id);
    bloc->creditMemos().changeCreditMemoNotes(QStringLiteral("goodwill"));
    // A memo whose only item has an amount of 0 still passes validation.
    ASSERT_TRUE(bloc->creditMemos().validateCreditMemo());
    EXPECT_TRUE(await(bloc->creditMemos().uploadCreditMemo()));
    ASSERT_TRUE(waitUntil([this, before] {
        const auto data = bloc->balance().customerBalanceData().value();
        return data && data->creditMemos.size() == before + 1;
    }));
    std::shared_ptr<UICreditMemo> saved;
    for (const auto& m : bloc->balance().customerBalanceData().value()->creditMemos)
        if (m->notes == QStringLiteral("goodwill"))
            saved = m;
    ASSERT_TRUE(saved);
    EXPECT_TRUE(await(bloc->creditMemos().archiveCreditMemo(*saved)));
    EXPECT_EQ(bloc->balance().customerBalanceData().value()->creditMemos.size(), before);
}

TEST_F(ReceivablesRoadsTest, AnArchivedPaymentGivesItsInvoiceBackWhatItPaid)
{
    std::shared_ptr<UIInvoice> invoice;
    // There is no break, so the last match is used. An absent unpaid amount counts as 0 and is
    // passed over, and the minimum of 100 leaves room for the whole payment of 1.00 made below.
    for (const auto& i : bloc->balance().customerBalanceData().value()->invoices)
        if (!i->voided && i->unpaidAmount.value_or(0) >= 100)
            invoice = i;
    ASSERT_TRUE(invoice) << "the demo customer has an unpaid invoice";
    const int id = invoice->id;
    const int unpaid = *invoice->unpaidAmount;
    // Looks the invoice up by id in the current data each time, since a reload can bring new
    // objects. Missing data, a missing invoice and an absent amount all give nullopt.
    auto unpaidNow = [this, id]() -> std::optional<int> {
        const auto data = bloc->balance().customerBalanceData().value();
        if (!data)
            return std::nullopt;
        for (const auto& i : data->invoices)
            if (i->id == id)
                return i->unpaidAmount;
        return std::nullopt;
    };

    bloc->payments().createPayment();
    bloc->payments().changePaymentType(enums::CASH);
    bloc->payments().changePaymentAmount(QStringLiteral("1.00"));
    bloc->payments().changePaymentNotes(QStringLiteral("undo me"));
    bloc->payments().paymentAddInvoices({invoice});
    ASSERT_TRUE(bloc->payments().validatePayment());
    ASSERT_TRUE(await(bloc->payments().uploadPayment()));
    // Unpaid amounts are whole hundredths while payments are typed as decimals: 1.00 paid on 2500
    // leaves 2400.
    ASSERT_TRUE(waitUntil([&] { return unpaidNow() == std::optional<int>(unpaid - 100); }));
    std::shared_ptr<UIPayment> saved;
    for (const auto& p : bloc->balance().customerBalanceData().value()->payments)
        if (p->notes == std::optional<QString>(QStringLiteral("undo me")))
            saved = p;
    ASSERT_TRUE(saved);

    ASSERT_TRUE(await(bloc->payments().archivePayment(*saved)));
    // Archiving is followed by an explicit reload, so that the unpaid amount compared below comes
    // from the backend: 2400 goes back to 2500 in the same example.
    bloc->balance().reloadBalanceData();
    ASSERT_TRUE(waitUntil([&] { return unpaidNow().has_value(); }));
    EXPECT_EQ(unpaidNow(), std::optional<int>(unpaid));
    for (const auto& p : bloc->balance().customerBalanceData().value()->payments)
        EXPECT_NE(p->notes, std::optional<QString>(QStringLiteral("undo me"))) << "an archived payment is no longer listed";
}

} // namespace OLP_TEST_FILE
