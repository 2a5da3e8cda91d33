/*
 * Covers the page that shows one past visit opened from a product's history, and the rules for its
 * export texts, its search and its choice of body. In the page tests the full visit comes from a
 * promise that the test resolves itself, so the states before and after the answer can be checked
 * apart. The load is started on visits_->opening() and the page follows that state; no visit id is
 * handed to the page. A test therefore starts the load, builds the page, then resolves pending_.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimeZone>

#include "blocs/visits/VisitsBloc.h"
#include "clients/StorageClient.h"
#include "pages/visits/VisitDetailProductHistoryPage.h"
#include "pages/visits/VisitItemsTableWidget.h"
#include "pages/visits/VisitProductHistoryRules.h"
#include "support/TestPlatform.h"
#include "support/VisitsFixtures.h"
#include "support/WidgetSnapshot.h"
#include "utils/Logger.h"

namespace OLP_TEST_FILE {

using namespace olp;
using namespace olp::producthistoryvisit;

namespace {

// Stock, par and capacity are the same for each line, so the lines differ by position and title
// alone.
UIVisitItem lineOf(const char* position, const char* title)
{
    UIVisitItem item;
    item.position = QString::fromLatin1(position);
    item.product = test::productMessage("", title);
    item.current = 3;
    item.par = 4;
    item.capacity = 6;
    return item;
}

// Sku location 900 is the one the fixture puts in the cache. That link gives the loaded visit its
// machine, and with it the code A1 in the export title.
visits::Visit historyVisit(int id, const std::string& status)
{
    visits::Visit v = test::storedVisit(id, status, 1'717'615'800); // 5 June 2024, 14:30 in Chicago
    // The export texts are built from the creation time, so it has to be set beside the start
    // time.
    v.mutable_created_at()->set_seconds(1'717'615'800);
    v.set_sku_location_id(900);
    test::addVisitLines(v, 3);
    return v;
}

} // namespace

TEST(VisitProductHistoryRulesTest, ExportTextsUseTheLocalCreationTime)
{
    UIVisit v;
    v.createdAt = QDateTime(QDate(2024, 6, 5), QTime(14, 30), QTimeZone("America/Chicago")).toSecsSinceEpoch();
    v.posCode = QStringLiteral("A1");
    v.title = QStringLiteral("Depot");
    // Two spaces follow the month, and a space stands between hours and minutes.
    EXPECT_EQ(xlsDateText(v.createdAt), QStringLiteral("June  05, 2024 14 30"));
    EXPECT_EQ(xlsFileTitle(v), QStringLiteral("POS A1 - June  05, 2024 14 30"));
    // The parts are separated by carriage returns, and a missing customer leaves its label with
    // nothing after it instead of dropping the line.
    EXPECT_EQ(xlsHeaderText(v), QStringLiteral("Date: June  05, 2024 14 30\rLocation: Depot\rCustomer: \rPOS: A1"));
}

TEST(VisitProductHistoryRulesTest, MicromarketSearchAndBodies)
{
    UIVisit market;
    market.posId = 7;
    market.posType = PosType::micromarket;
    market.items = {lineOf("1", "Diet Cola"), lineOf("2", "Chips"), lineOf("3", "Cola Zero")};
    market.items.push_back(UIVisitItem()); // no product: never matches a search
    struct Case {
        const char* search;
        std::size_t shown;
    };
    // Blank text counts as no search, but other text keeps its leading space: " cola" finds "Diet
    // Cola" and misses "Cola Zero", which begins with the word.
    const Case cases[] = {{"", 4}, {"   ", 4}, {"COLA", 2}, {"chips", 1}, {" cola", 1}, {"tea", 0}};
    for (const Case& c : cases)
        EXPECT_EQ(shownItems(market, QString::fromLatin1(c.search)).size(), c.shown) << c.search;
    // Other kinds are never filtered.
    UIVisit vending = market;
    // The same four lines as before; "tea" matches none of them in a micromarket, yet a vending
    // visit shows all four.
    vending.posType = PosType::vending;
    EXPECT_EQ(shownItems(vending, QStringLiteral("tea")).size(), 4u);

    // The body: the table; "No Items"; the inventory question for a recorded planogram.
    EXPECT_EQ(body(market, std::nullopt), Body::table);
    UIVisit empty = vending;
    empty.items.clear();
    EXPECT_EQ(body(empty, std::nullopt), Body::noItems);
    empty.hasActualPlanogram = true;
    // With a recorded planogram the second argument decides: no answer yet gives the spinner, true
    // gives nothing, false gives "No Items".
    EXPECT_EQ(body(empty, std::nullopt), Body::spinner);
    EXPECT_EQ(body(empty, true), Body::nothing);
    EXPECT_EQ(body(empty, false), Body::noItems);
    // A micromarket does not wait for that answer, even with the planogram flag still set.
    empty.posType = PosType::micromarket;
    EXPECT_EQ(body(empty, std::nullopt), Body::noItems);
    // A warehouse visit without a point-of-sale type has no table.
    UIVisit warehouse = vending;
    warehouse.posId = 0;
    // The four lines are still in the visit, so the empty body comes from the point of sale and
    // not from a lack of items.
    warehouse.posType.reset();
    EXPECT_EQ(body(warehouse, std::nullopt), Body::empty);
    auto w = std::make_shared<locations::Warehouse>();
    w->set_code("W1");
    w->set_description("North store");
    warehouse.warehouse = w;
    EXPECT_EQ(secondLineTitle(warehouse), QStringLiteral("W1 - North store"));
}

namespace {

// Sets up one vending machine, A1, at sku location 900, and a loader that notes the requested id
// and answers through pending_. The bloc is declared last and so destroyed first, while the
// members its loader uses still exist.
class VisitDetailProductHistoryPageTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        setConsoleEnabled(false);
        caches_.giveEmptyCatalogue();
        VisitsBackend b = caches_.backend();
        auto location = std::make_shared<locations::Location>();
        location->set_sku_location_id(900);
        location->mutable_point_of_sale()->set_id(50);
        location->mutable_point_of_sale()->set_code("A1");
        location->mutable_point_of_sale()->set_kind(enums::VENDING);
        auto map = std::make_shared<IdMap<locations::Location>>();
        map->insert(900, location);
        caches_.locations.add(map);
        // pending_ is read when the load is called, so a test can put in a fresh promise between
        // two loads.
        b.loadFullVisitById = [this](int id) {
            requested_.push_back(id);
            return pending_.future();
        };
        visits_ = std::make_unique<VisitsBloc>(b, storage_);
    }
    void TearDown() override { setConsoleEnabled(true); }

    products::ProductTxVisit txVisit(int id)
    {
        products::ProductTxVisit tx;
        tx.set_id(id);
        // This sku location differs from the visit's 900. The export is still titled "POS A1", so
        // the machine is taken from the loaded visit.
        tx.set_sku_location_id(40);
        return tx;
    }

    test::TestPlatformScope scope;
    std::shared_ptr<StorageClient> storage_ = std::make_shared<StorageClient>();
    test::FakeVisitCaches caches_;
    rx::Promise<std::optional<visits::Visit>> pending_;
    std::vector<int> requested_;
    std::unique_ptr<VisitsBloc> visits_;
};

} // namespace

TEST_F(VisitDetailProductHistoryPageTest, TheLoadedVisitIsShownWithItsTableAndExport)
{
    std::vector<std::tuple<QString, QString, int>> exports;
    VisitDetailProductHistoryPage::Options options;
    // Records the call in place of writing a file: header text, file title and the number of table
    // rows.
    options.exportXls = [&](const ZizidTableData& table, const QString& title, const QString& file) {
        exports.emplace_back(title, file, table.rowCount());
    };
    // The opener calls the load first, then builds the page; the answer comes later.
    bool done = false;
    visits_->opening().getFullVisitByProductVisit(txVisit(55)).then([&](const rx::Unit&) { done = true; });
    VisitDetailProductHistoryPage page(*visits_, options);
    page.resize(1100, 700);
    page.show();
    // One request went out, for the id of the history entry; building the page did not ask again.
    EXPECT_EQ(requested_, std::vector<int>{55});
    EXPECT_FALSE(page.shownVisit());
    EXPECT_EQ(visits_->opening().isFullVisitLoading().valueOrNull(), std::optional<bool>(true));

    // Resolving runs the waiting callbacks before it returns, so the results can be checked on the
    // next lines.
    pending_.resolve(historyVisit(55, "Completed"));
    EXPECT_TRUE(done);
    ASSERT_TRUE(page.shownVisit());
    EXPECT_EQ(visits_->opening().isFullVisitLoading().valueOrNull(), std::optional<bool>(false));
    ASSERT_TRUE(page.header());
    EXPECT_FALSE(page.spinner());
    // "Completed" counts as completed; a vending visit: the export, no switch, no search.
    ASSERT_TRUE(page.saveToXlsButton());
    EXPECT_FALSE(page.zeroParSwitch());
    EXPECT_FALSE(page.searchField());
    ASSERT_TRUE(page.itemsList());
    // The header was created by the answer, after the page was shown, so its own show has to be
    // processed before isVisible() holds.
    QCoreApplication::processEvents();
    EXPECT_TRUE(page.header()->isVisible());
    test::saveWidgetPng(&page, QStringLiteral("visit_product_history_completed"));
    QTest::mouseClick(page.saveToXlsButton(), Qt::LeftButton);
    ASSERT_EQ(exports.size(), 1u);
    EXPECT_TRUE(std::get<0>(exports[0]).startsWith(QStringLiteral("Date: June  05, 2024 14 30\rLocation: ")));
    EXPECT_EQ(std::get<1>(exports[0]), QStringLiteral("POS A1 - June  05, 2024 14 30"));
    // The exported table has the rows on display, no more and no fewer.
    EXPECT_EQ(std::get<2>(exports[0]), page.itemsList()->tableData().rowCount());
}

TEST_F(VisitDetailProductHistoryPageTest, AVisitNotCompletedHasNoToolbarAndAFailedLoadShowsNothing)
{
    visits_->opening().getFullVisitByProductVisit(txVisit(56));
    VisitDetailProductHistoryPage page(*visits_);
    page.show();
    pending_.resolve(historyVisit(56, "in_progress"));
    ASSERT_TRUE(page.shownVisit());
    // An unfinished visit loses the export but keeps its table.
    EXPECT_TRUE(page.itemsList());
    EXPECT_FALSE(page.saveToXlsButton());
    EXPECT_FALSE(page.zeroParSwitch());

    // A failed load: nothing to show, the loading flag down.
    pending_ = rx::Promise<std::optional<visits::Visit>>();
    bool done = false;
    visits_->opening().getFullVisitByProductVisit(txVisit(57)).then([&](const rx::Unit&) { done = true; });
    pending_.resolve(std::nullopt);
    EXPECT_TRUE(done);
    // Visit 56 was on display until now; a failed load clears it instead of leaving it under the
    // new request.
    EXPECT_FALSE(page.shownVisit());
    EXPECT_FALSE(page.header());
    EXPECT_EQ(visits_->opening().isFullVisitLoading().valueOrNull(), std::optional<bool>(false));
}

} // namespace OLP_TEST_FILE
