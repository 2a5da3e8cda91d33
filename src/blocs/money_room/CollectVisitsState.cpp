#include "blocs/money_room/CollectVisitsState.h"

#include <QElapsedTimer>

#include "utils/Logger.h"

namespace olp {

using namespace moneyroom;

namespace {

template <class M>
const IdMap<M>& collectMapOf(const SharedIdMap<M>& m)
{
    static const IdMap<M> empty;
    return m ? *m : empty;
}

template <class M>
const std::vector<Shared<M>>& collectListOf(const SharedList<M>& l)
{
    static const std::vector<Shared<M>> empty;
    return l ? *l : empty;
}

} // namespace

CollectVisitsState::CollectVisitsState(CollectVisitsBackend backend) : backend_(std::move(backend))
{
    const auto self = guard_.watch(this);

    // The downloads, one per trigger; of overlapping downloads of one kind the newest wins.
    auto visitsOf = [self](visits::WorkCompleted completed, const char* line) {
        return [self, completed, line](bool) {
            if (!self)
                return rx::Future<Download>::ready(Download{});
            auto timer = std::make_shared<QElapsedTimer>();
            timer->start();
            return self->downloadVisits(completed).map([timer, line](const Download& d) {
                consolePrint(QString::fromLatin1(line)
                                 .arg(d.list ? collectListOf(*d.list).size() : 0)
                                 .arg(QString::number(static_cast<double>(timer->elapsed()) / 1000.0)));
                return d;
            });
        };
    };
    subscriptions_ += downloadTrigger_.stream()
                          .switchMap(visitsOf(visits::NotCompleted, "[Visits Transformer] notCountedVisits Downloaded %1 visits (%2s)"))
                          .listen([this](const Download& d) { downloaded(d, notCountedVisitCache_, notCountedAnswered_, notCountedFailed_); });
    subscriptions_ += downloadTrigger_.stream()
                          .switchMap(visitsOf(visits::Completed, "[Visits Transformer] Downloaded countedVisits %1 visits (%2s)"))
                          .listen([this](const Download& d) { downloaded(d, countedVisitCache_, countedAnswered_, countedFailed_); });
    subscriptions_ += downloadTrigger_.stream()
                          .switchMap([self](bool) {
                              if (!self || !self->backend_.loadAbandonedCountOperations)
                                  return rx::Future<std::vector<visits::CountOperation>>::ready({});
                              return self->backend_.loadAbandonedCountOperations();
                          })
                          .listen([this](const std::vector<visits::CountOperation>& list) {
                              abandoned_.add(std::make_shared<const std::vector<visits::CountOperation>>(list));
                              // The route's reports hold its unassigned bags as they were when
                              // its visits arrived: bags that arrive later make them again.
                              refreshSignal_.add(true);
                          });

    selectedDates_.add({todayUtcMidnight(backend_.now())});
    subscriptions_ += selectedDates_.stream().listen(
        [this](const DateList&) {
            isLoading_.add(true);
            downloadTrigger_.add(true);
        },
        [](const rx::Error&) {});

    tick_ = backend_.timers.makeTimer();
    tick_->start(refreshIntervalMs, true, [self]() {
        if (self)
            self->resync();
    });

    // The money-room visits.
    auto uiVisitsOf = [this](const rx::BehaviorSubject<SharedList<visits::Visit>>& cache) {
        return rx::combineLatest(refreshSignal_.stream(), backend_.users, backend_.locations, backend_.routes, backend_.customers,
                                 cache.stream(), backend_.products, backend_.images,
                                 [](bool, const SharedIdMap<users::User>&, const SharedIdMap<locations::Location>& locations,
                                    const SharedIdMap<routes::Route>& routes, const SharedIdMap<customers::Customer>& customers,
                                    const SharedList<visits::Visit>& visits, const SharedIdMap<products::Product>&,
                                    const SharedIdMap<products::ProductImage>&) {
                                     return createUIVisits(collectMapOf(locations), collectMapOf(routes), collectListOf(visits),
                                                           collectMapOf(customers));
                                 });
    };
    subscriptions_ += uiVisitsOf(notCountedVisitCache_).listen([this](const UIVisitList& l) { notCountedUIVisits_.add(l); });
    subscriptions_ += uiVisitsOf(countedVisitCache_).listen([this](const UIVisitList& l) { countedUIVisits_.add(l); });

    delayTimer_ = backend_.timers.makeTimer();
    subscriptions_ += delayed_.stream().listen([self](bool) {
        if (self)
            self->delayTimer_->start(delayedRefreshMs, false, [self]() {
                if (self)
                    self->refresh();
            });
    });
}

CollectVisitsState::~CollectVisitsState()
{
    subscriptions_.clear();
}

void CollectVisitsState::resync()
{
    downloadTrigger_.add(true);
    refreshSignal_.add(true);
}

void CollectVisitsState::downloaded(const Download& d, rx::BehaviorSubject<SharedList<visits::Visit>>& cache,
                                    std::optional<DateList>& answered, bool& failed)
{
    isLoading_.add(false);
    // The flag first: the lists built of the cache read it.
    const bool keep = !d.list && answered == d.dates;
    if (!keep)
        failed = !d.list;
    if (d.list)
        answered = d.dates;
    const bool either = notCountedFailed_ || countedFailed_;
    if (loadFailed_.value() != either)
        loadFailed_.add(either);
    if (d.list)
        cache.add(*d.list);
    else if (!keep)
        cache.add(nullptr); // no list for these days at all
}

rx::Future<CollectVisitsState::Download> CollectVisitsState::downloadVisits(visits::WorkCompleted completed)
{
    const DateList dates = selectedDates_.valueOr({});
    const UIDateRange range = rangeOfDates(dates, backend_.now());
    visits::ListVisitsRequest request;
    request.set_work_completed(completed);
    request.set_type_of_work("collect");
    request.set_page_size(5000);
    request.set_since(static_cast<qint32>(range.start.toMSecsSinceEpoch() / 1000));
    request.set_till(static_cast<qint32>(range.end->toMSecsSinceEpoch() / 1000));
    if (backend_.loadVisitsOrNone)
        return backend_.loadVisitsOrNone(request).map([dates](const std::optional<SharedList<visits::Visit>>& list) {
            return Download{dates, list};
        });
    if (!backend_.loadVisits)
        return rx::Future<Download>::ready(Download{dates, SharedList<visits::Visit>()});
    return backend_.loadVisits(request).map([dates](const SharedList<visits::Visit>& list) { return Download{dates, list}; });
}

} // namespace olp
