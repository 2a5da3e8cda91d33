#include "clients/calls/TaxCalls.h"

#include <QSet>

#include "taxes.grpc.pb.h"
#include "utils/Logger.h"
#include "utils/platform/Platform.h"

namespace olp {

rx::Future<rx::Unit> TaxCalls::loadTaxes()
{
    auto& c = ridozudoCore();
    return c.load(
        OLP_RPC(taxes::TaxesService, ListTaxes), taxes::Empty(),
        [&c](auto& r, const Stopwatch& w) {
            auto areas = mapById<taxes::TaxArea>(*r.mutable_areas());
            auto unassigned = mapUnassignedTaxes(r.taxes(), *areas);
            c.taxAreas.add(areas);
            c.unassignedTaxesCache.add(unassigned);
            c.sendLog(QStringLiteral("[Network] Loaded list taxes  in ") + w.seconds() + QStringLiteral("s"));
        },
        [&c](const GrpcError& e, const Stopwatch& w) {
            c.sendLog(QStringLiteral("[Network] Loaded list taxes (") + e.toString() + QStringLiteral(" in ") + w.seconds() + QStringLiteral("s"), std::make_exception_ptr(e));
        });
}

SharedList<taxes::Tax> TaxCalls::mapUnassignedTaxes(const google::protobuf::RepeatedPtrField<taxes::Tax>& taxes,
                                                   const IdMap<taxes::TaxArea>& areas)
{
    QSet<int> assigned;
    for (const auto& [id, area] : areas)
        for (const auto& tax : area->taxes())
            assigned.insert(tax.id());
    auto out = std::make_shared<std::vector<Shared<taxes::Tax>>>();
    for (const auto& tax : taxes)
        if (!assigned.contains(tax.id()))
            out->push_back(std::make_shared<taxes::Tax>(tax));
    return out;
}

} // namespace olp
