// Where a point of sale's page leads with every family registered, through the real channel to
// the stand-in with the demo account: the DEX pages behind "DEX History" and the "Remote DEX"
// row, a market's stock narrowed by its filter chips, its cells and its builder's grid, and
// the placements that follow a line's removal.
#include <algorithm>

#include <QApplication>
#include <QPushButton>
#include <QTest>

#include "app/PageFamilies.h"
#include "blocs/BlocProvider.h"
#include "blocs/pos/InventoryBloc.h"
#include "blocs/pos/LocationInfoBloc.h"
#include "blocs/pos/PlanogramBloc.h"
#include "blocs/pos/PointOfSalesBloc.h"
#include "integration/support/FieldCallsSupport.h"
#include "models/UIProduct.h"
#include "pages/money_room/PosDexPage.h"
#include "pages/pos/DexDatePicker.h"
#include "pages/pos/InventoryBuilder.h"
#include "pages/pos/InventoryView.h"
#include "pages/pos/PointOfSaleDetailsPage.h"
#include "pages/pos/PosInventoryFilters.h"
#include "pages/pos/PosPages.h"
#include "pages/pos/PosPlanogramItemEditor.h"
#include "pages/routes/AddToRoutePage.h"
#include "support/WidgetSnapshot.h"
#include "ui/Navigator.h"
#include "ui/ZizidAppBar.h"
#include "ui/product_card/AppProductCard.h"
#include "ui/shell/PageOpeners.h"
#include "ui/widgets/RequestChip.h"
#include "ui/widgets/SmallControls.h"
#include "utils/Logger.h"

namespace OLP_TEST_FILE {

using namespace olp;
using namespace olp::test;

// Fixture that opens real pages in a Navigator on top of the shared blocs. Its helpers look for
// visible widgets, because a page can hold hidden copies of the same view.
class PosPagesReachTest : public FieldCallsFixture {
protected:
    static inline const std::string kPlacements = "/products.ProductsService/Placements";
    static inline const std::string kUpsertInventory = "/locations.LocationsService/UpsertInventory";

    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(FieldCallsFixture::SetUp());
        setConsoleEnabled(false);
        // The blocs and page registrations outlive a single test, so both are reset before the
        // page families register again.
        BlocProvider::resetForTests();
        resetPageRegistrationsForTests();
        registerPageFamilies();
        await(Ridozudo::instance().loadData(), 30000);
        auto poses = blocProvider().poses();
        // Pages are opened from the list of points of sale, and their lines need the products by
        // SKU, so both must have arrived before a test starts.
        ASSERT_TRUE(waitUntil([&] { return !poses->uiPoses().valueOr({}).empty(); }));
        ASSERT_TRUE(waitUntil([&] { return blocProvider().planogram()->productsBySkuId().valueOr(nullptr) != nullptr; }));
        // The width decides how many columns the inventory builder has. The window must also be
        // shown, since isVisible is false for the children of a hidden one.
        nav.resize(1280, 900);
        nav.show();
    }
    void TearDown() override
    {
        // Pages are deleted before the blocs they use are reset. Taking a widget out of the
        // navigator does not delete it, hence the explicit delete; index 0 is always the next one
        // left.
        while (nav.count() > 0) {
            QWidget* w = nav.widget(0);
            nav.removeWidget(w);
            delete w;
        }
        resetPageRegistrationsForTests();
        BlocProvider::resetForTests();
        setConsoleEnabled(true);
        FieldCallsFixture::TearDown();
    }

    // The opener needs a widget that is already in the navigator to start from, so a blank one is
    // pushed first. The result is null if some other page came up.
    PointOfSaleDetailsPage* openPage(const UIPosPtr& pos)
    {
        auto* from = new QWidget;
        nav.push(from);
        pageOpeners().openPointOfSale(from, pos->id);
        QApplication::processEvents();
        return qobject_cast<PointOfSaleDetailsPage*>(nav.currentWidget());
    }

    // Returns the first micromarket, or null when there is none; the tests assert on it.
    UIPosPtr market()
    {
        for (const auto& p : blocProvider().poses()->uiPoses().value())
            if (p->posType == PosType::micromarket)
                return p;
        return nullptr;
    }

    InventoryView* shownView(QWidget* page)
    {
        // Narrow and wide layouts or hidden tabs can leave other views in the tree, so the visible
        // one is taken.
        for (auto* v : page->findChildren<InventoryView*>())
            if (v->isVisible())
                return v;
        return nullptr;
    }

    Navigator nav;
};

TEST_F(PosPagesReachTest, AReadPickedInDexHistoryAndTheRemoteDexRowOpenTheDexPage)
{
    // A machine with a remote read of today (the money room's demo sends them).
    UIPosPtr machine;
    for (const auto& p : blocProvider().poses()->uiPoses().value())
        if ((p->posType == PosType::vending || p->posType == PosType::food) && p->lastRemoteDexId.value_or(0) != 0 && p->lastRemoteDexAt &&
            p->lastRemoteDexAt->date() == QDate::currentDate())
            machine = p;
    ASSERT_TRUE(machine) << "a demo machine has a remote read of today";
    auto* page = openPage(machine);
    ASSERT_TRUE(page);
    // The page opens before its point of sale has loaded; the history needs it.
    ASSERT_TRUE(waitUntil([&] { return page->shownPos() != nullptr; }));

    page->showDexHistory();
    QApplication::processEvents();
    DexDatePicker* picker = nullptr;
    ASSERT_TRUE(waitUntil([&] {
        // The search starts at the window because the picker need not be a child of the page. It
        // also waits for at least one read, as pick(0) needs an entry.
        for (auto* p : nav.window()->findChildren<DexDatePicker*>())
            if (p->isVisible() && p->readCount() > 0)
                picker = p;
        return picker != nullptr;
    }, 15000)) << "today's reads are listed";
    picker->pick(0);
    ASSERT_TRUE(waitUntil([&] { return qobject_cast<PosDexPage*>(nav.currentWidget()) != nullptr; })) << "the DEX page opens";
    // Goes back to the details page, so that the second way to the DEX page starts from the same
    // place.
    nav.pop();
    QApplication::processEvents();
    ASSERT_EQ(nav.currentWidget(), page);

    LinkText* row = nullptr;
    ASSERT_TRUE(waitUntil([&] {
        // Cells are found by object name, and the visible one counts. The row is looked up on each
        // try, since it may appear after the page does.
        for (auto* cell : page->findChildren<QWidget*>(QStringLiteral("infoRemoteDEX")))
            if (cell->isVisible())
                row = cell->findChild<LinkText*>();
        return row != nullptr;
    }));
    // Checked before the click, so a row that is shown as plain text fails here and not as a
    // timeout later.
    ASSERT_TRUE(row->isTappable());
    QTest::mouseClick(row, Qt::LeftButton);
    ASSERT_TRUE(waitUntil([&] { return qobject_cast<PosDexPage*>(nav.currentWidget()) != nullptr; })) << "the row opens the DEX page";
}

TEST_F(PosPagesReachTest, AMarketsStockNarrowsByRestockFamilyAndTagAndItsCellsHideTheAmount)
{
    const auto shop = market();
    ASSERT_TRUE(shop);
    auto* page = openPage(shop);
    ASSERT_TRUE(page);
    InventoryView* view = nullptr;
    ASSERT_TRUE(waitUntil([&] {
        // The view is looked up on each try, since the page may show a different one once its data
        // changes.
        view = shownView(page);
        return view && view->shownCount() > 0;
    }, 15000));
    // The unfiltered count is the measure for the filters below.
    const int all = view->shownCount();
    for (auto* cell : view->findChildren<InventoryCell*>())
        EXPECT_TRUE(cell->texts().amountText.isEmpty()) << "a market's cell shows its limits, not its amount";

    auto* filters = page->findChild<PosInventoryFilters*>();
    ASSERT_TRUE(filters) << "a market's page has the filter chips";
    auto locationInfo = blocProvider().locationInfo();
    // A copy of the full list, taken before any filter is set, from which the family and the tag
    // are picked.
    const auto lines = locationInfo->locationInfoWithProducts().value().items;

    // "Below": the lines under their min.
    const auto below = std::count_if(lines.begin(), lines.end(), [](const UIInventoryCellItem& i) {
        return i.inventory.has_restock() && i.inventory.amount() < i.inventory.restock().value();
    });
    locationInfo->inLevelValue(LevelType::below);
    ASSERT_TRUE(waitUntil([&] {
        view = shownView(page);
        return view && view->shownCount() < all;
    }, 5000)) << below << " of " << all << " lines are below their min";
    // The chips are looked up again, as the pointer from before the filter may no longer be the
    // visible set.
    for (auto* f : page->findChildren<PosInventoryFilters*>())
        if (f->isVisible())
            filters = f;
    EXPECT_EQ(filters->restockChip()->label(), QStringLiteral("Below"));
    // Lifts the restock filter, so that the family is tried on the whole stock and not on the
    // lines below their min.
    locationInfo->inLevelValue(LevelType::all);

    // A family and a tag of the market's own products.
    std::optional<products::ProductFamily> family;
    QString tag;
    for (const auto& i : lines) {
        if (i.product && i.product->family && !family)
            family = *i.product->family;
        if (i.product && tag.isEmpty())
            for (const auto& [category, values] : i.product->tags)
                if (!values.isEmpty())
                    tag = values.first();
    }
    ASSERT_TRUE(family) << "the demo market's products have families";
    locationInfo->inProductFamily(family);
    ASSERT_TRUE(waitUntil([&] {
        // Above 0 and below the full count, so neither an ignored filter nor one that hides
        // everything passes. It needs a market with more than one family.
        view = shownView(page);
        return view && view->shownCount() > 0 && view->shownCount() < all;
    }, 5000)) << "one family is part of the stock";
    locationInfo->inProductFamily(std::nullopt);
    ASSERT_FALSE(tag.isEmpty()) << "the demo market's products have tags";
    locationInfo->inSelectedTag(tag);
    ASSERT_TRUE(waitUntil([&] {
        view = shownView(page);
        // A tag may be on every line, so here the full count is allowed too; an empty view is not.
        return view && view->shownCount() > 0 && view->shownCount() <= all;
    }, 5000));
    settlePast(200);
    saveWidgetPng(&nav, QStringLiteral("pos_market_filters"));
}

TEST_F(PosPagesReachTest, TheInventoryBuildersFirstDrawTakesTheColumnsOfItsWidth)
{
    const auto shop = market();
    ASSERT_TRUE(shop);
    auto* page = openPage(shop);
    ASSERT_TRUE(page);
    auto inventory = blocProvider().inventory();
    // The inventory bloc is shared and may still hold another location's data, so the test waits
    // for this market's sku location.
    ASSERT_TRUE(waitUntil([&] {
        const auto data = inventory->currentInventoryData().valueOr(nullptr);
        return data && data->skuLocationId == shop->skuLocationId;
    }, 15000));
    page->manageInventory();
    QApplication::processEvents();
    auto* builder = qobject_cast<InventoryBuilder*>(nav.currentWidget());
    ASSERT_TRUE(builder);
    // 1280 less the margins: tiles at most 350 wide, 16 apart.
    EXPECT_EQ(builder->columnsForWidth(), 4);
    // The line above asks what the width calls for, this one what the grid was really laid out
    // with.
    EXPECT_EQ(builder->gridColumns(), 4) << "the first draw, not only a later one";
    saveWidgetPng(&nav, QStringLiteral("inventory_builder_1280"));
}

TEST_F(PosPagesReachTest, RemovingALineFromTheMarketsPageReloadsTheProductsPlacements)
{
    const auto shop = market();
    ASSERT_TRUE(shop);
    auto* page = openPage(shop);
    ASSERT_TRUE(page);
    auto inventory = blocProvider().inventory();
    ASSERT_TRUE(waitUntil([&] {
        const auto data = inventory->currentInventoryData().valueOr(nullptr);
        // Besides the right location, the list must be there and not empty, because its first line
        // is taken next.
        return data && data->skuLocationId == shop->skuLocationId && data->inventory && !data->inventory->empty();
    }, 15000));
    // A copy, so the SKU is still at hand after the line has been removed from the inventory.
    const locations::InventoryV2 line = inventory->currentInventoryData().value()->inventory->front();
    // The inventory goes into editing first and the line second; the editor then works on the line
    // the bloc is editing.
    ASSERT_TRUE(inventory->editInventory());
    inventory->editInventoryItem(line);
    auto* editor = new PosPlanogramItemEditor(posPageBlocs(), PosType::micromarket, line, {});
    nav.push(editor);
    QApplication::processEvents();
    // Counted just before the removal, since placements may have been loaded earlier; a later call
    // has to push the count above this.
    const auto before = callsOf(kPlacements).size();
    editor->removeFromInventory();
    // Waits for the save first, then for the reload, so a slow step shows up under its own
    // assertion.
    ASSERT_TRUE(waitUntil([&] { return !callsOf(kUpsertInventory).empty(); }, 15000));
    ASSERT_TRUE(waitUntil([&] { return callsOf(kPlacements).size() > before; }, 15000)) << "the product's placements load again";
    const auto request = lastRequest<products::PlacementsRequest>(kPlacements);
    // The reload asks for the removed product alone, not for the whole inventory.
    ASSERT_EQ(request.sku_ids_size(), 1);
    EXPECT_EQ(request.sku_ids(0), line.sku_id());
}

TEST_F(PosPagesReachTest, APlacedItemWaitGivenUpOpensNoEditorWhenTheStockComesInLater)
{
    const auto shop = market();
    ASSERT_TRUE(shop);
    auto* from = new QWidget;
    nav.push(from);
    QApplication::processEvents();
    auto inventory = blocProvider().inventory();
    // Gives the data once it belongs to this market and has lines, otherwise null, so it serves
    // both as a wait condition and as a source.
    const auto stockOfShop = [&] {
        const auto data = inventory->currentInventoryData().valueOr(nullptr);
        return data && data->skuLocationId == shop->skuLocationId && data->inventory && !data->inventory->empty() ? data : nullptr;
    };
    const auto editorShown = [&] {
        for (auto* editor : nav.findChildren<PosPlanogramItemEditor*>())
            if (editor->isVisible())
                return true;
        return false;
    };
    // The stock is loaded once, so the SKU of one of its lines is known.
    pageOpeners().editPlacedItem(from, shop, -1, 60000, {});
    ASSERT_TRUE(waitUntil([&] { return stockOfShop() != nullptr; }, 15000));
    ASSERT_TRUE(waitUntil([&] { return nav.topModal() == nullptr; }, 5000)) << "a SKU the machine does not hold opens nothing";
    const int skuId = stockOfShop()->inventory->front().sku_id();

    // Given up while the stock loads (Escape, or the overlay closed from elsewhere): the
    // overlay goes, and no editor comes after it.
    int arrivals = 0;
    // Counts each time this market's stock comes in. Listening may deliver the present value at
    // once, so the loop compares with the count taken at its own start.
    auto counting = inventory->currentInventoryData().listen([&](const InventoryDataPtr& data) {
        if (data && data->skuLocationId == shop->skuLocationId)
            ++arrivals;
    });
    for (const bool withEscape : {true, false}) {
        SCOPED_TRACE(withEscape ? "Escape" : "closed from elsewhere");
        const int arrivedBefore = arrivals;
        pageOpeners().editPlacedItem(from, shop, skuId, 60000, {});
        // No events are processed in between, so the overlay has to be up as soon as the call
        // returns.
        ASSERT_NE(nav.topModal(), nullptr) << "the wait shows";
        EXPECT_EQ(nav.topModal()->objectName(), QStringLiteral("progressOverlay"));
        // goBack takes the path of Escape, while removeRoute closes the overlay without it. Both
        // must cancel the wait.
        if (withEscape)
            ASSERT_TRUE(nav.goBack());
        else
            ASSERT_TRUE(nav.removeRoute(nav.topModal()));
        EXPECT_EQ(nav.topModal(), nullptr);
        // Without this wait the next check would prove little: the editor could be missing just
        // because the stock had not come in yet.
        ASSERT_TRUE(waitUntil([&] { return arrivals > arrivedBefore; }, 15000)) << "the stock comes in after all";
        // Gives an editor that was queued by the arrival the chance to appear before the check
        // looks for one.
        QApplication::processEvents();
        EXPECT_FALSE(editorShown()) << "no editor shows up over whatever the user went on to";
        EXPECT_EQ(nav.topModal(), nullptr);
    }
    // The listener refers to local variables and is no longer needed once the two rounds are over.
    counting.cancel();

    // Waited for: the editor opens on the machine's line.
    pageOpeners().editPlacedItem(from, shop, skuId, 60000, {});
    // The same call, left alone, does open the editor. This shows that its absence above came from
    // giving up and not from a SKU that could not be edited.
    ASSERT_TRUE(waitUntil([&] { return editorShown(); }, 15000));
}

} // namespace OLP_TEST_FILE


namespace OLP_TEST_FILE {

// The real "Manage Schedule" dialog reloads the routes, and the point of sale with them: the
// actions menu stays open under it all the same and is there again after its Cancel.
TEST_F(PosPagesReachTest, TheActionsMenuStaysOpenUnderTheScheduleDialogWhileItsRoutesLoad)
{
    const auto shop = market();
    ASSERT_TRUE(shop);
    auto* page = openPage(shop);
    ASSERT_TRUE(page);
    // The bar and its menu button come with the loaded page, so both are waited for before the
    // click.
    ASSERT_TRUE(waitUntil([&] { return page->appBar() && page->appBar()->menuButton(); }, 15000));
    QTest::mouseClick(page->appBar()->menuButton(), Qt::LeftButton, {}, page->appBar()->menuButton()->rect().center());
    QApplication::processEvents();
    ASSERT_TRUE(page->appBar()->openMenu());
    QPushButton* schedule = nullptr;
    // The entry is found by its text, and it must be visible, so a hidden button with the same
    // text is not clicked.
    for (auto* b : page->appBar()->openMenu()->findChildren<QPushButton*>())
        if (b->text() == QStringLiteral("Manage Schedule") && b->isVisible())
            schedule = b;
    ASSERT_TRUE(schedule && schedule->isEnabled()) << "the routes family fills the slot";
    QTest::mouseClick(schedule, Qt::LeftButton, {}, schedule->rect().center());
    QApplication::processEvents();
    QWidget* dialog = nav.topModal();
    ASSERT_TRUE(dialog) << "the schedule dialog opened";
    AddToRoutePage* routes = dialog->findChild<AddToRoutePage*>();
    ASSERT_TRUE(routes);
    // Listed routes show that the dialog's load has finished; that load is what could close the
    // menu.
    ASSERT_TRUE(waitUntil([&] { return !routes->shown().empty(); }, 15000)) << "the routes are listed";
    // Lets the updates that follow the load reach the page, so the menu is checked after them and
    // not before.
    settle();
    // The bar is fetched from the page again, since the reload may have given the page a new one.
    ASSERT_TRUE(page->appBar() && page->appBar()->openMenu()) << "the menu stays open under the dialog";
    EXPECT_TRUE(page->appBar()->menuSteppedAside());
    // The dialog's centre in window coordinates. childAt returns the widget on top at that point,
    // so a menu drawn over the dialog would be found instead.
    const QPoint middle = dialog->mapTo(nav.window(), dialog->rect().center());
    QWidget* hit = nav.window()->childAt(middle);
    EXPECT_TRUE(hit && dialog->isAncestorOf(hit)) << "the dialog is on top";

    auto* cancel = dialog->findChild<QWidget*>(QStringLiteral("editDialogCancel"));
    ASSERT_TRUE(cancel);
    QTest::mouseClick(cancel, Qt::LeftButton, {}, cancel->rect().center());
    QApplication::processEvents();
    // The menu does not count as a modal: the count is 0 here although the menu is open again.
    EXPECT_EQ(nav.modalCount(), 0);
    ASSERT_TRUE(page->appBar() && page->appBar()->openMenu()) << "back at the menu";
    EXPECT_TRUE(page->appBar()->openMenu()->isVisible());
}

} // namespace OLP_TEST_FILE
