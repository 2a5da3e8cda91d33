// The plan delivery page and the source choice over a visits bloc with a stand-in backend.
#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include "blocs/visits/VisitsBloc.h"
#include "clients/StorageClient.h"
#include "models/UIPos.h"
#include "models/UIRoute.h"
#include "models/UIVisit.h"
#include "pages/visits/PlanDeliveryPage.h"
#include "pages/visits/PlanDeliverySectionWidget.h"
#include "pages/visits/PlanDeliverySelectorPage.h"
#include "support/TestPlatform.h"
#include "support/VisitsFixtures.h"
#include "support/WidgetSnapshot.h"
#include "ui/Navigator.h"
#include "ui/dates/DatePicker.h"
#include "utils/DatePicking.h"
#include "utils/Logger.h"

namespace OLP_TEST_FILE {

using namespace olp;

namespace {

// Records what the replaced opener was last called with and how often, so a test can tell "not
// opened" (count 0) from "opened without a state" (count 1, empty state).
struct OpenedItems {
    int count = 0;
    bool isScheduleDelivery = false;
    std::optional<DeliveryPickOrderState> state;
};

// Runs the page against a bloc whose backend calls log their names and return answers the test
// chooses. Opening the lines page is replaced by a recorder, so the navigator holds just the plan
// page, the date picker and the source choice.
class PlanDeliveryPageTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        setConsoleEnabled(false);
        auto products = std::make_shared<IdMap<products::Product>>();
        auto product = std::make_shared<products::Product>();
        product->set_title("Zebra");
        product->add_skus()->set_id(11);
        // The map is keyed by SKU id, so the order lines with SKU 11 in these tests resolve to
        // this product.
        products->insert(11, product);
        caches.productsBySkuId.add(products);
        caches.productImages.add(std::make_shared<IdMap<products::ProductImage>>());

        // Starts from the backend of the fake caches and replaces the four loads that the tests
        // observe. Each one adds its name to calls, which shows both what was asked and that
        // nothing was asked.
        VisitsBackend b = caches.backend();
        b.getPendingDeliveryOrder = [this](int) {
            calls << QStringLiteral("pending");
            return rx::Future<std::optional<delivery::DeliveryOrder>>::ready(pending);
        };
        // The answer is read from the member when the call comes, so a test can set it after the
        // bloc is built.
        b.findPickOrder = [this](const QDateTime&, int) {
            calls << QStringLiteral("find");
            return rx::Future<UpsertResponse<pick_orders::FindPickOrderResponse>>::ready(found);
        };
        // This load stays open until the test resolves the promise, which makes the waiting state
        // of the cards observable.
        b.getForecastPickOrder = [this](int, const QDateTime&) {
            calls << QStringLiteral("forecast");
            return forecast.future();
        };
        // Answers at once without a visit, the case of a last order that cannot be loaded.
        b.loadFullVisitById = [this](int) {
            calls << QStringLiteral("visit");
            return rx::Future<std::optional<visits::Visit>>::ready(std::nullopt);
        };
        bloc = std::make_unique<VisitsBloc>(b, std::make_shared<StorageClient>());
        savedOpenItems = plandelivery::openItems();
        // Nothing is pushed here, so the source choice remains on top after the lines would have
        // opened.
        plandelivery::openItems() = [this](QWidget*, VisitsBloc&, std::function<void()>, bool isScheduleDelivery,
                                           std::optional<DeliveryPickOrderState> state) {
            ++opened.count;
            opened.isScheduleDelivery = isScheduleDelivery;
            opened.state = state;
        };
    }
    // The opener outlives the fixture and the recorder captures this, so it must be put back
    // before the fixture is destroyed.
    void TearDown() override
    {
        plandelivery::openItems() = savedOpenItems;
        setConsoleEnabled(true);
    }

    // A fresh planned delivery, as the opener publishes it, and the page on a navigator.
    PlanDeliveryPage* openPage(bool isScheduleDelivery)
    {
        auto planned = std::make_shared<PlannedDelivery>();
        // An invoice is the opposite of a scheduled delivery, so one flag sets both. A new
        // delivery per call also drops the parts picked in an earlier case.
        planned->createInvoice = !isScheduleDelivery;
        planning().beginPlannedDelivery(planned);
        auto* page = new PlanDeliveryPage(*bloc, [] {}, isScheduleDelivery);
        nav.resize(450, 700);
        nav.push(page);
        nav.show();
        return page;
    }
    // Fills in date, route and point of sale, the three parts that "add items" requires. Without
    // lastVisitId the source choice has no "Last Order" card.
    void pickEverything(std::optional<int> lastVisitId = std::nullopt)
    {
        planning().selectDeliveryDate(QDateTime(QDate(2025, 1, 12), QTime(0, 0), Qt::UTC));
        planning().selectDeliveryRoute(route());
        auto pos = std::make_shared<UIPos>();
        pos->id = 8;
        pos->code = QStringLiteral("DL-8");
        pos->lastVisitId = lastVisitId;
        planning().selectDeliveryPos(pos);
    }
    static std::shared_ptr<UIRoute> route()
    {
        auto r = std::make_shared<UIRoute>();
        r->id = 4;
        r->code = QStringLiteral("R4");
        r->driverName = QStringLiteral("Dana Driver");
        return r;
    }
    // Null when another page is on top, so it also answers whether the source choice was opened.
    PlanDeliverySelectorPage* selector() const { return qobject_cast<PlanDeliverySelectorPage*>(nav.top()); }

    test::TestPlatformScope scope;
    test::FakeVisitCaches caches;
    std::optional<delivery::DeliveryOrder> pending;
    // By default the lookup succeeds with an empty response, meaning that nothing is planned for
    // that day.
    UpsertResponse<pick_orders::FindPickOrderResponse> found =
        UpsertResponse<pick_orders::FindPickOrderResponse>::ok(pick_orders::FindPickOrderResponse{});
    rx::Promise<std::optional<pick_orders::PickOrder>> forecast;
    QStringList calls;
    OpenedItems opened;
    plandelivery::OpenItems savedOpenItems;
    Navigator nav;
    std::unique_ptr<VisitsBloc> bloc;
    DeliveryPlanningState& planning() const { return bloc->deliveryPlanning(); }
};

} // namespace

TEST_F(PlanDeliveryPageTest, MissingPartsShowTheirLinesUntilPicked)
{
    auto* page = openPage(true);
    EXPECT_TRUE(page->dateSection()->addCard()->isVisible());
    EXPECT_TRUE(page->routeSection()->addCard()->isVisible());
    EXPECT_FALSE(page->posSection()->isVisible());

    // With parts missing, the press only reveals the error lines: no page opens and the backend is
    // not asked.
    QTest::mouseClick(page->addItemsCard(), Qt::LeftButton);
    EXPECT_EQ(nav.depth(), 1);
    EXPECT_TRUE(calls.isEmpty());
    EXPECT_TRUE(page->dateSection()->errorLine()->isVisible());
    EXPECT_EQ(page->dateSection()->errorLine()->text(), QStringLiteral("Pick Date "));
    EXPECT_TRUE(page->routeSection()->errorLine()->isVisible());
    test::saveWidgetPng(&nav, QStringLiteral("plan_delivery_missing_parts"));

    // A route brings the POS section, still missing its point of sale.
    planning().selectDeliveryRoute(route());
    EXPECT_FALSE(page->routeSection()->errorLine()->isVisible());
    EXPECT_EQ(page->routeSection()->valueTitle(), QStringLiteral("R4"));
    EXPECT_EQ(page->routeSection()->valueSubtitle(), QStringLiteral("Dana Driver"));
    ASSERT_TRUE(page->posSection()->isVisible());
    // The press above already turned the errors on, so a section that appears later shows its own
    // at once.
    EXPECT_TRUE(page->posSection()->errorLine()->isVisible());
    EXPECT_EQ(page->posSection()->errorLine()->text(), QStringLiteral("Pick POS "));

    planning().selectDeliveryDate(QDateTime(QDate(2025, 1, 12), QTime(0, 0), Qt::UTC));
    EXPECT_FALSE(page->dateSection()->errorLine()->isVisible());
    EXPECT_EQ(page->dateSection()->valueTitle(), QStringLiteral("Jan 12, 2025"));

    auto pos = std::make_shared<UIPos>();
    pos->id = 8;
    pos->code = QStringLiteral("DL-8");
    planning().selectDeliveryPos(pos);
    EXPECT_EQ(page->posSection()->valueTitle(), QStringLiteral("DL-8")); // no title: its code
    EXPECT_FALSE(page->posSection()->errorLine()->isVisible());
    test::saveWidgetPng(&nav, QStringLiteral("plan_delivery_all_picked"));

    // Removing the route hides the section and keeps the point of sale.
    QTest::mouseClick(page->routeSection()->cancelButton(), Qt::LeftButton);
    EXPECT_FALSE(page->posSection()->isVisible());
    EXPECT_TRUE(page->routeSection()->addCard()->isVisible());
    // The hidden section does not clear the choice: the delivery still holds the point of sale
    // after its route is gone.
    ASSERT_TRUE(planning().plannedDelivery().value()->pos);
    QTest::mouseClick(page->dateSection()->cancelButton(), Qt::LeftButton);
    // A removed date is stored as an invalid QDateTime, not as some default day.
    EXPECT_FALSE(planning().plannedDelivery().value()->date.isValid());
}

TEST_F(PlanDeliveryPageTest, TheDatePickerOffersAYearAheadOnlyForAScheduledDelivery)
{
    const QDateTime today = dates::today();
    // A scheduled delivery may lie up to 365 days ahead; an invoice stops at today.
    EXPECT_EQ(plandelivery::lastPlannableDay(today, true), today.addDays(365));
    EXPECT_EQ(plandelivery::lastPlannableDay(today, false), today);

    // "Done" without a tap picks today; the back arrow picks nothing.
    auto* page = openPage(false);
    QTest::mouseClick(page->dateSection()->addCard(), Qt::LeftButton);
    auto* picker = qobject_cast<DatePicker*>(nav.top());
    ASSERT_NE(picker, nullptr);
    picker->handleCancel();
    EXPECT_EQ(nav.top(), page);
    EXPECT_FALSE(planning().plannedDelivery().value()->date.isValid());
    QTest::mouseClick(page->dateSection()->addCard(), Qt::LeftButton);
    // The second press pushes another picker, so the pointer from the cancelled one must not be
    // used again.
    picker = qobject_cast<DatePicker*>(nav.top());
    ASSERT_NE(picker, nullptr);
    picker->handleOk();
    EXPECT_EQ(nav.top(), page);
    // Only the calendar day is compared, so the time and the time zone of the stored value do not
    // matter.
    EXPECT_EQ(planning().plannedDelivery().value()->date.date(), today.date());
}

TEST_F(PlanDeliveryPageTest, AddItemsOpensWhatTheLookupAnswers)
{
    pick_orders::FindPickOrderResponse withVisit;
    withVisit.mutable_pick_order()->add_items()->set_sku_id(11);
    // The related visit is the only difference between the two answers: with it the user gets the
    // source choice and a prompt, without it the lines open directly.
    withVisit.mutable_related_visit()->set_id(5);
    pick_orders::FindPickOrderResponse withoutVisit;
    withoutVisit.mutable_pick_order()->add_items()->set_sku_id(11);
    delivery::DeliveryOrder next;
    next.set_uuid("next-1");
    next.set_status("Pending");
    next.add_items()->set_sku_id(11);

    using R = UpsertResponse<pick_orders::FindPickOrderResponse>;
    struct Case {
        const char* name;
        bool invoice;
        std::optional<delivery::DeliveryOrder> pending;
        R found;
        bool selector;
        bool prompt;
        std::optional<DeliveryPickOrderState> items;
    };
    // The pending order comes first: its case also has a day's order with a visit, yet the lines
    // open with withNextOrder and no choice appears. The invoice case carries a failed lookup that
    // must have no effect, because an invoice asks nothing. A failed lookup for a schedule opens
    // neither page.
    const Case cases[] = {
        {"invoice", true, std::nullopt, R::failed(QStringLiteral("unused")), true, false, std::nullopt},
        {"nothing that day", false, std::nullopt, R::ok(pick_orders::FindPickOrderResponse{}), true, false, std::nullopt},
        {"day's order has a visit", false, std::nullopt, R::ok(withVisit), true, true, std::nullopt},
        {"day's order without visit", false, std::nullopt, R::ok(withoutVisit), false, false, DeliveryPickOrderState::withoutVisitYet},
        {"pending order", false, next, R::ok(withVisit), false, false, DeliveryPickOrderState::withNextOrder},
        {"failed lookup", false, std::nullopt, R::failed(QStringLiteral("down")), false, false, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Empties the navigator as far as pop() allows, so that selector() cannot find a page left
        // by the previous case.
        while (nav.depth() > 0 && nav.pop()) {
        }
        // Set before the press, since the backend lambdas read these members when they are called.
        pending = c.pending;
        found = c.found;
        calls.clear();
        // Reset per case, so that the count is 0 or 1 and a state from an earlier case cannot pass
        // for this one's.
        opened = {};
        auto* page = openPage(!c.invoice);
        pickEverything();
        QTest::mouseClick(page->addItemsCard(), Qt::LeftButton);
        EXPECT_EQ(selector() != nullptr, c.selector);
        if (selector()) {
            EXPECT_EQ(selector()->promptLine()->isVisible(), c.prompt);
        }
        // A state is expected exactly when the lines open, so the count follows from it.
        EXPECT_EQ(opened.count, c.items ? 1 : 0);
        EXPECT_EQ(opened.state, c.items);
        if (c.invoice) {
            EXPECT_TRUE(calls.isEmpty());
        }
        EXPECT_TRUE(page->addItemsCard()->isEnabled()); // pressable again after any answer
    }
}

TEST_F(PlanDeliveryPageTest, TheSourceChoiceLoadsOnceThenOpensTheLines)
{
    auto* page = openPage(true);
    pickEverything();
    QTest::mouseClick(page->addItemsCard(), Qt::LeftButton);
    ASSERT_NE(selector(), nullptr);
    EXPECT_FALSE(selector()->lastOrderCard()->isVisible()); // no last visit
    EXPECT_FALSE(selector()->promptLine()->isVisible());
    test::saveWidgetPng(&nav, QStringLiteral("plan_delivery_source_choice"));

    // The standing order: the cards wait for the load, a second tap loads nothing more.
    calls.clear();
    QTest::mouseClick(selector()->standingOrderCard(), Qt::LeftButton);
    // The load is still open, so all cards wait. The next two taps, on the same card and on
    // "Blank", must neither load nor open anything: one "forecast" call and a count of 0.
    EXPECT_FALSE(selector()->blankCard()->isEnabled());
    QTest::mouseClick(selector()->standingOrderCard(), Qt::LeftButton);
    QTest::mouseClick(selector()->blankCard(), Qt::LeftButton);
    EXPECT_EQ(calls, QStringList{QStringLiteral("forecast")});
    EXPECT_EQ(opened.count, 0);
    pick_orders::PickOrder standing;
    auto* line = standing.add_items();
    line->set_sku_id(11);
    line->set_amount(3);
    // Resolving continues the flow at once: the one line goes into the delivery, then the lines
    // open. The state is empty, since the lines come from a chosen source and not from an existing
    // order.
    forecast.resolve(standing);
    EXPECT_EQ(opened.count, 1);
    EXPECT_FALSE(opened.state.has_value());
    EXPECT_TRUE(opened.isScheduleDelivery);
    EXPECT_EQ(planning().plannedDelivery().value()->items.size(), 1u);

    // "Blank" empties what the standing order loaded.
    EXPECT_TRUE(selector()->blankCard()->isEnabled());
    QTest::mouseClick(selector()->blankCard(), Qt::LeftButton);
    EXPECT_EQ(opened.count, 2);
    EXPECT_TRUE(planning().plannedDelivery().value()->items.empty());

    // A point of sale with a last visit offers "Last Order"; the back arrow closes the choice.
    auto pos = std::make_shared<UIPos>(*planning().plannedDelivery().value()->pos);
    pos->lastVisitId = 77;
    planning().selectDeliveryPos(pos);
    EXPECT_TRUE(selector()->lastOrderCard()->isVisible());
    QTest::mouseClick(selector()->lastOrderCard(), Qt::LeftButton);
    EXPECT_EQ(calls.last(), QStringLiteral("visit"));
    EXPECT_EQ(opened.count, 3); // opened although the visit could not be loaded
    QTest::mouseClick(selector()->backButton(), Qt::LeftButton);
    EXPECT_EQ(nav.top(), page);
}

} // namespace OLP_TEST_FILE
