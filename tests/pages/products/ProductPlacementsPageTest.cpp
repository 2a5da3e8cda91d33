// A product's placements across points of sale offscreen: the row texts, the sort titles,
// the change-price mode from the dialog to the "Apply to POS`s" confirmation, and a
// refused change that keeps the page.
#include <algorithm>

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include "blocs/ProductsBloc.h"
#include "models/UIPos.h"
#include "models/UIProduct.h"
#include "models/UIWarehouse.h"
#include "pages/products/PlacementRowTexts.h"
#include "pages/products/PosInventoriesPage.h"
#include "pages/products/ProductAddToMarketsPage.h"
#include "pages/products/ProductPlacementsPage.h"
#include "ui/shell/PageOpeners.h"
#include "support/ProductFixtures.h"
#include "support/TestPlatform.h"
#include "support/WidgetSnapshot.h"
#include "ui/Alerts.h"
#include "ui/EditDialog.h"
#include "ui/LeaveGuard.h"
#include "ui/Navigator.h"
#include "ui/pickers/MarketsSkuPicker.h"
#include "ui/table/AppTable.h"
#include "utils/Logger.h"

namespace OLP_TEST_FILE {

using namespace olp;
using namespace olp::test;

std::shared_ptr<UIPos> posOf(int skuLocationId, const char* code, PosType type, const char* location = nullptr)
{
    auto pos = std::make_shared<UIPos>();
    pos->skuLocationId = skuLocationId;
    pos->code = QString::fromUtf8(code);
    pos->title = QStringLiteral("Machine ") + pos->code;
    pos->posType = type;
    if (location) {
        customers::Location l;
        l.set_title(location);
        pos->customerLocation = l;
    }
    return pos;
}

TEST(PlacementRowTexts, CellsOfARow)
{
    auto product = std::make_shared<UIProduct>(QStringLiteral("P1"), QStringLiteral("Cola"));
    auto each = std::make_shared<products::ProductSku>(skuMessage(10, "Each", 1));
    auto priced = std::make_shared<products::ProductSku>(skuMessage(10, "Each", 1, {}, true, 175));
    struct Case {
        const char* name;
        std::shared_ptr<UIPos> pos;
        ProductSkuPtr sku;
        std::optional<int> currentSkuId;
        const char* location;
        const char* type;
        const char* position;
        const char* price;
        bool otherSku;
    };
    const Case cases[] = {
        {"vending", posOf(40, "VM-1", PosType::vending, "Lobby"), each, 10, "Lobby", "Vending", "A1", "$1.50", false},
        {"no location, another SKU held", posOf(41, "VM-2", PosType::nonRevenue), each, 11, "Unknown Location", "Non Revenue", "A1", "$1.50", true},
        {"nothing held counts as no other SKU", posOf(42, "VM-3", PosType::vending), each, 0, "Unknown Location", "Vending", "A1", "$1.50", false},
        {"micromarket shows the SKU id", posOf(43, "MM-1", PosType::micromarket), each, std::nullopt, "Unknown Location", "Micromarket", "10", "$1.50", false},
        {"delivery takes the SKU's price", posOf(44, "DL-1", PosType::delivery), priced, std::nullopt, "Unknown Location", "Delivery", "A1", "$1.75", false},
        {"vending keeps the placement's price", posOf(45, "VM-5", PosType::vending), priced, std::nullopt, "Unknown Location", "Vending", "A1", "$1.50", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        product->skus = {c.sku};
        UIInventoryProduct row(product, c.pos, nullptr, 0, 1.5, c.pos->skuLocationId, 10, QStringLiteral("A1"), 5, 4, 2, 3, c.currentSkuId);
        EXPECT_EQ(placementtexts::locationTitle(row), QString::fromUtf8(c.location));
        EXPECT_EQ(placementtexts::posTypeTitle(row), QString::fromUtf8(c.type));
        EXPECT_EQ(placementtexts::positionText(row), QString::fromUtf8(c.position));
        EXPECT_EQ(placementtexts::priceText(row), QString::fromUtf8(c.price));
        EXPECT_EQ(placementtexts::holdsOtherSku(row), c.otherSku);
        EXPECT_EQ(placementtexts::applyLine(row), c.pos->code);
    }
    UIInventoryProduct atWarehouse;
    atWarehouse.warehouse = std::make_shared<UIWarehouse>();
    atWarehouse.warehouse->code = QStringLiteral("WH-1");
    EXPECT_EQ(placementtexts::applyLine(atWarehouse), QStringLiteral("WH-1"));
    EXPECT_EQ(placementtexts::applyLine(UIInventoryProduct()), QString());
}

TEST(PlacementRowTexts, ChangeButtonsAndApplyTitles)
{
    auto product = std::make_shared<UIProduct>(QStringLiteral("P1"), QStringLiteral("Cola"));
    auto caseSku = std::make_shared<products::ProductSku>(skuMessage(11, "Case", 24));
    const NewInventoryProductData data{product, caseSku};
    EXPECT_EQ(placementtexts::newPriceButtonText(std::nullopt), QStringLiteral("New Price: "));
    EXPECT_EQ(placementtexts::newPriceButtonText(1.25), QStringLiteral("New Price: $1.25"));
    EXPECT_EQ(placementtexts::newProductButtonText(std::nullopt), QStringLiteral("New Product:"));
    EXPECT_EQ(placementtexts::newProductButtonText(data), QStringLiteral("New Product: Cola (Case - 24)"));
    EXPECT_EQ(placementtexts::applyTitle(InventoryPageType::CHANGEPRICE, 2.5, std::nullopt, false), QStringLiteral("New Price: $2.50"));
    EXPECT_EQ(placementtexts::applyTitle(InventoryPageType::CHANGEPRODUCT, std::nullopt, data, true), QStringLiteral("Cola (Case - 24)"));
    EXPECT_EQ(placementtexts::applyTitle(InventoryPageType::CHANGEPRODUCT, std::nullopt, data, false), QStringLiteral("Cola Case"));
}

class ProductPlacementsPageTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        setConsoleEnabled(false);
        bloc = std::make_shared<ProductsBloc>(fake.backend());
        fake.products.add(idMapOf<products::Product>(
            {productMessage(1, "C-1", "Cola Classic 12oz", 5, 0, {skuMessage(10, "Each", 1), skuMessage(11, "Case", 24)})}));
        fake.families.add(idMapOf<products::ProductFamily>({}));
        fake.images.add(idMapOf<products::ProductImage>({}));
        auto poses = std::make_shared<OrderedMap<int, std::shared_ptr<UIPos>>>();
        poses->insert(40, posOf(40, "VM-10", PosType::vending, "Lobby"));
        poses->insert(41, posOf(41, "VM-9", PosType::vending, "Plant"));
        poses->insert(42, posOf(42, "MM-1", PosType::micromarket, "Office"));
        bloc->inPosesBySkuLocationId(poses);
        product = bloc->catalogue().getProductById(1);
        (void)bloc->placements().loadInventoryPlacementsProducts({10, 11});
        resolvePlacements();
    }
    void TearDown() override
    {
        for (auto* w : QApplication::topLevelWidgets())
            if (auto* alert = qobject_cast<CupertinoAlert*>(w))
                alert->close();
        while (nav.modalCount() > 0 || nav.count() > 0) {
            if (nav.modalCount() > 0) {
                nav.pop();
                continue;
            }
            QWidget* w = nav.widget(0);
            nav.removeWidget(w);
            delete w;
        }
        QApplication::processEvents();
        setConsoleEnabled(true);
    }

    void resolvePlacements()
    {
        auto at = [](int sku, int loc, const char* ident, int price) {
            products::Placement p;
            p.set_sku_id(sku);
            p.set_sku_location_id(loc);
            p.set_ident(ident);
            p.set_price(price);
            p.set_par(4);
            p.set_capacity(8);
            return p;
        };
        fake.placementAnswers.back().resolve(
            std::vector<products::Placement>{at(10, 40, "A1", 150), at(10, 41, "B2", 125), at(11, 42, "", 2400)});
    }

    ProductPlacementsPage* open(int width)
    {
        nav.resize(width, 800);
        auto* page = new ProductPlacementsPage(bloc, product);
        nav.push(new QLabel(QStringLiteral("hub")));
        nav.push(page);
        nav.show();
        settle();
        return page;
    }
    static void settle()
    {
        for (int i = 0; i < 3; ++i)
            QApplication::processEvents();
    }
    static CupertinoAlert* openAlert()
    {
        for (auto* w : QApplication::topLevelWidgets())
            if (auto* alert = qobject_cast<CupertinoAlert*>(w); alert && alert->isVisible())
                return alert;
        return nullptr;
    }
    static void press(QWidget* in, const QString& text)
    {
        for (auto* b : in->findChildren<QPushButton*>())
            if (b->text() == text) {
                b->click();
                settle();
                return;
            }
        ADD_FAILURE() << "no button " << text.toStdString();
    }
    QStringList codes(ProductPlacementsPage* page) const
    {
        QStringList out;
        for (const auto& row : page->shownRows())
            out << row.pos->code;
        return out;
    }

    TestPlatformScope scope;
    FakeProductsBackend fake;
    std::shared_ptr<ProductsBloc> bloc;
    std::shared_ptr<UIProduct> product;
    Navigator nav;
};

TEST_F(ProductPlacementsPageTest, RowsComeInLoadOrderAndATitleSortsThenReverses)
{
    auto* page = open(1280);
    ASSERT_FALSE(page->isLoading());
    EXPECT_EQ(codes(page), (QStringList{QStringLiteral("VM-10"), QStringLiteral("VM-9"), QStringLiteral("MM-1")}));
    EXPECT_EQ(page->table()->titleRow()->title(1)->shownSorting(), TableSorting::Asc) << "unsorted shows POS Code ascending";
    page->tapSortTitle(ProductPlacementSortOrigin::code);
    EXPECT_EQ(codes(page), (QStringList{QStringLiteral("MM-1"), QStringLiteral("VM-9"), QStringLiteral("VM-10")})) << "natural order";
    page->tapSortTitle(ProductPlacementSortOrigin::code);
    EXPECT_EQ(page->table()->titleRow()->title(1)->shownSorting(), TableSorting::Desc);
    page->tapSortTitle(ProductPlacementSortOrigin::price);
    EXPECT_EQ(page->table()->titleRow()->title(10)->shownSorting(), TableSorting::Asc);
    EXPECT_FALSE(page->table()->titleRow()->title(1)->shownSorting());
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
            const bool marked = page->mode() != InventoryPageType::INFO && shown[i].isSelected;
            EXPECT_EQ(cellText(index, 0), marked ? QStringLiteral("✔") : QString()) << i;
        }
        EXPECT_EQ(page->table()->rowWidget(static_cast<int>(shown.size())), nullptr);
    };
    expectRowsInView("opened");
    QTest::keyClicks(page->searchField(), QStringLiteral("vm-"));
    expectRowsInView("vm-");
    QTest::keyClicks(page->searchField(), QStringLiteral("9"));
    expectRowsInView("vm-9");
    QTest::keyClick(page->searchField(), Qt::Key_Backspace);
    QTest::keyClick(page->searchField(), Qt::Key_Backspace);
    expectRowsInView("vm");
    page->searchField()->clear();
    expectRowsInView("cleared");
    page->tapSortTitle(ProductPlacementSortOrigin::code);
    expectRowsInView("by code");
    page->tapSortTitle(ProductPlacementSortOrigin::code);
    expectRowsInView("by code, descending");
    bloc->placementChanges().inInventoryPageType(InventoryPageType::CHANGEPRICE);
    page->tapRow(1);
    expectRowsInView("one selected");
    QTest::keyClicks(page->searchField(), QStringLiteral("m"));
    expectRowsInView("one selected, searched");
    page->tapRow(0);
    expectRowsInView("two selected");
    page->searchField()->clear();
    expectRowsInView("two selected, cleared");
    ASSERT_EQ(page->shownRows().size(), 3u);
    EXPECT_EQ(std::count_if(page->shownRows().begin(), page->shownRows().end(), [](const auto& r) { return r.isSelected; }), 2);
    page->cancelChange();
    expectRowsInView("back to viewing");
}

TEST_F(ProductPlacementsPageTest, AnInfoRowOpensTheMachinesItemEditorWithTheWaitAndASaveReloadsEverySku)
{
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
    page->setInventoryWaitMs(250);
    page->tapRow(0);
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].pos, page->shownRows()[0].pos);
    EXPECT_EQ(opened[0].skuId, page->shownRows()[0].skuId);
    EXPECT_EQ(opened[0].waitMs, 250);
    const auto loadsBefore = fake.placementLoads.size();
    opened[0].onSaved();
    ASSERT_EQ(fake.placementLoads.size(), loadsBefore + 1);
    EXPECT_EQ(fake.placementLoads.back().size(), product->skus.size()) << "the rows of the other SKUs stay";
    page->startChangePrice();
    page->tapRow(0);
    EXPECT_EQ(opened.size(), 1u) << "a change mode selects instead";
    pageOpeners().editPlacedItem = nullptr;
}

TEST_F(ProductPlacementsPageTest, ANewPriceForTwoMachinesIsConfirmedSentAndThePageCloses)
{
    for (int width : {1280, 599}) {
        SCOPED_TRACE(width);
        fake.priceChanges.clear();
        auto* page = open(width);
        page->startChangePrice();
        EXPECT_EQ(page->mode(), InventoryPageType::CHANGEPRICE);
        auto* field = nav.findChild<QLineEdit*>(QStringLiteral("newPriceField"));
        ASSERT_TRUE(field);
        QTest::keyClicks(field, QStringLiteral("-1"));
        EXPECT_FALSE(bloc->placementChanges().newInventoryProductPrice().value()) << "a price below 0 is never taken";
        field->clear();
        QTest::keyClicks(field, QStringLiteral("1.75"));
        EXPECT_EQ(bloc->placementChanges().newInventoryProductPrice().value(), 1.75);
        EditDialogHandle::of(field).close();
        settle();
        EXPECT_EQ(page->mode(), InventoryPageType::CHANGEPRICE) << "Done keeps the mode";
        EXPECT_EQ(page->changeButton()->text(), QStringLiteral("New Price: $1.75"));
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
        EXPECT_EQ(fake.priceChanges[0].new_price(), 175);
        EXPECT_EQ(fake.priceChanges[0].sku_location_ids_size(), 2);
        EXPECT_TRUE(nav.holds(page)) << "the page waits for the rows";
        resolvePlacements();
        settle();
        EXPECT_FALSE(nav.holds(page)) << "closed once the change was taken";
        EXPECT_EQ(bloc->placementChanges().inventoryPageType().value(), InventoryPageType::INFO);
        while (nav.modalCount() > 0 || nav.depth() > 1)
            nav.pop();
        settle();
    }
}

TEST_F(ProductPlacementsPageTest, ARefusedChangeKeepsThePageItsModeAndSelection)
{
    auto* page = open(1280);
    page->startChangePrice();
    bloc->placementChanges().inNewInventoryProductPrice(2.0);
    if (auto handle = EditDialogHandle::of(nav.findChild<QLineEdit*>(QStringLiteral("newPriceField"))); handle.isValid())
        handle.close();
    settle();
    page->tapSelectAll();
    EXPECT_EQ(placementrules::selectedRows(page->shownRows()).size(), 3u);
    fake.refusedSkuId = 11;
    page->showApplyDialog();
    auto* alert = openAlert();
    ASSERT_TRUE(alert);
    press(alert, QStringLiteral("OK"));
    EXPECT_EQ(fake.priceChanges.size(), 2u);
    EXPECT_EQ(nav.top(), page);
    EXPECT_EQ(page->mode(), InventoryPageType::CHANGEPRICE);
    EXPECT_EQ(placementrules::selectedRows(page->shownRows()).size(), 3u);
    auto* error = openAlert();
    ASSERT_TRUE(error) << "the backend's error is shown";
    EXPECT_TRUE(page->applyButton()->isEnabled()) << "ready for another try";
    error->close();
    page->cancelChange();
    EXPECT_EQ(page->mode(), InventoryPageType::INFO);
    EXPECT_TRUE(placementrules::selectedRows(page->shownRows()).empty());
    EXPECT_FALSE(bloc->placementChanges().newInventoryProductPrice().value());
}

TEST_F(ProductPlacementsPageTest, InventoriesShowPointsOfSaleOnlyAndTheirOwnSearch)
{
    products::InventoryProduct atLobby;
    atLobby.set_sku_id(10);
    atLobby.set_sku_location_id(40);
    atLobby.set_current_amount(6);
    products::InventoryProduct atWarehouse = atLobby;
    atWarehouse.set_sku_location_id(77);
    products::InventoryProduct atOffice = atLobby;
    atOffice.set_sku_location_id(42);
    atOffice.set_current_amount(2);
    fake.inventoryAnswer = std::vector<products::InventoryProduct>{atLobby, atWarehouse, atOffice};
    (void)bloc->placements().loadInventoryProducts({10, 11});
    for (int width : {1280, 599}) {
        nav.resize(width, 800);
        auto* page = new PosInventoriesPage(bloc, product);
        nav.push(page);
        nav.show();
        settle();
        // The table keeps the cells of rows still in view: each row in view shows the row
        // shown at its place.
        auto expectRowsInView = [page](const char* step) {
            SCOPED_TRACE(step);
            settle();
            const auto& shown = page->shownRows();
            for (std::size_t i = 0; i < shown.size(); ++i) {
                auto* row = page->table()->rowWidget(static_cast<int>(i));
                auto* cell = row ? row->cell(0) : nullptr;
                ASSERT_TRUE(cell && cell->isTextCell()) << i;
                EXPECT_EQ(cell->text(), shown[i].pos->code) << i;
            }
            EXPECT_EQ(page->table()->rowWidget(static_cast<int>(shown.size())), nullptr);
        };
        ASSERT_FALSE(page->isLoading());
        EXPECT_EQ(page->shownRows().size(), 2u) << "the warehouse row never shows";
        expectRowsInView("opened");
        QTest::keyClicks(page->searchField(), QStringLiteral("office"));
        ASSERT_EQ(page->shownRows().size(), 1u);
        EXPECT_EQ(page->shownRows()[0].pos->code, QStringLiteral("MM-1"));
        expectRowsInView("office");
        page->searchField()->clear();
        expectRowsInView("cleared");
        page->tapSortTitle(ProductPlacementSortOrigin::amount);
        expectRowsInView("by amount");
        page->tapSortTitle(ProductPlacementSortOrigin::amount);
        EXPECT_EQ(page->shownRows()[0].amount, 6) << "largest first";
        expectRowsInView("by amount, descending");
        if (width == 1280)
            saveWidgetPng(&nav, QStringLiteral("product_inventories"));
        page->back();
        settle();
    }
}

TEST_F(ProductPlacementsPageTest, AddToMarketsOpensOnTheEachSkuAndClosesOnlyOnceTheMarketsTookIt)
{
    auto market = posOf(42, "MM-1", PosType::micromarket, "Office");
    auto poses = std::make_shared<OrderedMap<int, std::shared_ptr<UIPos>>>();
    poses->insert(42, market);
    auto second = posOf(43, "MM-2", PosType::micromarket, "Plant");
    poses->insert(43, second);
    bloc->inPosesBySkuLocationId(poses);
    nav.resize(1280, 800);
    nav.push(new QLabel(QStringLiteral("hub")));
    auto* page = new ProductAddToMarketsPage(bloc, product);
    nav.push(page);
    nav.show();
    settle();
    ASSERT_TRUE(page->chosenSku());
    EXPECT_EQ(page->chosenSku()->id(), 10);
    EXPECT_EQ(page->skuLink()->text(), QStringLiteral("SKU Each"));
    EXPECT_EQ(page->minField()->text(), QStringLiteral("1"));
    EXPECT_EQ(page->maxField()->text(), QStringLiteral("1"));
    ASSERT_EQ(page->markets().size(), 2u);

    page->openSkuPicker();
    auto* picker = nav.findChild<MarketsSkuPicker*>();
    ASSERT_TRUE(picker);
    ASSERT_EQ(picker->cells().size(), 2u);
    QTest::mouseClick(picker->cells()[1], Qt::LeftButton);
    settle();
    EXPECT_EQ(page->chosenSku()->id(), 11);
    EXPECT_EQ(page->draft().sku_id(), 11);

    page->minField()->clear();
    settle();
    EXPECT_TRUE(page->errorTexts().contains(QStringLiteral("Input Min")));
    EXPECT_FALSE(page->applyButton()->isEnabled()) << "Apply waits for a sound Min";
    QTest::keyClicks(page->minField(), QStringLiteral("2"));
    QTest::keyClicks(page->maxField(), QStringLiteral("0"));
    page->priceField()->clear();
    QTest::keyClicks(page->priceField(), QStringLiteral("12.125"));
    EXPECT_EQ(page->draft().price(), 1213);
    EXPECT_TRUE(page->applyButton()->isEnabled());

    page->apply();
    settle();
    EXPECT_TRUE(fake.marketAdds.empty()) << "no market ticked";
    for (auto* w : QApplication::topLevelWidgets())
        if (auto* alert = qobject_cast<CupertinoAlert*>(w))
            alert->close();
    page->tapMarket(0);
    page->tapMarket(1);
    EXPECT_EQ(bloc->addToMarkets().selectedMarkets().value(), (std::vector<int>{42, 43}));
    saveWidgetPng(&nav, QStringLiteral("product_add_to_markets"));
    fake.marketAddTaken = false;
    page->apply();
    settle();
    ASSERT_EQ(fake.marketAdds.size(), 1u);
    EXPECT_TRUE(nav.holds(page)) << "a refusal keeps the page";
    fake.marketAddTaken = true;
    page->apply();
    settle();
    ASSERT_EQ(fake.marketAdds.size(), 2u);
    const auto& sent = fake.marketAdds[1];
    ASSERT_EQ(sent.placements_size(), 2);
    EXPECT_EQ(sent.placements(0).restock(), 2);
    EXPECT_EQ(sent.placements(0).capacity(), 10);
    EXPECT_EQ(sent.placements(0).sku_id(), 11);
    EXPECT_FALSE(nav.holds(page)) << "closed once taken";
    page = nullptr;
    page = new ProductAddToMarketsPage(bloc, product);
    EXPECT_TRUE(bloc->addToMarkets().selectedMarkets().value().empty()) << "every opening starts with no market ticked";
    delete page;
}

TEST_F(ProductPlacementsPageTest, TheArrowLeavesThePageItselfOnEveryRoadIn)
{
    // On the product hub's navigator, and as the first page of a navigator of its own
    // inside another page (where popping its own navigator does nothing).
    for (const bool ownNavigator : {false, true}) {
        SCOPED_TRACE(ownNavigator ? "first page of its own navigator" : "pushed over the hub");
        nav.resize(1280, 800);
        if (nav.depth() == 0)
            nav.push(new QLabel(QStringLiteral("hub")));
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
        for (auto* w : QApplication::topLevelWidgets())
            if (auto* field = w->findChild<QLineEdit*>(QStringLiteral("newPriceField")))
                EditDialogHandle::of(field).close();
        settle();
        ASSERT_EQ(page->mode(), InventoryPageType::CHANGEPRICE);
        auto* arrow = page->findChild<QPushButton*>(QStringLiteral("placementsBack"));
        ASSERT_TRUE(arrow);
        QTest::mouseClick(arrow, Qt::LeftButton);
        settle();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(page.isNull()) << "the page is gone";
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
    page->tapRow(0);
    ASSERT_EQ(page->mode(), InventoryPageType::CHANGEPRICE);
    QTest::keyClick(page, Qt::Key_Escape);
    settle();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(page.isNull()) << "Escape left the page";
    EXPECT_EQ(bloc->placementChanges().inventoryPageType().value(), InventoryPageType::INFO);
    auto* again = new ProductPlacementsPage(bloc, product);
    nav.push(again);
    settle();
    EXPECT_EQ(again->mode(), InventoryPageType::INFO) << "the next page opens on the plain list";
}

// The leave alert shown, when one is.
CupertinoAlert* shownLeaveAlert()
{
    for (QWidget* w : QApplication::allWidgets())
        if (auto* alert = qobject_cast<CupertinoAlert*>(w); alert && alert->isVisible() && alert->objectName() == QLatin1String(kLeaveAlertName))
            return alert;
    return nullptr;
}

TEST_F(ProductPlacementsPageTest, AddToMarketsAsksBeforeItsBackArrowDropsAChange)
{
    auto poses = std::make_shared<OrderedMap<int, std::shared_ptr<UIPos>>>();
    poses->insert(42, posOf(42, "MM-1", PosType::micromarket, "Office"));
    bloc->inPosesBySkuLocationId(poses);
    struct Case {
        const char* what;
        std::function<void(ProductAddToMarketsPage*)> act;
        bool asks;
    };
    const Case cases[] = {
        {"nothing", [](ProductAddToMarketsPage*) {}, false},
        {"a typed price", [](ProductAddToMarketsPage* p) { QTest::keyClicks(p->priceField(), QStringLiteral("7")); }, true},
        {"a typed Max", [](ProductAddToMarketsPage* p) { QTest::keyClicks(p->maxField(), QStringLiteral("2")); }, true},
        {"a ticked market", [](ProductAddToMarketsPage* p) { p->tapMarket(0); }, true},
        {"another SKU", [this](ProductAddToMarketsPage* p) { p->chooseSku(product->skus.back()); }, true},
        {"a value typed back as it was",
         [](ProductAddToMarketsPage* p) {
             QTest::keyClicks(p->minField(), QStringLiteral("5"));
             QTest::keyClick(p->minField(), Qt::Key_Backspace);
         },
         false},
    };
    nav.resize(1280, 800);
    nav.push(new QLabel(QStringLiteral("hub")));
    nav.show();
    for (const Case& c : cases) {
        for (const bool discard : {false, true}) {
            QPointer<ProductAddToMarketsPage> page = new ProductAddToMarketsPage(bloc, product);
            nav.push(page);
            settle();
            c.act(page);
            settle();
            auto* back = page->findChild<QWidget*>(QStringLiteral("appBarBack"));
            ASSERT_TRUE(back && back->isVisible());
            QTest::mouseClick(back, Qt::LeftButton);
            settle();
            CupertinoAlert* alert = shownLeaveAlert();
            EXPECT_EQ(alert != nullptr, c.asks) << c.what;
            if (alert) {
                EXPECT_TRUE(nav.holds(page)) << c.what << ": the page waits for the answer";
                press(alert, discard ? QStringLiteral("Discard") : QStringLiteral("Keep Editing"));
            }
            EXPECT_EQ(nav.holds(page), c.asks && !discard) << c.what << (discard ? ", discarded" : ", kept");
            EXPECT_TRUE(fake.marketAdds.empty()) << "nothing is sent on the way out";
            if (nav.holds(page))
                nav.removeRoute(page);
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            if (!c.asks)
                break;
        }
    }
}

} // namespace OLP_TEST_FILE
