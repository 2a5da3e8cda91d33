#pragma once

#include "clients/calls/CallFamily.h"

namespace olp {

// Tax areas, taxes and the unassigned taxes.
class TaxCalls {
public:
    rx::Future<rx::Unit> loadTaxes();

    // The taxes of the flat list that no area lists (by id), in list order.
    static SharedList<taxes::Tax> mapUnassignedTaxes(const google::protobuf::RepeatedPtrField<taxes::Tax>& taxes, const IdMap<taxes::TaxArea>& areas);
};

} // namespace olp
