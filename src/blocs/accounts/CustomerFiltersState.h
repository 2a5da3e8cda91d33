#pragma once

// The accounts page's filters in the customers bloc: the chosen customers, points of sale,
// routes, point-of-sale types and balance, and the combined list under them. The chosen
// types also decide which points of sale the combined list is made of (the bloc reads
// them).

#include <vector>

#include "blocs/accounts/CustomerRules.h"
#include "core/rx/Subject.h"
#include "core/rx/Subscription.h"
#include "models/UICustomer.h"

namespace olp {

struct CustomerFiltersBackend {
    // The bloc's combined list.
    rx::ValueStream<UICustomerList> customerList;
};

class CustomerFiltersState {
public:
    // Every filter starts empty, the balance at "All".
    explicit CustomerFiltersState(CustomerFiltersBackend backend);
    CustomerFiltersState(const CustomerFiltersState&) = delete;
    CustomerFiltersState& operator=(const CustomerFiltersState&) = delete;

    // The combined list's customers the filters keep (customersrules::filterCustomers).
    rx::ValueStream<UICustomerList> filteredCustomerList() const { return filteredCustomerList_; }
    rx::ValueStream<UIRouteList> selectedFilterRoutes() const { return selectedFilterRoutes_; }
    rx::ValueStream<std::vector<PosType>> selectedFilterPosTypes() const { return selectedFilterPosTypes_; }
    rx::ValueStream<BalanceType> selectedBalanceType() const { return selectedBalanceType_; }
    rx::ValueStream<UICustomerList> selectedFilterCustomers() const { return selectedFilterCustomers_; }
    rx::ValueStream<UIPosList> selectedFilterPoses() const { return selectedFilterPoses_; }

    void selectFilterCustomers(const UICustomerList& list) { selectedFilterCustomers_.add(list); }
    void selectFilterRoutes(const UIRouteList& list) { selectedFilterRoutes_.add(list); }
    void selectFilterPoses(const UIPosList& list) { selectedFilterPoses_.add(list); }
    void selectFilterPosTypes(const std::vector<PosType>& list) { selectedFilterPosTypes_.add(list); }
    void selectBalanceType(BalanceType type) { selectedBalanceType_.add(type); }

private:
    CustomerFiltersBackend backend_;
    rx::SubscriptionBag subscriptions_;
    rx::BehaviorSubject<UIRouteList> selectedFilterRoutes_;
    rx::BehaviorSubject<std::vector<PosType>> selectedFilterPosTypes_;
    rx::BehaviorSubject<BalanceType> selectedBalanceType_;
    rx::BehaviorSubject<UICustomerList> selectedFilterCustomers_;
    rx::BehaviorSubject<UIPosList> selectedFilterPoses_;
    rx::BehaviorSubject<UICustomerList> filteredCustomerList_;
};

} // namespace olp
