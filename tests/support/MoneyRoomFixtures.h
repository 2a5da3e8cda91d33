/*
 * Builds the messages of a small money-room day and wires them into a MoneyRoomBloc whose backend,
 * clock and timers the test controls. SetUp() fills the fake's caches and lists; makeBloc() then
 * gives the bloc callbacks that answer at once from those lists and record what was asked. The
 * callbacks hold plain pointers to the fake, the timers and the fixture, so these must outlive the
 * bloc. A test changes a list before the call that is to see it, since an answer is a copy of the
 * list at that moment.
 */
#pragma once

// What the tests of the money room share: collect visit messages, the caches of a fake
// money-room backend, a clock and timers that move only when told, and the pages' fixture.

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include <QApplication>
#include <QDateTime>
#include <QTimeZone>

#include "blocs/BlocProvider.h"
#include "blocs/BlocTimers.h"
#include "blocs/money_room/MoneyRoomBloc.h"
#include "blocs/shell/SessionFakes.h"
#include "clients/Caches.h"
#include "core/rx/Future.h"
#include "models/UIRoute.h"
#include "models/Uuids.h"
#include "pages/money_room/CoinSound.h"
#include "pages/money_room/MoneyRoomRoutsPage.h"
#include "support/FakeUiTimers.h"
#include "support/TestPlatform.h"
#include "ui/Navigator.h"
#include "ui/shell/PageOpeners.h"
#include "utils/Logger.h"

namespace olp::test {

// The result is the same on every machine, unlike that of localSeconds().
inline std::int64_t utcSeconds(int y, int m, int d, int h = 0, int min = 0)
{
    return QDateTime(QDate(y, m, d), QTime(h, min), Qt::UTC).toSecsSinceEpoch();
}

// Reads the time in the machine's own zone, as the fixture's clock is set, so visits fall on the
// clock's day wherever the tests run. Two hours ahead of UTC, 9:00 here equals utcSeconds() of
// 7:00.
inline std::int64_t localSeconds(int y, int m, int d, int h = 0, int min = 0)
{
    return QDateTime(QDate(y, m, d), QTime(h, min), Qt::LocalTime).toSecsSinceEpoch();
}

// Defaults for collectVisit(), so a test names just the fields it cares about; designated
// initializers must keep the order of declaration.
struct CollectVisitSpec {
    int id = 1;
    int routeId = 7;
    int skuLocationId = 100;
    QString bag = QStringLiteral("1234");
    std::int64_t started = 0;
    std::int64_t completed = 0;
    QString status = QStringLiteral("Completed");
};

inline Shared<visits::Visit> collectVisit(const CollectVisitSpec& s)
{
    auto v = std::make_shared<visits::Visit>();
    v->set_id(s.id);
    v->set_route_id(s.routeId);
    v->set_sku_location_id(s.skuLocationId);
    v->set_cash_bag_number(s.bag.toStdString());
    v->mutable_started_at()->set_seconds(s.started);
    v->mutable_created_at()->set_seconds(s.started);
    // The field is present even when completed is 0; it then holds the epoch rather than being
    // unset.
    v->mutable_completed_at()->set_seconds(s.completed);
    v->set_status(s.status.toStdString());
    v->set_type_of_work("collect");
    // The id, padded to twelve decimal digits, forms the last group: id 1 gives
    // 00000000-0000-4000-8000-000000000001. Visits with different ids thus get different uuids,
    // and the same id gives the same one on each run.
    v->mutable_uuid()->set_value(uuidBytesFromText(QStringLiteral("00000000-0000-4000-8000-%1").arg(s.id, 12, 10, QLatin1Char('0'))));
    return v;
}

// The uuid is stored as the text given, not as bytes like a visit's, so short names such as "c1"
// will do. One value of seconds serves all three times.
inline visits::CountOperation countOperation(const QString& bag, int coins, int bills, const QString& uuid, int routeId = 0,
                                             std::int64_t seconds = 0)
{
    visits::CountOperation op;
    op.set_cash_bag_number(bag.toStdString());
    op.set_coins(coins);
    op.set_bills(bills);
    op.set_uuid(uuid.toStdString());
    op.set_route_id(routeId);
    op.mutable_created_at()->set_seconds(seconds);
    op.mutable_updated_at()->set_seconds(seconds);
    op.mutable_timestamp()->set_seconds(seconds);
    return op;
}

inline Shared<routes::Route> routeMessage(int id, const QString& code)
{
    auto r = std::make_shared<routes::Route>();
    r->set_id(id);
    r->set_code(code.toStdString());
    return r;
}

// A timer that fires only when the test says so.
class ManualTimers {
public:
    class Timer : public BlocTimer {
    public:
        // The owner keeps a raw pointer, which the destructor removes, so the owner must outlive
        // its timers.
        explicit Timer(ManualTimers* owner) : owner_(owner) { owner_->timers.push_back(this); }
        ~Timer() override { std::erase(owner_->timers, this); }
        void start(qint64 ms, bool repeating, std::function<void()> fired) override
        {
            intervalMs = ms;
            repeating_ = repeating;
            fired_ = std::move(fired);
            active_ = true;
            ++starts;
        }
        void stop() override { active_ = false; }
        bool isActive() const override { return active_; }
        void fire()
        {
            if (!active_)
                return;
            if (!repeating_)
                active_ = false;
            // Calls a copy, since the action may start the timer again and so overwrite fired_
            // while it is running.
            auto f = fired_;
            if (f)
                f();
        }
        qint64 intervalMs = 0;
        int starts = 0;

    private:
        ManualTimers* owner_;
        std::function<void()> fired_;
        bool repeating_ = false;
        bool active_ = false;
    };

    // Sets makeTimer alone. The factory refers to this object, which must live as long as the
    // sources are in use.
    BlocTimeSources sources()
    {
        BlocTimeSources s;
        s.makeTimer = [this]() -> std::unique_ptr<BlocTimer> { return std::make_unique<Timer>(this); };
        return s;
    }
    // The timer started with this interval (the first one), or none.
    Timer* withInterval(qint64 ms) const
    {
        // Goes by order of creation and by the interval of each timer's latest start. A stopped
        // timer matches too, and firing it does nothing.
        for (auto* t : timers)
            if (t->intervalMs == ms)
                return t;
        return nullptr;
    }
    std::vector<Timer*> timers;
};

// The caches and calls of a money-room backend; visit lists answer from `answers` by the
// request's work-completed filter and are recorded.
struct FakeMoneyRoomBackend {
    MapCache<users::User> users;
    MapCache<locations::Location> locations;
    MapCache<routes::Route> routes;
    MapCache<customers::Customer> customers;
    MapCache<products::Product> products;
    MapCache<products::ProductImage> images;
    ListCache<routes::OneDayOverride> overrides;
    std::vector<visits::ListVisitsRequest> requests;
    std::vector<Shared<visits::Visit>> counted;
    std::vector<Shared<visits::Visit>> notCounted;
    std::vector<Shared<visits::Visit>> any;
    std::vector<visits::CountOperation> abandoned;
    std::vector<QString> deleted;

    // Leaves out routes, which the caller adds itself, as the fixture does with its two.
    void fillEmpty()
    {
        users.add(std::make_shared<IdMap<users::User>>());
        locations.add(std::make_shared<IdMap<locations::Location>>());
        customers.add(std::make_shared<IdMap<customers::Customer>>());
        products.add(std::make_shared<IdMap<products::Product>>());
        images.add(std::make_shared<IdMap<products::ProductImage>>());
        overrides.add(std::make_shared<std::vector<Shared<routes::OneDayOverride>>>());
    }

    MoneyRoomBackend backend()
    {
        MoneyRoomBackend b;
        b.users = users;
        b.locationsBySkuLocationId = locations;
        b.routes = routes;
        b.customers = customers;
        b.productsBySkuId = products;
        b.productImages = images;
        b.oneDayOverrides = overrides;
        b.loadVisits = [this](const visits::ListVisitsRequest& r) {
            requests.push_back(r);
            // Completed picks counted, NotCompleted picks notCounted, and other values pick any.
            // Nothing else in the request narrows the answer, so a test checks the rest of it in
            // requests.
            const auto& list = r.work_completed() == visits::Completed ? counted : r.work_completed() == visits::NotCompleted ? notCounted : any;
            // The answer has its own copy of the list, but the visits in it are shared with the
            // fake.
            return rx::Future<SharedList<visits::Visit>>::ready(std::make_shared<const std::vector<Shared<visits::Visit>>>(list));
        };
        b.loadAbandonedCountOperations = [this]() { return rx::Future<std::vector<visits::CountOperation>>::ready(abandoned); };
        // Records the uuids and reports success without touching abandoned, so a later load still
        // lists the deleted bags unless the test removes them.
        b.deleteBag = [this](const visits::DeleteAbandonedCountOperationsRequest& r) {
            for (const auto& u : r.uuid())
                deleted.push_back(QString::fromStdString(u));
            return rx::Future<bool>::ready(true);
        };
        return b;
    }
};

// A visit's DEX record: machine SN880000, two products (A1 with its price, A2 without),
// cash, bills and an event.
inline QString sampleDexText()
{
    // A2 has no price field in its PA1 line and no PA2 line after it.
    return QStringLiteral(
        "DXS*9252131001*VA*V0/6*1\nST*001*0001\nID1*SN880000*GF5*6014\nCA1*VC*7000\nCA3*0*0*0*5*0*0*0*120\nCA17*0*5*12\nCA17*1*10*7\n"
        "PA1*A1*125\nPA2*4*500*2*250\nPA1*A2\nEA2*DO*3\nG85*1234\nSE*9*0001\nDXE*1*1\n");
}

// The money room pages on a fake backend: the registry reset, today 4 March 2024 at 14:05,
// routes 7 and 8, one counted and one not counted collect visit of the day and three
// unassigned bags of the day before; the coin sound counted instead of played. The bloc
// is made by makeBloc() (openRoutes() opens the routes page on it) and its uploads are
// recorded.
class MoneyRoomPagesFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        setConsoleEnabled(false);
        BlocProvider::resetForTests();
        resetPageRegistrationsForTests();
        // Set in local time to match localSeconds(), which dates the visits and bags below.
        scope.clock->set(QDateTime(QDate(2024, 3, 4), QTime(14, 5), Qt::LocalTime));
        coinsound::setPlayer([this](QString*) {
            ++sounds;
            return true;
        });
        fake.fillEmpty();
        auto routes = std::make_shared<IdMap<routes::Route>>();
        routes->insert(7, test::routeMessage(7, QStringLiteral("R7")));
        routes->insert(8, test::routeMessage(8, QStringLiteral("R8")));
        fake.routes.add(routes);
        const auto t = localSeconds(2024, 3, 4, 9);
        // A visit of its own is made from the built one so that the count operation, a minute
        // after the visit, can be added to it.
        auto counted = std::make_shared<visits::Visit>(*collectVisit({.id = 1, .bag = QStringLiteral("11"), .started = t, .completed = t}));
        *counted->add_count_money_operations() = countOperation(QStringLiteral("11"), 1050, 12000, QStringLiteral("c1"), 7, t + 60);
        fake.counted = {counted};
        fake.notCounted = {collectVisit({.id = 2, .bag = QStringLiteral("12"), .started = t, .completed = t})};
        // Holds the same visit objects as the two filtered lists, so the unfiltered answer agrees
        // with them.
        fake.any = {counted, fake.notCounted[0]};
        // Gives bags 90, 91 and 92 with uuids a0 to a2, at 10:00, 11:00 and 12:00; the first
        // carries route 7, the others route 0.
        for (int i = 0; i < 3; ++i)
            fake.abandoned.push_back(countOperation(QStringLiteral("9%1").arg(i), 1000, 234, QStringLiteral("a%1").arg(i), i == 0 ? 7 : 0,
                                                    localSeconds(2024, 3, 3, 10 + i)));
        nav.resize(1280, 800);
    }
    void TearDown() override
    {
        // The pages go first, while the bloc and the registry they were opened on still exist.
        while (nav.count() > 0) {
            QWidget* w = nav.widget(0);
            nav.removeWidget(w);
            delete w;
        }
        bloc.reset();
        // The player set in SetUp() refers to this fixture and must not stay behind after it.
        coinsound::resetPlayer();
        BlocProvider::resetForTests();
        setConsoleEnabled(true);
    }
    // Each call makes a new bloc and replaces the fixture's, so fill the fake's caches beforehand.
    std::shared_ptr<MoneyRoomBloc> makeBloc()
    {
        MoneyRoomClock clock;
        clock.timers = timers.sources();
        // Asks the test clock on each call, so a test that moves the clock also moves the bloc's
        // time.
        clock.now = [this]() { return scope.clock->now(); };
        bloc = std::make_shared<MoneyRoomBloc>(fake.backend(), clock);
        bloc->bags().setUploadSink([this](const UIDiruvurReport& r) { uploaded.push_back(r); });
        auto r7 = std::make_shared<UIRoute>(UIRoute::fromGrpc(*test::routeMessage(7, QStringLiteral("R7"))));
        r7->driverName = QStringLiteral("Dana Driver");
        // Hands the routes straight to the summaries; route 7 alone gets a driver name, which
        // leaves route 8 as the case without one.
        bloc->routeSummaries().inUiRoutes({r7, std::make_shared<UIRoute>(UIRoute::fromGrpc(*test::routeMessage(8, QStringLiteral("R8"))))});
        return bloc;
    }
    // Makes its own bloc: one obtained from makeBloc() earlier is not the page's, so use the bloc
    // member afterwards. The page is deleted in TearDown().
    MoneyRoomRoutsPage* openRoutes()
    {
        auto* page = new MoneyRoomRoutsPage(makeBloc(), blocProvider().visits());
        nav.push(page);
        nav.show();
        QApplication::processEvents();
        return page;
    }

    // The order matters, as members are destroyed from the last to the first: the navigator goes
    // before the UI timers its widgets may hold, and the bloc before the timers and the fake it
    // refers to.
    test::TestPlatformScope scope;
    test::OfflineBackend offline;
    test::FakeMoneyRoomBackend fake;
    test::ManualTimers timers;
    test::FakeUiTimeSources uiTimers;
    std::shared_ptr<MoneyRoomBloc> bloc;
    std::vector<UIDiruvurReport> uploaded;
    int sounds = 0;
    Navigator nav;
};

} // namespace olp::test
