#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>

#include "blocs/VisitsBloc.h"
#include "blocs/pick_orders/PickOrdersBloc.h"
#include "clients/StorageClient.h"
#include "pages/visits/VisitDetailsHeaderWidget.h"
#include "pages/visits/VisitDetailsPage.h"
#include "pages/visits/VisitHeaderInfoRowWidget.h"
#include "support/TestPlatform.h"
#include "support/WidgetSnapshot.h"
#include "ui/tags/StatusTags.h"
#include "utils/Logger.h"

namespace OLP_TEST_FILE {

using namespace olp;

namespace {

// 2024-03-03 14:05 in Chicago.
constexpr std::int64_t kStarted = 1'709'496'300;

visits::Visit headerVisit(int id, const std::string& status, bool started)
{
    visits::Visit v;
    v.set_id(id);
    v.set_status(status);
    v.mutable_uuid()->set_value(std::string(16, static_cast<char>(id)));
    if (started)
        v.mutable_started_at()->set_seconds(kStarted);
    if (status == "completed")
        v.mutable_completed_at()->set_seconds(kStarted + 700);
    v.set_total_product_sales(15000);
    v.set_type_of_work_actual(std::string("service"));
    v.mutable_exceptions()->set_stockout(true);
    v.set_number_of_stockout_exceptions(2);
    auto* item = v.add_items();
    item->set_position("A1");
    item->set_current(5);
    return v;
}

class VisitDetailsHeaderWidgetTest : public ::testing::Test {
protected:
    void SetUp() override { setConsoleEnabled(false); }
    void TearDown() override { setConsoleEnabled(true); }

    // Opens the page on the visit; `earlier` is another visit of the same point of sale.
    std::unique_ptr<VisitDetailsPage> open(const visits::Visit& full, PosType type, QSize window,
                                           std::optional<visits::Visit> earlier = std::nullopt)
    {
        full_ = full;
        earlier_ = earlier;
        VisitsBackend b;
        products_.add(std::make_shared<IdMap<products::Product>>());
        images_.add(std::make_shared<IdMap<products::ProductImage>>());
        b.productsBySkuId = products_;
        b.productImages = images_;
        b.getVisitsBySkuId = [this](int, qint64) {
            std::vector<Shared<visits::Visit>> list{std::make_shared<visits::Visit>(full_)};
            if (earlier_)
                list.push_back(std::make_shared<visits::Visit>(*earlier_));
            return rx::Future<std::optional<SharedList<visits::Visit>>>::ready(
                std::make_shared<const std::vector<Shared<visits::Visit>>>(std::move(list)));
        };
        b.details.loadFullVisitByUUid = [this](const QString&) { return rx::Future<std::optional<visits::Visit>>::ready(full_); };
        bloc_ = std::make_unique<VisitsBloc>(b, storage_);
        PickOrdersBackend pb;
        pb.loadFullPickOrders = [](const std::vector<int>&) {
            return rx::Future<std::optional<std::vector<pick_orders::PickOrder>>>::ready(std::nullopt);
        };
        pickOrders_ = std::make_unique<PickOrdersBloc>(pb);

        UIVisit::Sources sources;
        const auto catalogue = products_.value();
        sources.productsBySkuId = catalogue.get();
        auto entry = std::make_shared<UIVisit>(UIVisit::from(full, sources));
        entry->posType = type;
        entry->posId = 31;
        entry->posCode = QStringLiteral("VM-31");
        entry->posTitle = QStringLiteral("Lobby");
        if (!full.has_started_at())
            entry->isNew = true;
        bloc_->inCurrentUIVisit(entry);
        pickOrders_->getPickOrderForVisit(*entry);
        auto page = std::make_unique<VisitDetailsPage>(*bloc_, *pickOrders_, entry);
        page->resize(window);
        page->show();
        QApplication::processEvents();
        return page;
    }

    test::TestPlatformScope scope;
    std::shared_ptr<StorageClient> storage_ = std::make_shared<StorageClient>();
    MapCache<products::Product> products_;
    MapCache<products::ProductImage> images_;
    visits::Visit full_;
    std::optional<visits::Visit> earlier_;
    std::unique_ptr<VisitsBloc> bloc_;
    std::unique_ptr<PickOrdersBloc> pickOrders_;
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
        EXPECT_TRUE(page->header()->infoRow()->isVisible());
    }
}

TEST_F(VisitDetailsHeaderWidgetTest, TheLayoutFollowsTheWindowWhenItIsResized)
{
    auto page = open(headerVisit(12, "planned", false), PosType::vending, {1200, 700});
    EXPECT_FALSE(page->header()->smallLayout());
    EXPECT_FALSE(page->header()->showsFigures());
    test::saveWidgetPng(page.get(), QStringLiteral("visit_header_planned_large"));

    page->resize(560, 800);
    QApplication::processEvents();
    EXPECT_TRUE(page->header()->smallLayout());
    EXPECT_TRUE(page->header()->showsDivider());
    EXPECT_TRUE(page->header()->showsFigures());
    EXPECT_TRUE(page->header()->showsExceptionLabels());
    test::saveWidgetPng(page.get(), QStringLiteral("visit_header_planned_small"));

    page->resize(1200, 700);
    QApplication::processEvents();
    EXPECT_FALSE(page->header()->smallLayout());
    EXPECT_FALSE(page->header()->showsDivider());
    EXPECT_FALSE(page->header()->showsFigures());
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
    EXPECT_LT(labels.indexOf(QStringLiteral("Last Visit")), labels.indexOf(QStringLiteral("Visit Timestamps")));
    bool shown = false;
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
        scope.clipboard->setText(QString());
        QTest::mouseDClick(page->titleLabel(), Qt::LeftButton);
        const QString expected = c.segment == 1 ? QString::number(c.pickOrderId.value_or(0)) : page->shownVisit()->uuid;
        EXPECT_FALSE(expected.isEmpty());
        EXPECT_EQ(scope.clipboard->text(), expected);
    }
}

TEST_F(VisitDetailsHeaderWidgetTest, FlagsAreOutlinedAndExceptionTextsAreRedChips)
{
    auto page = open(headerVisit(12, "completed", true), PosType::vending, {1200, 700});
    auto visit = std::make_shared<UIVisit>(*page->shownVisit());
    visit->stockout = true;
    visit->numberOfStockoutExceptions = 0;
    visit->exceptionTexts = {QStringLiteral("Low Sales $12.00"), QStringLiteral("High End Balance")};
    VisitDetailsHeaderWidget header(*bloc_, *pickOrders_, visit, {});
    header.resize(1200, 700);
    header.show();
    QApplication::processEvents();
    QStringList outlined;
    for (auto* label : header.findChildren<BorderedLabel*>(QStringLiteral("visitExceptionLabel")))
        outlined << label->text();
    QStringList chips;
    for (auto* chip : header.findChildren<QLabel*>(QStringLiteral("visitExceptionChip"))) {
        chips << chip->text();
        EXPECT_EQ(chip->height(), 30);
    }
    EXPECT_EQ(outlined, (QStringList{QStringLiteral(" Stockout"), QStringLiteral("NO DEX")}));
    EXPECT_EQ(chips, (QStringList{QStringLiteral("Low Sales $12.00"), QStringLiteral("High End Balance")}));
    test::saveWidgetPng(&header, QStringLiteral("visit_header_exception_labels"));
}

} // namespace OLP_TEST_FILE
