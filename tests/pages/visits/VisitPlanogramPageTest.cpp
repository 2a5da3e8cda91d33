/*
 * Checks a visit's planogram page in two layers: tables of inputs for the plain functions that
 * split labels, count shares, size the grid and name the export, then the page widget itself on
 * top of fake caches. The page draws on two sources, the products published through the visits
 * bloc and the visit selected in the planogram bloc, and it keeps loading until both have arrived.
 * The fixture owns both blocs, so pages opened in one test share their state, the highlight
 * switches included. Tests may supply the two sources in either order, and the loading and export
 * tests depend on that freedom.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimeZone>

#include "blocs/pos/PlanogramBloc.h"
#include "blocs/visits/VisitsBloc.h"
#include "clients/StorageClient.h"
#include "models/UIProduct.h"
#include "pages/visits/VisitPlanogramPage.h"
#include "pages/visits/VisitPlanogramRules.h"
#include "support/EventWaits.h"
#include "support/TestPlatform.h"
#include "support/VisitsFixtures.h"
#include "support/WidgetSnapshot.h"
#include "ui/product_card/AppProductCard.h"
#include "utils/Logger.h"

namespace OLP_TEST_FILE {

using namespace olp;
using namespace olp::visitplanogrampage;

// The position is the text before the first colon and the status the text after the last, so
// "C3:x:Mismatch" gives "C3" and "Mismatch" and the middle part is dropped. Without a colon both
// functions return the whole label; with a trailing colon the status is empty.
TEST(VisitPlanogramRulesTest, LabelsSplitIntoPositionAndStatus)
{
    struct Case {
        const char* label;
        const char* position;
        const char* status;
    };
    const Case cases[] = {
        {"A1:stockout", "A1", "stockout"},
        {"A1:ok", "A1", "ok"},
        {"A1", "A1", "A1"},
        {"-", "-", "-"},
        {"C3:x:Mismatch", "C3", "Mismatch"},
        {"D4:", "D4", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(labelPosition(QString::fromLatin1(c.label)), QString::fromLatin1(c.position)) << c.label;
        EXPECT_EQ(labelStatus(QString::fromLatin1(c.label)), QString::fromLatin1(c.status)) << c.label;
    }
}

TEST(VisitPlanogramRulesTest, HeaderSharesCountEveryLabelOfAllRows)
{
    const std::vector<QStringList> rows{{QStringLiteral("A1:stockout"), QStringLiteral("A2"), QStringLiteral("-")},
                                        {QStringLiteral("B1:Mismatch"), QStringLiteral("B2:stockout")}};
    // The "-" slot counts towards the total: 3 + 2 = 5 labels, so two stockouts make 40% and one
    // mismatch 20%. Letter case does not matter for the status, as the "A1:STOCKOUT" label further
    // down shows.
    const PlanogramCounts counts = countLabels(rows);
    EXPECT_EQ(counts.total, 5);
    // The comparison is exact, spacing included: the stockout line has two spaces before "of", the
    // mismatch line one.
    EXPECT_EQ(stockoutLine(counts), QStringLiteral("Stockout: 40.00% (2  of 5)"));
    EXPECT_EQ(mismatchLine(counts), QStringLiteral("Mismatch: 20.00% (1 of 5)"));
    // Rows without labels give no division by zero.
    const PlanogramCounts none = countLabels({QStringList()});
    EXPECT_EQ(stockoutLine(none), QStringLiteral("Stockout: 0.00% (0  of 0)"));
    EXPECT_EQ(mismatchLine(none), QStringLiteral("Mismatch: 0.00% (0 of 0)"));
    // A third of the labels: rounded to two decimals.
    EXPECT_EQ(stockoutLine(countLabels({{QStringLiteral("A1:STOCKOUT"), QStringLiteral("A2"), QStringLiteral("A3")}})),
              QStringLiteral("Stockout: 33.33% (1  of 3)"));
}

TEST(VisitPlanogramRulesTest, FrameWidthsAndRowHeights)
{
    struct Case {
        int widest;
        bool mobile;
        double expected;
    };
    // A slot takes 100, so three give 300 and two give 200. Off mobile the width does not fall
    // below 160, even for 0 or 1 slots, and eight slots give 1184, which is 16 less than the 1200
    // passed in. Mobile has no such minimum: one slot gives 100, eight give 800.
    const Case widths[] = {{1, false, 160}, {3, false, 300}, {8, false, 1184}, {0, false, 160},
                           {8, true, 800},  {1, true, 100},  {2, false, 200}};
    for (const Case& c : widths)
        EXPECT_DOUBLE_EQ(frameWidth(c.widest, c.mobile, 1200), c.expected) << c.widest << " mobile " << c.mobile;

    const double base = baseRowHeight(1440, 0);
    EXPECT_DOUBLE_EQ(base, 200);
    EXPECT_DOUBLE_EQ(rowHeight(base, 4), rowHeight(base, 8) * 1.3);
    EXPECT_DOUBLE_EQ(rowHeight(base, 12), rowHeight(base, 8) * 0.8);
    // With the base of 200, a count of 5 gives 260, 10 gives 200 and 11 gives 160, so the lower
    // step falls between 10 and 11.
    EXPECT_DOUBLE_EQ(rowHeight(base, 5), base * 1.3);
    EXPECT_DOUBLE_EQ(rowHeight(base, 10), base);
    EXPECT_DOUBLE_EQ(rowHeight(base, 11), base * 0.8);
}

TEST(VisitPlanogramRulesTest, ExportNameCarriesTitleAndLocalDayWithoutLeadingZero)
{
    const QDateTime created(QDate(2024, 3, 5), QTime(9, 30), QTimeZone("America/Chicago"));
    // The month is padded to two digits but the day is not: 5 March becomes "03_5".
    EXPECT_EQ(exportFileName(QStringLiteral("Depot"), created), QStringLiteral("planogram_Depot_2024_03_5"));
    // At 23:59 in Chicago it is already 24 November in UTC, so the expected 23 shows that the day
    // is taken in the date's own zone. The space in the title stays in the name.
    const QDateTime later(QDate(2024, 11, 23), QTime(23, 59), QTimeZone("America/Chicago"));
    EXPECT_EQ(exportFileName(QStringLiteral("Main St"), later), QStringLiteral("planogram_Main St_2024_11_23"));
}

namespace {

// The visit most page tests start from: five labels in two rows, with an item for each of them but
// "-". Tests change their own copy of it.
UIVisit planogramVisit()
{
    UIVisit v;
    v.title = QStringLiteral("Depot");
    v.posTitle = QStringLiteral("Lobby Snack");
    v.posType = PosType::vending;
    // 5 March 2024, 09:30 in Chicago.
    v.createdAt = QDateTime(QDate(2024, 3, 5), QTime(9, 30), QTimeZone("America/Chicago")).toSecsSinceEpoch();
    v.actualPlanogram = {{QStringLiteral("A1:stockout"), QStringLiteral("A2"), QStringLiteral("-")},
                         {QStringLiteral("B1:Mismatch"), QStringLiteral("B2:stockout")}};
    v.hasActualPlanogram = true;
    int sku = 100;
    // SKUs follow the list: A1 is 100, A2 101, B1 102 and B2 103. B2 is therefore items[3], an
    // index that a test below relies on, and the range matches the products from giveProducts.
    for (const char* position : {"A1", "A2", "B1", "B2"}) {
        UIVisitItem item;
        item.position = QString::fromLatin1(position);
        item.skuId = sku++;
        item.current = 4;
        item.capacity = 10;
        v.items.push_back(item);
    }
    return v;
}

// Members are destroyed in reverse order, so the visits bloc goes before the storage and caches it
// was built with. Pages hold on to both blocs and are locals of the tests, which ends them before
// the fixture.
class VisitPlanogramPageTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        setConsoleEnabled(false);
        // The product caches stay empty until a test gives the products' view models.
        VisitsBackend b = caches_.backend();
        visits_ = std::make_unique<VisitsBloc>(b, storage_);
    }
    void TearDown() override { setConsoleEnabled(true); }

    // Publishes one product for each SKU from 100 to 103. Calling it before or after a page is
    // built decides whether that page starts with its products or has to wait for them.
    void giveProducts()
    {
        auto map = std::make_shared<OrderedMap<int, std::shared_ptr<UIProduct>>>();
        for (int sku = 100; sku < 104; ++sku) {
            auto p = std::make_shared<UIProduct>();
            p->id = sku;
            p->title = QStringLiteral("Product ") + QString::number(sku);
            p->price = 125;
            map->insert(sku, p);
        }
        visits_->caches().publishUIProductsForTests(map);
    }

    // Selects the visit before building the page, so with products already given the page is
    // loaded as soon as this returns. Tests about waiting build the page themselves instead.
    std::unique_ptr<VisitPlanogramPage> open(const UIVisit& visit, VisitPlanogramPage::Options options = {})
    {
        planogram_.selectVisit(visit);
        auto page = std::make_unique<VisitPlanogramPage>(*visits_, planogram_, visit, std::move(options));
        page->resize(1200, 800);
        page->show();
        return page;
    }

    // A mark is read from the card colour alone, so this tells that a cell is highlighted but not
    // whether a stockout or a mismatch caused it.
    static bool marked(const PlanogramItem* cell) { return cell->state().cardColor == kHighlightCard; }

    test::TestPlatformScope scope;
    std::shared_ptr<StorageClient> storage_ = std::make_shared<StorageClient>();
    test::FakeVisitCaches caches_;
    std::unique_ptr<VisitsBloc> visits_;
    PlanogramBloc planogram_;
};

} // namespace

TEST_F(VisitPlanogramPageTest, CellsFollowTheRecordedRowsAndMarkStockoutsAndMismatches)
{
    giveProducts();
    auto page = open(planogramVisit());
    ASSERT_FALSE(page->isLoading());
    EXPECT_EQ(page->stockoutLabel()->text(), QStringLiteral("Stockout: 40.00% (2  of 5)"));
    EXPECT_EQ(page->mismatchLabel()->text(), QStringLiteral("Mismatch: 20.00% (1 of 5)"));
    const auto& cells = page->cells();
    // The sizes are asserted, not just expected, because the lines below index into the rows.
    ASSERT_EQ(cells.size(), 2u);
    ASSERT_EQ(cells[0].size(), 3u);
    ASSERT_EQ(cells[1].size(), 2u);
    // The slot's line and the product of its SKU; the empty slot has neither.
    ASSERT_TRUE(cells[0][0]->inputs().inventoryItem);
    EXPECT_EQ(cells[0][0]->inputs().inventoryItem->sku_id(), 100);
    ASSERT_TRUE(cells[0][0]->inputs().product);
    EXPECT_EQ(cells[0][0]->inputs().product->title, QStringLiteral("Product 100"));
    EXPECT_EQ(cells[0][2]->inputs().positionLabel, QStringLiteral("-"));
    EXPECT_FALSE(cells[0][2]->inputs().inventoryItem);
    EXPECT_TRUE(marked(cells[0][0]));
    EXPECT_FALSE(marked(cells[0][1]));
    EXPECT_TRUE(marked(cells[1][0]));
    EXPECT_TRUE(marked(cells[1][1]));
    // Three slots on a large screen: 300 wide.
    EXPECT_EQ(page->frame()->width(), 300);
    test::saveWidgetPng(page.get(), QStringLiteral("visit_planogram_marked"));

    // "Stockout" off: the stockout marks go, the mismatch stays, the header keeps its shares.
    page->openMenu();
    ASSERT_TRUE(page->stockoutSwitch());
    EXPECT_TRUE(page->stockoutSwitch()->isChecked());
    // The click has to reach the bloc as false and the cells from there, both of which are checked
    // next.
    page->stockoutSwitch()->click();
    EXPECT_EQ(visits_->details().highlightStockoutPlanogramItems().valueOrNull(), std::optional<bool>(false));
    EXPECT_FALSE(marked(page->cells()[0][0]));
    EXPECT_FALSE(marked(page->cells()[1][1]));
    EXPECT_TRUE(marked(page->cells()[1][0]));
    EXPECT_EQ(page->stockoutLabel()->text(), QStringLiteral("Stockout: 40.00% (2  of 5)"));
    test::saveWidgetPng(page->menu(), QStringLiteral("visit_planogram_menu"));
    page->menu()->hide();

    // The switch belongs to the bloc: another visit's page opens with it off.
    UIVisit other = planogramVisit();
    // The lower-case "mismatch" must be marked just like "Mismatch" in the first visit.
    other.actualPlanogram = {{QStringLiteral("A1:stockout"), QStringLiteral("A2:mismatch")}};
    // This also selects the other visit in the shared planogram bloc, so the first page is not
    // looked at again from here on.
    auto second = open(other);
    EXPECT_FALSE(marked(second->cells()[0][0]));
    EXPECT_TRUE(marked(second->cells()[0][1]));
    second->openMenu();
    EXPECT_FALSE(second->stockoutSwitch()->isChecked());
    EXPECT_TRUE(second->mismatchSwitch()->isChecked());
    second->mismatchSwitch()->click();
    EXPECT_FALSE(marked(second->cells()[0][1]));
}

TEST_F(VisitPlanogramPageTest, SlotsWithoutLineOrProductAndLabelsWithoutStatus)
{
    giveProducts();
    UIVisit visit = planogramVisit();
    // A1 has no status (never marked), C9 has no line, B2's SKU has no product.
    visit.actualPlanogram = {{QStringLiteral("A1"), QStringLiteral("C9:stockout")}, {QStringLiteral("B2:stockout")}};
    // Index 3 is B2; 999 lies outside the published 100 to 103, so the item is found but its
    // product is not.
    visit.items[3].skuId = 999;
    auto page = open(visit);
    const auto& cells = page->cells();
    ASSERT_EQ(cells.size(), 2u);
    EXPECT_FALSE(marked(cells[0][0]));
    EXPECT_EQ(cells[0][0]->inputs().status, QStringLiteral("A1"));
    EXPECT_FALSE(cells[0][1]->inputs().inventoryItem);
    // A stockout status alone is not enough: without an item the slot stays unmarked. B2 below
    // shows that a missing product does not prevent the mark.
    EXPECT_FALSE(marked(cells[0][1]));
    EXPECT_EQ(cells[0][1]->inputs().positionLabel, QStringLiteral("C9"));
    ASSERT_TRUE(cells[1][0]->inputs().inventoryItem);
    EXPECT_FALSE(cells[1][0]->inputs().product);
    EXPECT_TRUE(marked(cells[1][0]));
    // Two slots in the widest row: 200 wide; a row of two is as high as a row of one.
    EXPECT_EQ(page->frame()->width(), 200);
    EXPECT_EQ(cells[0][0]->parentWidget()->height(), cells[1][0]->parentWidget()->height());
}

TEST_F(VisitPlanogramPageTest, SpinnerUntilProductsAndPlanogramThenEmptyText)
{
    UIVisit visit = planogramVisit();
    // Built without open(), so no visit has been selected yet and the page lacks both of its
    // sources.
    auto page = std::make_unique<VisitPlanogramPage>(*visits_, planogram_, visit);
    page->show();
    EXPECT_TRUE(page->isLoading());
    giveProducts();
    EXPECT_TRUE(page->isLoading()); // the planogram is not in yet
    EXPECT_TRUE(page->cells().empty());

    // A visit that recorded no rows: the text instead of the grid.
    UIVisit bare = visit;
    bare.actualPlanogram.clear();
    bare.hasActualPlanogram = false;
    // Selecting after the page was built must reach it through the bloc. An empty planogram still
    // counts as arrived and ends the loading.
    planogram_.selectVisit(bare);
    EXPECT_FALSE(page->isLoading());
    EXPECT_TRUE(page->emptyLabel()->isVisible());
    EXPECT_EQ(page->emptyLabel()->text(), QStringLiteral("No inventory for this POS"));
}

TEST_F(VisitPlanogramPageTest, ExportWritesThePdfUnderTheVisitsNameOnlyOnceEverythingIsIn)
{
    QString savedName;
    QByteArray savedBytes;
    VisitPlanogramPage::Options options;
    // Takes the place of saving, so the test sees the name and bytes. It writes to locals by
    // reference, which are declared before the page and so outlive it.
    options.savePdf = [&](const QString& name, const QByteArray& bytes) {
        savedName = name;
        savedBytes = bytes;
    };
    const UIVisit visit = planogramVisit();
    auto page = std::make_unique<VisitPlanogramPage>(*visits_, planogram_, visit, options);
    planogram_.selectVisit(visit);
    // The products have not arrived: nothing is written.
    page->exportPdf();
    // The export may finish after the call returns, so time has to pass before an empty name
    // proves anything.
    olp::test::drainPast(50);
    EXPECT_TRUE(savedName.isEmpty());

    giveProducts();
    page->openMenu();
    QTest::mouseClick(page->exportButton(), Qt::LeftButton);
    // Polls while events keep running, for up to ten seconds, as the bytes arrive after the click.
    QTRY_VERIFY_WITH_TIMEOUT(!savedBytes.isEmpty(), 10000);
    EXPECT_EQ(savedName, QStringLiteral("planogram_Depot_2024_03_5"));
    // A PDF file begins with this signature, so the check needs no knowledge of the page's
    // drawing.
    EXPECT_TRUE(savedBytes.startsWith("%PDF"));
    EXPECT_FALSE(page->menu()->isVisible());
}

} // namespace OLP_TEST_FILE
