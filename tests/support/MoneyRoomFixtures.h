#pragma once

// What the tests of the money room share: collect visit messages, the caches of a fake
// money-room backend and a clock and timers that move only when told.

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <vector>

#include <QDateTime>
#include <QTimeZone>

#include "blocs/BlocTimers.h"
#include "blocs/MoneyRoomBloc.h"
#include "clients/Caches.h"
#include "core/rx/Future.h"
#include "models/Uuids.h"

namespace olp::test {

inline std::int64_t utcSeconds(int y, int m, int d, int h = 0, int min = 0)
{
    return QDateTime(QDate(y, m, d), QTime(h, min), Qt::UTC).toSecsSinceEpoch();
}

inline std::int64_t localSeconds(int y, int m, int d, int h = 0, int min = 0)
{
    return QDateTime(QDate(y, m, d), QTime(h, min), Qt::LocalTime).toSecsSinceEpoch();
}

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
    v->mutable_completed_at()->set_seconds(s.completed);
    v->set_status(s.status.toStdString());
    v->set_type_of_work("collect");
    v->mutable_uuid()->set_value(uuidBytesFromText(QStringLiteral("00000000-0000-4000-8000-%1").arg(s.id, 12, 10, QLatin1Char('0'))));
    return v;
}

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

    BlocTimeSources sources()
    {
        BlocTimeSources s;
        s.makeTimer = [this]() -> std::unique_ptr<BlocTimer> { return std::make_unique<Timer>(this); };
        return s;
    }
    // The timer started with this interval (the first one), or none.
    Timer* withInterval(qint64 ms) const
    {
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
            const auto& list = r.work_completed() == visits::Completed ? counted : r.work_completed() == visits::NotCompleted ? notCounted : any;
            return rx::Future<SharedList<visits::Visit>>::ready(std::make_shared<const std::vector<Shared<visits::Visit>>>(list));
        };
        b.loadAbandonedCountOperations = [this]() { return rx::Future<std::vector<visits::CountOperation>>::ready(abandoned); };
        b.deleteBag = [this](const visits::DeleteAbandonedCountOperationsRequest& r) {
            for (const auto& u : r.uuid())
                deleted.push_back(QString::fromStdString(u));
            return rx::Future<bool>::ready(true);
        };
        return b;
    }
};

} // namespace olp::test
