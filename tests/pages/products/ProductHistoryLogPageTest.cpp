// A product's history log offscreen: opening without a warehouse shows "No Data" without a
// load, picking one loads, rows show their texts, the event-type picker filters without a
// load, and a failed load leaves the progress indicator.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include "blocs/products/ProductHistoryBloc.h"
#include "models/UIPos.h"
#include "models/UIProduct.h"
#include "models/UIWarehouse.h"
#include "pages/products/product_history_log/HistoryEventTypePicker.h"
#include "pages/products/product_history_log/ProductHistoryLogPage.h"
#include "pages/products/product_history_log/ProductHistoryRow.h"
#include "pages/products/product_history_log/ProductHistoryTable.h"
#include "support/ProductsFixtures.h"
#include "support/TestPlatform.h"
#include "support/WidgetSnapshot.h"
#include "ui/Navigator.h"
#include "ui/widgets/RequestChip.h"

namespace OLP_TEST_FILE {

using namespace olp;
using namespace olp::test;

// Drives the history page over a ProductHistoryBloc whose backend hands out an unresolved promise
// for each load, so a test decides when a load ends and how. The counter and the promises grow
// together: answers[0] belongs to the first load, answers[1] to the second. Tests open the page,
// settle the event queue, resolve a promise and settle again before reading the page. The checks
// read shownState as 0 while waiting, 1 with rows, 2 with no data and 3 after a failure.
class ProductHistoryLogPageTest : public ::testing::Test {
protected:
    // Declared before the navigator, so it is set up first and destroyed after it.
    TestPlatformScope scope;
    Navigator nav;
    int calls = 0;
    // An empty optional means the load failed, which is different from an empty list of
    // transactions.
    std::vector<rx::Promise<std::optional<std::vector<products::ProductTxOut>>>> answers;
    std::shared_ptr<ProductHistoryBloc> bloc;
    std::shared_ptr<UIProduct> cola = std::make_shared<UIProduct>(QStringLiteral("C-1"), QStringLiteral("Cola"));
    std::shared_ptr<UIWarehouse> north = std::make_shared<UIWarehouse>();
    std::shared_ptr<UIPos> lobby = std::make_shared<UIPos>();

    void SetUp() override
    {
        ProductHistoryBackend backend;
        // With no quiet time a load does not wait on a timed delay, so settle, which only
        // processes events, is enough to see it start.
        backend.loadQuietMs = 0;
        backend.loadProductHistory = [this](const QString&, const QString&, int, int, std::optional<int>) {
            ++calls;
            answers.emplace_back();
            return answers.back().future();
        };
        bloc = std::make_shared<ProductHistoryBloc>(backend, nullptr);
        cola->id = 3;
        // The SKU ids 10 and 11 are the ones the transactions in answer() refer to.
        cola->skus = {std::make_shared<products::ProductSku>(skuMessage(10, "Each", 1)),
                      std::make_shared<products::ProductSku>(skuMessage(11, "Case", 24))};
        north->skuLocationId = 70;
        north->code = QStringLiteral("NORTH");
        lobby->id = 9;
        // The visit in answer() names this location, 41, and not the point of sale's id, 9.
        lobby->skuLocationId = 41;
        lobby->code = QStringLiteral("LOB-12");
        auto byId = std::make_shared<OrderedMap<int, std::shared_ptr<UIPos>>>();
        byId->insert(lobby->id, lobby);
        bloc->inHistoryPosesById(byId);
        bloc->inHistoryWarehouses({north});
    }
    void TearDown() override
    {
        // Pops the pages while the bloc and the models still exist. A pop that returns false ends
        // the loop, so a page that cannot be popped does not hang the test.
        while (nav.depth() > 0 && nav.pop()) {
        }
    }
    static void settle()
    {
        // Handling one event may post another, so several rounds let short chains of queued work
        // finish.
        for (int i = 0; i < 4; ++i)
            QApplication::processEvents();
    }
    // Settles before returning, so with a warehouse the first load has already been asked for and
    // answers[0] exists. A null warehouse opens the page with nothing picked.
    ProductHistoryLogPage* open(int width, std::shared_ptr<UIWarehouse> warehouse)
    {
        nav.resize(width, 700);
        auto* page = new ProductHistoryLogPage(bloc, cola, std::move(warehouse));
        nav.push(page);
        nav.show();
        settle();
        return page;
    }
    std::vector<products::ProductTxOut> answer() const
    {
        products::ProductTxOut visit;
        visit.set_tx_type(enums::VISIT);
        // The visit's time is 100000 seconds, a little over a day, after the count's, so the
        // answer is already newest first and the visit is row 0.
        visit.mutable_timestamp()->set_seconds(1733400000);
        visit.set_sku_id(10);
        visit.set_ident("A3");
        visit.set_previous_amount(8);
        visit.set_amount(5);
        visit.set_active(true);
        visit.mutable_visit()->set_id(12);
        visit.mutable_visit()->set_sku_location_id(41);
        *visit.add_tx_ins() = txInMessage(10, -3);
        // The two inputs, 1 and 2, add up to the change from 5 to 8. The visit has one input of -3
        // for its change from 8 to 5. That difference in the number of inputs decides which row
        // can expand.
        products::ProductTxOut count;
        count.set_tx_type(enums::INVENTORY);
        count.mutable_timestamp()->set_seconds(1733300000);
        count.set_sku_id(11);
        count.set_previous_amount(5);
        count.set_amount(8);
        *count.add_tx_ins() = txInMessage(10, 1, "DAMAGED_ITEM");
        *count.add_tx_ins() = txInMessage(11, 2, "COUNT_FIX");
        return {visit, count};
    }
};

TEST_F(ProductHistoryLogPageTest, WithoutAWarehouseNoDataUntilOneIsPicked)
{
    auto* page = open(1280, nullptr);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(page->shownState(), 2);
    EXPECT_EQ(page->warehouseChip()->label(), QStringLiteral("Warehouse"));
    EXPECT_FALSE(page->eventTypeChip()->isVisible());
    // The warehouse is picked by its skuLocationId, 70.
    page->pickWarehouse(70);
    // Read before any events are processed: the waiting state shows at once, while the load itself
    // is checked after settling.
    EXPECT_EQ(page->shownState(), 0) << "waiting for the first load";
    settle();
    ASSERT_EQ(calls, 1);
    EXPECT_EQ(page->warehouseChip()->label(), QStringLiteral("NORTH"));
    answers[0].resolve(answer());
    settle();
    EXPECT_EQ(page->shownState(), 1);
    ASSERT_EQ(page->table()->rows().size(), 2u);
    EXPECT_TRUE(page->eventTypeChip()->isVisible());
}

TEST_F(ProductHistoryLogPageTest, RowsExpandFilterByTypeAndAFailureIsTold)
{
    auto* page = open(1280, north);
    // Guards the access to answers[0] below.
    ASSERT_EQ(calls, 1);
    answers[0].resolve(answer());
    settle();
    ASSERT_EQ(page->table()->rows().size(), 2u);
    auto* visitRow = page->table()->rows()[0];
    EXPECT_EQ(visitRow->transaction().eventType.name, QStringLiteral("Visit"));
    EXPECT_FALSE(visitRow->isExpanded());
    visitRow->tapToggle();
    EXPECT_FALSE(visitRow->isExpanded()) << "one input does not open";
    auto* countRow = page->table()->rows()[1];
    // The count has two inputs, so unlike the visit it has something to unfold.
    countRow->tapToggle();
    EXPECT_TRUE(countRow->isExpanded());
    EXPECT_EQ(countRow->height(), 110);
    settle();
    const QString shot = saveWidgetPng(&nav, QStringLiteral("product-history-log"));
    EXPECT_FALSE(shot.isEmpty());

    page->openEventTypePicker();
    settle();
    // The route is null when no dialog opened; the check turns that into a failed assertion
    // instead of a crash.
    auto* picker = page->dialog().route() ? page->dialog().route()->findChild<HistoryEventTypePicker*>() : nullptr;
    ASSERT_NE(picker, nullptr);
    ASSERT_EQ(picker->types().size(), 2u);
    // The picker does not follow the table, where the visit comes first: Inventory is at 0 here,
    // so row 1 below is Visit.
    EXPECT_EQ(picker->types()[0].name, QStringLiteral("Inventory"));
    picker->tapRow(1);
    settle();
    ASSERT_EQ(page->table()->rows().size(), 1u);
    EXPECT_EQ(page->eventTypeChip()->label(), QStringLiteral("Visit"));
    EXPECT_EQ(calls, 1) << "the type filters without a new load";

    page->searchField()->setText(QStringLiteral("nothing like it"));
    settle();
    // A search without a match ends in the same state as a page with no data.
    EXPECT_EQ(page->shownState(), 2);
    page->searchField()->clear();

    // Another day needs a new load, unlike the type and the search, so the count of calls goes
    // from 1 to 2.
    page->previousDay();
    settle();
    ASSERT_EQ(calls, 2);
    answers[1].resolve(std::nullopt);
    settle();
    EXPECT_EQ(page->shownState(), 3) << "a failed load ends the waiting with its message";
}

TEST_F(ProductHistoryLogPageTest, PhoneWidthShowsTheTable)
{
    // The same page at 400 wide must reach the state with rows just as it does at 1280.
    auto* page = open(400, north);
    answers[0].resolve(answer());
    settle();
    EXPECT_EQ(page->shownState(), 1);
    EXPECT_FALSE(saveWidgetPng(&nav, QStringLiteral("product-history-log-phone")).isEmpty());
}

} // namespace OLP_TEST_FILE
