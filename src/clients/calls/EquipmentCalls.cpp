#include "clients/calls/EquipmentCalls.h"

#include "clients/calls/ClientCaches.h"
#include "clients/calls/WriteHelpers.h"
#include "equipment.grpc.pb.h"
#include "proto/ProtoText.h"
#include "service_calls.grpc.pb.h"
#include "utils/Logger.h"
#include "utils/platform/Platform.h"

namespace olp {

using namespace Qt::StringLiterals;

rx::Future<rx::Unit> EquipmentCalls::loadEquipment()
{
    auto& c = ridozudoCore();
    return c.load(
        OLP_RPC(equipment::EquipmentService, ListEquipment), equipment::ListEquipmentRequest(),
        [&c](auto& r, const Stopwatch& w) {
            const int n = r.equipment_size();
            consolePrint(u"equipment downloaded: "_s + QString::number(n));
            clientCaches().equipment.add(mapById<equipment::Equipment>(*r.mutable_equipment()));
            c.sendLog(QStringLiteral("[Network] Loaded Equipment (") + QString::number(n) + QStringLiteral(") in ") + w.seconds() + QStringLiteral("s"));
        },
        [&c](const GrpcError& e, const Stopwatch& w) {
            consolePrint(u"!!!!!!!!!!!! listEquipment response error: "_s + e.toString());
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
            clientCaches().serviceCalls.add(sharedList<service_calls::ServiceCall>(*r.mutable_service_calls()));
            auto history = std::make_shared<IdMap<service_calls::HistoryRecords>>();
            for (auto& [key, records] : *r.mutable_history()) {
                auto shared = std::make_shared<service_calls::HistoryRecords>();
                shared->Swap(&records);
                history->insert(key, shared);
            }
            clientCaches().serviceCallsHistory.add(history);
            c.sendLog(QStringLiteral("[Network] Loaded service calls in ") + w.seconds() + QStringLiteral("s (") + QString::number(n) + QStringLiteral(")"));
        },
        [&c](const GrpcError& e, const Stopwatch& w) {
            consolePrint(e.toString());
            c.sendLog(QStringLiteral("[Network] Loaded service calls (") + e.toString() + QStringLiteral(" in ") + w.seconds() + QStringLiteral("s"), std::make_exception_ptr(e));
        });
}

rx::Future<std::optional<equipment::Equipment>> EquipmentCalls::getEquipment(int equipmentId)
{
    using Result = std::optional<equipment::Equipment>;
    equipment::GetEquipmentRequest request;
    request.set_id(equipmentId);
    return frame::run<Result>(
        OLP_RPC(equipment::EquipmentService, GetEquipment), std::move(request),
        [](equipment::GetEquipmentResponse& r, const Stopwatch& w) -> Result {
            consolePrint(u"full equipment downloaded: "_s);
            frame::log(frame::timed(u"[Network] Loaded full Equipment () in "_s, w));
            return std::move(*r.mutable_equipment());
        },
        [](const GrpcError& e, const Stopwatch& w) -> Result {
            consolePrint(u"!!!!!!!!!!!! full Equipment response error: "_s + e.toString());
            frame::failRead(u"[Network] Loaded full Equipment ("_s, e, u") in "_s, w);
            return std::nullopt;
        });
}

rx::Future<UpsertResponse<NoData>> EquipmentCalls::upsertEquipment(const equipment::Equipment& record)
{
    using Result = UpsertResponse<NoData>;
    static const frame::FailureSteps failure{.prefix = u"Error updating equipment: "_s,
                                             .logHead = u"[Network] upsertEquipment ("_s,
                                             .logText = frame::FailureSteps::LogText::error};
    equipment::UpsertEquipmentRequest request;
    *request.add_equipment() = record;
    return frame::write<Result>(
        OLP_RPC(equipment::EquipmentService, UpsertEquipment), std::move(request),
        [](equipment::UpsertEquipmentResponse& r, const Stopwatch& w, UploadFlag& flag) {
            // The success line comes before the flag goes down.
            frame::log(frame::timed(u"[Network] upsertEquipment ("_s + proto::debugText(r.status()) + u") in "_s, w));
            flag.lower();
            return Result::ok();
        },
        [](const GrpcError& e, const Stopwatch& w, UploadFlag& flag) {
            frame::failWrite(failure, e, w, flag);
            return Result::failed(e.toString());
        });
}

rx::Future<UpsertResponse<NoData>> EquipmentCalls::archiveEquipments(const std::vector<int>& equipmentIds)
{
    equipment::ArchiveEquipmentsRequest request;
    request.mutable_ids()->Add(equipmentIds.begin(), equipmentIds.end());
    return frame::archive(OLP_RPC(equipment::EquipmentService, ArchiveEquipments), std::move(request), u"equipments"_s,
                          /*logBeforeLowering=*/true);
}

rx::Future<UpsertResponse<NoData>> EquipmentCalls::upsertServiceCall(const service_calls::ServiceCall& serviceCall)
{
    static const frame::FailureSteps failure{.prefix = u"Error updating service call: "_s,
                                             .logHead = u"[Network] Loaded updating service call ("_s};
    service_calls::UpdateServiceCallsRequest request;
    *request.add_service_calls() = serviceCall;
    return frame::plainWrite(
        OLP_RPC(service_calls::ServiceCallsService, UpdateServiceCalls), std::move(request),
        [](const service_calls::UpdateServiceCallsResponse&) {
            consolePrint(u"SUCCESS"_s);
            return u"[Network] Loaded updating service call in "_s;
        },
        failure);
}

service_calls::ListServiceCallsRequest EquipmentCalls::serviceCallsRequest()
{
    service_calls::ListServiceCallsRequest request;
    request.set_page_size(1000);
    // Newest first: past a page of calls the oldest (long closed) ones are left out, never
    // the call just opened.
    request.set_order_by(service_calls::DESC);
    return request;
}

} // namespace olp
