#pragma once

// The blocs the commissions pages read. The registration fills it from the registry and
// hands it to the main page, which gives each tab and dialog the blocs it reads.

#include <memory>

namespace olp {

class CommissionSubsidyBloc;
class CustomersBloc;
class PointOfSalesBloc;
class RecalculateBloc;

struct CommissionsBlocs {
    std::shared_ptr<CommissionSubsidyBloc> commissions;
    std::shared_ptr<RecalculateBloc> recalculate;
    // The operator account the statements' documents are written for.
    std::shared_ptr<CustomersBloc> customers;
    // The points of sale the rule cards count.
    std::shared_ptr<PointOfSalesBloc> poses;
};

} // namespace olp
