// A product's placements across points of sale offscreen: the rows and their sort titles,
// the rows in view through searches and modes, an info row opening the machine's item editor,
// the change-price mode from the dialog to the "Apply to POS`s" confirmation, a refused change
// that keeps the page, and every way out of it.
#include <algorithm>

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include "blocs/products/PlacementChangesState.h"
#include "blocs/products/ProductsBloc.h"
#include "models/UIPos.h"
#include "models/UIProduct.h"
#include "pages/products/ProductPlacementsPage.h"
#include "support/ProductsFixtures.h"
#include "support/WidgetSnapshot.h"
#include "ui/Alerts.h"
#include "ui/EditDialog.h"
#include "ui/Navigator.h"
#include "ui/shell/PageOpeners.h"
#include "ui/table/AppTable.h"

namespace OLP_TEST_FILE {

using namespace olp;
using namespace olp::test;

// Exercises the placements page on a navigator with the real placement changes state, while the
// fixture's fake records loads and price changes. Viewing and changing prices are two modes of one
// page: in INFO a tapped row opens the item editor, in CHANGEPRICE it is selected. The mode and
// the typed price live in the bloc and outlast a page, so the tests check the bloc as well as the
// page after leaving. A price change runs from the price dialog through row selection and the
// confirmation to the request, and the page closes only after the rows have loaded again.
class ProductPlacementsPageTest : public ::testing::Test, public PlacementPagesFixture {
protected:
    void SetUp() override { setUp(); }
    void TearDown() override { tearDown(); }
    // Lists the codes in shown order, so one comparison covers both which rows are shown and how
    // they are sorted.
    QStringList codes(ProductPlacementsPage* page) const
    {
        QStringList out;
        for (const auto& row : page->shownRows())
            out << row.pos->code;
        return out;
    }
};

TEST_F(ProductPlacementsPageTest, RowsComeInLoadOrderAndATitleSortsThenReverses)
{
    auto* page = open(1280);
    ASSERT_FALSE(page->isLoading());
    // VM-10 stands before VM-9 and both before MM-1, so this is neither ascending nor descending
    // natural order.
    EXPECT_EQ(codes(page), (QStringList{QStringLiteral("VM-10"), QStringLiteral("VM-9"), QStringLiteral("MM-1")}));
    EXPECT_EQ(page->table()->titleRow()->title(1)->shownSorting(), TableSorting::Asc) << "unsorted shows POS Code ascending";
    page->tapSortTitle(ProductPlacementSortOrigin::code);
    // Digits compare as numbers here: 9 comes before 10, where plain text order would put VM-10
    // first.
    EXPECT_EQ(codes(page), (QStringList{QStringLiteral("MM-1"), QStringLiteral("VM-9"), QStringLiteral("VM-10")})) << "natural order";
    page->tapSortTitle(ProductPlacementSortOrigin::code);
    EXPECT_EQ(page->table()->titleRow()->title(1)->shownSorting(), TableSorting::Desc);
    // A title tapped for the first time starts ascending, whatever direction the previous column
    // had, and takes the sort mark from it.
    page->tapSortTitle(ProductPlacementSortOrigin::price);
    EXPECT_EQ(page->table()->titleRow()->title(10)->shownSorting(), TableSorting::Asc);
    EXPECT_FALSE(page->table()->titleRow()->title(1)->shownSorting());
    // No code contains this word, so the search must look at more than the codes.
    QTest::keyClicks(page->searchField(), QStringLiteral("plant"));
    EXPECT_EQ(codes(page), (QStringList{QStringLiteral("VM-9")}));
    page->searchField()->clear();
    EXPECT_EQ(page->shownRows().size(), 3u);
    EXPECT_FALSE(page->applyButton()->isVisibleTo(page)) << "no change buttons while viewing";
}

// The table keeps the cells of rows still in view: whatever was searched, sorted or
// selected before, each row in view shows the row shown at its place.
TEST_F(ProductPlacementsPageTest, TheRowsInViewShowTheShownRowsThroughSearchesSortsModesAndSelection)
{
    auto* page = open(1280);
    auto cellText = [page](int index, int column) {
        auto* row = page->table()->rowWidget(index);
        auto* cell = row ? row->cell(column) : nullptr;
        if (cell && cell->isTextCell())
            return cell->text();
        auto* label = cell ? cell->findChild<QLabel*>() : nullptr;
        return label ? label->text() : QStringLiteral("<none>");
    };
    auto expectRowsInView = [&](const char* step) {
        SCOPED_TRACE(step);
        settle();
        const auto& shown = page->shownRows();
        for (std::size_t i = 0; i < shown.size(); ++i) {
            const int index = static_cast<int>(i);
            EXPECT_EQ(cellText(index, 1), shown[i].pos->code) << i;
            // The mark depends on the mode as well as on the row's selection; while viewing,
            // column 0 must be empty.
            const bool marked = page->mode() != InventoryPageType::INFO && shown[i].isSelected;
            EXPECT_EQ(cellText(index, 0), marked ? QStringLiteral("✔") : QString()) << i;
        }
        // Nothing may stand after the last shown row, which catches a row widget left over from a
        // longer list.
        EXPECT_EQ(page->table()->rowWidget(static_cast<int>(shown.size())), nullptr);
    };
    expectRowsInView("opened");
    QTest::keyClicks(page->searchField(), QStringLiteral("vm-"));
    expectRowsInView("vm-");
    QTest::keyClicks(page->searchField(), QStringLiteral("9"));
    expectRowsInView("vm-9");
    // Deleting characters widens the search again, so rows that had gone out of view have to come
    // back with the right cells.
    QTest::keyClick(page->searchField(), Qt::Key_Backspace);
    QTest::keyClick(page->searchField(), Qt::Key_Backspace);
    expectRowsInView("vm");
    page->searchField()->clear();
    expectRowsInView("cleared");
    page->tapSortTitle(ProductPlacementSortOrigin::code);
    expectRowsInView("by code");
    page->tapSortTitle(ProductPlacementSortOrigin::code);
    expectRowsInView("by code, descending");
    // The mode is set in the bloc directly because startChangePrice would also open the price
    // dialog.
    bloc->placementChanges().inInventoryPageType(InventoryPageType::CHANGEPRICE);
    // The rows are now descending, VM-10, VM-9, MM-1, so index 1 is VM-9.
    page->tapRow(1);
    expectRowsInView("one selected");
    QTest::keyClicks(page->searchField(), QStringLiteral("m"));
    expectRowsInView("one selected, searched");
    page->tapRow(0);
    expectRowsInView("two selected");
    page->searchField()->clear();
    expectRowsInView("two selected, cleared");
    ASSERT_EQ(page->shownRows().size(), 3u);
    // Both selections are counted after the search is cleared: a row selected before the search
    // and one selected during it are kept together.
    EXPECT_EQ(std::count_if(page->shownRows().begin(), page->shownRows().end(), [](const auto& r) { return r.isSelected; }), 2);
    page->cancelChange();
    expectRowsInView("back to viewing");
}

TEST_F(ProductPlacementsPageTest, AnInfoRowOpensTheMachinesItemEditorWithTheWaitAndASaveReloadsEverySku)
{
    // Keeps the arguments of one call to the editor slot, with the callback, so the test can later
    // act as an editor that has saved.
    struct Opened {
        std::shared_ptr<UIPos> pos;
        int skuId = 0;
        int waitMs = 0;
        std::function<void()> onSaved;
    };
    std::vector<Opened> opened;
    pageOpeners().editPlacedItem = [&opened](QWidget*, const std::shared_ptr<UIPos>& pos, int skuId, int waitMs, std::function<void()> onSaved) {
        opened.push_back({pos, skuId, waitMs, std::move(onSaved)});
    };
    auto* page = open(1280);
    // The wait is only passed on to the editor; the test does not wait for it.
    page->setInventoryWaitMs(250);
    page->tapRow(0);
    ASSERT_EQ(opened.size(), 1u);
    // Compares pointers, so the editor must receive the very object the row holds and not an equal
    // copy.
    EXPECT_EQ(opened[0].pos, page->shownRows()[0].pos);
    EXPECT_EQ(opened[0].skuId, page->shownRows()[0].skuId);
    EXPECT_EQ(opened[0].waitMs, 250);
    const auto loadsBefore = fake.placementLoads.size();
    opened[0].onSaved();
    ASSERT_EQ(fake.placementLoads.size(), loadsBefore + 1);
    // The reload after a save asks for as many SKUs as the product has, not only for the edited
    // one.
    EXPECT_EQ(fake.placementLoads.back().size(), product->skus.size()) << "the rows of the other SKUs stay";
    page->startChangePrice();
    page->tapRow(0);
    EXPECT_EQ(opened.size(), 1u) << "a change mode selects instead";
    // The slot outlives this test and its lambda refers to the local list, so it is emptied here.
    pageOpeners().editPlacedItem = nullptr;
}

TEST_F(ProductPlacementsPageTest, ANewPriceForTwoMachinesIsConfirmedSentAndThePageCloses)
{
    // Both widths run on the same fixture, so the recorded changes are cleared at the start of
    // each round and the pages are popped at its end.
    for (int width : {1280, 599}) {
        SCOPED_TRACE(width);
        fake.priceChanges.clear();
        auto* page = open(width);
        page->startChangePrice();
        EXPECT_EQ(page->mode(), InventoryPageType::CHANGEPRICE);
        auto* field = nav.findChild<QLineEdit*>(QStringLiteral("newPriceField"));
        ASSERT_TRUE(field);
        // Typed key by key: "-" is not a number yet and "-1" is refused, so the bloc holds no
        // price after either.
        QTest::keyClicks(field, QStringLiteral("-1"));
        EXPECT_FALSE(bloc->placementChanges().newInventoryProductPrice().value()) << "a price below 0 is never taken";
        field->clear();
        QTest::keyClicks(field, QStringLiteral("1.75"));
        EXPECT_EQ(bloc->placementChanges().newInventoryProductPrice().value(), 1.75);
        // The dialog's handle is found from a widget inside it, here the price field.
        EditDialogHandle::of(field).close();
        settle();
        EXPECT_EQ(page->mode(), InventoryPageType::CHANGEPRICE) << "Done keeps the mode";
        EXPECT_EQ(page->changeButton()->text(), QStringLiteral("New Price: $1.75"));
        // A price alone is not enough; the button also needs a selected row, as the check after
        // the two taps shows.
        EXPECT_FALSE(page->applyButton()->isEnabled()) << "no row selected";
        page->tapRow(0);
        page->tapRow(1);
        EXPECT_TRUE(page->applyButton()->isEnabled());
        if (width == 1280)
            saveWidgetPng(&nav, QStringLiteral("product_placements_change_price"));
        else
            saveWidgetPng(&nav, QStringLiteral("product_placements_change_price_phone"));
        page->showApplyDialog();
        auto* alert = openAlert();
        ASSERT_TRUE(alert);
        QStringList lines;
        for (auto* l : alert->findChildren<QLabel*>(QStringLiteral("applyLine")))
            lines << l->text();
        EXPECT_EQ(lines, (QStringList{QStringLiteral("VM-10"), QStringLiteral("VM-9")}));
        EXPECT_TRUE(!alert->findChildren<QLabel*>().isEmpty());
        press(alert, QStringLiteral("OK"));
        ASSERT_EQ(fake.priceChanges.size(), 1u);
        // The typed 1.75 is sent in cents, 1.75 * 100 = 175, and both machines go in one request
        // as two location ids.
        EXPECT_EQ(fake.priceChanges[0].new_price(), 175);
        EXPECT_EQ(fake.priceChanges[0].sku_location_ids_size(), 2);
        // Accepting the change does not close the page by itself; it stays until the reloaded
        // placements arrive below.
        EXPECT_TRUE(nav.holds(page)) << "the page waits for the rows";
        resolvePlacements();
        settle();
        EXPECT_FALSE(nav.holds(page)) << "closed once the change was taken";
        EXPECT_EQ(bloc->placementChanges().inventoryPageType().value(), InventoryPageType::INFO);
        // Leaves one page and no modals, so the second width starts from the same stack.
        while (nav.modalCount() > 0 || nav.depth() > 1)
            nav.pop();
        settle();
    }
}

TEST_F(ProductPlacementsPageTest, ARefusedChangeKeepsThePageItsModeAndSelection)
{
    auto* page = open(1280);
    page->startChangePrice();
    // Sets the price without typing. The dialog from startChangePrice is still open, so it is
    // closed next, before the rows are used.
    bloc->placementChanges().inNewInventoryProductPrice(2.0);
    if (auto handle = EditDialogHandle::of(nav.findChild<QLineEdit*>(QStringLiteral("newPriceField"))); handle.isValid())
        handle.close();
    settle();
    page->tapSelectAll();
    EXPECT_EQ(placementrules::selectedRows(page->shownRows()).size(), 3u);
    // Refuses only the request for SKU 11. The three rows go out as two requests, because rows of
    // the same SKU share one.
    fake.refusedSkuId = 11;
    page->showApplyDialog();
    auto* alert = openAlert();
    ASSERT_TRUE(alert);
    press(alert, QStringLiteral("OK"));
    EXPECT_EQ(fake.priceChanges.size(), 2u);
    // Since one of the two requests was refused, the page must stay on top with all three rows
    // selected, not only the refused ones.
    EXPECT_EQ(nav.top(), page);
    EXPECT_EQ(page->mode(), InventoryPageType::CHANGEPRICE);
    EXPECT_EQ(placementrules::selectedRows(page->shownRows()).size(), 3u);
    // Asked for again because the confirmation was answered; this alert is the one with the error.
    auto* error = openAlert();
    ASSERT_TRUE(error) << "the backend's error is shown";
    EXPECT_TRUE(page->applyButton()->isEnabled()) << "ready for another try";
    error->close();
    // Cancelling drops the mode, the selection and the price together, so none of them carries
    // over into the next change.
    page->cancelChange();
    EXPECT_EQ(page->mode(), InventoryPageType::INFO);
    EXPECT_TRUE(placementrules::selectedRows(page->shownRows()).empty());
    EXPECT_FALSE(bloc->placementChanges().newInventoryProductPrice().value());
}

TEST_F(ProductPlacementsPageTest, TheArrowLeavesThePageItselfOnEveryRoadIn)
{
    // On the product hub's navigator, and as the first page of a navigator of its own
    // inside another page (where popping its own navigator does nothing).
    for (const bool ownNavigator : {false, true}) {
        SCOPED_TRACE(ownNavigator ? "first page of its own navigator" : "pushed over the hub");
        nav.resize(1280, 800);
        // The first round pushes the hub and the second finds it still there, as popToFirst at the
        // end of a round keeps the first page.
        if (nav.depth() == 0)
            nav.push(new QLabel(QStringLiteral("hub")));
        // A QPointer turns null when its object is destroyed, which is how the checks below see
        // that the page has really gone.
        QPointer<ProductPlacementsPage> page = new ProductPlacementsPage(bloc, product);
        QPointer<Navigator> inner;
        if (ownNavigator) {
            inner = new Navigator();
            inner->push(page);
            nav.push(inner);
        } else {
            nav.push(page);
        }
        nav.show();
        settle();
        page->startChangePrice();
        // Searches all the top-level windows, so closing the dialog does not depend on which
        // navigator or window holds it.
        for (auto* w : QApplication::topLevelWidgets())
            if (auto* field = w->findChild<QLineEdit*>(QStringLiteral("newPriceField")))
                EditDialogHandle::of(field).close();
        settle();
        ASSERT_EQ(page->mode(), InventoryPageType::CHANGEPRICE);
        auto* arrow = page->findChild<QPushButton*>(QStringLiteral("placementsBack"));
        ASSERT_TRUE(arrow);
        QTest::mouseClick(arrow, Qt::LeftButton);
        settle();
        // Processing events does not by itself carry out each pending deleteLater, so the deferred
        // deletes are sent explicitly before the pointers are checked.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(page.isNull()) << "the page is gone";
        // Without a navigator of its own this pointer was never set, so the check carries weight
        // only in the second round.
        EXPECT_TRUE(inner.isNull()) << "and the navigator it was the first page of";
        EXPECT_EQ(nav.depth(), 1) << "the hub stays";
        EXPECT_EQ(bloc->placementChanges().inventoryPageType().value(), InventoryPageType::INFO);
        nav.popToFirst();
        settle();
    }
}

TEST_F(ProductPlacementsPageTest, EscapeInChangeModeLeavesAndTheNextPageOpensOnTheList)
{
    QPointer<ProductPlacementsPage> page = open(1280);
    page->startChangePrice();
    for (auto* w : QApplication::topLevelWidgets())
        if (auto* field = w->findChild<QLineEdit*>(QStringLiteral("newPriceField")))
            EditDialogHandle::of(field).close();
    settle();
    // Leaves with a row selected, so Escape is tried in the middle of a change and not on an
    // untouched list.
    page->tapRow(0);
    ASSERT_EQ(page->mode(), InventoryPageType::CHANGEPRICE);
    QTest::keyClick(page, Qt::Key_Escape);
    settle();
    // Runs the pending deletes; otherwise the page could be off the stack and still exist when its
    // pointer is checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(page.isNull()) << "Escape left the page";
    EXPECT_EQ(bloc->placementChanges().inventoryPageType().value(), InventoryPageType::INFO);
    // Uses the same bloc on purpose: a mode left behind there would show up in this new page.
    auto* again = new ProductPlacementsPage(bloc, product);
    nav.push(again);
    settle();
    EXPECT_EQ(again->mode(), InventoryPageType::INFO) << "the next page opens on the plain list";
}

} // namespace OLP_TEST_FILE
