#pragma once

#include <vector>

#include "clients/calls/CallFamily.h"

namespace olp {

// Tax areas, taxes and the unassigned taxes.
class TaxCalls {
public:
    // The areas and every tax: replaces the area cache and the unassigned-tax list.
    rx::Future<rx::Unit> loadTaxes();
    // Saves the areas and merges the saved ones into the area cache (none is removed); the
    // unassigned list waits for the next load.
    rx::Future<UpsertResponse<NoData>> upsertTaxes(const std::vector<taxes::TaxArea>& areas);
    // Archives areas and single taxes; the caches are left to the caller's reload.
    rx::Future<UpsertResponse<NoData>> archiveTaxes(const std::vector<int>& areaIds, const std::vector<int>& taxIds);

    // The taxes of the flat list that no area lists (by id), in list order.
    static SharedList<taxes::Tax> mapUnassignedTaxes(const google::protobuf::RepeatedPtrField<taxes::Tax>& taxes, const IdMap<taxes::TaxArea>& areas);
};

} // namespace olp
