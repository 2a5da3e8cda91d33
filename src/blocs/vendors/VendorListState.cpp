/*
 * Turns each vendor map from the backend stream into three views: the raw records by id, the
 * published list and an id lookup over that list's objects. The search and the selection are then
 * combined with the list as streams, so they follow a new list as well as a new text or id.
 */
#include "blocs/vendors/VendorListState.h"

namespace olp {

VendorListState::VendorListState(VendorListBackend backend) : backend_(std::move(backend))
{
    // The vendor list, and the vendors by id every lookup reads.
    subscriptions_ += backend_.vendors.listen(
        [this](const SharedIdMap<vendors::Vendor>& map) {
            if (!map) {
                // Empty maps rather than null pointers, since vendorById dereferences its map
                // unchecked.
                vendorsById_ = std::make_shared<const std::map<int, std::shared_ptr<UIVendor>>>();
                vendorRecords_ = std::make_shared<const VendorsById>();
                vendors_.add(std::nullopt);
                return;
            }
            auto records = std::make_shared<VendorsById>();
            for (const auto& [id, vendor] : *map)
                if (vendor)
                    records->insert(id, *vendor);
            // Both lookups are replaced before the list is published, so a listener that calls
            // vendorById or vendorRecords on the new list finds matching data.
            vendorRecords_ = records;
            auto list = vendorrules::vendorList(*map);
            auto byId = std::make_shared<std::map<int, std::shared_ptr<UIVendor>>>();
            // The lookup shares the list's objects; a vendor without an id stays in the list but
            // cannot be looked up.
            for (const auto& v : list)
                if (v->id)
                    byId->emplace(*v->id, v);
            vendorsById_ = byId;
            vendors_.add(std::move(list));
        },
        [](const rx::Error&) {});
}

std::shared_ptr<UIVendor> VendorListState::vendorById(int id) const
{
    auto it = vendorsById_->find(id);
    return it == vendorsById_->end() ? nullptr : it->second;
}

rx::Stream<std::optional<UIVendorPtrList>> VendorListState::filteredVendors() const
{
    return rx::combineLatest(vendorsSearchTerm_.stream(), vendors_.stream(),
                             [](const QString& text, const std::optional<UIVendorPtrList>& list) { return vendorrules::filterVendors(list, text); });
}

rx::Stream<std::shared_ptr<UIVendor>> VendorListState::selectedVendor() const
{
    return rx::combineLatest(vendors_.stream(), selectVendor_.stream(),
                             [](const std::optional<UIVendorPtrList>& list, int id) -> std::shared_ptr<UIVendor> {
                                 // Without a list the result is null; a vendor without an id
                                 // equals no selected id.
                                 if (list)
                                     for (const auto& v : *list)
                                         if (v->id == id)
                                             return v;
                                 return nullptr;
                             });
}

} // namespace olp
