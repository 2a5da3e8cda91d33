#pragma once

// The vendors of the vendors bloc: the list of the cache (type "C" left out) with its search
// and selection, and the vendors by id that the document lists and editors look up.

#include <map>
#include <memory>
#include <optional>

#include <QString>

#include "blocs/vendors/VendorRules.h"
#include "clients/Caches.h"
#include "core/rx/Subject.h"
#include "core/rx/Subscription.h"
#include "models/UIVendor.h"
#include "vendors.pb.h"

namespace olp {

struct VendorListBackend {
    rx::Stream<SharedIdMap<vendors::Vendor>> vendors;
};

class VendorListState {
public:
    explicit VendorListState(VendorListBackend backend);
    VendorListState(const VendorListState&) = delete;
    VendorListState& operator=(const VendorListState&) = delete;

    // The vendors of the cache but those of type "C"; none while the cache holds none.
    rx::ValueStream<std::optional<UIVendorPtrList>> vendors() const { return vendors_; }
    // The vendors whose title contains the vendor search text (all for a blank one); a new
    // stream per call.
    rx::Stream<std::optional<UIVendorPtrList>> filteredVendors() const;
    void changeVendorsSearchTerm(const QString& text) { vendorsSearchTerm_.add(text); }
    void selectVendor(int vendorId) { selectVendor_.add(vendorId); }
    // The vendor of the selected id; null when no vendor has it.
    rx::Stream<std::shared_ptr<UIVendor>> selectedVendor() const;
    std::shared_ptr<UIVendor> vendorById(int id) const;
    // The vendor records by id (type "C" too), as the distributor lines name their vendors;
    // valid until the next list.
    const VendorsById* vendorRecords() const { return vendorRecords_.get(); }

private:
    VendorListBackend backend_;
    rx::SubscriptionBag subscriptions_;
    rx::BehaviorSubject<std::optional<UIVendorPtrList>> vendors_;
    rx::BehaviorSubject<QString> vendorsSearchTerm_ = rx::BehaviorSubject<QString>::seeded(QString());
    rx::BehaviorSubject<int> selectVendor_;
    // Vendors by id for the lookups of the lists.
    std::shared_ptr<const std::map<int, std::shared_ptr<UIVendor>>> vendorsById_ = std::make_shared<const std::map<int, std::shared_ptr<UIVendor>>>();
    std::shared_ptr<const VendorsById> vendorRecords_ = std::make_shared<const VendorsById>();
};

} // namespace olp
