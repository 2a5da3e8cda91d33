#pragma once

#include <optional>
#include <vector>

#include "clients/calls/CallFamily.h"

namespace olp {

// Customers (the pages' "Accounts") and their locations.
class CustomerCalls {
public:
    // Every customer: replaces the customer cache.
    rx::Future<rx::Unit> loadCustomers();
    // The customers of the ids, merged into the customer cache; only the fetched ones (an id
    // the backend does not return is left out). None after a failure.
    rx::Future<std::optional<IdMap<customers::Customer>>> getCustomers(const std::vector<int>& customerIds);
    // Saves the customers with their locations, then reloads every customer; the saved ones.
    rx::Future<UpsertResponse<std::vector<customers::Customer>>> upsertCustomers(const std::vector<customers::Customer>& customers);
    // Archives the customers; the cache is left to the caller's reload.
    rx::Future<UpsertResponse<NoData>> archiveCustomers(const std::vector<int>& customerIds);

    // The records the save sends.
    static customers::UpsertCustomer upsertCustomerOf(const customers::Customer& customer);
    static customers::UpsertLocation upsertLocationOf(const customers::Location& location);
};

} // namespace olp
