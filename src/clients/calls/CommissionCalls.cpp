#include "clients/calls/CommissionCalls.h"

#include "commissions_subsidies.grpc.pb.h"
#include "utils/Logger.h"
#include "utils/platform/Platform.h"

namespace olp {

rx::Future<rx::Unit> CommissionCalls::loadCommssionsSubsidies()
{
    auto& c = ridozudoCore();
    return c.load(
        OLP_RPC(commissions_subsidies::CommissionsSubsidiesService, ListCommissionsSubsidies), commissions_subsidies::ListCommissionsSubsidiesRequest(),
        [&c](auto& r, const Stopwatch& w) {
            c.commissionsSubsidies.add(mapById<commissions_subsidies::CommissionSubsidy>(*r.mutable_commissions_subsidies()));
            c.sendLog(QStringLiteral("[Network] Loaded list commssions and subsidies  in ") + w.seconds() + QStringLiteral("s"));
        },
        [&c](const GrpcError& e, const Stopwatch& w) {
            c.sendLog(QStringLiteral("[Network] Loaded list commssions and subsidies (") + e.toString() + QStringLiteral(" in ") + w.seconds() + QStringLiteral("s"), std::make_exception_ptr(e));
        });
}

} // namespace olp
