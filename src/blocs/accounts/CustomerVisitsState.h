#pragma once

// The visits the customers bloc loads for other pages by their ids (the balance tab, the
// warehouses' stock moves, the reports' visit links), as view models looked up in the
// bloc's caches at the time each answer comes.

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "clients/Caches.h"
#include "core/rx/Future.h"
#include "core/rx/Subject.h"
#include "customers.pb.h"
#include "products.pb.h"
#include "visits.pb.h"

namespace locations {
class Location;
}

namespace olp {

class UIVisit;

struct CustomerVisitsBackend {
    std::function<rx::Future<std::optional<SharedList<visits::Visit>>>(const std::vector<int>&)> loadFullVisitsById;
    // The visits of the ids without their lines; fails after an error.
    std::function<rx::Future<SharedList<visits::Visit>>(const std::vector<int>&)> loadVisitsByIds;
    std::function<rx::Future<std::optional<visits::Visit>>(int)> loadFullVisitById;
    // The bloc's caches the view models are looked up in.
    rx::ValueStream<SharedIdMap<products::Product>> productsBySkuId;
    rx::ValueStream<SharedIdMap<locations::Location>> locationsBySkuLocationId;
    rx::ValueStream<SharedIdMap<customers::Customer>> customers;
};

class CustomerVisitsState {
public:
    using UIVisitList = std::vector<std::shared_ptr<UIVisit>>;

    explicit CustomerVisitsState(CustomerVisitsBackend backend);
    CustomerVisitsState(const CustomerVisitsState&) = delete;
    CustomerVisitsState& operator=(const CustomerVisitsState&) = delete;

    // The full visits with their lines, in the answer's order; none after a failure.
    rx::Future<std::optional<UIVisitList>> getFullVisitsByIds(const std::vector<int>& ids);
    // The visits of the ids without their lines, in the answer's order, leaving out discarded,
    // skipped and voided ones; none after a failure.
    rx::Future<std::optional<UIVisitList>> getVisitsByIds(const std::vector<int>& ids);
    // One full visit with its lines; none when it is missing or the call failed.
    rx::Future<std::shared_ptr<UIVisit>> uiVisitById(int id);

private:
    CustomerVisitsBackend backend_;
};

} // namespace olp
