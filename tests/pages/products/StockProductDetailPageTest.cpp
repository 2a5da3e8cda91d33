// The stocked product page offscreen, wide and on a phone, over a vendors bloc with a stand-in
// backend: the progress until the stock arrives, the switcher starting on the warehouse the
// page was opened for and changing the figures, the activity kinds adding their columns, an
// archived product's app bar, a single warehouse as plain text, a stock without warehouses,
// and the warehouse pages' opener (a product without SKUs opens too).
#include <gtest/gtest.h>

#include <QApplication>
#include <QPushButton>
#include <QTest>

#include "blocs/BlocProvider.h"
#include "blocs/products/ProductsBloc.h"
#include "blocs/shell/SessionFakes.h"
#include "blocs/vendors/VendorsBloc.h"
#include "clients/VevazizArar.h"
#include "models/UIProduct.h"
#include "models/UIWarehouse.h"
#include "pages/products/ProductsPages.h"
#include "pages/products/StockProductDetailPage.h"
#include "pages/products/StockProductSections.h"
#include "pages/warehouses/StockProductNavigation.h"
#include "support/EventWaits.h"
#include "support/ProductsFixtures.h"
#include "support/TestPlatform.h"
#include "support/WidgetSnapshot.h"
#include "ui/Navigator.h"
#include "ui/ZizidAppBar.h"
#include "ui/shell/PageOpeners.h"
#include "ui/widgets/LoadFailedView.h"
#include "ui/widgets/SegmentedControl.h"
#include "utils/Logger.h"

namespace OLP_TEST_FILE {

using namespace olp;
using namespace olp::test;

namespace {

// Copies the messages into shared pointers keyed by the given ids. An empty list gives an empty
// map rather than a null one, which is how the fixture says "loaded, but nothing there". M has to
// be named by the caller when the list is empty, since it cannot be deduced from {}.
template <class M>
SharedIdMap<M> stockMapOf(std::vector<std::pair<int, M>> entries)
{
    auto map = std::make_shared<IdMap<M>>();
    for (auto& [id, m] : entries)
        map->insert(id, std::make_shared<M>(m));
    return map;
}

// The two ids are separate: stock items refer to the warehouse id, while the locations map is
// keyed by the SKU location id. For WH-MAIN these are 1 and 101, so mixing them up would find no
// warehouse.
locations::Location warehouseLocation(int id, int skuLocationId, const char* code, bool active = true)
{
    locations::Location l;
    l.set_kind("Warehouse");
    l.set_sku_location_id(skuLocationId);
    l.mutable_warehouse()->set_id(id);
    l.mutable_warehouse()->set_code(code);
    l.mutable_warehouse()->set_active(active);
    return l;
}

// Whole cents as a decimal of scale 2.
products::BigDecimal cents(int value)
{
    // The value is written as four bytes, highest first: 125 becomes 00 00 00 7D and 1500 becomes
    // 00 00 05 DC, read with scale 2 as 1.25 and 15.00. Going through an unsigned type keeps the
    // shifts well defined and leaves a negative value in two's complement. Zero bytes are part of
    // the number, so the string is filled byte by byte and not from a C string.
    products::BigDecimal d;
    d.set_scale(2);
    std::string bytes;
    auto v = static_cast<std::uint32_t>(value);
    for (int i = 3; i >= 0; --i)
        bytes.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
    d.mutable_int_val()->set_value(bytes);
    return d;
}

// Receipt, transfer and order lines are different message types with the same setters, so a
// template serves them all. The cost is for one unit of the given SKU: a case line takes the price
// of a case.
template <class Item>
void addItem(Item* item, int skuId, int amount, int costCents)
{
    item->set_sku_id(skuId);
    item->set_amount(amount);
    *item->mutable_cost() = cents(costCents);
}

// Builds a new product on each call, so a test may empty its SKUs without affecting another. The
// case holds 12 units, which turns case quantities into eaches in the expected figures.
UIProductPtr stockedProduct(bool active = true)
{
    auto p = std::make_shared<UIProduct>(QStringLiteral("SC-1"), QStringLiteral("Sea Salt Chips"));
    p->id = 23;
    p->active = active;
    p->skus = {std::make_shared<products::ProductSku>(skuMessage(45, "Each", 1, {"712345000230"})),
               std::make_shared<products::ProductSku>(skuMessage(46, "Case", 12, {"812345000230", "812345000231"}, false, 1836))};
    // This shares the object in skus[0]. Clearing skus alone therefore leaves the storage SKU
    // alive, and a test that wants none must reset it too.
    p->defaultStorageSku = p->skus[0];
    p->tags = TagMap::fold(QStringList{QStringLiteral("Category:Snacks")});
    VendorProduct line;
    vendors::Vendor vendor;
    vendor.set_title("Harbor Supply");
    line.vendor = vendor;
    line.vendorCode = QStringLiteral("VC-5022");
    line.title = QStringLiteral("Chips case");
    p->vendorProducts = {line};
    return p;
}

// WH-MAIN: 30 on hand at 1.25, receipts only; WH-OLD archived; WH-NORTH: 6 on hand, a
// transfer and an open order.
products::ProductStock twoWarehouseStock()
{
    // Prices are whole cents, so 199 is shown as $1.99.
    products::ProductStock s;
    s.set_default_price(199);
    s.set_min_price(150);
    s.set_max_price(225);
    s.set_facings(4);
    auto* main = s.add_warehouse_stock_items();
    main->set_warehouse_id(1);
    main->set_amount(30);
    *main->mutable_cost() = cents(125);
    // The receipt holds 2 cases and 5 eaches. It is copied into last_receipt after both lines are
    // added, because a protobuf assignment copies the contents and later lines would be missing
    // from the copy.
    auto* receipt = main->add_receipts();
    receipt->set_receipt_id(5);
    receipt->set_date("2026-12-01");
    addItem(receipt->add_items(), 46, 2, 1500);
    addItem(receipt->add_items(), 45, 5, 125);
    *main->mutable_last_receipt() = *receipt;
    // The archived warehouse sits between the two active ones, so an index in the switcher is not
    // an index in the stock: WH-NORTH is the third item here but segment 1 on the page.
    auto* old = s.add_warehouse_stock_items();
    old->set_warehouse_id(3);
    old->set_amount(99);
    auto* north = s.add_warehouse_stock_items();
    north->set_warehouse_id(2);
    north->set_amount(6);
    *north->mutable_cost() = cents(130);
    auto* transfer = north->add_transfers();
    transfer->set_inventory_transfer_id(8);
    transfer->set_date("2026-12-03");
    addItem(transfer->add_items(), 45, 6, 130);
    // The same order of steps as for the receipt: next_purchase is a copy, so the order line is
    // added first.
    auto* order = north->add_purchase_orders();
    order->set_purchase_order_id(9);
    order->set_order_date("2026-12-20");
    addItem(order->add_items(), 46, 3, 1500);
    *north->mutable_next_purchase() = *order;
    return s;
}

} // namespace

// Runs the stock page over a real VendorsBloc whose backend is made of subjects and one promise
// held by the fixture. A test opens the page, which selects the product and makes the bloc ask for
// its stock; the answer stays pending until the test resolves the promise. The page then shows the
// warehouses, figures and activity, which are read back through its accessors. The calls are
// recorded, so a test can also tell how often the stock was fetched.
class StockProductDetailPageTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        setConsoleEnabled(false);
        BlocProviderDependencies deps;
        // The callbacks hold a pointer to the fixture, so the provider must be reset before the
        // fixture goes away, which TearDown does.
        deps.signIn = [this]() { return signIn; };
        deps.productsBackend = [this]() { return fake.backend(); };
        BlocProvider::resetForTests(deps);
        // Clearing comes before registering; the other way round the products openers would be
        // wiped again.
        resetPageRegistrationsForTests();
        registerProductsPages();
        VevazizArar::instance().setUser(test::sessionUser({UserRoles::admin}));

        VendorsBackend b;
        b.vendors = vendorCache.stream();
        b.receipts = receipts.stream();
        b.users = users.stream();
        b.purchaseOrders = orders.stream();
        b.locations = locations.stream();
        b.vendorProducts = vendorLines.stream();
        // Each call returns a future of the same promise. A repeated fetch therefore gets the same
        // answer, and a test sees it by the number of recorded ids.
        b.getProductStock = [this](int id) {
            stockCalls.push_back(id);
            return answer.future();
        };
        b.userId = []() { return 42; };
        vendors = std::make_shared<VendorsBloc>(std::move(b));
        // The values are added after the bloc is built. A BehaviorSubject passes them to those
        // already listening and repeats the latest to later listeners, so the order is free here.
        // The empty maps stand for caches that have loaded with no entries.
        vendorCache.add(stockMapOf<vendors::Vendor>({}));
        receipts.add(stockMapOf<vendors::Receipt>({}));
        users.add(stockMapOf<users::User>({}));
        orders.add(stockMapOf<vendors::PurchaseOrder>({}));
        locations.add(stockMapOf<locations::Location>({{101, warehouseLocation(1, 101, "WH-MAIN")},
                                                       {103, warehouseLocation(3, 103, "WH-OLD", false)},
                                                       {102, warehouseLocation(2, 102, "WH-NORTH")}}));
        nav.resize(1280, 900);
    }
    void TearDown() override
    {
        // Removing page 0 moves the next one into its place, so the loop takes the first until
        // none is left. The pages are deleted while the vendors bloc still exists, since they were
        // built over it, and pending events are run before it is released.
        while (nav.count() > 0) {
            QWidget* w = nav.widget(0);
            nav.removeWidget(w);
            delete w;
        }
        QApplication::processEvents();
        vendors.reset();
        resetPageRegistrationsForTests();
        BlocProvider::resetForTests();
        setConsoleEnabled(true);
    }

    // The page for the product (and warehouse), its stock chosen in the vendors bloc.
    StockProductDetailPage* open(const UIProductPtr& product, const UIWarehousePtr& warehouse = nullptr)
    {
        // The bloc must know the product before its id is selected below.
        vendors->productStock().inProducts({product});
        auto blocs = productPageBlocs();
        // The page has to use the fixture's bloc; with the provider's own, the promise held here
        // would not feed it.
        blocs.vendors = vendors;
        auto* page = new StockProductDetailPage(blocs, product, warehouse);
        nav.push(page);
        nav.show();
        // Selecting the id starts the fetch. It comes after the page is shown, so the page is
        // already there for the waiting state.
        vendors->productStock().setSelectedProductId(product->id);
        QApplication::processEvents();
        return page;
    }

    // The answer arrives and the page settles.
    void arrive(const products::ProductStock& stock)
    {
        // Waiting for the call first ensures that the bloc has really asked. An assertion here
        // leaves only this helper, so callers wrap it in ASSERT_NO_FATAL_FAILURE to stop the test
        // as well.
        ASSERT_TRUE(waitUntilCalled());
        answer.resolve(stock);
        QApplication::processEvents();
        // A second pass handles events that were posted while the first was running.
        QApplication::processEvents();
    }

    // Gives the event loop at most 50 rounds and returns at once if the call was already recorded,
    // so a fetch that does not come ends in false instead of a hang.
    bool waitUntilCalled()
    {
        for (int i = 0; i < 50 && stockCalls.empty(); ++i)
            olp::test::drainPast(20);
        return !stockCalls.empty();
    }

    // A missing button fails the test here rather than crashing on the click. The gtest assertion
    // needs a void function, so success is not returned.
    static void click(QPushButton* b)
    {
        ASSERT_TRUE(b);
        b->click();
        QApplication::processEvents();
        QApplication::processEvents();
    }

    // Members are destroyed in reverse order: the navigator goes first, then the bloc, and the
    // subjects it listens to after that. Keep new members in an order that preserves this.
    TestPlatformScope scope;
    test::OfflineBackend offline;
    std::shared_ptr<test::FakeSignIn> signIn = std::make_shared<test::FakeSignIn>();
    FakeProductsBackend fake;
    rx::BehaviorSubject<SharedIdMap<vendors::Vendor>> vendorCache;
    rx::BehaviorSubject<SharedIdMap<vendors::Receipt>> receipts;
    rx::BehaviorSubject<SharedIdMap<users::User>> users;
    rx::BehaviorSubject<SharedIdMap<vendors::PurchaseOrder>> orders;
    rx::BehaviorSubject<SharedIdMap<locations::Location>> locations;
    rx::BehaviorSubject<SharedIdMap<vendors::Product>> vendorLines;
    rx::Promise<std::optional<products::ProductStock>> answer;
    std::vector<int> stockCalls;
    std::shared_ptr<VendorsBloc> vendors;
    Navigator nav;
};

TEST_F(StockProductDetailPageTest, ProgressUntilTheStockThenTheOpenedWarehouseAndItsFigures)
{
    auto north = std::make_shared<UIWarehouse>();
    north->id = 2;
    north->code = QStringLiteral("WH-NORTH");
    auto* page = open(stockedProduct(), north);
    EXPECT_TRUE(page->isWaitingForStock()) << "the progress indicator until the stock arrives";
    saveWidgetPng(&nav, QStringLiteral("stock_product_waiting"));
    // The page has to be seen waiting before this call, because the answer ends that state for
    // good in this test.
    ASSERT_NO_FATAL_FAILURE(arrive(twoWarehouseStock()));
    ASSERT_FALSE(page->isWaitingForStock());

    auto* switcher = page->warehouseSwitcher();
    ASSERT_TRUE(switcher);
    EXPECT_EQ(switcher->labels(), (QStringList{QStringLiteral("WH-MAIN"), QStringLiteral("WH-NORTH")})) << "the archived warehouse is left out";
    // Index 1 is WH-NORTH, counted without the archived warehouse.
    EXPECT_EQ(switcher->current(), 1) << "it starts on the warehouse the page was opened for";
    EXPECT_EQ(page->figure(QStringLiteral("On Hand")), QStringLiteral("6ea "));
    // The open order has 3 cases, shown in cases and not converted to 36 eaches.
    EXPECT_EQ(page->figure(QStringLiteral("In Progress PO ETA")), QStringLiteral("2026-12-20 / 3cs"));
    EXPECT_EQ(page->figure(QStringLiteral("Default Price")), QStringLiteral("$1.99"));
    ASSERT_TRUE(page->section(QStringLiteral("stockSkus")));
    ASSERT_TRUE(page->section(QStringLiteral("stockTags")));
    ASSERT_TRUE(page->section(QStringLiteral("stockVendorProducts")));
    ASSERT_TRUE(page->activity());
    saveWidgetPng(&nav, QStringLiteral("stock_product_wide"));

    ASSERT_NO_FATAL_FAILURE(click(switcher->segment(0)));
    EXPECT_EQ(page->selectedWarehouseIndex(), 0);
    EXPECT_EQ(page->figure(QStringLiteral("On Hand")), QStringLiteral("30ea "));
    // 30 on hand times 1.25 gives 37.50.
    EXPECT_EQ(page->figure(QStringLiteral("On Hand x Cost")), QStringLiteral("$37.50"));
    // The receipt's 2 cases of 12 become 24 eaches, followed by the line of 5, with no separator
    // between them.
    EXPECT_EQ(page->figure(QStringLiteral("Last Receipt")), QStringLiteral("Dec 01, 26 / 24ea5ea"));
    // The switcher is asked for again, since the page may have rebuilt it when the warehouse
    // changed.
    EXPECT_EQ(page->warehouseSwitcher()->current(), 0);
    EXPECT_EQ(stockCalls, std::vector<int>{23}) << "switching warehouses fetches nothing";
}

TEST_F(StockProductDetailPageTest, AStockThatCouldNotBeLoadedSaysSoAndTriesAgain)
{
    auto* page = open(stockedProduct());
    ASSERT_TRUE(waitUntilCalled());
    // An empty optional is the backend's way of saying the load failed, as opposed to a stock that
    // has no warehouses.
    answer.resolve(std::nullopt);
    QApplication::processEvents();
    EXPECT_FALSE(page->isWaitingForStock()) << "no progress indicator for ever";
    auto* failed = page->findChild<LoadFailedView*>();
    ASSERT_TRUE(failed);
    EXPECT_TRUE(failed->isVisible());
    EXPECT_EQ(failed->message()->text(), QStringLiteral("Could not load the product's stock."));
    ASSERT_NO_FATAL_FAILURE(click(failed->tryAgainButton()));
    // The retry reaches the backend through the event loop, so the second call is waited for with
    // the same limit of 50 rounds.
    for (int i = 0; i < 50 && stockCalls.size() < 2; ++i)
        olp::test::drainPast(20);
    EXPECT_EQ(stockCalls.size(), 2u) << "Try Again fetches the stock once more";
}

TEST_F(StockProductDetailPageTest, ChoosingAnActivityKindAddsItsColumnsAndAnotherWarehouseDropsIt)
{
    auto* page = open(stockedProduct());
    ASSERT_NO_FATAL_FAILURE(arrive(twoWarehouseStock()));
    ASSERT_EQ(page->selectedWarehouseIndex(), 0) << "no warehouse: the first";
    auto* activity = page->activity();
    ASSERT_TRUE(activity);
    // WH-MAIN has receipts but no transfers or orders, so only that kind is offered beside "All".
    EXPECT_EQ(activity->switcher()->labels(), (QStringList{QStringLiteral("All"), QStringLiteral("Receipts")}));
    EXPECT_EQ(activity->switcher()->current(), 0);
    EXPECT_EQ(activity->headerTexts(), (QStringList{QStringLiteral("Activity"), QStringLiteral("Date"), QStringLiteral("Qty"), QStringLiteral("Notes")}));

    ASSERT_NO_FATAL_FAILURE(click(activity->switcher()->segment(1)));
    // Choosing a kind may replace the activity section, so the old pointer is not used after the
    // click.
    activity = page->activity();
    ASSERT_TRUE(activity);
    EXPECT_EQ(activity->headerTexts(), (QStringList{QStringLiteral("Activity"), QStringLiteral("Date"), QStringLiteral("Qty"),
                                                    QStringLiteral("Invoice Cost"), QStringLiteral("Invoice #"), QStringLiteral("Notes")}));
    ASSERT_EQ(activity->rowTexts().size(), 1u);
    // One line per receipt item: 2 cases at 15.00 make $30.00, and 5 eaches at 1.25 make $6.25.
    EXPECT_EQ(activity->rowTexts()[0][3], QStringLiteral("$30.00\n$6.25"));

    // WH-NORTH has no receipts: the kind is not offered, nothing is chosen, no rows.
    ASSERT_NO_FATAL_FAILURE(click(page->warehouseSwitcher()->segment(1)));
    activity = page->activity();
    ASSERT_TRUE(activity);
    EXPECT_EQ(activity->switcher()->labels(),
              (QStringList{QStringLiteral("All"), QStringLiteral("Transfers"), QStringLiteral("Purchase Orders")}));
    // The chosen kind is kept although this warehouse doesn't offer it, so no segment is current,
    // the receipt columns remain and the list is empty until "All" is chosen.
    EXPECT_EQ(activity->switcher()->current(), -1);
    EXPECT_TRUE(activity->headerTexts().contains(QStringLiteral("Invoice #")));
    EXPECT_TRUE(activity->rowTexts().empty());
    ASSERT_NO_FATAL_FAILURE(click(page->activity()->switcher()->segment(0)));
    // The two rows are the transfer and the open order; the order has the later date and comes
    // first.
    EXPECT_EQ(page->activity()->rowTexts().size(), 2u);
    EXPECT_EQ(page->activity()->rowTexts()[0][0], QStringLiteral("Purchase Order")) << "newest first";
}

TEST_F(StockProductDetailPageTest, AnArchivedProductOnAPhoneWithOneWarehouse)
{
    auto* page = open(stockedProduct(false));
    EXPECT_EQ(page->titleText(), QStringLiteral("Sea Salt Chips (Archived)"));
    for (const char* text : {"POS Placement", "Add to Markets", "Product History Log"}) {
        // Unavailable actions must still exist as disabled buttons, so presence and state are
        // checked separately.
        ASSERT_TRUE(page->action(QString::fromLatin1(text))) << text;
        EXPECT_FALSE(page->action(QString::fromLatin1(text))->isEnabled()) << text;
    }
    for (const char* text : {"Product Inventory", "Edit", "Unarchive Globally"}) {
        ASSERT_TRUE(page->action(QString::fromLatin1(text))) << text;
        EXPECT_TRUE(page->action(QString::fromLatin1(text))->isEnabled()) << text;
    }
    EXPECT_FALSE(page->action(QStringLiteral("Archive Globaly")));

    auto stock = twoWarehouseStock();
    // Removes the third item, WH-NORTH. Two items are left, but one is archived, so the page has a
    // single warehouse to show and needs no switcher.
    stock.mutable_warehouse_stock_items()->DeleteSubrange(2, 1);
    // The size is changed while the stock is still pending, so its sections are first filled at
    // phone width.
    nav.resize(390, 844);
    ASSERT_NO_FATAL_FAILURE(arrive(stock));
    EXPECT_FALSE(page->warehouseSwitcher()) << "one warehouse: its code as text";
    EXPECT_EQ(page->warehouseCodeText(), QStringLiteral("WH-MAIN"));
    EXPECT_EQ(page->figure(QStringLiteral("On Hand")), QStringLiteral("30ea "));
    auto* skus = page->section(QStringLiteral("stockSkus"));
    ASSERT_TRUE(skus);
    // One barcode on the single unit and two on the case make three, so a count of one would mean
    // the case SKU was left out.
    EXPECT_EQ(skus->findChildren<QWidget*>(QStringLiteral("skuBarcode")).size(), 3) << "an archived product lists its archived SKU";
    // Positions are compared next, so the layout has to settle first.
    QApplication::processEvents();
    EXPECT_GT(page->findChild<QWidget*>(QStringLiteral("stockWideColumn"))->y(), page->findChild<QWidget*>(QStringLiteral("hubPicture"))->y())
        << "a phone stacks the figures under the picture";
    saveWidgetPng(&nav, QStringLiteral("stock_product_phone"));
}

TEST_F(StockProductDetailPageTest, AStockWithoutWarehousesShowsEmptyFiguresAndNoActivity)
{
    auto product = stockedProduct();
    product->skus.clear();
    // Both steps are needed, because the storage SKU has its own reference and would survive the
    // cleared list.
    product->defaultStorageSku.reset();
    auto* page = open(product);
    products::ProductStock stock;
    stock.set_default_price(250);
    ASSERT_NO_FATAL_FAILURE(arrive(stock));
    EXPECT_FALSE(page->warehouseSwitcher());
    // In Qt a null QString equals an empty one, so this accepts either.
    EXPECT_EQ(page->warehouseCodeText(), QString()) << "no warehouse: an empty row";
    EXPECT_EQ(page->figure(QStringLiteral("On Hand")), QStringLiteral("N/A")) << "no storage SKU";
    // With no warehouse the cost falls back to zero, while the on-hand figure needs a storage SKU
    // for its unit and reads "N/A" without one.
    EXPECT_EQ(page->figure(QStringLiteral("Last Cost")), QStringLiteral("$0.00"));
    EXPECT_EQ(page->figure(QStringLiteral("Last Receipt")), QString());
    EXPECT_EQ(page->figure(QStringLiteral("Default Price")), QStringLiteral("$2.50"));
    EXPECT_FALSE(page->activity());
    EXPECT_FALSE(page->section(QStringLiteral("stockSkus"))) << "no SKUs: no section";
}

TEST_F(StockProductDetailPageTest, TheWarehouseOpenerOpensAProductWithoutSkusForItsWarehouse)
{
    auto product = stockedProduct();
    product->skus.clear();
    auto warehouse = std::make_shared<UIWarehouse>();
    warehouse->id = 1;
    warehouse->code = QStringLiteral("WH-MAIN");
    // The opener starts from a widget, so a plain one is pushed to stand for the calling page;
    // TearDown deletes it with the others.
    auto* from = new QWidget();
    nav.push(from);
    navigateToProduct(from, product, warehouse);
    QApplication::processEvents();
    auto* page = qobject_cast<StockProductDetailPage*>(nav.top());
    ASSERT_TRUE(page);
    // The same objects must arrive, not equal copies, since shared pointers compare by address.
    EXPECT_EQ(page->product(), product);
    EXPECT_EQ(page->warehouse(), warehouse);
    // The inner braces are one empty list, so this expects exactly one call without ids, not zero
    // calls. The product still has its storage SKU here, which shows that the ids are taken from
    // skus.
    EXPECT_EQ(fake.placementLoads, (std::vector<std::vector<int>>{{}})) << "the loads get an empty id list";
    EXPECT_EQ(fake.inventoryLoads, (std::vector<std::vector<int>>{{}}));
    // This test goes through the opener, so the selection is looked up in the provider's vendors
    // bloc and not in the fixture's. A stream without a value yet counts as nothing selected and
    // fails the comparison.
    EXPECT_EQ(blocProvider().vendors()->productStock().selectedProductId().valueOr(std::nullopt), 23);
}

} // namespace OLP_TEST_FILE
