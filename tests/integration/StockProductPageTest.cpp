// The stocked product page with the demo account, through the real channel to the stand-in
// backend: a product of the main warehouse opened from a warehouse page shows its receipts,
// purchase order and transfer there; opening the same product again fetches its stock again.
#include <QApplication>
#include <QTest>

#include "blocs/BlocProvider.h"
#include "blocs/products/ProductCatalogueState.h"
#include "blocs/products/ProductsBloc.h"
#include "integration/support/FieldCallsSupport.h"
#include "models/UIProduct.h"
#include "models/UIWarehouse.h"
#include "pages/products/ProductsPages.h"
#include "pages/products/StockProductDetailPage.h"
#include "pages/products/StockProductSections.h"
#include "pages/warehouses/StockProductNavigation.h"
#include "support/WidgetSnapshot.h"
#include "ui/Navigator.h"
#include "ui/shell/PageOpeners.h"
#include "ui/widgets/SegmentedControl.h"
#include "utils/Logger.h"

namespace OLP_TEST_FILE {

using namespace olp;
using namespace olp::test;

const std::string kGetProductStock = "/products.ProductsService/GetProductStock";

class StockProductPageTest : public FieldCallsFixture {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(FieldCallsFixture::SetUp());
        // Console logging is switched off for the test and on again in TearDown, since the setting
        // outlives the fixture.
        setConsoleEnabled(false);
        // The provider and the page registrations are shared by the whole process. Both are
        // emptied first, so that this test starts with new blocs; registering before the reset
        // would lose the pages again.
        BlocProvider::resetForTests();
        resetPageRegistrationsForTests();
        registerProductsPages();
        await(Ridozudo::instance().loadData(), 30000);
        // The catalogue fills after the load has answered, and productTitled below reads it
        // without waiting. Until there is a value, valueOr supplies an empty list.
        ASSERT_TRUE(waitUntil([] { return !blocProvider().products()->catalogue().uiProducts().valueOr({}).empty(); }));
        nav.resize(1280, 900);
        nav.show();
        server().clearCalls();
    }
    // Undoes SetUp in reverse: the pages are deleted and pending events handled while the blocs
    // still exist, then the shared state is reset, and the base fixture comes last.
    void TearDown() override
    {
        while (nav.count() > 0) {
            QWidget* w = nav.widget(0);
            nav.removeWidget(w);
            delete w;
        }
        QApplication::processEvents();
        resetPageRegistrationsForTests();
        BlocProvider::resetForTests();
        setConsoleEnabled(true);
        FieldCallsFixture::TearDown();
    }

    // Counts the stock requests since the last clearCalls, which SetUp makes after loading, so a
    // test starts at 0.
    int stockCalls() const
    {
        int n = 0;
        for (const auto& c : server().calls())
            if (c.method == kGetProductStock)
                ++n;
        return n;
    }

    // Gives the first product with exactly this title, or null if there is none.
    UIProductPtr productTitled(const QString& title) const
    {
        for (const auto& p : blocProvider().products()->catalogue().uiProducts().valueOr({}))
            if (p && p->title == title)
                return p;
        return nullptr;
    }

    Navigator nav;
};

TEST_F(StockProductPageTest, AMainWarehouseProductShowsItsActivityAndReopeningFetchesItsStockAgain)
{
    const auto product = productTitled(QStringLiteral("Tall Pine Sea Salt Chips"));
    ASSERT_TRUE(product);
    // Only the code is filled in; the label of the selected warehouse is compared with it below.
    auto warehouse = std::make_shared<UIWarehouse>();
    warehouse->code = QStringLiteral("WH-MAIN");
    // A bare widget plays the warehouse page. It stays on the navigator below the product page, so
    // it can be the origin of the second opening too.
    auto* from = new QWidget();
    nav.push(from);

    navigateToProduct(from, product, warehouse);
    auto* page = qobject_cast<StockProductDetailPage*>(nav.top());
    ASSERT_TRUE(page);
    // The switcher, the activity and the figures are read after the stock answer has arrived.
    ASSERT_TRUE(waitUntil([page] { return !page->isWaitingForStock(); }, 10000));
    ASSERT_TRUE(page->warehouseSwitcher());
    EXPECT_EQ(page->warehouseSwitcher()->labels().at(page->selectedWarehouseIndex()), QStringLiteral("WH-MAIN"));
    ASSERT_TRUE(page->activity());
    EXPECT_EQ(page->activity()->switcher()->labels(), (QStringList{QStringLiteral("All"), QStringLiteral("Transfers"),
                                                                   QStringLiteral("Receipts"), QStringLiteral("Purchase Orders")}))
        << "the demo gives the main warehouse's product receipts, an order and a transfer";
    EXPECT_FALSE(page->figure(QStringLiteral("Last Receipt")).isEmpty());
    EXPECT_FALSE(page->figure(QStringLiteral("Last Inventory Date")).isEmpty());
    // Letting things settle before the count gives a surplus request time to show up.
    settle();
    saveWidgetPng(&nav, QStringLiteral("demo_stock_product"));
    EXPECT_EQ(stockCalls(), 1);

    // The first product page has to be closed before the second opening, or that would not be a
    // reopening.
    nav.pop();
    QApplication::processEvents();
    navigateToProduct(from, product, warehouse);
    auto* again = qobject_cast<StockProductDetailPage*>(nav.top());
    ASSERT_TRUE(again);
    // The wait ends as soon as the second request is seen. The count is checked again after
    // settling, so a third request would fail the test.
    ASSERT_TRUE(waitUntil([this] { return stockCalls() == 2; }, 10000)) << "the same product again loads its stock anew";
    settle();
    EXPECT_EQ(stockCalls(), 2);
    EXPECT_FALSE(again->isWaitingForStock());
}

} // namespace OLP_TEST_FILE
