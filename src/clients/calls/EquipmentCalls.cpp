#include "clients/calls/EquipmentCalls.h"

#include "equipment.grpc.pb.h"
#include "service_calls.grpc.pb.h"
#include "utils/Logger.h"
#include "utils/platform/Platform.h"

namespace olp {

rx::Future<rx::Unit> EquipmentCalls::loadEquipment()
{
    auto& c = ridozudoCore();
    return c.load(
        OLP_RPC(equipment::EquipmentService, ListEquipment), equipment::ListEquipmentRequest(),
        [&c](auto& r, const Stopwatch& w) {
            const int n = r.equipment_size();
            c.equipment.add(mapById<equipment::Equipment>(*r.mutable_equipment()));
            c.sendLog(QStringLiteral("[Network] Loaded Equipment (") + QString::number(n) + QStringLiteral(") in ") + w.seconds() + QStringLiteral("s"));
        },
        [&c](const GrpcError& e, const Stopwatch& w) {
            c.sendLog(QStringLiteral("[Network] Loaded Equipment (") + e.toString() + QStringLiteral(") in ") + w.seconds() + QStringLiteral("s"), std::make_exception_ptr(e));
        });
}

rx::Future<rx::Unit> EquipmentCalls::loadServiceCalls()
{
    auto& c = ridozudoCore();
    return c.load(
        OLP_RPC(service_calls::ServiceCallsService, ListServiceCalls), serviceCallsRequest(),
        [&c](auto& r, const Stopwatch& w) {
            const int n = r.service_calls_size();
            c.serviceCalls.add(sharedList<service_calls::ServiceCall>(*r.mutable_service_calls()));
            auto history = std::make_shared<IdMap<service_calls::HistoryRecords>>();
            for (auto& [key, records] : *r.mutable_history()) {
                auto shared = std::make_shared<service_calls::HistoryRecords>();
                shared->Swap(&records);
                history->insert(key, shared);
            }
            c.serviceCallsHistory.add(history);
            c.sendLog(QStringLiteral("[Network] Loaded service calls in ") + w.seconds() + QStringLiteral("s (") + QString::number(n) + QStringLiteral(")"));
        },
        [&c](const GrpcError& e, const Stopwatch& w) {
            c.sendLog(QStringLiteral("[Network] Loaded service calls (") + e.toString() + QStringLiteral(" in ") + w.seconds() + QStringLiteral("s"), std::make_exception_ptr(e));
        });
}

service_calls::ListServiceCallsRequest EquipmentCalls::serviceCallsRequest()
{
    service_calls::ListServiceCallsRequest request;
    request.set_page_size(1000);
    return request;
}

} // namespace olp
