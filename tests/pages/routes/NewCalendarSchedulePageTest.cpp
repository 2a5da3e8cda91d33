// The calendar schedule page offscreen: its month and chips, the cells of the month's
// visits and ranges with the stop's customer link, and its sequence and ranges dialogs
// against a held write.
#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <QTest>

#include "blocs/routes/CalendarScheduleBloc.h"
#include "models/UIPos.h"
#include "models/UIRoute.h"
#include "pages/routes/AddScheduleRanges.h"
#include "pages/routes/CalendarMonthRules.h"
#include "pages/routes/NewCalendarSchedulePage.h"
#include "support/RoutesFixtures.h"
#include "support/WidgetSnapshot.h"
#include "ui/EditDialog.h"
#include "ui/pickers/SequencePosesPicker.h"
#include "ui/widgets/SmallControls.h"

namespace OLP_TEST_FILE {

using namespace olp;
using namespace olp::test;

// Drives the calendar schedule page inside the fixture's navigator, from data put straight into
// the caches and the bloc to the texts and cells it shows. The first two tests work on the
// fixture's shared bloc. The last one builds its own bloc over a backend whose writes return
// futures the test settles by hand, so it can look at a dialog while its write is still pending.
// Changes reach the page through the event loop, which is why processEvents runs between a change
// and the check of it.
TEST_F(RoutesPagesTest, TheCalendarShowsItsMonthAndChips)
{
    auto* page = push(new NewCalendarSchedulePage(blocProvider().calendarSchedule(), routePageBlocs()));
    EXPECT_EQ(page->routesChip()->text(), QStringLiteral("Routes"));
    EXPECT_EQ(page->posTypesChip()->text(), QStringLiteral("Pos Types"));
    EXPECT_FALSE(page->monthTitle()->text().isEmpty());
    blocProvider().calendarSchedule()->filters().selectRouteById(1);
    QApplication::processEvents();
    // With nothing selected the chip shows its bare name; a selected route adds its code, 9, and
    // not its id, 1.
    EXPECT_EQ(page->routesChip()->text(), QStringLiteral("Routes: 9"));
    saveWidgetPng(&nav, QStringLiteral("calendar"));
}

TEST_F(RoutesPagesTest, TheCalendarCellsShowTheMonthsVisitsAndRanges)
{
    auto& client = Ridozudo::instance();
    // Copies the published map before changing it, so the fixture's other routes stay in and a
    // holder of the old map does not see it change.
    auto map = std::make_shared<IdMap<routes::Route>>(*client.routes.value());
    routes::Route planned = routeRecord(2, "10");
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
        // The cycle counts from this Sunday as day 0, and a rotation of one week repeats it
        // weekly. March 1 is 59 days later and 59 mod 7 = 3; March 2 gives 4, which no item names,
        // and March 3 gives 5.
        item->mutable_start_date()->set_seconds(QDateTime(QDate(2023, 1, 1), QTime(0, 0), Qt::UTC).toSecsSinceEpoch());
        // The range reaches from 2023 to 2100, so the March 2023 days asked for below fall inside
        // it.
        item->mutable_range_start()->set_year(2023);
        item->mutable_range_start()->set_month(1);
        item->mutable_range_start()->set_day(1);
        item->mutable_range_end()->set_year(2100);
        item->mutable_range_end()->set_month(1);
        item->mutable_range_end()->set_day(1);
    }
    // The record is copied here, so its items have to be in place before this line; one added to
    // planned later would not reach the cache.
    map->insert(2, std::make_shared<routes::Route>(planned));
    client.cachesForTests().routes.add(map);
    auto ranges = std::make_shared<std::vector<std::shared_ptr<const routes::ScheduleRange>>>();
    {
        // The holiday is tied to location 7, which both points of sale below share, while the
        // adjustment names point of sale 10 alone.
        routes::ScheduleRange holiday;
        holiday.set_id(1);
        holiday.set_kind(routes::Holiday);
        // Calling the mutable accessor is enough to mark the empty holiday message as present;
        // setting the kind does not do that.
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
    // Both ranges begin after March 3, so the cells checked below show the visits alone.
    client.cachesForTests().scheduleRanges.add(ranges);
    auto poses = std::make_shared<OrderedMap<int, std::shared_ptr<UIPos>>>();
    // Both points of sale get the same location and the same customer, and the page puts them
    // under one stop row.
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
    // Called only after the routes, the ranges and the points of sale are all in place, with the
    // event loop run before the rows are read.
    calendar->recalculate();
    QApplication::processEvents();
    // The lines below index the rows, so another count has to end the test here. Annex comes
    // before Lobby in them although Lobby was inserted first.
    ASSERT_EQ(page->rows().size(), 3u) << "the stop, then its two points of sale";
    const auto& lobby = *page->rows()[2].pos;
    ASSERT_EQ(lobby.pos->title, QStringLiteral("Lobby"));
    // 2023-03-01 is a Wednesday, day 3 of a cycle started on Sunday 1 January.
    const auto twice = calendarmonth::cellLook(lobby, QDateTime(QDate(2023, 3, 1), QTime(0, 0), Qt::UTC));
    EXPECT_EQ(twice.fill, 0xFFB39DDBu);
    // The 2 is the number of visits of a single item; no second item falls on that day.
    EXPECT_EQ(twice.count, 2);
    EXPECT_FALSE(calendarmonth::cellLook(lobby, QDateTime(QDate(2023, 3, 2), QTime(0, 0), Qt::UTC)).visit);
    const auto& annex = *page->rows()[1].pos;
    const auto inventory = calendarmonth::cellLook(annex, QDateTime(QDate(2023, 3, 3), QTime(0, 0), Qt::UTC));
    EXPECT_EQ(inventory.fill, 0xFFFFC400u) << "an inventory visit is amber";
    EXPECT_EQ(inventory.border, 0xFF42A5F5u) << "with its type's border, the type read in any case";
    saveWidgetPng(&nav, QStringLiteral("calendar-month"));

    // The stop's customer is a link to its account; the location's own title stands below it.
    auto* link = page->findChild<LinkText*>(QStringLiteral("calendarCustomerLink"));
    // findChild gives null when no such widget has this object name, so the test ends before the
    // link is used.
    ASSERT_NE(link, nullptr);
    EXPECT_EQ(link->text(), QStringLiteral("Harbor Clinic"));
    QStringList texts;
    // Looks only at the labels under the link's parent, so the same title shown elsewhere on the
    // page would not count.
    for (auto* label : link->parentWidget()->findChildren<QLabel*>())
        texts << label->text();
    EXPECT_TRUE(texts.contains(QStringLiteral("Harbor Hall")));
    // The openers are shared state, so the old one is kept and put back right after the click. No
    // ASSERT stands in between, since an early return would leave behind a lambda that refers to a
    // list that is gone.
    const auto kept = pageOpeners().openCustomer;
    std::vector<int> opened;
    pageOpeners().openCustomer = [&](QWidget*, int id) { opened.push_back(id); };
    QTest::mouseClick(link, Qt::LeftButton);
    pageOpeners().openCustomer = kept;
    // 3 is the customer's id, not the location's 7 or a point of sale's 10 or 11.
    EXPECT_EQ(opened, std::vector<int>{3});
}

// The stop sequence and the new ranges go to the backend from their dialogs' Done: each
// dialog stays while its write runs, stays with what was given after a refusal, and closes
// once a write went through.
TEST_F(RoutesPagesTest, TheSequenceAndRangesDialogsCloseOnlyOnceTheirWriteWentThrough)
{
    // One promise for each write, in the order the writes were made. Resolving one plays the
    // backend's answer.
    std::vector<rx::Promise<bool>> held;
    int routeSaves = 0;
    int rangeSaves = 0;
    const auto hold = [&held]() {
        held.emplace_back();
        return held.back().future();
    };
    CalendarScheduleBackend backend;
    // The loads have empty bodies, so calling them brings no data into the test.
    backend.loadOneDayOverrides = [](const QDateTime&, const QDateTime&) {};
    backend.loadScheduleRanges = []() {};
    backend.updateRoute = [&](const routes::Route&) {
        ++routeSaves;
        return hold();
    };
    backend.upsertScheduleRanges = [&](const std::vector<routes::ScheduleRange>&) {
        ++rangeSaves;
        return hold();
    };
    auto calendar = std::make_shared<CalendarScheduleBloc>(backend);
    auto route = std::make_shared<UIRoute>(UIRoute::fromGrpc(routeRecord(1, "9")));
    calendar->filters().selectFilterRoutes({route});
    auto pos = std::make_shared<UIPos>();
    pos->id = 10;
    pos->code = QStringLiteral("P10");
    calendar->selection().selectPos(std::make_shared<SchedulePos1>(pos), true);
    // Makes sure that one point of sale is selected before either dialog opens.
    ASSERT_EQ(calendar->selection().selectedPoses().value().size(), 1u);
    auto* page = push(new NewCalendarSchedulePage(calendar, routePageBlocs()));

    // One dialog to drive. writes points at the live counter instead of holding its value, because
    // the table is built before a write is made. open gives null when the dialog's content is not
    // found, and the loop asserts on that.
    struct Case {
        const char* name;
        std::function<QWidget*()> open;  // opens the dialog and gives what it shows
        std::function<bool(QWidget*)> keptWhatWasGiven;
        const int* writes;
    };
    const std::vector<Case> cases = {
        {"stop sequence",
         [&]() -> QWidget* {
             // The picker is looked up under the navigator, not under the page. What this case has
             // to keep after a refusal is the sequence's route, compared as the same shared
             // object.
             page->openSequence();
             QApplication::processEvents();
             return nav.findChild<SequencePosesPicker*>();
         },
         [&](QWidget*) { return calendar->sequence().sequenceRoute().value() == route; }, &routeSaves},
        {"pick order adjustment ranges",
         [&]() -> QWidget* {
             page->openAddRanges(false);
             QApplication::processEvents();
             auto* form = nav.findChild<AddScheduleRanges*>();
             if (!form)
                 return nullptr;
             // The form is filled before it is returned, because the loop presses Done next. The
             // 15 is the text a refusal must leave in the field.
             form->adjustmentField()->setText(QStringLiteral("15"));
             form->setStart(QDateTime(QDate(2027, 5, 10), QTime(0, 0), Qt::UTC));
             form->setEnd(QDateTime(QDate(2027, 5, 12), QTime(0, 0), Qt::UTC));
             return form;
         },
         [](QWidget* shown) { return static_cast<AddScheduleRanges*>(shown)->adjustmentField()->text() == QStringLiteral("15"); }, &rangeSaves},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Drops the promises of the case before, so held[0] and held[1] are this case's first and
        // second write.
        held.clear();
        QWidget* shown = c.open();
        ASSERT_NE(shown, nullptr);
        // Taken while the dialog is open, the handle is what answers for it after closing; the
        // shown widget and its button are not touched by then.
        const auto handle = EditDialogHandle::of(shown);
        ASSERT_TRUE(handle.isOpen());
        auto* done = qobject_cast<QPushButton*>(handle.doneButton());
        ASSERT_NE(done, nullptr);
        // Comparing with the count before the click shows that one press makes one write, through
        // the backend call that belongs to this dialog.
        const int before = *c.writes;
        done->click();
        QApplication::processEvents();
        ASSERT_EQ(*c.writes, before + 1);
        ASSERT_EQ(held.size(), 1u);
        EXPECT_TRUE(handle.isOpen()) << "open while the write runs";
        // The future settles normally with false, so the dialog has to look at the value and not
        // just at the write being over.
        held[0].resolve(false);
        QApplication::processEvents();
        EXPECT_TRUE(handle.isOpen()) << "refused: the dialog stays";
        EXPECT_TRUE(c.keptWhatWasGiven(shown));

        // A second press has to start a second write, so Done must work again after a refusal.
        done->click();
        QApplication::processEvents();
        ASSERT_EQ(held.size(), 2u);
        held[1].resolve(true);
        QApplication::processEvents();
        EXPECT_FALSE(handle.isOpen()) << "saved: the dialog closes";
    }
}

} // namespace OLP_TEST_FILE
