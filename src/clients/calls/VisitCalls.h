#pragma once

#include "clients/calls/CallFamily.h"

namespace olp {

// Visits and deliveries.
class VisitCalls {
public:
    // The visits the request asks for; an empty list after a failure.
    rx::Future<SharedList<visits::Visit>> loadVisits(const visits::ListVisitsRequest& request);
    // The same, telling a failure (none) from an empty answer.
    rx::Future<std::optional<SharedList<visits::Visit>>> loadVisitsOrNone(const visits::ListVisitsRequest& request);
};

} // namespace olp
