// An invoice against the stand-in backend: selected by id, its visit assembled with the
// caches, a line edited and saved (the lines in title order, the saved subtotal, tax and
// total those of the page), and voided.
#include <set>

#include "blocs/accounts/CustomersBloc.h"
#include "blocs/receivables/InvoiceBloc.h"
#include "blocs/receivables/InvoiceTotals.h"
#include "integration/support/FieldCallsSupport.h"
#include "models/UIVisit.h"

namespace OLP_TEST_FILE {

using namespace olp;
using namespace olp::test;

// Drives a customers bloc and an invoice bloc together against the backend. Selecting an invoice
// by id in the customers bloc yields the chosen invoice, which the invoice bloc takes at
// construction, and an assembled visit, which the pipe listener passes on. The figures that the
// invoice bloc then computes land in the shared field latest, on which the tests wait before they
// edit, save or void. SetUp loads the caches before it builds the blocs and picks the invoice that
// selectAndWait selects. Results are checked on the recorded request and on what is read back
// afterwards.
class InvoiceRoadsTest : public FieldCallsFixture {
protected:
    void SetUp() override
    {
        // A fatal assertion leaves just the function it stands in, so without this wrapper a
        // failed base SetUp would let the rest run on without its preparation.
        ASSERT_NO_FATAL_FAILURE(FieldCallsFixture::SetUp());
        bool loaded = false;
        Ridozudo::instance().loadData().then([&loaded](const rx::Unit&) { loaded = true; });
        ASSERT_TRUE(waitUntil([&loaded] { return loaded; }, 30000));
        customers = std::make_shared<CustomersBloc>(CustomersBackend::ridozudo());
        customers->inPosesBySkuLocationId(std::make_shared<const PosesBySkuLocationId>());
        invoice = std::make_shared<InvoiceBloc>(InvoiceBackend::ridozudo(), customers->invoiceSelection().selectedInvoice());
        // This listener is what carries the visit from one bloc to the other; without it the
        // invoice bloc would hold a selected invoice and no lines to compute from.
        pipe = customers->invoiceSelection().uiVisit().listen([this](const std::shared_ptr<UIVisit>& v) { invoice->inLoadedVisit(v); });
        calculations = invoice->invoiceCalculations().listen([this](const std::shared_ptr<UIInvoiceCalculations>& c) { latest = c; });
        // A delivered invoice with lines that is not voided.
        for (const auto& [id, record] : await(Ridozudo::instance().loadInvoices({})).value_or(IdMap<delivery::Invoice>())) {
            // The first match is enough. If none matches, invoiceId stays 0 and the assertion
            // after the loop ends the test before it can select nothing.
            if (!record->voided() && record->visit_id() > 0 && record->subtotal() > 0) {
                invoiceId = id;
                break;
            }
        }
        ASSERT_GT(invoiceId, 0) << "the demo has a delivered invoice";
        // Drops the calls made while loading, so the record starts with the test's own.
        server().clearCalls();
    }
    void TearDown() override
    {
        // Both listeners capture this, so they are cancelled while the fixture still exists.
        // GoogleTest runs TearDown even after a SetUp that stopped early, when these may still be
        // default-constructed.
        pipe.cancel();
        calculations.cancel();
        FieldCallsFixture::TearDown();
    }

    bool selectAndWait()
    {
        // Cleared before the selection, or the figures of an earlier selection would satisfy the
        // wait at once.
        latest.reset();
        customers->invoiceSelection().selectInvoiceById(invoiceId);
        // Figures may be published before the visit or its lines are there; such an emission does
        // not end the wait. A timeout gives false, so callers assert the result.
        return waitUntil([this] { return latest && latest->visit && !latest->visit->items.empty(); });
    }

    std::shared_ptr<CustomersBloc> customers;
    std::shared_ptr<InvoiceBloc> invoice;
    rx::Subscription pipe;
    rx::Subscription calculations;
    std::shared_ptr<UIInvoiceCalculations> latest;
    int invoiceId = 0;
};

TEST_F(InvoiceRoadsTest, AnEditedLineIsSavedWithEveryLineInTitleOrderAndTheSubtotalComesBack)
{
    ASSERT_TRUE(selectAndWait());
    EXPECT_EQ(latest->invoice->id, invoiceId);
    invoice->changeIsEdit();
    auto visit = invoice->combinedUIVisit().value();
    ASSERT_TRUE(visit);
    // A set, because saving may reorder the lines: the comparison is about which SKUs are marked,
    // not where they stand. A line without a SKU counts as 0.
    auto editedSkus = [](const UIVisit& v) {
        std::set<int> out;
        for (const auto& item : v.items)
            if (item.edited)
                out.insert(item.skuId.value_or(0));
        return out;
    };
    // Lines marked before the edit stay expected. The front line's SKU is added now, while index 0
    // still means the line about to be changed.
    auto expectedEdited = editedSkus(*visit);
    expectedEdited.insert(visit->items.front().skuId.value_or(0));
    invoice->selectVisitItemToEdit(*visit, 0);
    invoice->addStringToVisitItemPrice(QStringLiteral("5"));
    invoice->replaceItem(*visit);
    // Copied before the save, since selectAndWait later clears latest and refills it from the
    // reloaded invoice.
    const double pageSubtotal = latest->subtotal;
    const double pageTax = latest->taxTotal;
    const double pageTotal = latest->total;
    ASSERT_TRUE(await(invoice->saveInvoice(*visit)));

    const auto request = lastRequest<visits::UpdateDeliveryVisitRequest>("/visits.VisitsService/UpdateDeliveryVisit");
    // Fatal, because the loop below uses the request's count to index the visit's lines.
    ASSERT_EQ(request.visit_items_size(), static_cast<int>(visit->items.size()));
    for (int i = 0; i < request.visit_items_size(); ++i) {
        EXPECT_EQ(request.visit_items(i).sku_id(), visit->items[static_cast<std::size_t>(i)].skuId.value_or(0));
        EXPECT_EQ(request.visit_items(i).add_actual(), invoicetotals::lineQuantity(visit->items[static_cast<std::size_t>(i)]));
    }
    for (std::size_t i = 1; i < visit->items.size(); ++i)
        EXPECT_LE(QString::fromStdString(visit->items[i - 1].product->title()), QString::fromStdString(visit->items[i].product->title()));

    // Closing and selecting again makes the following figures those of the saved invoice instead
    // of the ones left on the page.
    invoice->closeInvoice();
    ASSERT_TRUE(selectAndWait());
    EXPECT_NEAR(latest->invoice->subtotal, pageSubtotal, 0.001) << "the backend's figure is the page's";
    EXPECT_NEAR(latest->invoice->tax.value_or(-1), pageTax, 0.001) << "taxed by the same rule";
    EXPECT_NEAR(latest->invoice->amount, pageTotal, 0.001);
    EXPECT_EQ(editedSkus(*latest->visit), expectedEdited) << "only the changed line is marked edited";

    // The customer's balance follows: its credit less what its unvoided invoices still owe.
    ASSERT_TRUE(latest->invoice->customerId);
    const int customerId = *latest->invoice->customerId;
    const auto customer = await(Ridozudo::instance().getCustomers({customerId})).value_or(IdMap<customers::Customer>());
    ASSERT_TRUE(customer.contains(customerId));
    // An overpaid invoice counts as 0 and does not offset another one. With unpaid amounts 500,
    // -200 and 300 the sum is 800, so a credit of 1000 must leave a balance of 200.
    std::int64_t unpaid = 0;
    for (const auto& [id, record] : await(Ridozudo::instance().loadInvoices({customerId})).value_or(IdMap<delivery::Invoice>()))
        if (!record->voided())
            unpaid += std::max(0, record->unpaid_amount());
    EXPECT_EQ(customer.value(customerId)->ballance(), customer.value(customerId)->credit() - unpaid);
}

TEST_F(InvoiceRoadsTest, EveryDemoDeliveryInvoiceOpensInEditModeOnItsOwnFigures)
{
    // Edit mode computes the totals from the visit's lines and the point of sale's tax area;
    // on an untouched invoice they must be the invoice's own, or "Edit" alone changes it.
    std::vector<std::shared_ptr<const delivery::Invoice>> delivered;
    for (const auto& [id, record] : await(Ridozudo::instance().loadInvoices({})).value_or(IdMap<delivery::Invoice>()))
        if (!record->voided() && record->visit_id() > 0 && record->items_size() > 0)
            delivered.push_back(record);
    ASSERT_GE(delivered.size(), 3u);
    for (const auto& record : delivered) {
        SCOPED_TRACE(QStringLiteral("invoice %1").arg(record->id()).toStdString());
        // selectAndWait reads this field, so setting it replaces the invoice chosen in SetUp.
        invoiceId = record->id();
        ASSERT_TRUE(selectAndWait());
        invoice->changeIsEdit();
        // The pointers are compared to make sure the figures were computed from the edit-mode
        // visit; figures published before the switch belong to another state and could pass by
        // accident.
        ASSERT_TRUE(waitUntil([this] { return latest && latest->visit && latest->visit == invoice->combinedUIVisit().value(); }));
        // The record holds hundredths and the page whole units: 1250 must show as 12.5. Dividing
        // by 100.0 keeps the fraction that integer division would drop.
        EXPECT_NEAR(latest->subtotal, record->subtotal() / 100.0, 0.001);
        EXPECT_NEAR(latest->taxTotal, record->tax() / 100.0, 0.001);
        EXPECT_NEAR(latest->total, record->amount() / 100.0, 0.001);
        invoice->closeInvoice();
    }
}

TEST_F(InvoiceRoadsTest, AVoidedInvoiceComesBackVoidedWithItsReason)
{
    ASSERT_TRUE(selectAndWait());
    auto visit = invoice->combinedUIVisit().value();
    // The reason travels as the visit's notes and must arrive as the note of the void request.
    visit->notes = QStringLiteral("Customer refused the delivery");
    ASSERT_TRUE(await(invoice->voidInvoice(*visit)));
    const auto request = lastRequest<visits::VoidVisitRequest>("/visits.VisitsService/VoidVisit");
    EXPECT_EQ(request.visit_id(), visit->id);
    EXPECT_EQ(request.note(), "Customer refused the delivery");
    const auto invoices = await(Ridozudo::instance().getInvoices({invoiceId}));
    ASSERT_TRUE(invoices && !invoices->empty());
    EXPECT_TRUE(invoices->front().voided());
}

} // namespace OLP_TEST_FILE
