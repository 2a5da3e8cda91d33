#include "clients/calls/RouteCalls.h"

#include "routes.grpc.pb.h"
#include "utils/Logger.h"
#include "utils/platform/Platform.h"

namespace olp {

rx::Future<rx::Unit> RouteCalls::loadRoutes()
{
    auto& c = ridozudoCore();
    return c.load(
        OLP_RPC(routes::RoutesService, ListRoutes), routes::ListRoutesRequest(),
        [&c](auto& r, const Stopwatch& w) {
            c.routes.add(mapById<routes::Route>(*r.mutable_routes()));
            consolePrint(QStringLiteral("routes downloaded: ") + QString::number(c.routes.value()->size()));
            c.sendLog(QStringLiteral("[Network] Loaded list routes  in ") + w.seconds() + QStringLiteral("s"));
        },
        [&c](const GrpcError& e, const Stopwatch& w) {
            consolePrint(QStringLiteral("!!!!!!!!!!!! listRoutes response error: ") + e.toString());
            c.sendLog(QStringLiteral("[Network] Loaded list routes (") + e.toString() + QStringLiteral(" in ") + w.seconds() + QStringLiteral("s"), std::make_exception_ptr(e));
        });
}

rx::Future<rx::Unit> RouteCalls::loadScheduleRanges()
{
    auto& c = ridozudoCore();
    consolePrint(QStringLiteral("[Network[ loadScheduleRanges()"));
    return c.load(
        OLP_RPC(routes::RoutesService, ListScheduleRanges), scheduleRangesWindow(),
        [&c](auto& r, const Stopwatch& w) {
            c.scheduleRanges.add(sharedList<routes::ScheduleRange>(*r.mutable_ranges()));
            consolePrint(QStringLiteral("Schedule ranges downloaded: ") + QString::number(c.scheduleRanges.value()->size()));
            c.sendLog(QStringLiteral("[Network] Loaded list schedule ranges in ") + w.seconds() + QStringLiteral("s"));
        },
        [&c](const GrpcError& e, const Stopwatch& w) {
            consolePrint(QStringLiteral("!!!!!!!!!!!! Schedule ranges response error: ") + e.toString());
            c.sendLog(QStringLiteral("[Network] Loaded schedule ranges (") + e.toString() + QStringLiteral(" in ") + w.seconds() + QStringLiteral("s"), std::make_exception_ptr(e));
        });
}

routes::ListScheduleRangesRequest RouteCalls::scheduleRangesWindow()
{
    constexpr qint64 year = 365LL * 24 * 3600;
    routes::ListScheduleRangesRequest request;
    const qint64 fromNow = platform().clock().now().toMSecsSinceEpoch() / 1000;
    request.mutable_from()->set_seconds(fromNow - year);
    request.mutable_from()->set_nanos(0);
    const qint64 toNow = platform().clock().now().toMSecsSinceEpoch() / 1000;
    request.mutable_to()->set_seconds(toNow + year);
    request.mutable_to()->set_nanos(0);
    return request;
}

} // namespace olp
