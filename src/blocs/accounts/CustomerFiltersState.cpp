/*
 * Turns the accounts page's filter choices and the bloc's combined customer list into one filtered
 * list. A new value of the list, or of the chosen customers, points of sale, routes or balance,
 * builds a fresh set of ids and runs filterCustomers again, and the result goes into
 * filteredCustomerList_. The chosen types take no part in that calculation.
 */
#include "blocs/accounts/CustomerFiltersState.h"

#include "models/UIPos.h"
#include "models/UIRoute.h"

namespace olp {

CustomerFiltersState::CustomerFiltersState(CustomerFiltersBackend backend) : backend_(std::move(backend))
{
    // combineLatest gives nothing until each of its inputs has a value, so without these starting
    // values the filtered list would wait for every filter to be touched.
    selectedFilterRoutes_.add({});
    selectedFilterPosTypes_.add({});
    selectedFilterCustomers_.add({});
    selectedFilterPoses_.add({});
    selectedBalanceType_.add(BalanceType::all);

    subscriptions_ +=
        rx::combineLatest(backend_.customerList.stream(), selectedFilterCustomers_.stream(), selectedFilterPoses_.stream(),
                          selectedFilterRoutes_.stream(), selectedBalanceType_.stream(),
                          [](const UICustomerList& list, const UICustomerList& customers, const UIPosList& poses,
                             const UIRouteList& routes, BalanceType balance) {
                              customersrules::CustomerFilters f;
                              for (const auto& c : customers)
                                  f.customerIds.push_back(c->id);
                              for (const auto& p : poses)
                                  f.posIds.push_back(p->id);
                              for (const auto& r : routes)
                                  if (r->id)
                                      f.routeIds.push_back(*r->id);
                              f.balance = balance;
                              return customersrules::filterCustomers(list, f);
                          })
            .listen([this](const UICustomerList& list) { filteredCustomerList_.add(list); });
}

} // namespace olp
