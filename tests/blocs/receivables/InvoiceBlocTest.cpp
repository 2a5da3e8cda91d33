// The invoice bloc: the edited visit against republished caches, the line editors on copies
// acting on the line they were opened on, the save request and the totals record.
#include <gtest/gtest.h>

#include "blocs/receivables/InvoiceBloc.h"
#include "core/rx/Subject.h"
#include "products.pb.h"
#include "models/UIProduct.h"

namespace OLP_TEST_FILE {

using namespace olp;

// The tests take an InvoiceBloc through the life of an edited visit: a visit is loaded,
// changeIsEdit publishes a separate copy to edit, a line is opened by its index, keys are typed
// into an editor and replaceItem or deleteItem writes the result into the copy. saveInvoice then
// sends every line and ends editing if the answer is a success, while closeInvoice puts the loaded
// visit back. Prices on the lines are whole hundredths, so 115 counts as 1.15 in the totals.
UIVisitItem line(const char* title, const char* position, int price, int add, std::optional<int> addActual = std::nullopt, int skuId = 1)
{
    UIVisitItem item;
    item.position = QString::fromUtf8(position);
    item.price = price;
    item.add = add;
    item.addActual = addActual;
    item.skuId = skuId;
    auto p = std::make_shared<products::Product>();
    p->set_title(title);
    item.product = p;
    return item;
}

std::shared_ptr<UIVisit> visitOf(int id, std::vector<UIVisitItem> items)
{
    auto v = std::make_shared<UIVisit>();
    v->id = id;
    v->items = std::move(items);
    return v;
}

// Holds the bloc with its input streams and a backend that answers each save at once. The subjects
// start without values, which the totals test relies on. The lambda captures this, so a Fixture
// must not be copied or moved.
struct Fixture {
    rx::BehaviorSubject<std::shared_ptr<UIInvoice>> invoice;
    rx::BehaviorSubject<SharedIdMap<taxes::TaxArea>> areas;
    rx::BehaviorSubject<SharedIdMap<customers::Customer>> customers;
    std::vector<visits::UpdateDeliveryVisitRequest> sent;
    bool answer = true;
    std::unique_ptr<InvoiceBloc> bloc;

    Fixture()
    {
        InvoiceBackend b;
        b.taxAreas = areas.stream();
        b.customers = customers.stream();
        b.updateDeliveryVisit = [this](const visits::UpdateDeliveryVisitRequest& r) {
            // Recorded before the answer is chosen, so refused saves count in sent too.
            sent.push_back(r);
            UpsertResponse<visits::Visit> resp;
            // Read at each call, which lets a test refuse one save and accept the next on the same
            // fixture.
            resp.success = answer;
            return rx::Future<UpsertResponse<visits::Visit>>::ready(resp);
        };
        bloc = std::make_unique<InvoiceBloc>(b, invoice.stream());
    }
    // Returns the very pointer the stream holds, so tests can compare identity and not just
    // content.
    std::shared_ptr<UIVisit> current() const { return bloc->combinedUIVisit().value(); }
};

TEST(InvoiceBlocTest, WhileEditingARepublishedVisitNeverReplacesTheEditedOneAndANewSelectionDropsIt)
{
    Fixture f;
    f.bloc->inLoadedVisit(visitOf(7, {line("Cola", "A1", 100, 2)}));
    f.bloc->changeIsEdit();
    auto edited = f.current();
    f.bloc->selectVisitItemToEdit(*edited, 0);
    // Typed keys are appended to the amount shown. Nothing was entered yet, so the editor starts
    // from the planned 2, and the key 5 makes 25.
    f.bloc->addStringVisitItemAmount(QStringLiteral("5"));
    f.bloc->replaceItem(*edited);
    ASSERT_EQ(f.current()->items[0].addActual, 25);

    // The caches change: the same visit built again.
    f.bloc->inLoadedVisit(visitOf(7, {line("Cola", "A1", 100, 2)}));
    // Pointer equality: the republished visit has the same id and is still not allowed to take the
    // place of the edited one.
    EXPECT_EQ(f.current(), edited);
    EXPECT_EQ(f.current()->items[0].addActual, 25);

    // A new selection publishes none first: the edit is over.
    f.bloc->inLoadedVisit(nullptr);
    EXPECT_FALSE(f.current());
    EXPECT_FALSE(f.bloc->isEdit().value());
    f.bloc->inLoadedVisit(visitOf(7, {line("Cola", "A1", 100, 2)}));
    // With the edit over, the same visit id brings back the loaded line, without the entered 25.
    EXPECT_FALSE(f.current()->items[0].addActual);
}

TEST(InvoiceBlocTest, ClosingThePageDropsTheEditedVisit)
{
    Fixture f;
    auto loaded = visitOf(7, {line("Cola", "A1", 100, 2)});
    f.bloc->inLoadedVisit(loaded);
    f.bloc->changeIsEdit();
    auto edited = f.current();
    f.bloc->selectVisitItemToEdit(*edited, 0);
    // Changes the line in the edited copy only, which the check on loaded below confirms.
    f.bloc->deleteItem(*edited);
    f.bloc->closeInvoice();
    // The same object as before the edit, not a rebuilt one.
    EXPECT_EQ(f.current(), loaded);
    EXPECT_FALSE(loaded->items[0].addActual);
    EXPECT_FALSE(f.bloc->isEdit().value());
}

TEST(InvoiceBlocTest, TheLineEditorsActOnTheLineTheyWereOpenedOnAndCancelLeavesTheVisit)
{
    Fixture f;
    // Two lines of one position text.
    f.bloc->inLoadedVisit(visitOf(7, {line("Chips", "A1", 150, 3), line("Cola", "A1", 100, 2)}));
    f.bloc->changeIsEdit();
    auto v = f.current();

    // Keys typed, then Cancel (the editor simply closes): nothing changes.
    f.bloc->selectVisitItemToEdit(*v, 1);
    f.bloc->addStringToVisitItemPrice(QStringLiteral("9"));
    EXPECT_EQ(v->items[1].price, 100);

    // Opening the line again starts from its stored price and forgets the abandoned 9: 100 with
    // the key 5 gives 1005. Had the old key stayed, it would be 10095.
    f.bloc->selectVisitItemToEdit(*v, 1);
    f.bloc->addStringToVisitItemPrice(QStringLiteral("5"));
    f.bloc->replaceItem(*v);
    EXPECT_EQ(v->items[0].price, 150);
    EXPECT_EQ(v->items[1].price, 1005);

    f.bloc->selectVisitItemToEdit(*v, 0);
    f.bloc->deleteItem(*v);
    // A deleted line stays in the visit with an entered amount of 0, so the save can still report
    // it.
    EXPECT_EQ(v->items[0].addActual, 0);
    EXPECT_FALSE(v->items[1].addActual);
}

TEST(InvoiceBlocTest, ANewLineJoinsTheVisitInTitleOrderAndTheSaveSendsEveryLine)
{
    Fixture f;
    f.bloc->inLoadedVisit(visitOf(7, {line("Cola", "A1", 100, 2, -1, 11), line("Water", "A2", 80, 4, 0, 12)}));
    f.bloc->changeIsEdit();
    auto v = f.current();
    auto product = std::make_shared<UIProduct>(QStringLiteral("C-1"), QStringLiteral("Candy"));
    // 13 is the SKU id that the saved line must carry.
    f.bloc->startNewPickOrderItem(product, 13);
    // The three keys make 1.50 in the editor, while the line that joins the visit holds 150.
    for (const char* key : {"1", "5", "0"})
        f.bloc->addStringToPickOrderItemPrice(QString::fromUtf8(key));
    EXPECT_DOUBLE_EQ(f.bloc->newPickOrderItem().value()->price, 1.50);
    f.bloc->addStringToPickOrderItemAmount(QStringLiteral("3"));
    f.bloc->addPickOrderItem(*v);

    ASSERT_EQ(v->items.size(), 3u);
    // Added last but listed first, since Candy sorts before Cola and Water. The save below sends
    // the lines in this same order.
    EXPECT_EQ(QString::fromStdString(v->items[0].product->title()), QStringLiteral("Candy"));

    const auto saved = f.bloc->saveInvoice(*v);
    ASSERT_TRUE(saved.isReady());
    EXPECT_TRUE(saved.value());
    EXPECT_FALSE(f.bloc->isEdit().value());
    ASSERT_EQ(f.sent.size(), 1u);
    const auto& r = f.sent.front();
    EXPECT_EQ(r.visit_id(), 7);
    ASSERT_EQ(r.visit_items_size(), 3);
    // Candy: 3 at 150; Cola: -1 is not entered, so the planned 2; Water: 0 entered.
    EXPECT_EQ(r.visit_items(0).sku_id(), 13);
    EXPECT_EQ(r.visit_items(0).add_actual(), 3);
    EXPECT_EQ(r.visit_items(0).price(), 150);
    EXPECT_EQ(r.visit_items(1).add_actual(), 2);
    EXPECT_EQ(r.visit_items(2).add_actual(), 0);
}

TEST(InvoiceBlocTest, AFailedSaveGoesBackToEditingTheKeptLines)
{
    Fixture f;
    f.answer = false;
    f.bloc->inLoadedVisit(visitOf(7, {line("Cola", "A1", 100, 2)}));
    f.bloc->changeIsEdit();
    auto v = f.current();
    f.bloc->selectVisitItemToEdit(*v, 0);
    // The key is appended to the planned 2, which gives 27.
    f.bloc->addStringVisitItemAmount(QStringLiteral("7"));
    f.bloc->replaceItem(*v);

    const auto saved = f.bloc->saveInvoice(*v);
    ASSERT_TRUE(saved.isReady());
    EXPECT_FALSE(saved.value());
    EXPECT_TRUE(f.bloc->isEdit().value()) << "unsaved lines are never shown under the saved totals";
    // Still the same edited object, so the pointer v held by the page remains the one to save
    // again.
    EXPECT_EQ(f.current(), v);
    EXPECT_EQ(f.current()->items[0].addActual, 27) << "the edit is kept for another try";

    // Another try that succeeds ends editing.
    f.answer = true;
    const auto again = f.bloc->saveInvoice(*v);
    ASSERT_TRUE(again.isReady());
    EXPECT_TRUE(again.value());
    EXPECT_FALSE(f.bloc->isEdit().value());
    // One refused and one accepted request; the second still carries the 27 entered before the
    // failure.
    ASSERT_EQ(f.sent.size(), 2u);
    EXPECT_EQ(f.sent.back().visit_items(0).add_actual(), 27);
}

TEST(InvoiceBlocTest, AFailedSaveAnsweredAfterThePageClosedLeavesEditingOff)
{
    Fixture f;
    // Fixture answers saves at once, so this test builds its own bloc with a promise it can
    // resolve after the page has closed. The lambda refers to the promise by reference, so it is
    // declared before the bloc.
    rx::Promise<UpsertResponse<visits::Visit>> pending;
    InvoiceBackend b;
    b.taxAreas = f.areas.stream();
    b.customers = f.customers.stream();
    b.updateDeliveryVisit = [&pending](const visits::UpdateDeliveryVisitRequest&) { return pending.future(); };
    InvoiceBloc bloc(b, f.invoice.stream());
    bloc.inLoadedVisit(visitOf(7, {line("Cola", "A1", 100, 2)}));
    bloc.changeIsEdit();
    const auto v = bloc.combinedUIVisit().value();
    auto saved = bloc.saveInvoice(*v);
    bloc.closeInvoice();
    // A default response is not a success, so the save reports false. A failure normally turns
    // editing back on, but the page has been closed since and it must stay off.
    pending.resolve(UpsertResponse<visits::Visit>{});
    ASSERT_TRUE(saved.isReady());
    EXPECT_FALSE(saved.value());
    EXPECT_FALSE(bloc.isEdit().value());
}

TEST(InvoiceBlocTest, TheTotalsFollowTheLinesAndWaitForTheInvoice)
{
    Fixture f;
    std::vector<std::shared_ptr<UIInvoiceCalculations>> seen;
    auto sub = f.bloc->invoiceCalculations().listen([&](const std::shared_ptr<UIInvoiceCalculations>& c) { seen.push_back(c); });
    auto area = std::make_shared<taxes::TaxArea>();
    area->set_id(4);
    auto* rule = area->add_taxes()->add_items();
    rule->set_sale_type("Delivery");
    rule->set_item_type("All");
    rule->set_tax_type("Percentage");
    rule->set_rate(50.0f);
    rule->set_active(true);
    auto areas = std::make_shared<IdMap<taxes::TaxArea>>();
    areas->insert(4, area);
    f.areas.add(areas);
    f.customers.add(std::make_shared<IdMap<customers::Customer>>());
    auto v = visitOf(7, {line("Cola", "A1", 115, 1)});
    // Links the visit to the area stored under key 4; the 50 percent rule reaches the line through
    // this id.
    v->taxAreaId = 4;
    f.bloc->inLoadedVisit(v);
    EXPECT_TRUE(seen.empty());
    // A null invoice is still a value: it ends the waiting and gives one null result. Before it,
    // the stream had published nothing, though the areas, customers and visit were all in.
    f.invoice.add(nullptr);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_FALSE(seen.back());
    f.invoice.add(std::make_shared<UIInvoice>());
    ASSERT_TRUE(seen.back());
    // One Cola at 115 gives 1.15. Half of that is 0.575, rounded to 0.58, and the total adds the
    // rounded tax: 1.73.
    EXPECT_DOUBLE_EQ(seen.back()->subtotal, 1.15);
    EXPECT_DOUBLE_EQ(seen.back()->taxTotal, 0.58);
    EXPECT_DOUBLE_EQ(seen.back()->total, 1.73);
    EXPECT_EQ(seen.back()->visit, v);
}

} // namespace OLP_TEST_FILE
