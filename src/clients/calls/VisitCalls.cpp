#include "clients/calls/VisitCalls.h"

#include "visits.grpc.pb.h"

namespace olp {

rx::Future<std::optional<SharedList<visits::Visit>>> VisitCalls::loadVisitsOrNone(const visits::ListVisitsRequest& request)
{
    auto& c = ridozudoCore();
    auto watch = std::make_shared<Stopwatch>();
    rx::Promise<std::optional<SharedList<visits::Visit>>> result;
    c.call(OLP_RPC(visits::VisitsService, ListVisits), visits::ListVisitsRequest(request))
        .then(
            [&c, result, watch](const std::shared_ptr<visits::ListVisitsResponse>& r) {
                c.sendLog(QStringLiteral("[Network] Loaded list visits in ") + watch->seconds() + QStringLiteral("s"));
                result.resolve(SharedList<visits::Visit>(sharedList<visits::Visit>(*r->mutable_visits())));
            },
            [&c, result, watch](const rx::Error& error) {
                auto e = GrpcError::from(error);
                if (!e) {
                    result.reject(error);
                    return;
                }
                c.sendLog(QStringLiteral("[Network] Loaded visits error in  (") + e->toString() + QStringLiteral(" in ") +
                              watch->seconds() + QStringLiteral("s"),
                          error);
                result.resolve(std::nullopt);
            });
    return result.future();
}

rx::Future<SharedList<visits::Visit>> VisitCalls::loadVisits(const visits::ListVisitsRequest& request)
{
    return loadVisitsOrNone(request).map([](const std::optional<SharedList<visits::Visit>>& visits) {
        return visits ? *visits : SharedList<visits::Visit>(std::make_shared<std::vector<Shared<visits::Visit>>>());
    });
}

} // namespace olp
