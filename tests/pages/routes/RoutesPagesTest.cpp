// The routes pages offscreen: the list sorted by code with its header and last row, the
// search's "No Data", the editor's validation texts and a save, the details page, at
// desktop and phone widths.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "blocs/BlocProvider.h"
#include "blocs/SessionFakes.h"
#include "blocs/routes/RoutesBloc.h"
#include "clients/Ridozudo.h"
#include "clients/VevazizArar.h"
#include "models/UIRoute.h"
#include "models/UITruck.h"
#include "models/UIWarehouse.h"
#include "pages/routes/EditRoutePage.h"
#include "pages/routes/RouteCard.h"
#include "pages/routes/RouteCardRules.h"
#include "pages/routes/RouteDetailsPage.h"
#include "pages/routes/RouteDetailsRules.h"
#include "pages/routes/RoutePosCard.h"
#include "pages/routes/RouteProgressBar.h"
#include "pages/routes/RouteTagsLine.h"
#include "pages/routes/RouteTitle.h"
#include "models/UIVisit.h"
#include "pages/routes/RoutesGrid.h"
#include "pages/routes/RoutesPage.h"
#include "pages/routes/RoutesPages.h"
#include "blocs/routes/CalendarScheduleBloc.h"
#include "pages/routes/AddToRoutePage.h"
#include "pages/routes/CalendarMonthRules.h"
#include "pages/routes/NewCalendarSchedulePage.h"
#include "ui/widgets/SmallControls.h"
#include "pages/routes/EditSchedulePage.h"
#include "pages/routes/ScheduleEditorPage.h"
#include "blocs/routes/SchedulesBloc.h"
#include "models/UIPos.h"
#include "support/TestPlatform.h"
#include "support/WidgetSnapshot.h"
#include "ui/LazyListView.h"
#include "ui/Navigator.h"
#include "ui/shell/PageOpeners.h"
#include "ui/shell/SettingsPanes.h"
#include "utils/Logger.h"
#include "ui/Alerts.h"
#include "pages/routes/ScheduleItemRanges.h"

namespace OLP_TEST_FILE {

using namespace olp;
using namespace olp::test;

namespace {

routes::Route routeMessage(int id, const char* code, int truckId = 0)
{
    routes::Route r;
    r.set_id(id);
    r.set_code(code);
    r.set_truck_id(truckId);
    r.set_active(true);
    return r;
}

} // namespace

class RoutesPagesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        setConsoleEnabled(false);
        BlocProviderDependencies deps;
        deps.signIn = [this]() { return signIn; };
        BlocProvider::resetForTests(deps);
        resetPageRegistrationsForTests();
        clearSettingsPanesForTests();
        registerRoutesPages();
        nav.resize(1280, 800);
        VevazizArar::instance().setUser(test::sessionUser({UserRoles::admin}));
        auto bloc = blocProvider().routes();
        bloc->inPosesById(std::make_shared<const OrderedMap<int, std::shared_ptr<UIPos>>>());
        auto truck = std::make_shared<UITruck>();
        truck->id = 4;
        truck->code = QStringLiteral("T4");
        truck->licensePlate = QStringLiteral("IL 123");
        auto& client = Ridozudo::instance();
        client.cachesForTests().users.add(std::make_shared<const IdMap<users::User>>());
        client.cachesForTests().customers.add(std::make_shared<const IdMap<customers::Customer>>());
        client.cachesForTests().locationsBySkuLocationId.add(std::make_shared<const IdMap<locations::Location>>());
        auto map = std::make_shared<IdMap<routes::Route>>();
        for (const auto& r : {routeMessage(1, "9", 4), routeMessage(2, "10"), routeMessage(3, "North")})
            map->insert(r.id(), std::make_shared<routes::Route>(r));
        client.cachesForTests().routes.add(map);
        // After the caches, whose trucks feed gives none.
        bloc->inTrucks({truck});
        bloc->inWarehouses({});
    }
    void TearDown() override
    {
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
        resetPageRegistrationsForTests();
        clearSettingsPanesForTests();
        BlocProvider::resetForTests();
        setConsoleEnabled(true);
    }

    template <class W>
    W* push(W* page)
    {
        nav.push(page);
        nav.show();
        QApplication::processEvents();
        return page;
    }

    TestPlatformScope scope;
    test::OfflineBackend offline;
    std::shared_ptr<test::FakeSignIn> signIn = std::make_shared<test::FakeSignIn>();
    Navigator nav;
};

TEST_F(RoutesPagesTest, TheListSortsByCodeAsTextWithTheTruckAndItsPlate)
{
    auto* page = push(new RoutesPage(routePageBlocs()));
    const auto& shown = page->grid()->shown();
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_EQ(shown[0]->code, QStringLiteral("10")) << "plain text order";
    EXPECT_EQ(shown[1]->code, QStringLiteral("9"));
    EXPECT_EQ(routecard::cellTexts(*shown[1]), (QStringList{"9", "Not Assigned", "T4", "IL 123", "0"}));
    EXPECT_EQ(routecard::cellTexts(*shown[0]), (QStringList{"10", "Not Assigned", "", "", "0"}));
    const auto cards = page->findChildren<RouteCard*>();
    ASSERT_FALSE(cards.isEmpty());
    saveWidgetPng(&nav, QStringLiteral("routes-page"));
    nav.resize(390, 800);
    QApplication::processEvents();
    saveWidgetPng(&nav, QStringLiteral("routes-page-phone"));
}

TEST_F(RoutesPagesTest, ARouteRowOfTheSettingsPaneOpensThatRoutesDetails)
{
    const SettingsPane* routes = nullptr;
    for (const auto& pane : settingsPanes())
        if (pane.title == QStringLiteral("Routes"))
            routes = &pane;
    ASSERT_TRUE(routes && routes->makePane);
    push(routes->makePane());
    RouteCard* nine = nullptr;
    for (auto* card : nav.top()->findChildren<RouteCard*>())
        if (card->isVisible() && card->route() && card->route()->code == QStringLiteral("9"))
            nine = card;
    ASSERT_TRUE(nine);
    QTest::mouseClick(nine, Qt::LeftButton, {}, nine->rect().center());
    QApplication::processEvents();
    EXPECT_TRUE(qobject_cast<RouteDetailsPage*>(nav.top())) << "the route itself, not the list again";
}

TEST(RouteCardRules, ErrorTextsPreferTheExistingCode)
{
    using E = EditRouteError;
    auto texts = routecard::editorErrorTexts({E::existingCode, E::emptyCode, E::emptyTruck});
    EXPECT_EQ(texts.code, QStringLiteral("Code already exist"));
    EXPECT_EQ(texts.truck, QStringLiteral("Select Truck "));
    EXPECT_TRUE(texts.warehouse.isEmpty());
    EXPECT_EQ(routecard::editorErrorTexts({E::emptyCode, E::emptyWarehouse}).code, QStringLiteral("Fill in Route Code"));
}

TEST_F(RoutesPagesTest, TheEditorShowsTheValidationTextsAndAnyChangeClearsThem)
{
    push(new RoutesPage(routePageBlocs()));
    auto bloc = blocProvider().routes();
    bloc->createRoute();
    auto* editor = push(new EditRoutePage(blocProvider().routes()));
    EXPECT_FALSE(bloc->validateRoute(false));
    QApplication::processEvents();
    EXPECT_TRUE(editor->codeError()->isVisibleTo(editor));
    EXPECT_EQ(editor->codeError()->text(), QStringLiteral("Fill in Route Code"));
    EXPECT_EQ(editor->truckError()->text(), QStringLiteral("Select Truck "));
    EXPECT_EQ(editor->warehouseError()->text(), QStringLiteral("Set Warehouse"));
    saveWidgetPng(&nav, QStringLiteral("route-editor-errors"));

    QTest::keyClicks(editor->codeField(), QStringLiteral("North"));
    QApplication::processEvents();
    EXPECT_EQ(bloc->editingRoute().value()->code, QStringLiteral("North"));
    EXPECT_FALSE(editor->codeError()->isVisibleTo(editor)) << "a change clears the texts";
    EXPECT_FALSE(editor->warehouseError()->isVisibleTo(editor));
    EXPECT_FALSE(bloc->validateRoute(true));
    QApplication::processEvents();
    EXPECT_EQ(editor->codeError()->text(), QStringLiteral("Code already exist"));
    EXPECT_FALSE(editor->truckError()->isVisibleTo(editor)) << "the truck is optional here";
}

TEST_F(RoutesPagesTest, TheDetailsPageShowsTheRouteAndItsProgress)
{
    auto* page = push(new RouteDetailsPage(routePageBlocs(), 1));
    ASSERT_TRUE(page->route());
    EXPECT_EQ(page->route()->code, QStringLiteral("9"));
    EXPECT_EQ(page->progressText()->text(), QStringLiteral("Today: 0 / 0"));
    saveWidgetPng(&nav, QStringLiteral("route-details"));
    EXPECT_TRUE(pageOpeners().openRoute) << "the family fills the route opener";
}

TEST_F(RoutesPagesTest, TheDetailsPageShowsTheTagsAndArchivesTheRouteAfterGoingBackToTheFirstPage)
{
    auto map = std::make_shared<IdMap<routes::Route>>(*Ridozudo::instance().routes.value());
    auto tagged = routeMessage(1, "9", 4);
    tagged.add_tags("Area:Downtown");
    tagged.add_tags("Division:North");
    tagged.add_tags("Area:Harbor");
    map->insert(1, std::make_shared<routes::Route>(tagged));
    Ridozudo::instance().cachesForTests().routes.add(map);
    QApplication::processEvents();

    push(new QWidget());
    auto* page = push(new RouteDetailsPage(routePageBlocs(), 1));
    ASSERT_TRUE(page->route());
    auto* tags = page->findChild<RouteTagsLine*>();
    ASSERT_TRUE(tags);
    EXPECT_EQ(tags->chipTexts(), (QStringList{"Area: Downtown", "Area: Harbor", "Division: North"}));

    auto* archive = page->archiveButton();
    ASSERT_TRUE(archive);
    EXPECT_EQ(archive->text(), QStringLiteral("Archive"));
    EXPECT_EQ(ArchiveButton::questionFor(archive->inputs()), QStringLiteral("Archive Route 9"));
    ASSERT_FALSE(Ridozudo::instance().isUploadingNow());
    saveWidgetPng(&nav, QStringLiteral("route-details-tags"));
    archive->inputs().onConfirm();
    EXPECT_EQ(nav.depth(), 1) << "back on the first page";
    EXPECT_TRUE(Ridozudo::instance().isUploadingNow()) << "the archive is on its way";
}

TEST_F(RoutesPagesTest, ManageScheduleListsTheRoutesAndOpensTheEditorOfANewRange)
{
    auto pos = std::make_shared<UIPos>();
    pos->id = 10;
    pos->code = QStringLiteral("V10");
    pos->title = QStringLiteral("Lobby");
    blocProvider().schedules()->inPoses({pos});
    auto* page = push(new AddToRoutePage(routePageBlocs(), pos, {}));
    ASSERT_EQ(page->shown().size(), 3u);
    saveWidgetPng(&nav, QStringLiteral("add-to-route"));
    page->chooseRoute(page->shown()[1]);
    QApplication::processEvents();
    auto* add = nav.currentWidget()->findChild<QPushButton*>(QStringLiteral("addSchedule"));
    ASSERT_TRUE(add);
    add->click();
    QApplication::processEvents();
    auto* editor = qobject_cast<ScheduleEditorPage*>(nav.currentWidget());
    ASSERT_TRUE(editor);
    auto* sunday = editor->editor()->dayCell(0);
    ASSERT_TRUE(sunday);
    EXPECT_EQ(sunday->text(), QStringLiteral("N"));
    EXPECT_EQ(editor->editor()->endDateLink()->text(), QStringLiteral("Infinite"));
    auto* collect = editor->findChild<QPushButton*>(QStringLiteral("scheduleTypeCollect"));
    ASSERT_TRUE(collect);
    collect->click();
    QApplication::processEvents();
    EXPECT_EQ(editor->editor()->dayCell(0)->text(), QStringLiteral("C"));
    saveWidgetPng(&nav, QStringLiteral("schedule-editor"));
    nav.resize(390, 800);
    QApplication::processEvents();
    saveWidgetPng(&nav, QStringLiteral("schedule-editor-phone"));
}

TEST_F(RoutesPagesTest, TheCalendarShowsItsMonthAndChips)
{
    auto* page = push(new NewCalendarSchedulePage(blocProvider().calendarSchedule(), routePageBlocs()));
    EXPECT_EQ(page->routesChip()->text(), QStringLiteral("Routes"));
    EXPECT_EQ(page->posTypesChip()->text(), QStringLiteral("Pos Types"));
    EXPECT_FALSE(page->monthTitle()->text().isEmpty());
    blocProvider().calendarSchedule()->filters().selectRouteById(1);
    QApplication::processEvents();
    EXPECT_EQ(page->routesChip()->text(), QStringLiteral("Routes: 9"));
    saveWidgetPng(&nav, QStringLiteral("calendar"));
}

TEST_F(RoutesPagesTest, ClearSchedulesAsksFirstAndClearsTheRouteShown)
{
    auto& client = Ridozudo::instance();
    auto map = std::make_shared<IdMap<routes::Route>>(*client.routes.value());
    routes::Route withItems = routeMessage(2, "10");
    for (int posId : {10, 11}) {
        auto* item = withItems.add_schedule();
        item->set_id(posId * 10);
        item->set_point_of_sale_id(posId);
        item->set_weeks_in_rotation(1);
        item->set_type_of_work("collect");
        item->mutable_range_start()->set_year(2024);
        item->mutable_range_start()->set_month(3);
        item->mutable_range_start()->set_day(1);
        item->mutable_range_end()->set_year(2100);
        item->mutable_range_end()->set_month(1);
        item->mutable_range_end()->set_day(1);
    }
    map->insert(2, std::make_shared<routes::Route>(withItems));
    client.cachesForTests().routes.add(map);
    auto pos = std::make_shared<UIPos>();
    pos->id = 10;
    auto schedules = blocProvider().schedules();
    schedules->inPoses({pos});
    schedules->setRouteId(2);
    schedules->setPosId(10);
    // Another route in the editor: the clear acts on the route shown all the same.
    blocProvider().routes()->editRoute(*blocProvider().routes()->uiRoutesById().value()->value(1));
    auto* ranges = push(new ScheduleItemRanges(routePageBlocs(), QStringLiteral("Lobby, V10"), pos, QStringLiteral("10")));
    EXPECT_EQ(ranges->rangeTexts(), (QStringList{"Mar 01 2024 - Infinite"}));
    ASSERT_TRUE(ranges->clearSchedules()->isVisibleTo(ranges));
    ranges->clearSchedules()->click();
    QApplication::processEvents();
    CupertinoAlert* alert = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* a = qobject_cast<CupertinoAlert*>(w); a && a->isVisible())
            alert = a;
    ASSERT_TRUE(alert) << "it asks first";
    EXPECT_EQ(blocProvider().routes()->editingRoute().value()->id, 1) << "nothing changed before the answer";
    QPushButton* clear = nullptr;
    for (auto* b : alert->findChildren<QPushButton*>())
        if (b->text() == QStringLiteral("Clear"))
            clear = b;
    ASSERT_TRUE(clear);
    clear->click();
    QApplication::processEvents();
    const auto edited = blocProvider().routes()->editingRoute().value();
    EXPECT_EQ(edited->id, 2);
    ASSERT_EQ(edited->schedules->size(), 1u);
    EXPECT_EQ(edited->schedules->front().point_of_sale_id(), 11) << "only the other point of sale's item stays";
}

TEST_F(RoutesPagesTest, TheRouteCalendarOpensOnTheOneRouteWithACloseButton)
{
    auto* from = push(new RoutesPage(routePageBlocs()));
    ASSERT_TRUE(pageOpeners().openRouteCalendar);
    pageOpeners().openRouteCalendar(from, 1);
    QApplication::processEvents();
    auto* calendar = qobject_cast<NewCalendarSchedulePage*>(nav.currentWidget());
    ASSERT_TRUE(calendar);
    ASSERT_TRUE(QTest::qWaitFor([calendar] { return calendar->isReady(); }, 5000));
    EXPECT_EQ(calendar->routesChip()->text(), QStringLiteral("Routes: 9"));
    EXPECT_TRUE(calendar->findChild<QPushButton*>(QStringLiteral("calendarClose")));
    pageOpeners().openRouteCalendar(from, std::nullopt);
    QApplication::processEvents();
    auto* second = qobject_cast<NewCalendarSchedulePage*>(nav.currentWidget());
    ASSERT_TRUE(second);
    ASSERT_TRUE(QTest::qWaitFor([second] { return second->isReady(); }, 5000));
    EXPECT_EQ(second->routesChip()->text(), QStringLiteral("Routes")) << "no route: no route filter";
    EXPECT_FALSE(second->findChild<QPushButton*>(QStringLiteral("calendarClose"))) << "and the sidebar's button";
}

TEST(CalendarWindow, OpeningAndMonthWindows)
{
    using calendarrules::monthWindow;
    using calendarrules::openingWindow;
    EXPECT_EQ(openingWindow(QDate(2026, 3, 10)).first.date(), QDate(2026, 2, 25));
    EXPECT_EQ(openingWindow(QDate(2026, 2, 10)).first.date(), QDate(2026, 1, 22));
    EXPECT_EQ(openingWindow(QDate(2026, 1, 10)).first.date(), QDate(2025, 12, 25));
    EXPECT_EQ(openingWindow(QDate(2026, 3, 10)).second, QDateTime(QDate(2026, 4, 7), QTime(0, 0), Qt::UTC));
    EXPECT_EQ(monthWindow(2026, 3).first.date(), QDate(2026, 2, 22)) << "the last seven days of February";
    EXPECT_EQ(monthWindow(2026, 12).second.date(), QDate(2027, 1, 7));
}

} // namespace OLP_TEST_FILE

namespace OLP_TEST_FILE {

TEST_F(RoutesPagesTest, TheCalendarCellsShowTheMonthsVisitsAndRanges)
{
    auto& client = Ridozudo::instance();
    auto map = std::make_shared<IdMap<routes::Route>>(*client.routes.value());
    routes::Route planned = routeMessage(2, "10");
    // Point of sale 10 collects on days 1 and 3 of the week (twice on day 3), 11 is serviced
    // with an inventory on day 5.
    const std::vector<std::tuple<int, int, const char*, int, bool>> items = {{10, 1, "collect", 1, false},
                                                                             {10, 3, "collect", 2, false},
                                                                             {11, 5, "SERVICE", 1, true}};
    int id = 1;
    for (const auto& [posId, day, type, visits, inventory] : items) {
        auto* item = planned.add_schedule();
        item->set_id(id++);
        item->set_route_id(2);
        item->set_point_of_sale_id(posId);
        item->set_day_in_cycle(day);
        item->set_weeks_in_rotation(1);
        item->set_type_of_work(type);
        item->set_number_of_visits(visits);
        item->set_inventory(inventory);
        item->mutable_start_date()->set_seconds(QDateTime(QDate(2023, 1, 1), QTime(0, 0), Qt::UTC).toSecsSinceEpoch());
        item->mutable_range_start()->set_year(2023);
        item->mutable_range_start()->set_month(1);
        item->mutable_range_start()->set_day(1);
        item->mutable_range_end()->set_year(2100);
        item->mutable_range_end()->set_month(1);
        item->mutable_range_end()->set_day(1);
    }
    map->insert(2, std::make_shared<routes::Route>(planned));
    client.cachesForTests().routes.add(map);
    auto ranges = std::make_shared<std::vector<std::shared_ptr<const routes::ScheduleRange>>>();
    {
        routes::ScheduleRange holiday;
        holiday.set_id(1);
        holiday.set_kind(routes::Holiday);
        holiday.mutable_holiday();
        holiday.set_location_id(7);
        holiday.mutable_start_at()->set_seconds(QDateTime(QDate(2023, 3, 13), QTime(0, 0), Qt::UTC).toSecsSinceEpoch());
        holiday.mutable_end_at()->set_seconds(QDateTime(QDate(2023, 3, 17), QTime(0, 0), Qt::UTC).toSecsSinceEpoch());
        ranges->push_back(std::make_shared<const routes::ScheduleRange>(holiday));
        routes::ScheduleRange adjustment;
        adjustment.set_id(2);
        adjustment.set_kind(routes::PickOrderAdjustment);
        adjustment.mutable_pick_order_adjustment()->set_adjustment(0.15f);
        adjustment.set_point_of_sale_id(10);
        adjustment.mutable_start_at()->set_seconds(QDateTime(QDate(2023, 3, 6), QTime(0, 0), Qt::UTC).toSecsSinceEpoch());
        adjustment.mutable_end_at()->set_seconds(QDateTime(QDate(2023, 3, 24), QTime(0, 0), Qt::UTC).toSecsSinceEpoch());
        ranges->push_back(std::make_shared<const routes::ScheduleRange>(adjustment));
    }
    client.cachesForTests().scheduleRanges.add(ranges);
    auto poses = std::make_shared<OrderedMap<int, std::shared_ptr<UIPos>>>();
    for (const auto& [posId, title] : {std::pair{10, "Lobby"}, std::pair{11, "Annex"}}) {
        auto p = std::make_shared<UIPos>();
        p->id = posId;
        p->title = QString::fromUtf8(title);
        p->code = QStringLiteral("P%1").arg(posId);
        customers::Location place;
        place.set_id(7);
        place.set_title("Harbor Hall");
        p->customerLocation = place;
        customers::Customer customer;
        customer.set_id(3);
        customer.set_title("Harbor Clinic");
        p->customer = customer;
        poses->insert(posId, p);
    }
    auto calendar = blocProvider().calendarSchedule();
    calendar->inPosesById(poses);
    auto* page = push(new NewCalendarSchedulePage(blocProvider().calendarSchedule(), routePageBlocs()));
    calendar->recalculate();
    QApplication::processEvents();
    ASSERT_EQ(page->rows().size(), 3u) << "the stop, then its two points of sale";
    const auto& lobby = *page->rows()[2].pos;
    ASSERT_EQ(lobby.pos->title, QStringLiteral("Lobby"));
    // 2023-03-01 is a Wednesday, day 3 of a cycle started on Sunday 1 January.
    const auto twice = calendarmonth::cellLook(lobby, QDateTime(QDate(2023, 3, 1), QTime(0, 0), Qt::UTC));
    EXPECT_EQ(twice.fill, 0xFFB39DDBu);
    EXPECT_EQ(twice.count, 2);
    EXPECT_FALSE(calendarmonth::cellLook(lobby, QDateTime(QDate(2023, 3, 2), QTime(0, 0), Qt::UTC)).visit);
    const auto& annex = *page->rows()[1].pos;
    const auto inventory = calendarmonth::cellLook(annex, QDateTime(QDate(2023, 3, 3), QTime(0, 0), Qt::UTC));
    EXPECT_EQ(inventory.fill, 0xFFFFC400u) << "an inventory visit is amber";
    EXPECT_EQ(inventory.border, 0xFF42A5F5u) << "with its type's border, the type read in any case";
    saveWidgetPng(&nav, QStringLiteral("calendar-month"));

    // The stop's customer is a link to its account; the location's own title stands below it.
    auto* link = page->findChild<LinkText*>(QStringLiteral("calendarCustomerLink"));
    ASSERT_NE(link, nullptr);
    EXPECT_EQ(link->text(), QStringLiteral("Harbor Clinic"));
    QStringList texts;
    for (auto* label : link->parentWidget()->findChildren<QLabel*>())
        texts << label->text();
    EXPECT_TRUE(texts.contains(QStringLiteral("Harbor Hall")));
    const auto kept = pageOpeners().openCustomer;
    std::vector<int> opened;
    pageOpeners().openCustomer = [&](QWidget*, int id) { opened.push_back(id); };
    QTest::mouseClick(link, Qt::LeftButton);
    pageOpeners().openCustomer = kept;
    EXPECT_EQ(opened, std::vector<int>{3});
}

} // namespace OLP_TEST_FILE

namespace OLP_TEST_FILE {

TEST(RouteDetailsWidgets, TitleAndProgress)
{
    UIRoute route;
    route.code = QStringLiteral("R7");
    route.driverName = QStringLiteral("Not Assigned");
    EXPECT_EQ(routeSubtitle(route), QStringLiteral("No driver assigned, No truck assigned"));
    route.driverName = QStringLiteral("Ann");
    route.truck = std::make_shared<UITruck>();
    route.truck->code = QStringLiteral("T4");
    route.truck->licensePlate = QStringLiteral("IL 123");
    EXPECT_EQ(routeSubtitle(route), QStringLiteral("Ann, T4, IL 123"));

    EXPECT_EQ(RouteProgressBar(route).text(), QStringLiteral("No planned visits"));
    route.todayPoses = UIPosList{std::make_shared<UIPos>(), std::make_shared<UIPos>(), std::make_shared<UIPos>()};
    UIVisitList visits;
    for (const char* status : {"completed", "Completed"}) {
        auto v = std::make_shared<UIVisit>();
        v->status = QString::fromLatin1(status);
        visits.push_back(v);
    }
    route.todayVisits = visits;
    route.allPoses = UIPosList{std::make_shared<UIPos>()};
    EXPECT_EQ(RouteProgressBar(route).text(), QStringLiteral("2/3"));
    EXPECT_EQ(RouteTitle(route).count(), QStringLiteral("1"));
}

// The details route lists today's points of sale apart from the rest: the title counts both,
// each point of sale once.
TEST(RouteDetailsWidgets, TheTitleCountsTodaysAndTheOtherPointsOfSaleOnce)
{
    auto pos = [](int id) {
        auto p = std::make_shared<UIPos>();
        p->id = id;
        return p;
    };
    UIRoute route;
    EXPECT_EQ(routePosCount(route), 0);
    route.todayPoses = UIPosList{pos(1), pos(2), pos(2)};
    route.allPoses = UIPosList{};
    EXPECT_EQ(routePosCount(route), 2) << "every point of sale due today";
    route.allPoses = UIPosList{pos(3), nullptr};
    EXPECT_EQ(routePosCount(route), 3) << "today's and the others";
    route.todayPoses = UIPosList{pos(1)};
    route.allPoses = UIPosList{pos(1), pos(2), pos(3)};
    EXPECT_EQ(routePosCount(route), 3) << "a list route holds today's among all";
    EXPECT_EQ(RouteTitle(route).count(), QStringLiteral("3"));
}

} // namespace OLP_TEST_FILE

namespace OLP_TEST_FILE {

TEST(RoutePosCardTest, SearchByCodeAndTodaysStateWithTheVisitsMarks)
{
    auto pos = std::make_shared<UIPos>();
    pos->id = 4;
    pos->code = QStringLiteral("P2004");
    pos->title = QStringLiteral("Harbor Snack");
    pos->posType = PosType::vending;
    pos->hasDex = true;
    EXPECT_TRUE(routePosPasses(*pos, QStringLiteral(" "))) << "the page's first search passes all";
    EXPECT_TRUE(routePosPasses(*pos, QString()));
    EXPECT_TRUE(routePosPasses(*pos, QStringLiteral("p20")));
    EXPECT_FALSE(routePosPasses(*pos, QStringLiteral("harbor"))) << "codes only";

    RoutePosCard planned(pos, true, nullptr);
    EXPECT_FALSE(planned.isCompleted());
    EXPECT_TRUE(planned.texts().contains(QStringLiteral("Scheduled")));
    auto visit = std::make_shared<UIVisit>();
    visit->status = QStringLiteral("completed");
    visit->stockout = true;
    RoutePosCard done(pos, true, visit);
    EXPECT_TRUE(done.isCompleted()) << "the status is read in either case";
    const auto texts = done.texts();
    for (const char* t : {"Completed", "Bag -", "Stockout", "Missing DEX"})
        EXPECT_TRUE(texts.contains(QString::fromUtf8(t))) << t;
    RoutePosCard plain(pos, false, visit);
    EXPECT_FALSE(plain.texts().contains(QStringLiteral("Scheduled")));
    EXPECT_FALSE(plain.isCompleted());
}

} // namespace OLP_TEST_FILE
