// Payments and credit memos of the customers bloc against the stand-in backend: the balance
// data reloaded after a save, trimmed after an archive, and failed saves keeping the edit.
#include "blocs/customers/CustomersBloc.h"
#include "integration/support/FieldCallsSupport.h"
#include "models/UICustomer.h"

namespace OLP_TEST_FILE {

using namespace olp;
using namespace olp::test;

class ReceivablesRoadsTest : public FieldCallsFixture {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(FieldCallsFixture::SetUp());
        bool loaded = false;
        Ridozudo::instance().loadData().then([&loaded](const rx::Unit&) { loaded = true; });
        ASSERT_TRUE(waitUntil([&loaded] { return loaded; }));
        bloc = std::make_shared<CustomersBloc>(CustomersBackend::ridozudo());
        bloc->inPosesBySkuLocationId(std::make_shared<const PosesBySkuLocationId>());
        // The customer with the most invoices, so there is something to pay.
        int best = -1;
        for (const auto& c : bloc->customerList().value()) {
            if (c->id == 0)
                continue;
            bloc->selectCurrentCustomerId(c->id);
            ASSERT_TRUE(waitUntil([this] { return bloc->customerBalanceData().value() != nullptr; }));
            const int n = static_cast<int>(bloc->customerBalanceData().value()->invoices.size());
            if (n > best) {
                best = n;
                customerId = c->id;
            }
            if (best >= 2)
                break;
        }
        ASSERT_GE(best, 1) << "the demo has customers with invoices";
        bloc->selectCurrentCustomerId(customerId);
        ASSERT_TRUE(waitUntil([this] { return bloc->customerBalanceData().value() != nullptr; }));
        server().clearCalls();
    }

    std::vector<std::shared_ptr<UIInvoice>> firstInvoice() const { return {bloc->customerBalanceData().value()->invoices.front()}; }

    std::shared_ptr<CustomersBloc> bloc;
    int customerId = 0;
};

TEST_F(ReceivablesRoadsTest, ASavedPaymentIsListedAfterTheReloadAndAnArchiveTrimsIt)
{
    const std::size_t before = bloc->customerBalanceData().value()->payments.size();
    bloc->createPayment();
    bloc->changePaymentType(enums::CHECK);
    bloc->changePaymentAmount(QStringLiteral("1.25"));
    bloc->changePaymentNotes(QStringLiteral("check 1042"));
    bloc->paymentAddInvoices(firstInvoice());
    ASSERT_TRUE(bloc->validatePayment());
    EXPECT_TRUE(await(bloc->uploadPayment()));
    EXPECT_EQ(callsOf("/delivery.DeliveryService/UpsertPayment").size(), 1u);
    ASSERT_TRUE(waitUntil([this, before] {
        const auto data = bloc->customerBalanceData().value();
        return data && data->payments.size() == before + 1;
    }));
    std::shared_ptr<UIPayment> saved;
    for (const auto& p : bloc->customerBalanceData().value()->payments)
        if (p->notes == std::optional<QString>(QStringLiteral("check 1042")))
            saved = p;
    ASSERT_TRUE(saved);
    EXPECT_DOUBLE_EQ(saved->amount, 1.25);

    server().clearCalls();
    EXPECT_TRUE(await(bloc->archivePayment(*saved)));
    EXPECT_EQ(bloc->customerBalanceData().value()->payments.size(), before) << "trimmed at once";
    EXPECT_TRUE(callsOf("/delivery.DeliveryService/ListPayments").empty()) << "without a reload";
}

TEST_F(ReceivablesRoadsTest, AFailedSaveKeepsTheEditedPaymentAndMemo)
{
    bloc->createPayment();
    bloc->changePaymentType(enums::CASH);
    bloc->changePaymentAmount(QStringLiteral("3"));
    const auto edited = bloc->editingPayment().value();
    server().failMethod("/delivery.DeliveryService/UpsertPayment", grpc::StatusCode::UNAVAILABLE, "down");
    EXPECT_FALSE(await(bloc->uploadPayment()));
    EXPECT_EQ(bloc->editingPayment().value(), edited);
    EXPECT_DOUBLE_EQ(edited->amount, 3.0);
    EXPECT_FALSE(errors.isEmpty()) << "the failure reaches the error stream";

    bloc->createCreditMemo();
    bloc->creditMemoAddInvoices(firstInvoice());
    bloc->changeCreditMemoItemAmount(QStringLiteral("0"), firstInvoice().front()->id);
    const auto memo = bloc->editingCreditMemo().value();
    server().failMethod("/delivery.DeliveryService/UpsertCreditMemo", grpc::StatusCode::UNAVAILABLE, "down");
    EXPECT_FALSE(await(bloc->uploadCreditMemo()));
    EXPECT_EQ(bloc->editingCreditMemo().value(), memo);
    EXPECT_EQ(memo->items.size(), 1u);
}

TEST_F(ReceivablesRoadsTest, ASavedMemoReloadsTheBalanceData)
{
    const std::size_t before = bloc->customerBalanceData().value()->creditMemos.size();
    bloc->createCreditMemo();
    bloc->creditMemoAddInvoices(firstInvoice());
    bloc->changeCreditMemoItemAmount(QStringLiteral("0"), firstInvoice().front()->id);
    bloc->changeCreditMemoNotes(QStringLiteral("goodwill"));
    ASSERT_TRUE(bloc->validateCreditMemo());
    EXPECT_TRUE(await(bloc->uploadCreditMemo()));
    ASSERT_TRUE(waitUntil([this, before] {
        const auto data = bloc->customerBalanceData().value();
        return data && data->creditMemos.size() == before + 1;
    }));
    std::shared_ptr<UICreditMemo> saved;
    for (const auto& m : bloc->customerBalanceData().value()->creditMemos)
        if (m->notes == QStringLiteral("goodwill"))
            saved = m;
    ASSERT_TRUE(saved);
    EXPECT_TRUE(await(bloc->archiveCreditMemo(*saved)));
    EXPECT_EQ(bloc->customerBalanceData().value()->creditMemos.size(), before);
}

TEST_F(ReceivablesRoadsTest, AnArchivedPaymentGivesItsInvoiceBackWhatItPaid)
{
    std::shared_ptr<UIInvoice> invoice;
    for (const auto& i : bloc->customerBalanceData().value()->invoices)
        if (!i->voided && i->unpaidAmount.value_or(0) >= 100)
            invoice = i;
    ASSERT_TRUE(invoice) << "the demo customer has an unpaid invoice";
    const int id = invoice->id;
    const int unpaid = *invoice->unpaidAmount;
    auto unpaidNow = [this, id]() -> std::optional<int> {
        const auto data = bloc->customerBalanceData().value();
        if (!data)
            return std::nullopt;
        for (const auto& i : data->invoices)
            if (i->id == id)
                return i->unpaidAmount;
        return std::nullopt;
    };

    bloc->createPayment();
    bloc->changePaymentType(enums::CASH);
    bloc->changePaymentAmount(QStringLiteral("1.00"));
    bloc->changePaymentNotes(QStringLiteral("undo me"));
    bloc->paymentAddInvoices({invoice});
    ASSERT_TRUE(bloc->validatePayment());
    ASSERT_TRUE(await(bloc->uploadPayment()));
    ASSERT_TRUE(waitUntil([&] { return unpaidNow() == std::optional<int>(unpaid - 100); }));
    std::shared_ptr<UIPayment> saved;
    for (const auto& p : bloc->customerBalanceData().value()->payments)
        if (p->notes == std::optional<QString>(QStringLiteral("undo me")))
            saved = p;
    ASSERT_TRUE(saved);

    ASSERT_TRUE(await(bloc->archivePayment(*saved)));
    bloc->reloadBalanceData();
    ASSERT_TRUE(waitUntil([&] { return unpaidNow().has_value(); }));
    EXPECT_EQ(unpaidNow(), std::optional<int>(unpaid));
    for (const auto& p : bloc->customerBalanceData().value()->payments)
        EXPECT_NE(p->notes, std::optional<QString>(QStringLiteral("undo me"))) << "an archived payment is no longer listed";
}

} // namespace OLP_TEST_FILE
