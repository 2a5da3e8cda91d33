/*
 * Loads, saves and archives tax areas and taxes over gRPC and keeps two shared caches in line with
 * the answers. A load replaces the area cache and the list of taxes that belong to no area, both
 * worked out from the same response. A save only merges the returned areas, so the second list can
 * lag behind until loadTaxes runs again.
 */
#include "clients/calls/TaxCalls.h"

#include <QSet>

#include "clients/calls/ClientCaches.h"
#include "clients/calls/WriteHelpers.h"
#include "proto/ProtoText.h"
#include "taxes.grpc.pb.h"
#include "utils/Logger.h"
#include "utils/platform/Platform.h"

namespace olp {

using namespace Qt::StringLiterals;

rx::Future<rx::Unit> TaxCalls::loadTaxes()
{
    auto& c = ridozudoCore();
    return c.load(
        OLP_RPC(taxes::TaxesService, ListTaxes), taxes::Empty(),
        [&c](auto& r, const Stopwatch& w) {
            auto areas = mapById<taxes::TaxArea>(*r.mutable_areas());
            // The areas come from the map just built, not from the response, because mapById was
            // given mutable access to the response's own list.
            auto unassigned = mapUnassignedTaxes(r.taxes(), *areas);
            clientCaches().taxAreas.add(areas);
            clientCaches().unassignedTaxesCache.add(unassigned);
            c.sendLog(QStringLiteral("[Network] Loaded list taxes  in ") + w.seconds() + QStringLiteral("s"));
        },
        [&c](const GrpcError& e, const Stopwatch& w) {
            c.sendLog(QStringLiteral("[Network] Loaded list taxes (") + e.toString() + QStringLiteral(" in ") + w.seconds() + QStringLiteral("s"), std::make_exception_ptr(e));
            consolePrint(u"!!!!!!!!!!!! list taxes response error: "_s + e.toString());
        });
}

rx::Future<UpsertResponse<NoData>> TaxCalls::upsertTaxes(const std::vector<taxes::TaxArea>& areas)
{
    using Result = UpsertResponse<NoData>;
    static const frame::FailureSteps failure{.prefix = u"Error updating tax: "_s, .logHead = u"[Network] Loaded updating tax ("_s};
    taxes::UpsertTaxesRequest request;
    for (const auto& area : areas)
        *request.add_areas() = area;
    return frame::write<Result>(
        OLP_RPC(taxes::TaxesService, UpsertTaxes), std::move(request),
        [](taxes::UpsertTaxesResponse& r, const Stopwatch& w, UploadFlag& flag) {
            // Merged before the flag goes down, so the area cache already holds the saved areas
            // when the upload counts as over.
            mergeInto(clientCaches().taxAreas, *mapById<taxes::TaxArea>(*r.mutable_areas()));
            flag.lower();
            frame::log(frame::timed(u"[Network] Loaded updating tax ("_s + proto::debugText(r.status()) + u") in "_s, w));
            return Result::ok();
        },
        [](const GrpcError& e, const Stopwatch& w, UploadFlag& flag) {
            frame::failWrite(failure, e, w, flag);
            return Result::failed(e.toString());
        });
}

rx::Future<UpsertResponse<NoData>> TaxCalls::archiveTaxes(const std::vector<int>& areaIds, const std::vector<int>& taxIds)
{
    taxes::ArchiveTaxesRequest request;
    // An empty vector adds nothing, so a request may name only areas or only taxes.
    request.mutable_areas_ids()->Add(areaIds.begin(), areaIds.end());
    request.mutable_tax_ids()->Add(taxIds.begin(), taxIds.end());
    return frame::archive(OLP_RPC(taxes::TaxesService, ArchiveTaxes), std::move(request), u"taxes"_s);
}

SharedList<taxes::Tax> TaxCalls::mapUnassignedTaxes(const google::protobuf::RepeatedPtrField<taxes::Tax>& taxes,
                                                   const IdMap<taxes::TaxArea>& areas)
{
    // The ids are collected first, so each tax of the flat list needs one set lookup instead of a
    // walk through every area.
    QSet<int> assigned;
    for (const auto& [id, area] : areas)
        for (const auto& tax : area->taxes())
            assigned.insert(tax.id());
    auto out = std::make_shared<std::vector<Shared<taxes::Tax>>>();
    // If the areas list taxes 1 and 2 and the flat list is 3, 1, 4, the result is 3, 4. Each kept
    // tax is copied, so the list does not depend on the response staying alive.
    for (const auto& tax : taxes)
        if (!assigned.contains(tax.id()))
            out->push_back(std::make_shared<taxes::Tax>(tax));
    return out;
}

} // namespace olp
