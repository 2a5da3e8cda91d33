#pragma once

#include <memory>
#include <string>

#include <QEventLoop>
#include <QTimer>

#include "SimServer.h"
#include "core/rx/Future.h"

namespace olp {
class VisitsBloc;
class VisitsViewWidget;
} // namespace olp

namespace olp::bench {

constexpr int kClientTimeoutMs = 300'000;

// Runs the event loop until the future completes or the time is up; true when it completed.
template <class T>
bool waitFor(const rx::Future<T>& future, int timeoutMs = kClientTimeoutMs)
{
    if (future.isReady())
        return true;
    struct Waiter {
        QEventLoop* loop = nullptr;
    };
    auto waiter = std::make_shared<Waiter>();
    QEventLoop loop;
    waiter->loop = &loop;
    auto quit = [waiter]() {
        if (waiter->loop)
            waiter->loop->quit();
    };
    future.then([quit](const T&) { quit(); }, [quit](const rx::Error&) { quit(); });
    QTimer::singleShot(timeoutMs, &loop, &QEventLoop::quit);
    if (!future.isReady())
        loop.exec();
    waiter->loop = nullptr;
    return future.isReady();
}

// Where the client is pointed: a backend on localhost and the CA file that signed its
// certificate.
struct BackendEndpoint {
    int port = 0;
    std::string caFile;
};

// The application's backend client, driven as a user's start-up drives it.
namespace client {
// A fresh client (channel, session, caches) pointed at the backend.
void reset(const BackendEndpoint& backend);
// Signs in; false (and why) when the backend refused or did not answer.
bool signIn(const sim::DemoLogin& login, std::string* why);
// The start-up load after a sign-in, until every cache is filled.
bool loadAll(std::string* why);
// How many records the start-up caches hold, one count per cache, as text.
std::string cacheCounts();
// The client signed in to that backend with every cache filled: as it is when the last
// use() was of the same backend and no reset() came since, else reset, signed in and
// loaded anew. Benchmarks that share the client against backends of their own call it
// before each run.
bool use(const BackendEndpoint& backend, const sim::DemoLogin& login, std::string* why);
// use() as the demo administrator, on a stand-in of this process.
bool useAsAdmin(const sim::SimServer& server, std::string* why);
} // namespace client

// A started stand-in with the large account of the operations benchmarks
// (OLP_BENCH_OPERATIONS_POS points of sale, 5,000 unless set) and visits over `visitDays`
// days; null (and why) when it did not start.
std::unique_ptr<sim::SimServer> startOperationsServer(int visitDays, std::string* why);

// Whether the operations page is still at work on the list it is to show: the days'
// download, the view models built on a worker, the filter, the grouping or the search.
bool operationsPageBusy(VisitsBloc& bloc, const VisitsViewWidget& view);

} // namespace olp::bench
