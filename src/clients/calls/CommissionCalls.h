#pragma once

#include "clients/calls/CallFamily.h"

namespace olp {

// Commission and subsidy rules, pay-to statements and their adjustments.
class CommissionCalls {
public:
    rx::Future<rx::Unit> loadCommssionsSubsidies();
};

} // namespace olp
