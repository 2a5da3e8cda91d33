/*
 * Exercises the header of the visit details page: its small and large layouts, its figures, the
 * copy on a double tap of the title, and the exception labels. The tests open a whole page through
 * the shared fixture and read the header from it; the labels test also builds a header of its own
 * from a changed copy of the shown visit. The layout follows the shorter side of the window, so
 * events are processed after a resize before the header is asked for its state.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QTest>

#include "blocs/BlocProvider.h"
#include "blocs/visits/VisitsBloc.h"
#include "blocs/warehouses/PickOrdersBloc.h"
#include "clients/StorageClient.h"
#include "pages/visits/VisitDetailsHeaderWidget.h"
#include "pages/visits/VisitDetailsPage.h"
#include "pages/visits/VisitHeaderInfoRowWidget.h"
#include "support/TestPlatform.h"
#include "support/VisitsFixtures.h"
#include "support/WidgetSnapshot.h"
#include "ui/tags/StatusTags.h"
#include "utils/Logger.h"

namespace OLP_TEST_FILE {

using namespace olp;

namespace {

// 2024-03-03 14:05 in Chicago.
constexpr std::int64_t kStarted = 1'709'496'300;

// A started visit gets kStarted, and the exact status "completed" adds an end 700 seconds later. A
// planned visit has neither time. The stockout flag gives the header an exception to label.
visits::Visit headerVisit(int id, const std::string& status, bool started)
{
    visits::Visit v = test::storedVisit(id, status, started ? std::optional<std::int64_t>(kStarted) : std::nullopt,
                                        status == "completed" ? std::optional<std::int64_t>(kStarted + 700) : std::nullopt);
    v.set_total_product_sales(15000);
    v.mutable_exceptions()->set_stockout(true);
    v.set_number_of_stockout_exceptions(2);
    test::addVisitLines(v, 1);
    return v;
}

class VisitDetailsHeaderWidgetTest : public ::testing::Test, public test::VisitDetailsPageFixture {
protected:
    void SetUp() override { setConsoleEnabled(false); }
    void TearDown() override { setConsoleEnabled(true); }

    // Opens the page on the visit; `earlier` is another visit of the same point of sale.
    std::unique_ptr<VisitDetailsPage> open(const visits::Visit& visit, PosType type, QSize window,
                                           std::optional<visits::Visit> earlierVisit = std::nullopt)
    {
        // The product map is present but empty, so no sku in these tests has a known product. It
        // is added before the page opens.
        caches.productsBySkuId.add(std::make_shared<IdMap<products::Product>>());
        // The qualified name is needed: a plain open(...) with these arguments would call this
        // very method again without end.
        auto page = VisitDetailsPageFixture::open(visit, type, window, std::move(earlierVisit));
        QApplication::processEvents();
        return page;
    }
};

} // namespace

TEST_F(VisitDetailsHeaderWidgetTest, BothLayoutsByTheShortestSideOfTheWindow)
{
    struct Case {
        const char* name;
        bool started;
        PosType type;
        QSize window;
        bool small, divider, figures, labels;
    };
    // The shorter side alone decides: 1200x560 and 520x900 are both small, though one is wide and
    // the other high, while 1200x700 is large. The limit lies somewhere above 560 and not above
    // 700.
    const Case cases[] = {
        {"completed, large", true, PosType::vending, {1200, 700}, false, false, true, true},
        {"completed, small", true, PosType::vending, {1200, 560}, true, true, true, true},
        {"completed, narrow", true, PosType::vending, {520, 900}, true, true, true, true},
        // A planned visit shows its information row alone on a large window, its figures
        // too on a small one.
        {"planned, large", false, PosType::vending, {1200, 700}, false, false, false, false},
        {"planned, small", false, PosType::vending, {560, 800}, true, true, true, true},
        // A delivery never has the exception labels.
        {"delivery, large", true, PosType::delivery, {1200, 700}, false, false, true, false},
        {"delivery, small", true, PosType::delivery, {560, 800}, true, true, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto page = open(headerVisit(12, c.started ? "completed" : "planned", c.started), c.type, c.window);
        ASSERT_TRUE(page->header());
        EXPECT_EQ(page->header()->smallLayout(), c.small);
        EXPECT_EQ(page->header()->showsDivider(), c.divider);
        EXPECT_EQ(page->header()->showsFigures(), c.figures);
        EXPECT_EQ(page->header()->showsExceptionLabels(), c.labels);
        // The information row stays in each case, also for the planned visit on a large window
        // that shows nothing else.
        EXPECT_TRUE(page->header()->infoRow()->isVisible());
    }
}

TEST_F(VisitDetailsHeaderWidgetTest, TheLayoutFollowsTheWindowWhenItIsResized)
{
    // A planned visit is used because its figures depend on the window size, so a change of layout
    // shows in the content as well as in the arrangement.
    auto page = open(headerVisit(12, "planned", false), PosType::vending, {1200, 700});
    EXPECT_FALSE(page->header()->smallLayout());
    EXPECT_FALSE(page->header()->showsFigures());
    test::saveWidgetPng(page.get(), QStringLiteral("visit_header_planned_large"));

    // The shorter side drops from 700 to 560, which crosses the limit while the page stays open.
    page->resize(560, 800);
    QApplication::processEvents();
    EXPECT_TRUE(page->header()->smallLayout());
    EXPECT_TRUE(page->header()->showsDivider());
    EXPECT_TRUE(page->header()->showsFigures());
    EXPECT_TRUE(page->header()->showsExceptionLabels());
    test::saveWidgetPng(page.get(), QStringLiteral("visit_header_planned_small"));

    // Going back has to undo the change: figures added for the small layout must leave again.
    page->resize(1200, 700);
    QApplication::processEvents();
    EXPECT_FALSE(page->header()->smallLayout());
    EXPECT_FALSE(page->header()->showsDivider());
    EXPECT_FALSE(page->header()->showsFigures());
}

TEST_F(VisitDetailsHeaderWidgetTest, AShortItemListLeavesTheHeaderAsHighAsItsRows)
{
    // The visit has one line, so a window 900 high has much more room than its content needs.
    for (const PosType type : {PosType::vending, PosType::micromarket}) {
        auto page = open(headerVisit(12, "completed", true), type, {1200, 900});
        auto* header = page->header();
        ASSERT_TRUE(header);
        QApplication::processEvents();
        // A header equal to its size hint has taken none of the spare height.
        EXPECT_EQ(header->height(), header->sizeHint().height()) << "no empty band under the rows";
        // The top is measured before the window grows by 100, so that extra height placed above
        // the header would be noticed as well.
        const int top = header->mapTo(page.get(), QPoint(0, 0)).y();
        page->resize(1200, 1000);
        QApplication::processEvents();
        EXPECT_EQ(header->height(), header->sizeHint().height());
        EXPECT_EQ(header->mapTo(page.get(), QPoint(0, 0)).y(), top);
    }
}

TEST_F(VisitDetailsHeaderWidgetTest, FiguresShowTheLastVisitOfThePointOfSale)
{
    visits::Visit earlier = headerVisit(5, "completed", true);
    // Completed on 2024-02-20 in Chicago.
    earlier.mutable_started_at()->set_seconds(1'708'444'800);
    earlier.mutable_completed_at()->set_seconds(1'708'448'400);
    auto page = open(headerVisit(12, "completed", true), PosType::vending, {1400, 700}, earlier);
    ASSERT_TRUE(page->header());
    const QStringList labels = page->header()->figureLabels();
    ASSERT_TRUE(labels.contains(QStringLiteral("Last Visit")));
    // The position matters too: the last visit comes ahead of the timestamps.
    EXPECT_LT(labels.indexOf(QStringLiteral("Last Visit")), labels.indexOf(QStringLiteral("Visit Timestamps")));
    bool shown = false;
    // The date is searched among the texts of the header's labels, since figureLabels() gives the
    // captions and not the values.
    for (auto* label : page->header()->findChildren<QLabel*>())
        shown = shown || label->text() == QStringLiteral("2024-02-20");
    EXPECT_TRUE(shown);
    test::saveWidgetPng(page.get(), QStringLiteral("visit_header_last_visit"));

    // Without another visit there is no such entry.
    auto alone = open(headerVisit(12, "completed", true), PosType::vending, {1400, 700});
    EXPECT_FALSE(alone->header()->figureLabels().contains(QStringLiteral("Last Visit")));
}

TEST_F(VisitDetailsHeaderWidgetTest, ADoubleTapOnTheTitleCopiesTheVisitOrItsPickOrder)
{
    struct Case {
        const char* name;
        std::optional<int> pickOrderId;
        int segment;
    };
    // What is copied depends on the selected segment. With pick order 4711 the same visit gives
    // its uuid on segment 0 and "4711" on segment 1; without a pick order segment 1 gives "0".
    const Case cases[] = {
        {"items segment: the uuid", 4711, 0},
        {"pick-order segment: the pick order's id", 4711, 1},
        {"pick-order segment without a pick order: 0", std::nullopt, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        visits::Visit v = headerVisit(12, "completed", true);
        if (c.pickOrderId)
            v.mutable_pick_order_id()->set_value(*c.pickOrderId);
        auto page = open(v, PosType::vending, {1200, 700});
        if (c.segment == 1)
            page->selectSegment(1);
        // Emptied in each round, so that text copied in the round before cannot pass for this one.
        scope.clipboard->setText(QString());
        QTest::mouseDClick(page->titleLabel(), Qt::LeftButton);
        const QString expected = c.segment == 1 ? QString::number(c.pickOrderId.value_or(0)) : page->shownVisit()->uuid;
        // An empty uuid would equal the emptied clipboard and let the check below succeed without
        // a copy.
        EXPECT_FALSE(expected.isEmpty());
        EXPECT_EQ(scope.clipboard->text(), expected);
    }
}

TEST_F(VisitDetailsHeaderWidgetTest, FlagsAreOutlinedAndExceptionTextsAreRedChips)
{
    auto page = open(headerVisit(12, "completed", true), PosType::vending, {1200, 700});
    // A copy, so that the changes below do not reach the visit the open page is showing.
    auto visit = std::make_shared<UIVisit>(*page->shownVisit());
    visit->stockout = true;
    // Replaces the count of 2 from headerVisit. At zero the label is expected as " Stockout",
    // without a number but with its leading space.
    visit->numberOfStockoutExceptions = 0;
    visit->exceptionTexts = {QStringLiteral("Low Sales $12.00"), QStringLiteral("High End Balance")};
    VisitDetailsHeaderWidget header(*bloc, *pickOrders, blocProvider().calendarSchedule(), visit, {});
    header.resize(1200, 700);
    header.show();
    QApplication::processEvents();
    QStringList outlined;
    // The outlined flags and the red chips have different object names, which lets the two groups
    // be collected and compared separately.
    for (auto* label : header.findChildren<BorderedLabel*>(QStringLiteral("visitExceptionLabel")))
        outlined << label->text();
    QStringList chips;
    for (auto* chip : header.findChildren<QLabel*>(QStringLiteral("visitExceptionChip"))) {
        chips << chip->text();
        EXPECT_EQ(chip->height(), 30);
    }
    // NO DEX is not among the fields changed above; it comes with the visit as it was opened.
    EXPECT_EQ(outlined, (QStringList{QStringLiteral(" Stockout"), QStringLiteral("NO DEX")}));
    EXPECT_EQ(chips, (QStringList{QStringLiteral("Low Sales $12.00"), QStringLiteral("High End Balance")}));
    test::saveWidgetPng(&header, QStringLiteral("visit_header_exception_labels"));
}

} // namespace OLP_TEST_FILE
