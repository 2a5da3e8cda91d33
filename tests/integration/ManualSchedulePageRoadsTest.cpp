// The manual schedule page with the demo account through the stand-in backend: typing,
// choosing a segment and tapping a header filter the rows in hand without another pick-order
// or estimate call, and the rows are listed when the day's pick orders cannot be loaded.
#include <QApplication>
#include <QLineEdit>

#include "blocs/BlocProvider.h"
#include "blocs/routes/ManualScheduleBloc.h"
#include "blocs/routes/RoutesBloc.h"
#include "integration/support/FieldCallsSupport.h"
#include "models/UIPos.h"
#include "models/UIRoute.h"
#include "pages/routes/ManualSchedulePage.h"
#include "pages/routes/RoutesPages.h"
#include "ui/Navigator.h"
#include "ui/shell/PageOpeners.h"
#include "utils/Logger.h"

namespace OLP_TEST_FILE {

using namespace olp;
using namespace olp::test;

namespace {
const std::string kListPickOrders = "/pick_orders.PickOrdersService/ListPickOrders";
const std::string kEstimate = "/pick_orders.PickOrdersService/EstimateOrderTotals";
} // namespace

class ManualSchedulePageRoadsTest : public FieldCallsFixture {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(FieldCallsFixture::SetUp());
        setConsoleEnabled(false);
        // Blocs and page registrations outlive a single test, so both are reset before the pages
        // are registered and again in TearDown.
        BlocProvider::resetForTests();
        resetPageRegistrationsForTests();
        registerRoutesPages();
        await(Ridozudo::instance().loadData(), 30000);
        // The routes arrive some time after the load, and the selection further down dereferences
        // the first route and its id, so an empty list must stop the set-up here.
        ASSERT_TRUE(waitUntil([] { return !blocProvider().routes()->uiRoutes().valueOr({}).empty(); }, 10000));
        nav.resize(1280, 900);
        page = new ManualSchedulePage(blocProvider().manualSchedule());
        nav.push(page);
        nav.show();
        QApplication::processEvents();
        blocProvider().manualSchedule()->selectRouteById(*blocProvider().routes()->uiRoutes().value().front()->id);
        ASSERT_TRUE(waitUntil([this] { return !page->shownRows().empty(); }, 10000));
    }
    void TearDown() override
    {
        // The pages are deleted while their blocs still exist; the registry is reset only after
        // this loop.
        while (nav.count() > 0) {
            QWidget* w = nav.widget(0);
            nav.removeWidget(w);
            delete w;
        }
        resetPageRegistrationsForTests();
        BlocProvider::resetForTests();
        setConsoleEnabled(true);
        FieldCallsFixture::TearDown();
    }

    Navigator nav;
    ManualSchedulePage* page = nullptr;
};

TEST_F(ManualSchedulePageRoadsTest, FilteringAndSortingReuseTheLoadedRows)
{
    const auto all = page->shownRows().size();
    settle();
    // Settling first lets the calls started by SetUp finish, so what is recorded from here on
    // comes from the filters alone.
    server().clearCalls();
    // The search text is the start of a title on screen, so at least that row must remain. Other
    // titles may begin alike, which is why the count may equal the full one.
    page->searchField()->setText(page->shownRows().front()->pos->title.left(4));
    QApplication::processEvents();
    EXPECT_LE(page->shownRows().size(), all);
    EXPECT_FALSE(page->shownRows().empty());
    page->selectSegment(1);
    page->selectSegment(3);
    // Ending on segment 0 and clearing the search removes both filters, so the full row count can
    // be expected again.
    page->selectSegment(0);
    page->onSort(2);
    page->onSort(2);
    page->searchField()->clear();
    settle();
    EXPECT_EQ(page->shownRows().size(), all) << "the same rows again";
    EXPECT_TRUE(callsOf(kListPickOrders).empty());
    EXPECT_TRUE(callsOf(kEstimate).empty());
}

TEST_F(ManualSchedulePageRoadsTest, RowsAreListedWhenThePickOrdersCannotBeLoaded)
{
    // The failure is set before the date moves, so the load for the new day runs into it.
    server().failMethod(kListPickOrders, grpc::StatusCode::UNAVAILABLE, "down");
    auto manual = blocProvider().manualSchedule();
    const QDateTime next = manual->selectedDate().value().addDays(1);
    manual->selectNextDate();
    ASSERT_TRUE(waitUntil([&] {
        const auto rows = manual->schedulesList().valueOr({});
        // Rows of the day before could meet the test too early, so the selected date must have
        // moved on as well.
        if (rows.empty() || manual->selectedDate().value() != next)
            return false;
        for (const auto& r : rows)
            if (r->pickOrder)
                return false;
        // Rows without pick orders could also be seen before the request went out; a recorded call
        // shows that the load was tried.
        return !callsOf(kListPickOrders).empty();
    }, 10000)) << "the rows come without pick orders";
    EXPECT_FALSE(page->shownRows().empty());
}

} // namespace OLP_TEST_FILE
