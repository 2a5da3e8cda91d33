/*
 * Runs a signed-in session's data loads and keeps its recent visits and one-day overrides current.
 * A signed-in user event starts the loads, which run a few at a time, then the overrides load,
 * then the refresh timer. Each tick only puts a signal on visitsRefresh; the streams made by
 * defaultVisits turn that signal into downloads. The session number ties these together: work
 * begun under one number is abandoned once signOut has raised it. Results reach the rest of the
 * program through the shared caches.
 */
#include "clients/Ridozudo.h"

#include <deque>

#include "clients/SameRecords.h"
#include "routes.grpc.pb.h"
#include "utils/DateText.h"
#include "utils/Logger.h"
#include "utils/platform/FreedMemory.h"
#include "utils/platform/Platform.h"

namespace olp {

RidozudoCore& ridozudoCore()
{
    return Ridozudo::instance();
}

Ridozudo& ridozudo()
{
    return Ridozudo::instance();
}

// Hands out the writable caches, which are private in RidozudoCore; this function can reach them
// because it is declared a friend there.
RidozudoCore::Caches& clientCaches()
{
    return Ridozudo::instance().caches_;
}

// The first call builds the client, and with it the QTimer, which belongs to the thread that makes
// that call. The timer ticks only if that thread runs an event loop.
Ridozudo& Ridozudo::instance()
{
    static Ridozudo* client = new Ridozudo(); // lives for the process
    return *client;
}

// The currentUser subscription is made once and serves every later sign-in, because endSession
// does not end the listeners of currentUser. The product feed is ended there and has to be made
// again.
Ridozudo::Ridozudo()
{
    // Sets the interval only. The timer starts when loadData has finished with the overrides.
    refreshTimer_.setInterval(kVisitsRefreshMs);
    connect(&refreshTimer_, &QTimer::timeout, this, [this]() { caches_.visitsRefresh.add(true); });

    // A signed-in user with an allowed role starts the start-up load.
    subscriptions_ += currentUser.listen([this](const CurrentUser& user) { startLoadsFor(user); }, [](const rx::Error&) {});

    deriveProductsBySkuId();
}

void Ridozudo::deriveProductsBySkuId()
{
    // Products by SKU id, derived from every new product map.
    productsBySkuFeed_ = products.listen([this](const SharedIdMap<products::Product>& map) {
        // An exception while building is logged here, and the index published before it stays in
        // place.
        try {
            auto bySku = std::make_shared<IdMap<products::Product>>();
            if (map) {
                // Counts the SKUs first so that the index is sized once: products with 2 and 3
                // SKUs reserve 5 places. A null product map skips this and publishes an empty
                // index.
                std::size_t skus = 0;
                for (const auto& [id, product] : *map)
                    skus += static_cast<std::size_t>(product->skus_size());
                bySku->reserve(skus);
                for (const auto& [id, product] : *map)
                    for (const auto& sku : product->skus())
                        bySku->insert(sku.id(), product);
            }
            caches_.productsBySkuId.add(bySku);
        } catch (const std::exception& e) {
            logger().addToLog(QStringLiteral("_productsBySkuId ") + QString::fromUtf8(e.what()));
        }
    });
}

// Runs for every user event. Each event that passes the check starts a complete load, and the
// future of that load is not used here.
void Ridozudo::startLoadsFor(const CurrentUser& user)
{
    if (user.state() != UserLoginState::loggedIn || !user.isValid())
        return;
    loadData();
    // Coming after loadData, this also sends any of its calls that callMessage held because the
    // session was not open yet.
    releaseHeldCalls();
}

rx::Future<rx::Unit> Ridozudo::loadData()
{
    // Signalled before the loaders start, so the visits do not wait for them.
    caches_.visitsRefresh.add(true);

    using Loader = rx::Future<rx::Unit> (Ridozudo::*)();
    // The loaders start in table order, so an entry near the end waits for places freed by earlier
    // ones. The names serve only the failure log.
    static const std::vector<std::pair<const char*, Loader>> loaders = {
        {"getAccount", &Ridozudo::getAccount},
        {"loadRoutes", &Ridozudo::loadRoutes},
        {"loadSkuLocations", &Ridozudo::loadSkuLocations},
        {"loadCustomers", &Ridozudo::loadCustomers},
        {"loadUsers", &Ridozudo::loadUsers},
        {"loadScheduleRanges", &Ridozudo::loadScheduleRanges},
        {"loadProducts", &Ridozudo::loadProducts},
        {"loadProductsFamilies", &Ridozudo::loadProductsFamilies},
        {"loadProductsImages", &Ridozudo::loadProductsImages},
        {"loadVendorProducts", &Ridozudo::loadVendorProducts},
        {"loadVendors", &Ridozudo::loadVendors},
        {"loadTaxes", &Ridozudo::loadTaxes},
        {"loadCommssionsSubsidies", &Ridozudo::loadCommssionsSubsidies},
        {"loadPurchaseOrders", &Ridozudo::loadPurchaseOrders},
        {"loadReceipts", &Ridozudo::loadReceipts},
        {"loadReportPresets", &Ridozudo::loadReportPresets},
        {"loadReasonCodes", &Ridozudo::loadReasonCodes},
        {"loadEquipment", &Ridozudo::loadEquipment},
        {"loadReportModels", &Ridozudo::loadReportModels},
        {"loadServiceCalls", &Ridozudo::loadServiceCalls},
        {"loadMergeCandidates", &Ridozudo::loadMergeCandidates},
        {"loadWarehouseTransfers", &Ridozudo::loadWarehouseTransfers},
    };

    // State shared by the pump and the callbacks of every load, which outlive this method's stack
    // frame.
    struct Run {
        std::size_t next = 0;
        int running = 0;
        // The session this load belongs to. A different session_ later means that the user has
        // signed out.
        quint64 session = 0;
        // Resolved even when loads failed, since nothing here rejects it. If the session ends
        // while the loaders are running, it stays pending.
        rx::Promise<rx::Unit> done;
    };
    auto run = std::make_shared<Run>();
    run->session = session_;
    // The pump is kept alive by the loads in flight (each holds it until it ends), never by
    // itself: a load abandoned with its session lets go of it with the rest of the session.
    auto pump = std::make_shared<std::function<void()>>();
    // A strong pointer inside the function would make it own itself, and it would never be freed.
    std::weak_ptr<std::function<void()>> weakPump = pump;
    *pump = [this, run, weakPump]() {
        if (run->session != session_)
            return; // the session ended: the rest of this load is abandoned
        // The first run starts loaders 0 to 2. When one ends, running drops to 2 and the pump runs
        // again, starting loader 3, and so on down the table.
        while (run->running < kParallelLoads && run->next < loaders.size()) {
            const auto& [name, loader] = loaders[run->next++];
            // Counted before the loader is called, so the decrement in onEnd can never come before
            // it.
            ++run->running;
            rx::Future<rx::Unit> f;
            // A loader that throws before returning a future is turned into a failed future. It
            // then takes the same path as any other failure: it is logged and its place is freed.
            try {
                f = (this->*loader)();
            } catch (...) {
                f = rx::Future<rx::Unit>::failed(std::current_exception());
            }
            const QString loaderName = QString::fromLatin1(name);
            // lock() cannot come back empty here, because whoever runs the pump holds it: the
            // local pointer in loadData at first, later the self of the load that just ended.
            auto onEnd = [run, self = weakPump.lock()]() {
                --run->running;
                (*self)();
            };
            f.then([onEnd](const rx::Unit&) { onEnd(); },
                   [onEnd, loaderName](const rx::Error& e) {
                       // A fault in one loader must not stop the others or the refresh timer.
                       logger().addToLog(QStringLiteral("Start-up load ") + loaderName + QStringLiteral(" failed: ") + rx::errorMessage(e));
                       onEnd();
                   });
        }
        if (run->running == 0 && run->next >= loaders.size()) {
            run->next = loaders.size() + 1; // once only
            // The answers were parsed on the parser threads, whose heaps keep the space of
            // what the parse passed through; once every start-up cache is filled that space
            // goes back to the system instead of staying resident for the session.
            loadOneDayOverrides().then([this, run](const rx::Unit&) {
                // Without this check, an answer outliving its session would start the timer that
                // signOut has stopped.
                if (run->session != session_)
                    return;
                refreshTimer_.start();
                returnFreedMemoryToSystem();
                run->done.resolve(rx::Unit{});
            }, [this, run](const rx::Error& e) {
                // loadOneDayOverrides resolves on gRPC errors, so this branch sees other faults.
                // The refresh still starts, because the visits do not depend on the overrides.
                logger().addToLog(QStringLiteral("Start-up load loadOneDayOverrides failed: ") + rx::errorMessage(e));
                if (run->session == session_)
                    refreshTimer_.start();
                returnFreedMemoryToSystem();
                run->done.resolve(rx::Unit{});
            });
        }
    };
    (*pump)();
    return run->done.future();
}

// The result depends on the local day, not the hour. At 15:00 on 10 May in UTC+2, local midnight
// is 22:00 UTC on 9 May, and the result is 22:00 UTC on 6 May.
qint64 Ridozudo::getLast2DaysDate()
{
    const QDateTime now = platform().clock().now().toLocalTime();
    const QDateTime midnight(now.date(), QTime(0, 0), Qt::LocalTime);
    // Takes off a fixed 259200 seconds, not three calendar days. If the clocks changed in between,
    // the result falls at 23:00 or 01:00 local time.
    return midnight.toUTC().toMSecsSinceEpoch() / 1000 - 72 * 3600;
}

// The state below is made per listener, so two listeners cause two downloads for each signal.
rx::Stream<SharedList<visits::Visit>> Ridozudo::defaultVisits() const
{
    auto* self = const_cast<Ridozudo*>(this);
    return rx::Stream<SharedList<visits::Visit>>([self](const rx::Stream<SharedList<visits::Visit>>::Sink& sink) {
        // What this listener was last given: an answer equal to it, on the same local day,
        // is not given again, so an idle refresh rebuilds nothing downstream. A new day
        // gives the list again (what is "today" follows the clock).
        struct Given {
            SharedList<visits::Visit> list;
            QDate day;
            // Successful answers received so far; a failed download takes no number.
            quint64 answers = 0;
            // The number of the answer last passed on.
            quint64 given = 0;
        };
        auto given = std::make_shared<Given>();
        auto obs = std::make_shared<rx::Observer<bool>>();
        obs->onData = [self, sink, given](bool) {
            Stopwatch watch;
            visits::ListVisitsRequest request;
            request.set_since(static_cast<int>(getLast2DaysDate()));
            request.set_page_size(5000);
            // Remembered at the request, so that the comparison finishing after a sign-out can be
            // told apart.
            const quint64 session = self->session();
            self->loadVisitsOrNone(request).then([self, sink, watch, given, session](const std::optional<SharedList<visits::Visit>>& list) {
                if (!list) {
                    // Keep the last list rather than showing none; whoever waits for a
                    // first one is told.
                    if (self->session() == session && !self->caches_.recentVisitsFailed.valueOr(false))
                        self->caches_.recentVisitsFailed.add(true);
                    return;
                }
                // The flag is written only when it changes, so its listeners are not woken by
                // every refresh. An unset flag counts as not failed.
                if (self->caches_.recentVisitsFailed.valueOr(false))
                    self->caches_.recentVisitsFailed.add(false);
                consolePrint(QStringLiteral("[Visits Transformer] Downloaded ") + QString::number((*list)->size()) +
                             QStringLiteral(" visits (") + watch.seconds() + QStringLiteral("s)"));
                // Numbers the answers as they arrive, because the comparison below runs off this
                // thread and may finish out of order. If answer 2 is given before the comparison
                // of answer 1 ends, answer 1 is dropped, as 1 is less than 2.
                const quint64 answer = ++given->answers;
                const QDate today = platform().clock().now().toLocalTime().date();
                auto give = [sink, given, answer, today](const SharedList<visits::Visit>& visits) {
                    given->list = visits;
                    given->day = today;
                    given->given = answer;
                    sink.data(visits);
                };
                // With no earlier list, or on a new day, the answer is passed on whole and the
                // comparison is skipped.
                if (!given->list || given->day != today) {
                    give(*list);
                    return;
                }
                // The records that did not change are given as the ones given before.
                keepUnchangedRecordsOffThread<visits::Visit>(given->list, *list).then([self, given, answer, session, give](const KeptRecords<visits::Visit>& kept) {
                    // A later answer already given, or the session ended meanwhile.
                    if (answer < given->given || self->session() != session)
                        return;
                    if (kept.same) {
                        consolePrint(QStringLiteral("[Visits Transformer] Unchanged, nothing to rebuild"));
                        return;
                    }
                    give(freedOffThreadWhenLarge<visits::Visit>(kept.list));
                });
            }, [sink](const rx::Error& e) { sink.error(e); });
        };
        obs->onError = [sink](const rx::Error& e) { sink.error(e); };
        // Subscribed last, since visitsRefresh replays its latest signal and the observer needs
        // both handlers by then.
        self->visitsRefresh.subscribe(rx::Stream<bool>::Sink(rx::detail::childOf(sink.state()), obs));
    });
}

// Takes the local calendar month but returns UTC midnights. Any moment in January 2025 gives 1
// October 2024 to 1 April 2025. Counting from the first of the month keeps addMonths from
// shortening a day such as the 31st.
std::pair<QDateTime, QDateTime> Ridozudo::defaultOverridesRange(const QDateTime& nowLocal)
{
    const QDate today = nowLocal.date();
    const QDate first(today.year(), today.month(), 1);
    const QDate start = first.addMonths(-3);
    const QDate end = first.addMonths(3);
    return {QDateTime(start, QTime(0, 0), Qt::UTC), QDateTime(end, QTime(0, 0), Qt::UTC)};
}

// The ends count only as a pair; with just one given, the default range is used.
rx::Future<rx::Unit> Ridozudo::loadOneDayOverrides(std::optional<QDateTime> from, std::optional<QDateTime> to)
{
    auto watch = std::make_shared<Stopwatch>();
    setUploadingStatus(true);
    auto [start, end] = defaultOverridesRange(platform().clock().now().toLocalTime());
    if (from && to) {
        // For 1 June to 10 June this asks for 3 March to 8 September.
        start = from->addDays(-90);
        end = to->addDays(90);
        const auto cached = oneDayOverridesByDate.valueOr(nullptr);
        if (cached && !cached->empty()) {
            // The answer replaces the whole cache, so the request must also cover the dates
            // already held, or they would be lost. In day numbers, a range of 100 to 200 with
            // cached dates from 80 to 150 becomes 80 to 201, the extra day on each side included.
            const qint64 a = start.toMSecsSinceEpoch() / 1000 - 86400;
            const qint64 b = end.toMSecsSinceEpoch() / 1000 + 86400;
            qint64 c = std::numeric_limits<qint64>::max(), d = std::numeric_limits<qint64>::min();
            for (const auto& [seconds, list] : *cached) {
                c = std::min(c, seconds);
                d = std::max(d, seconds);
            }
            start = QDateTime::fromSecsSinceEpoch(std::min(a, c), Qt::UTC);
            end = QDateTime::fromSecsSinceEpoch(std::max(b, d), Qt::UTC);
            DateFormatter f;
            consolePrint(QStringLiteral("One day overrides [") + f.dateString(start) + QStringLiteral(" - ") + f.dateString(end) +
                         QStringLiteral("] loaded from cache"));
            // Published again before the request goes out, so listeners have the held overrides
            // while the answer is on its way.
            caches_.oneDayOverridesByDate.add(cached);
        }
    }
    routes::OneDayOverridesRequest request;
    request.mutable_from()->set_seconds(start.toMSecsSinceEpoch() / 1000);
    request.mutable_to()->set_seconds(end.toMSecsSinceEpoch() / 1000);

    rx::Promise<rx::Unit> done;
    call(OLP_RPC(routes::RoutesService, OneDayOverrides), std::move(request))
        .then(
            [this, done, watch](const std::shared_ptr<routes::OneDayOverridesResponse>& r) {
                std::vector<Shared<routes::OneDayOverride>> fresh;
                fresh.reserve(static_cast<std::size_t>(r->one_day_overrides_size()));
                for (auto& o : *r->mutable_one_day_overrides()) {
                    auto shared = std::make_shared<routes::OneDayOverride>();
                    // Swap leaves the entry in the answer empty, so the records must be read from
                    // fresh after this.
                    shared->Swap(&o);
                    fresh.push_back(std::move(shared));
                }
                // A record that did not change stays the one held, and an answer that changed
                // nothing publishes nothing: the schedules planned from it are not made again.
                const auto held = oneDayOverridesByDate.valueOr(nullptr);
                std::vector<Shared<routes::OneDayOverride>> heldList;
                if (held)
                    for (const auto& [seconds, list] : *held)
                        heldList.insert(heldList.end(), list.begin(), list.end());
                const auto kept = keepUnchangedRecords<routes::OneDayOverride>(heldList, fresh);
                setUploadingStatus(false);
                // (The held records are grouped by date, the answer's in its own order.)
                const bool same = kept.kept == fresh.size() && heldList.size() == fresh.size();
                // A first answer without records would count as the same as nothing held. Testing
                // held as well publishes the empty map, so the cache counts as loaded.
                if (!held || !same) {
                    auto grouped = std::make_shared<OneDayOverridesByDate>();
                    for (const auto& o : *kept.list)
                        (*grouped)[o->planned_date().seconds()].push_back(o);
                    caches_.oneDayOverridesByDate.add(grouped);
                }
                sendLog(QStringLiteral("[Network] Loaded one day overrides in ") + watch->seconds() + QStringLiteral("s"));
                done.resolve(rx::Unit{});
            },
            [this, done, watch](const rx::Error& error) {
                setUploadingStatus(false);
                auto e = GrpcError::from(error);
                // Only a fault that is not a gRPC error fails the future; a gRPC error is logged
                // and completes it.
                if (!e) {
                    done.reject(error);
                    return;
                }
                consolePrint(QStringLiteral("Get one day overrides error ") + e->toString());
                sendLog(QStringLiteral("[Network] Loaded ") + e->toString() + QStringLiteral(" in ") + watch->seconds() + QStringLiteral("s"),
                        error);
                // The cache keeps what it had: an empty one would bring cancelled visits back
                // onto the schedule.
                done.resolve(rx::Unit{});
            });
    return done.future();
}

rx::Stream<SharedList<routes::OneDayOverride>> Ridozudo::oneDayOverrides() const
{
    return oneDayOverridesByDate.map([](const std::shared_ptr<const OneDayOverridesByDate>& byDate) {
        // A new list is built for each published map, and a null map gives an empty list, not a
        // null one.
        auto all = std::make_shared<std::vector<Shared<routes::OneDayOverride>>>();
        if (byDate)
            for (const auto& [seconds, list] : *byDate)
                all->insert(all->end(), list.begin(), list.end());
        return SharedList<routes::OneDayOverride>(all);
    });
}

// Raising the session number in endSession is what stops a start-up load still running. The timer
// stays off until the next session's loadData reaches its end.
void Ridozudo::signOut()
{
    refreshTimer_.stop();
    endSession();
    deriveProductsBySkuId(); // the session's end ended it with every other listener
}

void Ridozudo::resetForTests()
{
    refreshTimer_.stop();
    // Forgotten caches count as never set, where signOut leaves empty ones. The session number
    // still goes up, so late answers from an earlier test are dropped.
    endSession(true);
    deriveProductsBySkuId();
    // endSession does not touch the upload streams and flag, so they are replaced here.
    uploadingError_ = rx::StreamController<QString>();
    collapsedUploadingError_ = rx::StreamController<GrpcError>();
    isUploading_ = rx::PublishSubject<bool>();
    uploadingNow_ = false;
}

} // namespace olp
