/*
 * Turns equipment messages into the view model and back, and answers what lists and searches ask
 * of it. Incoming records name places and users by id, so reading joins them with caches the
 * caller has filled beforehand; an id not found there leaves the field absent instead of failing.
 * Writing uses the plain fields and leaves out the joined locations, placements and service calls.
 * The assigned filters, the save check and part of the search rest on the joined location.
 */
#include "models/UIEquipment.h"

#include <algorithm>

#include <QSet>

#include "models/ModelText.h"
#include "models/ProtoStrings.h"
#include "models/Timestamps.h"

namespace olp {

namespace {

// Returns a copy, so the result stays valid when the cache changes later.
std::optional<locations::Location> findLocation(const EquipmentLocationsById& map, int id)
{
    if (const auto* l = map.find(id))
        return *l;
    return std::nullopt;
}

} // namespace

UIEquipmentPlacementHistory UIEquipmentPlacementHistory::fromGrpc(const equipment::PlacementHistory& entry,
                                                                  const EquipmentLocationsById& locationsBySkuLocationId)
{
    UIEquipmentPlacementHistory h;
    h.date = localDateTime(entry.placed_at());
    h.id = entry.id();
    h.skuLocationId = entry.sku_location_id();
    h.location = findLocation(locationsBySkuLocationId, entry.sku_location_id());
    return h;
}

UIEquipmentServiceCall UIEquipmentServiceCall::fromGrpc(const equipment::ServiceCall& call,
                                                        const EquipmentLocationsById& locationsByPosId)
{
    UIEquipmentServiceCall h;
    // The creation time, not the opening time, is the date that history() sorts by.
    h.date = localDateTime(call.created_at());
    h.id = call.id();
    h.openedAt = localDateTime(call.opened_at());
    // An unset closing time reads as 0 seconds and becomes the epoch. A call opened in 2024 then
    // has closedAt before openedAt, which is how isClosed() sees that it is still open.
    h.closedAt = localDateTime(call.closed_at());
    h.uuid = qs(call.uuid());
    // Calls name a point of sale, while placements name a sku location. Both maps have the same
    // type, so the compiler would not notice if they were swapped.
    h.location = findLocation(locationsByPosId, call.point_of_sale_id());
    return h;
}

// ---------------------------------------------------------------------------------------
// UIEquipment
// ---------------------------------------------------------------------------------------

UIEquipment UIEquipment::fromGrpc(const equipment::Equipment& e, const EquipmentLocationsById& locationsBySkuLocationId,
                                  const EquipmentLocationsById& locationsByPosId)
{
    UIEquipment m;
    m.id = e.id();
    m.skuLocationId = e.sku_location_id();
    m.code = qs(e.code());
    m.description = qs(e.description());
    m.keyCode = qs(e.key_code());
    m.make = qs(e.make());
    m.model = qs(e.model());
    m.manufacturer = qs(e.manufacturer());
    m.serialNumber = qs(e.serial_number());
    m.costPaid = e.cost_paid();
    m.active = e.active();
    m.propertyTaxNumber = qs(e.property_tax_number());
    m.tags = toStringList(e.tags());
    m.assetNumber = qs(e.asset_number());
    m.purchaseDateNote = qs(e.purchase_date_note());
    // When the cache lacks this id, skuLocationId keeps its number but location stays absent;
    // isAssigned() is then false and validate() marks the equipment as not valid.
    m.location = findLocation(locationsBySkuLocationId, e.sku_location_id());
    for (const auto& entry : e.placement_history())
        m.placementHistory.push_back(UIEquipmentPlacementHistory::fromGrpc(entry, locationsBySkuLocationId));
    for (const auto& call : e.service_calls())
        m.serviceCall.push_back(UIEquipmentServiceCall::fromGrpc(call, locationsByPosId));
    return m;
}

equipment::Equipment UIEquipment::toGrpc() const
{
    equipment::Equipment e;
    // Absent and empty differ here: an absent code leaves the field untouched, an empty one is
    // still set. Equipment read by fromGrpc() has a code value even if its text is empty.
    if (code)
        e.set_code(ss(*code));
    if (skuLocationId)
        e.set_sku_location_id(*skuLocationId);
    e.set_description(ss(description));
    e.set_key_code(ss(keyCode));
    e.set_make(ss(make));
    e.set_model(ss(model));
    e.set_manufacturer(ss(manufacturer));
    e.set_serial_number(ss(serialNumber));
    e.set_property_tax_number(ss(propertyTaxNumber));
    fillRepeated(e.mutable_tags(), distinctTexts(tags));
    e.set_cost_paid(costPaid);
    e.set_active(active);
    e.set_purchase_date_note(ss(purchaseDateNote));
    e.set_asset_number(ss(assetNumber));
    if (id)
        e.set_id(*id);
    return e;
}

locations::Equipment UIEquipment::toLocationsGrpc() const
{
    locations::Equipment e;
    if (code)
        e.set_code(ss(*code));
    e.set_description(ss(description));
    e.set_key_code(ss(keyCode));
    e.set_make(ss(make));
    e.set_model(ss(model));
    fillRepeated(e.mutable_tags(), distinctTexts(tags));
    if (id)
        e.set_id(*id);
    return e;
}

// The entries point into the two member vectors, so adding to or replacing either vector can leave
// them dangling. Callers tell the two kinds apart by type.
std::vector<const HistoryTime*> UIEquipment::history() const
{
    std::vector<const HistoryTime*> out;
    out.reserve(placementHistory.size() + serviceCall.size());
    for (const auto& h : placementHistory)
        out.push_back(&h);
    for (const auto& h : serviceCall)
        out.push_back(&h);
    // The comparison is strict, as std::stable_sort requires. With placements on 1 and 5 March and
    // a call on 5 March, the order is the placement of the 5th, the call, the placement of the
    // 1st.
    std::stable_sort(out.begin(), out.end(), [](const HistoryTime* a, const HistoryTime* b) { return a->date > b->date; });
    return out;
}

bool UIEquipment::isAssigned() const
{
    // Equipment in a truck or a warehouse counts as not assigned, as does equipment without a
    // location.
    return location && location->has_point_of_sale();
}

// A match in both title and code still gives "POS" once, since the fields of one part share a
// single test. An empty text is not handled here; returnCategories() returns before calling with
// one.
QStringList UIEquipment::locationCategories(const std::optional<locations::Location>& location, const QString& text)
{
    QStringList out;
    if (!location)
        return out;
    if (location->has_point_of_sale()) {
        const auto& pos = location->point_of_sale();
        if (containsIgnoringCase(qs(pos.title()), text) || containsIgnoringCase(qs(pos.code()), text))
            out << QStringLiteral("POS");
    }
    if (location->has_truck()) {
        const auto& truck = location->truck();
        if (containsIgnoringCase(qs(truck.name()), text) || containsIgnoringCase(qs(truck.code()), text)
            || containsIgnoringCase(qs(truck.description()), text))
            out << QStringLiteral("Truck");
    }
    if (location->has_warehouse()) {
        const auto& warehouse = location->warehouse();
        if (containsIgnoringCase(qs(warehouse.code()), text) || containsIgnoringCase(qs(warehouse.description()), text))
            out << QStringLiteral("Warehouse");
    }
    return out;
}

QStringList UIEquipment::returnCategories(const QString& text, bool searchSubItems) const
{
    Q_UNUSED(searchSubItems);
    QStringList out;
    if (text.isEmpty())
        return out;
    if (containsIgnoringCase(code, text))
        out << QStringLiteral("VEQ Code");
    if (containsIgnoringCase(make, text))
        out << QStringLiteral("Make");
    if (containsIgnoringCase(model, text))
        out << QStringLiteral("Model");
    out << locationCategories(location, text);
    return out;
}

std::vector<DefaultCategory> UIEquipment::equipmentDefaultCategories()
{
    return {
        DefaultCategory::makeFilter<UIEquipment>(QStringLiteral("Assigned"), [](const UIEquipment& e) { return e.isAssigned(); }),
        DefaultCategory::makeFilter<UIEquipment>(QStringLiteral("Not assigned"), [](const UIEquipment& e) { return !e.isAssigned(); }),
        DefaultCategory::archived(),
    };
}

SaveUIEquipmentInfo SaveUIEquipmentInfo::validate(UIEquipment equipment)
{
    SaveUIEquipmentInfo info;
    // This must run before the move below, which may leave the strings empty. A skuLocationId
    // alone is not enough: the looked-up location has to be present.
    info.isValid = equipment.code && !equipment.code->isEmpty() && !equipment.description.isEmpty()
        && equipment.location.has_value();
    info.equipment = std::move(equipment);
    return info;
}

// ---------------------------------------------------------------------------------------
// EquipmentServiceCall
// ---------------------------------------------------------------------------------------

EquipmentServiceCall EquipmentServiceCall::scFromGrpc(const equipment::ServiceCall& call, const EquipmentUsersById* usersById)
{
    EquipmentServiceCall m;
    m.id = call.id();
    m.dispatchedAt = localOrAbsent(call.dispatched_at());
    if (call.has_closed_at())
        m.closedAt = localOrAbsent(call.closed_at());
    m.problem = qs(call.problem());
    m.resolution = qs(call.resolution());
    m.priority = qs(call.priority());
    // With a null map, or a user id not found in it, the two users stay absent and the rest of the
    // call is still filled.
    if (usersById) {
        if (const auto* u = usersById->find(call.received_by()))
            m.createdBy = *u;
        if (const auto* u = usersById->find(call.dispatched_to()))
            m.dispatchedTo = *u;
    }
    m.createdAt = localDateTime(call.created_at());
    return m;
}

} // namespace olp
