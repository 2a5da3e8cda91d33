// The calendar's stops of a large account, computed on a worker thread: the same stops as
// at once, the older of two computations dropped, and no change before the answer.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QSemaphore>
#include <QThreadPool>

#include "blocs/routes/CalendarScheduleBloc.h"
#include "models/UIPos.h"
#include "support/EventWaits.h"
#include "support/RoutesFixtures.h"
#include "support/TestPlatform.h"

namespace OLP_TEST_FILE {

using namespace olp;

namespace {

// A route visiting each point of sale every week, on the day of the cycle given.
SharedIdMap<routes::Route> weeklyRoute(const std::vector<int>& posIds)
{
    routes::Route route;
    route.set_id(2);
    route.set_code("R2");
    route.set_active(true);
    int id = 1;
    for (const int posId : posIds) {
        test::addWeeklyItem(route, id++, posId, posId % 7);
    }
    auto map = std::make_shared<IdMap<routes::Route>>();
    map->insert(2, std::make_shared<routes::Route>(route));
    return map;
}

UIPosesById posesOf(const std::vector<int>& ids)
{
    auto poses = std::make_shared<OrderedMap<int, std::shared_ptr<UIPos>>>();
    for (const int id : ids) {
        auto p = std::make_shared<UIPos>();
        p->id = id;
        p->title = QStringLiteral("Point %1").arg(id);
        customers::Location place;
        place.set_id(100 + id);
        p->customerLocation = place;
        customers::Customer customer;
        customer.set_id(3);
        customer.set_title("Harbor Clinic");
        p->customer = customer;
        poses->insert(id, p);
    }
    return poses;
}

struct Fixture {
    test::TestPlatformScope platform;
    rx::BehaviorSubject<SharedIdMap<routes::Route>> routes;
    std::unique_ptr<CalendarScheduleBloc> bloc;
    explicit Fixture(std::size_t apartFrom)
    {
        CalendarScheduleBackend b;
        b.today = []() { return QDate(2027, 3, 9); };
        b.routes = routes.stream();
        b.computedApartFrom = apartFrom;
        bloc = std::make_unique<CalendarScheduleBloc>(b);
        routes.add(weeklyRoute({1, 2, 3, 4}));
        bloc->inPosesById(posesOf({1, 2, 3, 4}));
    }
    // Until the debounced computation has answered.
    void settle()
    {
        QElapsedTimer waited;
        waited.start();
        do
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        while ((waited.elapsed() < 60 || bloc->isCalculating()) && waited.elapsed() < 10'000);
        EXPECT_FALSE(bloc->isCalculating());
    }
};

// What a stop list shows: each row's point of sale and its visits' dates.
std::vector<std::pair<int, std::vector<qint64>>> shown(const ScheduleStopList& stops)
{
    std::vector<std::pair<int, std::vector<qint64>>> out;
    for (const auto& stop : stops)
        for (const auto& row : stop->poses()) {
            std::vector<qint64> dates;
            for (const auto& v : row->scheduledVisits)
                dates.push_back(v.date.toMSecsSinceEpoch());
            out.emplace_back(row->pos ? row->pos->id : 0, dates);
        }
    return out;
}

} // namespace

TEST(CalendarStopsApart, AWorkerComputesTheStopsComputedAtOnce)
{
    Fixture atOnce(1000);
    atOnce.settle();
    Fixture apart(0);
    apart.settle();
    const auto expected = shown(atOnce.bloc->currentMonthScheduleStops().value());
    ASSERT_EQ(expected.size(), 4u);
    EXPECT_EQ(shown(apart.bloc->currentMonthScheduleStops().value()), expected);
    EXPECT_EQ(apart.bloc->visitsCountByDate().value(), atOnce.bloc->visitsCountByDate().value());

    // A date selected keeps only its points of sale, whichever thread computes.
    atOnce.bloc->selectDate(atOnce.bloc->currentMonthScheduleStops().value().front()->poses().front()->scheduledVisits.front().date);
    apart.bloc->selectDate(apart.bloc->currentMonthScheduleStops().value().front()->poses().front()->scheduledVisits.front().date);
    atOnce.settle();
    apart.settle();
    EXPECT_EQ(shown(apart.bloc->currentMonthScheduleStops().value()), shown(atOnce.bloc->currentMonthScheduleStops().value()));
    EXPECT_EQ(shown(apart.bloc->currentMonthScheduleStops().value()).size(), 1u);
}

TEST(CalendarStopsApart, TheStopsShownStayUntilTheWorkerAnswersAndTheLatestWins)
{
    Fixture f(0);
    f.settle();
    const auto before = f.bloc->currentMonthScheduleStops().value();
    ASSERT_EQ(shown(before).size(), 4u);

    // The shared workers held busy until the test lets them go, so that the computation
    // asked for next cannot answer before the test has looked (however loaded the machine).
    struct HeldWorkers {
        QSemaphore started;
        QSemaphore go;
        const int count = QThreadPool::globalInstance()->maxThreadCount();
        HeldWorkers()
        {
            for (int i = 0; i < count; ++i)
                QThreadPool::globalInstance()->start([this] {
                    started.release();
                    go.acquire();
                });
            started.acquire(count);
        }
        void release()
        {
            if (released)
                return;
            released = true;
            go.release(count);
            QThreadPool::globalInstance()->waitForDone();
        }
        ~HeldWorkers() { release(); }
        bool released = false;
    } held;

    // A new route list: the worker is asked, the list shown stays meanwhile.
    f.routes.add(weeklyRoute({1, 2}));
    ASSERT_TRUE(olp::test::waitUntil([&] { return f.bloc->isCalculating(); }));
    EXPECT_EQ(f.bloc->currentMonthScheduleStops().value(), before);

    // Computed at once before the worker answers: the worker's older answer is dropped.
    f.routes.add(weeklyRoute({3}));
    f.bloc->recalculate();
    EXPECT_FALSE(f.bloc->isCalculating());
    const auto latest = shown(f.bloc->currentMonthScheduleStops().value());
    ASSERT_EQ(latest.size(), 1u);
    EXPECT_EQ(latest.front().first, 3);
    held.release();
    f.settle();
    EXPECT_EQ(shown(f.bloc->currentMonthScheduleStops().value()), latest);
}

} // namespace OLP_TEST_FILE
