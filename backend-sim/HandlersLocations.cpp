// Locations with their inventories, warehouse stock and counts, and inventory
// transfers.
#include <algorithm>
#include <cstdlib>
#include <set>

#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>

#include "Handlers.h"

#include "customers.pb.h"
#include "equipment.pb.h"
#include "locations.pb.h"
#include "pick_orders.pb.h"
#include "vendors.pb.h"
#include "visits.pb.h"

namespace olp::sim {

namespace {

// The request's selectors are alternatives: a location is listed when one of them hits, and just
// once however many do, because the table is walked a single time. An unknown sku_location_id
// fails the call, while an unknown customer or site id simply matches nothing. A request with no
// selectors answers no locations.
grpc::Status getLocations(Call& call, const locations::GetLocationsRequest& req, locations::ListLocationsResponse* out)
{
    const std::set<int> skus(req.sku_location_id().begin(), req.sku_location_id().end());
    const std::set<int> customers(req.customer_id().begin(), req.customer_id().end());
    const std::set<int> sites(req.location_id().begin(), req.location_id().end());
    for (int id : skus)
        if (!locationById(call.store(), id))
            return notFound("No location " + std::to_string(id));
    call.store().table("locations").forEach([&](const Message& m) {
        const auto& l = static_cast<const locations::Location&>(m);
        // A customer site is matched both through the filled position and through the point of
        // sale's own location_id. The has_position test keeps an absent position, whose id reads
        // as 0, from matching a requested 0.
        const bool hit = skus.count(l.sku_location_id()) || customers.count(l.position().customer_id())
            || (l.has_position() && sites.count(l.position().id())) || sites.count(l.point_of_sale().location_id());
        if (!hit)
            return;
        auto* o = out->add_locations();
        *o = l;
        // The visits are added to the answer's copy of the location, so the stored record does not
        // grow with them. The visits table is walked once more for each location that hit.
        if (req.filter().include_visits()) {
            call.store().table("visits").forEach([&](const Message& vm) {
                const auto& v = static_cast<const visits::Visit&>(vm);
                if (v.sku_location_id() != l.sku_location_id())
                    return;
                auto* ref = o->add_visits();
                ref->set_id(v.id());
                ref->mutable_uuid()->set_value(v.uuid().value());
                ref->mutable_started_at()->set_seconds(visitTime(v));
            });
        }
    });
    // Clients get the store's revision together with the rows, read after the rows were gathered.
    out->set_revision(call.store().revision());
    return grpc::Status::OK;
}

// Fills the location's position from the customer site with this id. Sites are nested inside the
// customer records, so finding one means searching the sites of the customers in turn. An id of 0
// or less takes the position away and is no error; a positive id that no customer has is one.
grpc::Status fillPosition(Call& call, int customerLocationId, locations::Location* l)
{
    if (customerLocationId <= 0) {
        l->clear_position();
        return grpc::Status::OK;
    }
    // The walk over the table is not broken off here; once the site is found the flag makes the
    // callback return at once for the remaining customers.
    bool found = false;
    call.store().table("customers").forEach([&](const Message& m) {
        if (found)
            return;
        const auto& c = static_cast<const customers::Customer&>(m);
        for (const auto& site : c.locations()) {
            if (site.id() != customerLocationId)
                continue;
            copyByName(site, l->mutable_position(), true);
            // The site comes from inside its customer, so the owner's id is set separately.
            // getLocations depends on it: its customer_id selector compares with
            // position().customer_id().
            l->mutable_position()->set_customer_id(c.id());
            found = true;
        }
    });
    if (!found)
        return notFound("No customer location " + std::to_string(customerLocationId));
    return grpc::Status::OK;
}

// Ties a piece of equipment to a location from both sides: the equipment record gets the
// sku_location_id, and the location gets a copy of the equipment. The location must already have
// its sku_location_id, as a new one does once upsertLocations has allocated it. The equipment is
// edited in the store at once, while the location is changed only in the caller's copy.
grpc::Status placeEquipment(Call& call, int equipmentId, locations::Location* l)
{
    auto* e = static_cast<equipment::Equipment*>(call.store().table("equipment").editId(equipmentId));
    if (!e)
        return notFound("No equipment " + std::to_string(equipmentId));
    // Only a real move writes a history entry and a new update time. Sending the same equipment
    // for the same location again adds no history.
    if (e->sku_location_id() != l->sku_location_id()) {
        e->set_sku_location_id(l->sku_location_id());
        auto* h = e->add_placement_history();
        h->set_id(static_cast<int>(call.store().allocate("equipment.PlacementHistory")));
        h->set_equipment_id(e->id());
        h->set_sku_location_id(l->sku_location_id());
        h->mutable_placed_at()->set_seconds(call.now());
        e->mutable_updated_at()->set_seconds(call.now());
    }
    // The copy is taken after the edits above, so it carries the new placement. Clearing first
    // leaves the location with exactly this one piece of equipment.
    l->clear_equipment();
    copyByName(*e, l->add_equipment(), false);
    return grpc::Status::OK;
}

// Creates or updates points of sale, then trucks, then warehouses, all kept as rows of the one
// "locations" table. An id above 0 names an existing record of that kind and must be found;
// otherwise a new row is made. Each row has two ids: the sku_location_id of the location and the
// id of the point of sale, truck or warehouse inside it.
grpc::Status upsertLocations(Call& call, const locations::UpsertLocationsRequest& req, locations::ListLocationsResponse* out)
{
    Table& t = call.store().table("locations");
    const std::int64_t now = call.now();
    // The answer is filled before the record is handed to the table, since the pointer is empty
    // after the move.
    auto save = [&](std::unique_ptr<locations::Location> l) {
        *out->add_locations() = *l;
        t.put(std::move(l));
    };
    for (const auto& in : req.points_of_sale()) {
        std::unique_ptr<locations::Location> l;
        if (in.id() > 0) {
            const auto* old = posLocation(call.store(), in.id());
            if (!old)
                return notFound("No point of sale " + std::to_string(in.id()));
            // Work goes on in a copy, so when one of the checks below returns an error the stored
            // location is still as it was.
            l = std::make_unique<locations::Location>(*old);
        } else {
            l = std::make_unique<locations::Location>();
            // The two ids come from different counters: the row's from the table, the point of
            // sale's from the store under its own name. Neither can be used in place of the other.
            l->set_sku_location_id(static_cast<int>(t.allocateId()));
            l->set_kind("pointofsale");
            auto* pos = l->mutable_point_of_sale();
            pos->set_id(static_cast<int>(call.store().allocate("locations.PointOfSale")));
            pos->mutable_created_at()->set_seconds(now);
            // Setting 0 makes the field present with the epoch as its time, which is not the same
            // as leaving it unset.
            pos->mutable_last_visited_at()->set_seconds(0);
            pos->set_active(true);
        }
        // The test looks at the request and not at the stored record, so an update has to send a
        // code or a title again even when it changes neither.
        if (in.title().empty() && in.code().empty())
            return invalid("A point of sale needs a code or a title");
        auto* pos = l->mutable_point_of_sale();
        // The id is put aside and set again after the copy by name, because the request's id (0 or
        // less for a new point of sale) must not replace the allocated or stored one. The
        // sku_location_id is set again for the same reason.
        const int id = pos->id();
        copyByName(in, pos, true);
        pos->set_id(id);
        pos->set_sku_location_id(l->sku_location_id());
        if (!in.has_active())
            pos->set_active(id > 0 ? pos->active() : true);
        pos->mutable_updated_at()->set_seconds(now);
        // Coordinates are kept on the location itself, not on its point of sale. When the request
        // leaves them out, the stored ones stay.
        if (in.has_lat())
            l->set_lat(in.lat());
        if (in.has_lon())
            l->set_lon(in.lon());
        // The position follows the request each time: an update that sends no location_id, read as
        // 0, clears the position the location had.
        if (grpc::Status st = fillPosition(call, in.location_id(), l.get()); !st.ok())
            return st;
        // This comes after the other checks of the entry because it changes the stored equipment
        // right away. An error further up thus leaves the equipment where it was. Without an
        // equipment_id the location keeps the equipment it has.
        if (in.has_equipment_id())
            if (grpc::Status st = placeEquipment(call, in.equipment_id().value(), l.get()); !st.ok())
                return st;
        save(std::move(l));
    }
    for (const auto& in : req.trucks()) {
        std::unique_ptr<locations::Location> l;
        if (in.id() > 0) {
            // The request names the truck by its own id, while rows are found by sku_location_id,
            // so the id is translated first. A result of 0 means that no such truck exists.
            const std::int64_t sku = skuLocationOfRecord(call.store(), "truck", in.id());
            if (!sku)
                return notFound("No truck " + std::to_string(in.id()));
            l = std::make_unique<locations::Location>(*locationById(call.store(), sku));
        } else {
            l = std::make_unique<locations::Location>();
            l->set_sku_location_id(static_cast<int>(t.allocateId()));
            l->set_kind("truck");
            l->mutable_truck()->set_id(static_cast<int>(call.store().allocate("locations.Truck")));
            l->mutable_truck()->set_active(true);
        }
        // As with the points of sale, the truck's own id has to outlive the copy from the request.
        const int id = l->truck().id();
        copyByName(in, l->mutable_truck(), true);
        l->mutable_truck()->set_id(id);
        save(std::move(l));
    }
    for (const auto& in : req.warehouses()) {
        std::unique_ptr<locations::Location> l;
        if (in.id() > 0) {
            const std::int64_t sku = skuLocationOfRecord(call.store(), "warehouse", in.id());
            if (!sku)
                return notFound("No warehouse " + std::to_string(in.id()));
            l = std::make_unique<locations::Location>(*locationById(call.store(), sku));
        } else {
            l = std::make_unique<locations::Location>();
            l->set_sku_location_id(static_cast<int>(t.allocateId()));
            l->set_kind("warehouse");
            l->mutable_warehouse()->set_id(static_cast<int>(call.store().allocate("locations.Warehouse")));
            l->mutable_warehouse()->set_active(true);
        }
        // Asked of updates as well as of new warehouses, since the request's code is what gets
        // tested.
        if (in.code().empty())
            return invalid("A warehouse needs a code");
        const int id = l->warehouse().id();
        copyByName(in, l->mutable_warehouse(), true);
        l->mutable_warehouse()->set_id(id);
        save(std::move(l));
    }
    // Read after the last save, so the revision answered belongs to the state that includes the
    // records in this answer.
    out->set_revision(call.store().revision());
    return grpc::Status::OK;
}

// Archiving clears the active mark and keeps the row, so the ids stay resolvable. It runs in two
// passes: all targets are looked up first and changed afterwards, so one unknown id fails the call
// before anything has been altered.
grpc::Status archiveLocations(Call& call, const locations::ArchiveLocationsRequest& req, locations::Empty*)
{
    std::vector<std::pair<std::string, int>> targets;
    for (int id : req.points_of_sale_id())
        targets.emplace_back("pointofsale", id);
    for (int id : req.trucks_id())
        targets.emplace_back("truck", id);
    for (int id : req.warehouses_id())
        targets.emplace_back("warehouse", id);
    if (targets.empty())
        return invalid("Name the points of sale, trucks or warehouses to archive");
    // Runs parallel to targets: skus[i] is the row of targets[i]. The second pass relies on this
    // to know which part of the location to switch off, so neither list may skip or reorder an
    // entry.
    std::vector<std::int64_t> skus;
    for (const auto& [kind, id] : targets) {
        const std::int64_t sku = skuLocationOfRecord(call.store(), kind, id);
        if (!sku)
            return notFound("No " + kind + " " + std::to_string(id));
        skus.push_back(sku);
    }
    for (std::size_t i = 0; i < skus.size(); ++i) {
        auto* l = static_cast<locations::Location*>(call.store().table("locations").editId(skus[i]));
        const std::string& kind = targets[i].first;
        if (kind == "pointofsale")
            l->mutable_point_of_sale()->set_active(false);
        else if (kind == "truck")
            l->mutable_truck()->set_active(false);
        else
            l->mutable_warehouse()->set_active(false);
    }
    return grpc::Status::OK;
}

// Nothing is fetched here; a sync amounts to stamping the time on the point of sale and answering
// the same time. A point of sale whose vdi_mms_provider_id is 0 counts as not linked and is
// refused.
grpc::Status syncVdi(Call& call, const locations::SyncVdiCatalogRequest& req, locations::SyncVdiCatalogResponse* out)
{
    const std::int64_t sku = skuLocationOfRecord(call.store(), "pointofsale", req.point_of_sale_id());
    if (!sku)
        return notFound("No point of sale " + std::to_string(req.point_of_sale_id()));
    auto* l = static_cast<locations::Location*>(call.store().table("locations").editId(sku));
    if (l->point_of_sale().vdi_mms_provider_id() == 0)
        return grpc::Status(grpc::StatusCode::FAILED_PRECONDITION, "The point of sale is linked to no VDI provider");
    l->mutable_point_of_sale()->mutable_vdi_catalog_synced_at()->set_seconds(call.now());
    out->mutable_synced_at()->set_seconds(call.now());
    return grpc::Status::OK;
}

// Gives the ids of the pick orders still on their way to a point of sale, that is those neither
// picked nor delivered, whatever the letter case of the status. An unknown or empty status counts
// as pending. Trucks and warehouses get an empty list.
std::vector<int> pendingPickOrders(const Store& store, const locations::Location& l)
{
    std::vector<int> ids;
    if (!l.has_point_of_sale())
        return ids;
    store.table("pick_orders").forEach([&](const Message& m) {
        const auto& po = static_cast<const pick_orders::PickOrder&>(m);
        const std::string st = lowerText(po.status());
        if (po.point_of_sale_id() == l.point_of_sale().id() && st != "picked" && st != "delivered")
            ids.push_back(po.id());
    });
    return ids;
}

// Answers one entry per requested id, in the request's order, and an id given twice is answered
// twice. A location without an inventory record is no error: its entry has the id and the pending
// pick orders but no lines.
grpc::Status getInventory(Call& call, const locations::GetInventoryRequest& req, locations::GetInventoryResponse* out)
{
    for (int id : req.sku_location_ids()) {
        const auto* l = locationById(call.store(), id);
        if (!l)
            return notFound("No location " + std::to_string(id));
        auto* o = out->add_locations();
        if (const Message* inv = call.store().table("inventories").findId(id))
            o->CopyFrom(*inv);
        // The id is set after the copy so that it is there even when no inventory was found.
        // Pending pick orders are worked out anew on each call, so any that came along with the
        // stored record are dropped first, or they would be listed beside the fresh ones.
        o->set_sku_location_id(id);
        o->clear_pending_pick_order_ids();
        for (int po : pendingPickOrders(call.store(), *l))
            o->add_pending_pick_order_ids(po);
    }
    return grpc::Status::OK;
}

// Like getInventory, but it copies the lines one by one into another message type and can add the
// pick order of one day. That part is filled only for a point of sale and only when the request
// has a date.
grpc::Status getLocationsV2(Call& call, const locations::GetLocationsV2Request& req, locations::GetLocationsV2Response* out)
{
    // -1 stands for "no date asked". It cannot be mistaken for a real day, because a date that
    // dayStart turns into a negative number is refused just below.
    std::int64_t day = -1;
    if (req.has_date()) {
        day = dayStart(req.date());
        if (day < 0)
            return invalid("date must be \"yyyy-MM-dd\"");
    }
    for (int id : req.sku_location_ids()) {
        const auto* l = locationById(call.store(), id);
        if (!l)
            return notFound("No location " + std::to_string(id));
        auto* o = out->add_locations();
        o->set_sku_location_id(id);
        if (const Message* inv = call.store().table("inventories").findId(id))
            for (const auto& line : static_cast<const locations::LocationV3&>(*inv).inventory())
                copyByName(line, o->add_inventory(), false);
        if (day >= 0 && l->has_point_of_sale()) {
            call.store().table("pick_orders").forEach([&](const Message& m) {
                const auto& po = static_cast<const pick_orders::PickOrder&>(m);
                // The day is half open: an order at exactly day + 86400 belongs to the next one.
                // The answer has room for a single pick order, so with several on the same day the
                // last one in table order stays.
                if (po.point_of_sale_id() != l->point_of_sale().id() || po.order_date().seconds() < day
                    || po.order_date().seconds() >= day + 86400)
                    return;
                o->mutable_pick_order_id()->set_value(po.id());
                o->set_pick_order_date(dayText(po.order_date().seconds()));
            });
        }
    }
    return grpc::Status::OK;
}

// Accepts a JSON array whose elements are arrays of strings. [["A1","A2"],["B1"]] passes, and so
// does an empty array; [["A1",2]] fails because of the number, and ["A1"] because its row is not
// an array. Rows may differ in length, and the labels are not compared with the positions of the
// inventory.
bool validPlanogram(const std::string& text)
{
    QJsonParseError err;
    const QJsonDocument doc = QJsonDocument::fromJson(QByteArray::fromStdString(text), &err);
    if (err.error != QJsonParseError::NoError)
        return false;
    if (doc.isNull())
        return true;
    if (!doc.isArray())
        return false;
    for (const auto& row : doc.array()) {
        if (!row.isArray())
            return false;
        for (const auto& cell : row.toArray())
            if (!cell.isString())
                return false;
    }
    return true;
}

// Replaces the whole list of lines of a location: a stored line the request does not mention is
// gone afterwards. Amounts are not part of what is taken from the request; they carry over from
// the matching old line or start at 0. All checks come before the first edit, so a refused request
// changes nothing.
grpc::Status upsertInventory(Call& call, const locations::UpsertInventoryRequest& req, locations::UpsertInventoryResponse* out)
{
    const auto* l = locationById(call.store(), req.sku_location_id());
    if (!l)
        return notFound("No location " + std::to_string(req.sku_location_id()));
    if (req.has_planogram()) {
        if (!l->has_point_of_sale())
            return invalid("Only a point of sale has a planogram");
        // The text "null" is let through without parsing and is stored as it stands.
        if (req.planogram() != "null" && !validPlanogram(req.planogram()))
            return invalid("The planogram is not a JSON array of rows of position labels");
    }
    const auto idx = skuIndex(call.store());
    std::set<std::string> positions;
    for (const auto& in : req.inventories()) {
        if (!idx.count(in.sku_id()))
            return notFound("No SKU " + std::to_string(in.sku_id()));
        if (in.par() < 0 || in.capacity() < 0 || in.price() < 0)
            return invalid("Par, capacity and price must not be negative");
        // A position may occur once per request, since it is the key by which old lines are
        // matched below. Lines without a position are exempt and may repeat.
        if (!in.position().empty() && !positions.insert(in.position()).second)
            return invalid("The position \"" + in.position().substr(0, 32) + "\" is given twice");
    }
    auto* inv = static_cast<locations::LocationV3*>(editInventory(call.store(), req.sku_location_id()));
    // This has to be a copy and not a reference: the next statement empties the list, and the
    // before pointers below point into this copy.
    const auto old = inv->inventory();
    inv->clear_inventory();
    for (const auto& in : req.inventories()) {
        const locations::InventoryV3* before = nullptr;
        // A line with a position matches the old line at that position, whichever SKU was there. A
        // line without one matches by SKU. When several old lines fit, the last one is taken.
        for (const auto& o : old)
            if ((!in.position().empty() && o.position() == in.position()) || (in.position().empty() && o.sku_id() == in.sku_id()))
                before = &o;
        auto* line = inv->add_inventory();
        // Starting from the old line keeps what the request does not set, above all the amount in
        // stock. The fields after this overwrite the rest.
        if (before)
            *line = *before;
        line->set_sku_id(in.sku_id());
        line->set_par(in.par());
        line->set_capacity(in.capacity());
        line->set_price(in.price());
        line->set_position(in.position());
        if (in.has_restock())
            *line->mutable_restock() = in.restock();
        else
            line->clear_restock();
        // This can be true only for a match by position, as a match by SKU has equal ids. Example:
        // position A1 held SKU 5 with amount 8 and now gets SKU 9. The line remembers 5 as its
        // previous SKU, and the amount stays 8 unless replace_stock is set, which makes it 0.
        if (before && before->sku_id() != in.sku_id()) {
            line->set_previous_sku_id(before->sku_id());
            line->set_replace_stock(in.on_product_change().replace_stock());
            if (in.on_product_change().replace_stock())
                line->set_amount(0);
        }
        if (!before)
            line->set_amount(0);
    }
    // The planogram belongs to the location's point of sale and not to the inventory record, so a
    // second record is edited. The check at the top has made sure that the location has a point of
    // sale.
    if (req.has_planogram()) {
        auto* lm = static_cast<locations::Location*>(call.store().table("locations").editId(req.sku_location_id()));
        lm->mutable_point_of_sale()->set_planogram(req.planogram());
        lm->mutable_point_of_sale()->mutable_updated_at()->set_seconds(call.now());
    }
    setStatusOk(out);
    return grpc::Status::OK;
}

// The last completed receipt up to the day and the earliest purchase order still open, per
// product, in eaches.
struct StockPurchases {
    std::map<int, locations::WarehouseStockPurchase> last;
    std::map<int, locations::WarehouseStockPurchase> next;
};

// Walks receipts and purchase orders of one location and keeps per product the nearest one on each
// side. Dates are compared as text, which gives the order of time for "yyyy-MM-dd". Quantities are
// turned into eaches with the SKU's conversion factor, so different packages of one product can be
// added up. Items with a SKU missing from idx are passed over.
StockPurchases stockPurchases(const Store& store, std::int64_t sku, const std::string& day, const std::map<int, SkuInfo>& idx)
{
    StockPurchases out;
    store.table("receipts").forEach([&](const Message& m) {
        const auto& r = static_cast<const vendors::Receipt&>(m);
        // A receipt dated on the day itself still counts as past. Empty dates are dropped here
        // because an empty purchase_date marks a fresh entry below.
        if (r.sku_location_id() != sku || lowerText(r.status()) != "completed" || r.effective_date().empty() || r.effective_date() > day)
            return;
        for (const auto& item : r.items()) {
            const auto it = idx.find(item.sku_id());
            if (it == idx.end())
                continue;
            auto& last = out.last[it->second.productId];
            if (!last.purchase_date().empty() && last.purchase_date() > r.effective_date())
                continue;
            // Receipts of the same date add up, while a later date starts over. Example: 10 and 5
            // packages of 12 received on one day give 180; a receipt of 2 packages on a later day
            // then replaces that with 24. The vendor is that of the receipt read last.
            const bool sameDay = last.purchase_date() == r.effective_date();
            last.set_vendor_id(r.vendor_id());
            last.set_purchase_date(r.effective_date());
            last.set_purchase_qty((sameDay ? last.purchase_qty() : 0) + item.qty() * it->second.conversionFactor);
        }
    });
    store.table("purchase_orders").forEach([&](const Message& m) {
        const auto& o = static_cast<const vendors::PurchaseOrder&>(m);
        // An order with no active mark counts as active. The day plays no part here, so an order
        // that is still open although its date has passed can be the next purchase; warehouseStock
        // allows for that.
        if (o.sku_location_id() != sku || lowerText(o.status()) == "completed" || (o.has_active() && !o.active()) || o.order_date().empty())
            return;
        for (const auto& item : o.items()) {
            const auto it = idx.find(item.sku_id());
            if (it == idx.end())
                continue;
            auto& next = out.next[it->second.productId];
            // The mirror image of the receipts: here the earlier date wins, and equal dates add
            // up.
            if (!next.purchase_date().empty() && next.purchase_date() < o.order_date())
                continue;
            const bool sameDay = next.purchase_date() == o.order_date();
            next.set_vendor_id(o.vendor_id());
            next.set_purchase_date(o.order_date());
            next.set_purchase_qty((sameDay ? next.purchase_qty() : 0) + item.qty() * it->second.conversionFactor);
        }
    });
    return out;
}

// The day's pick orders of the warehouse, per product in eaches: the total and the picked part.
std::map<int, locations::WarehouseStockPickOrderItems> stockPickOrderAmounts(const Store& store, int warehouseId, std::int64_t from,
                                                                            const std::map<int, SkuInfo>& idx)
{
    std::map<int, locations::WarehouseStockPickOrderItems> out;
    store.table("pick_orders").forEach([&](const Message& m) {
        const auto& o = static_cast<const pick_orders::PickOrder&>(m);
        // Orders without a warehouse are left out explicitly, since their wrapper value would read
        // as 0.
        if (!o.has_warehouse_id() || o.warehouse_id().value() != warehouseId)
            return;
        const std::int64_t at = o.order_date().seconds();
        if (at < from || at >= from + 86400)
            return;
        for (const auto& line : o.items()) {
            const auto it = idx.find(line.sku_id());
            if (it == idx.end())
                continue;
            auto& amounts = out[it->second.productId];
            // A negative amount counts as nothing, so it cannot lower the totals. Example: 3
            // packages of 24 picked and 2 not yet picked give a total of 120 and a picked amount
            // of 72.
            const int eaches = std::max(0, line.amount()) * it->second.conversionFactor;
            amounts.set_total_amount(amounts.total_amount() + eaches);
            if (line.picked())
                amounts.set_picked_amount(amounts.picked_amount() + eaches);
        }
    });
    return out;
}

// The rationing marks of the warehouse's open pick orders, per product: the reduction in
// percent of the rationed lines, and the SKU a replacement line picks instead.
struct RationMarks {
    std::map<int, int> reductionRate;
    std::map<int, int> replacedWithSku;
};

// Reads the marks off the lines themselves. A replacement is recognised by its log text starting
// with "Replaces SKU ", a ration by an original amount above the present one. Picked and delivered
// orders are skipped, so the marks go away once the orders are done. The wording of the prefix is
// therefore a contract with whatever writes the log.
RationMarks stockRationMarks(const Store& store, int warehouseId, const std::map<int, SkuInfo>& idx)
{
    RationMarks out;
    std::map<int, std::pair<std::int64_t, std::int64_t>> amounts; // product: rationed, original
    const std::string replaces = "Replaces SKU ";
    store.table("pick_orders").forEach([&](const Message& m) {
        const auto& o = static_cast<const pick_orders::PickOrder&>(m);
        if (!o.has_warehouse_id() || o.warehouse_id().value() != warehouseId)
            return;
        const std::string st = lowerText(o.status());
        if (st == "picked" || st == "delivered")
            return;
        for (const auto& line : o.items()) {
            // rfind with position 0 is a test for the beginning of the text. atoi then reads the
            // digits after the prefix and stops at the first other character, so further text may
            // follow the number; without digits it gives 0.
            if (line.readable_log().rfind(replaces, 0) == 0) {
                const int replacedSku = std::atoi(line.readable_log().c_str() + replaces.size());
                if (const auto it = idx.find(replacedSku); it != idx.end())
                    out.replacedWithSku[it->second.productId] = line.sku_id();
                // A replacement line says nothing about a reduction, so it never reaches the sums
                // below, even when the replaced SKU is unknown.
                continue;
            }
            const auto it = idx.find(line.sku_id());
            if (it == idx.end() || !line.has_original_amount() || line.original_amount().value() <= line.amount())
                continue;
            auto& a = amounts[it->second.productId];
            // The sums are in the lines' own units, without the conversion factor, as only their
            // ratio is used.
            a.first += line.amount();
            a.second += line.original_amount().value();
        }
    });
    // Example: lines cut from 10 to 6 and from 5 to 3 make 9 of 15, so 100 - 900 / 15 = 40
    // percent. The integer division rounds the remaining share down and thereby the reduction up:
    // 2 of 3 gives 100 - 66 = 34. The test keeps a zero sum out of the divisor.
    for (const auto& [pid, a] : amounts)
        if (a.second > 0)
            out.reductionRate[pid] = static_cast<int>(100 - (a.first * 100) / a.second);
    return out;
}

// "yyyy-MM-dd" of a day start plus whole days.
std::string stockDayText(std::int64_t dayStartSeconds, int days)
{
    const QDate d = QDateTime::fromSecsSinceEpoch(dayStartSeconds + std::int64_t(days) * 86400, Qt::UTC).date();
    return d.toString(QStringLiteral("yyyy-MM-dd")).toStdString();
}

// Builds the stock list in two passes: the inventory lines are first summed per product, then each
// product gets its purchases, pick orders, marks and the verdict on rationing. A warehouse without
// an inventory record answers an empty list. Nothing is written to the store.
grpc::Status warehouseStock(Call& call, const locations::GetWarehouseStockRequest& req, locations::GetWarehouseStockResponse* out)
{
    const std::int64_t sku = skuLocationOfRecord(call.store(), "warehouse", req.warehouse_id());
    if (!sku)
        return notFound("No warehouse " + std::to_string(req.warehouse_id()));
    if (req.has_on_date() && dayStart(req.on_date()) < 0)
        return invalid("on_date must be \"yyyy-MM-dd\"");
    // Without a date, today's start is found by cutting the time down to a multiple of 86400,
    // which is midnight in UTC.
    const std::int64_t from = req.has_on_date() ? dayStart(req.on_date()) : call.now() - call.now() % 86400;
    const std::string day = stockDayText(from, 0);
    const auto idx = skuIndex(call.store());
    std::map<int, locations::WarehouseStockItem> byProduct;
    // The map sorts by product id, so this list keeps the order in which the products first appear
    // in the inventory, and the answer follows it.
    std::vector<int> order;
    if (const Message* inv = call.store().table("inventories").findId(sku)) {
        for (const auto& line : static_cast<const locations::LocationV3&>(*inv).inventory()) {
            auto it = idx.find(line.sku_id());
            if (it == idx.end())
                continue;
            const int pid = it->second.productId;
            if (!byProduct.count(pid))
                order.push_back(pid);
            auto& item = byProduct[pid];
            item.set_product_id(pid);
            item.set_current_amount(item.current_amount() + line.amount() * it->second.conversionFactor);
            // A line without a cost does not wipe out a cost already found; among lines with a
            // positive cost the last one counts.
            if (line.cost() > 0 || item.cost() <= 0)
                item.set_cost(line.cost());
            item.set_auto_par(std::max(item.auto_par(), line.par()));
        }
    }
    // The three helpers key on different ids: purchases on the sku_location_id of the warehouse,
    // pick orders and marks on the warehouse's own id. Swapping them would still compile but look
    // up another place.
    const auto purchases = stockPurchases(call.store(), sku, day, idx);
    const auto picks = stockPickOrderAmounts(call.store(), req.warehouse_id(), from, idx);
    const auto marks = stockRationMarks(call.store(), req.warehouse_id(), idx);
    const Table& placements = call.store().table("warehouse_placements");
    for (int pid : order) {
        auto& item = byProduct[pid];
        // Sales are estimated as a seventh of the auto par in whole items, and at least 1, which
        // also keeps the division below from dividing by zero. Example: an auto par of 70 gives 10
        // a day, so a stock of 45 covers 4 days and is marked to be purchased soon.
        item.set_average_daily_sold_items(static_cast<float>(std::max(1, item.auto_par() / 7)));
        // The days of stock the product's placement keeps (its auto-par range); the days the
        // stock on hand lasts where no range is set.
        const int cover = static_cast<int>(item.current_amount() / item.average_daily_sold_items());
        // Placements are keyed by text, "warehouse id:product id", for example "3:120".
        const auto* placement = static_cast<const locations::ProductWarehousePlacement*>(
            placements.find(std::to_string(req.warehouse_id()) + ":" + std::to_string(pid)));
        item.set_days_of_stock(placement && placement->has_auto_par_days() ? placement->auto_par_days().value() : cover);
        // This goes by what the stock really covers, not by days_of_stock, which may hold the
        // configured range instead.
        item.set_purchase_soon(cover < 5);
        if (const auto last = purchases.last.find(pid); last != purchases.last.end())
            *item.mutable_last_purchase() = last->second;
        if (const auto next = purchases.next.find(pid); next != purchases.next.end())
            *item.mutable_next_purchase() = next->second;
        // Pick orders and next purchase must be on the item before the shortage is judged, since
        // that reads them back from it. Without pick orders the total reads as 0.
        if (const auto pick = picks.find(pid); pick != picks.end())
            *item.mutable_pick_order_items() = pick->second;
        // Short before the delivery: the stock on hand does not cover the day's pick orders,
        // or the sales until the next purchase (a week out when none is ordered).
        const std::string nextDate = item.has_next_purchase() ? item.next_purchase().purchase_date() : stockDayText(from, 7);
        // At least one day is assumed, so an open order of today or of a past date still asks for
        // a day's sales. Example: 45 in stock at 10 a day is short when the purchase is 7 days off
        // (70 needed) but not when it is 4 days off (40 needed), unless the day's pick orders
        // exceed 45.
        const std::int64_t untilNext = std::max<std::int64_t>(1, (dayStart(nextDate) - from) / 86400);
        const bool short_ = item.current_amount() < item.pick_order_items().total_amount()
                            || item.current_amount() < item.average_daily_sold_items() * static_cast<float>(untilNext);
        if (short_) {
            item.set_suggested_rationing(true);
            item.set_estimated_next_purchase_date(nextDate);
        }
        if (const auto rate = marks.reductionRate.find(pid); rate != marks.reductionRate.end())
            item.mutable_reduction_rate()->set_value(rate->second);
        if (const auto replaced = marks.replacedWithSku.find(pid); replaced != marks.replacedWithSku.end()) {
            item.set_product_replaced(true);
            item.mutable_replaced_with_sku_id()->set_value(replaced->second);
        }
        *out->add_items() = item;
    }
    return grpc::Status::OK;
}

// The backend's figures of a count, product by product in the order of the warehouse's
// stock: the expected quantity (the stock in eaches) and its cost; for a counted product the
// final amount is what was counted and the variance the difference, for the others the
// final amount is the stock.
void fillCountFigures(const Store& store, locations::WarehouseInventory& wi)
{
    wi.clear_stock_items();
    const auto skus = skuIndex(store);
    std::map<int, int> counted;
    for (const auto& item : wi.items()) {
        // Lines of other types are not part of the counted quantity.
        if (item.item_type() != locations::CURRENT && item.item_type() != locations::SPOILED)
            continue;
        const auto sku = skus.find(item.sku_id());
        // A SKU that is not in the index counts as single pieces, so a counted line is not lost.
        // In the stock lines below such a SKU is skipped instead.
        const int factor = sku == skus.end() ? 1 : sku->second.conversionFactor;
        // An override goes before the counted amount. Lines of one product add up over its
        // packages: 1 case of 24 and 20 single pieces make 44.
        const int amount = item.has_amount_override() ? item.amount_override().value() : (item.has_amount() ? item.amount().value() : 0);
        counted[item.product_id()] += factor * amount;
    }
    std::vector<int> order;
    std::map<int, locations::WarehouseInventoryStockItem> figures;
    if (const Message* m = store.table("inventories").findId(wi.sku_location_id())) {
        for (const auto& line : static_cast<const locations::LocationV3*>(m)->inventory()) {
            const auto sku = skus.find(line.sku_id());
            if (sku == skus.end())
                continue;
            auto& f = figures[sku->second.productId];
            // The presence of the product id tells whether the entry was just created. The first
            // line of a product thus sets its place in the order and its cost; further lines only
            // add to the amount.
            if (!f.has_product_id()) {
                order.push_back(sku->second.productId);
                f.set_product_id(sku->second.productId);
                f.set_cost(line.cost());
            }
            f.set_amount(f.amount() + sku->second.conversionFactor * line.amount());
        }
    }
    // Products that were counted but have no stock line go to the end, by product id. Their
    // expected amount is 0, so all that was counted shows up as variance.
    for (const auto& [productId, quantity] : counted)
        if (!figures.count(productId)) {
            order.push_back(productId);
            figures[productId].set_product_id(productId);
        }
    for (const int productId : order) {
        auto f = figures[productId];
        f.set_bringbacks(0);
        const auto c = counted.find(productId);
        // Example: with 48 in stock and 44 counted, the final amount is 44 and the invariance -4.
        // A product that was not counted keeps its stock as the final amount, with 0.
        f.set_final_amount(c == counted.end() ? f.amount() : c->second);
        f.set_invariance(c == counted.end() ? 0 : c->second - f.amount());
        *wi.add_stock_items() = f;
    }
}

grpc::Status currentWarehouseInventory(Call& call, const locations::GetCurrentWarehouseInventoryRequest& req,
    locations::GetWarehouseInventoryResponse* out)
{
    if (!locationById(call.store(), req.sku_location_id()))
        return notFound("No location " + std::to_string(req.sku_location_id()));
    // Should several counts be in progress at the location, the last one in table order is
    // answered. With none the call is still OK and the inventory stays unset.
    call.store().table("warehouse_inventories").forEach([&](const Message& m) {
        const auto& wi = static_cast<const locations::WarehouseInventory&>(m);
        if (wi.sku_location_id() == req.sku_location_id() && lowerText(wi.status()) == "inprogress")
            *out->mutable_inventory() = wi;
    });
    // The figures go into the answer's copy; the stored count keeps none while it is running.
    if (out->has_inventory())
        fillCountFigures(call.store(), *out->mutable_inventory());
    return grpc::Status::OK;
}

// A count by id: a running one with today's figures, a closed one with the figures of its
// end (figured now when it has none stored).
grpc::Status getWarehouseInventory(Call& call, const locations::GetWarehouseInventoryRequest& req, locations::GetWarehouseInventoryResponse* out)
{
    const Message* m = call.store().table("warehouse_inventories").findId(req.id());
    if (!m)
        return grpc::Status::OK; // an unknown count answers empty
    *out->mutable_inventory() = static_cast<const locations::WarehouseInventory&>(*m);
    auto& wi = *out->mutable_inventory();
    if (lowerText(wi.status()) == "inprogress" || wi.stock_items_size() == 0)
        fillCountFigures(call.store(), wi);
    return grpc::Status::OK;
}

// Completes a count before it is saved: rec is the record to be stored, already carrying the
// request's values, and before is the stored one, or null for a new count. The checks come first,
// then the merge of the lines, then the totals over the merged lines, and last the closing, which
// writes to the stock. Each step needs the result of the one before.
grpc::Status prepareWarehouseInventory(Call& call, const Message&, Message* rec, const Message* before)
{
    auto* wi = static_cast<locations::WarehouseInventory*>(rec);
    if (!locationById(call.store(), wi->sku_location_id()))
        return notFound("No location " + std::to_string(wi->sku_location_id()));
    if (wi->status().empty())
        wi->set_status("InProgress");
    const std::string st = lowerText(wi->status());
    if (st != "inprogress" && st != "completed" && st != "discarded")
        return invalid("Unknown count status \"" + wi->status().substr(0, 32) + "\"");
    if (!before && wi->started_at().seconds() == 0)
        wi->mutable_started_at()->set_seconds(call.now());
    // Whatever is not in progress counts as closed, so a discarded count cannot be reopened
    // either. This also keeps a completed count from setting the stock a second time.
    const bool wasDone = before && lowerText(static_cast<const locations::WarehouseInventory*>(before)->status()) != "inprogress";
    if (wasDone)
        return grpc::Status(grpc::StatusCode::FAILED_PRECONDITION, "The count is already closed");
    // The app sends the lines it changed: they replace the stored lines of the same uuid,
    // new ones are added, and the stored lines it did not send stay.
    if (before) {
        const auto& stored = static_cast<const locations::WarehouseInventory*>(before)->items();
        // The stored record is read only here, so its lines are copied and the changes made in the
        // copy, which then takes the place of the request's lines.
        google::protobuf::RepeatedPtrField<locations::WarehouseInventoryItem> merged(stored.begin(), stored.end());
        for (const auto& item : wi->items()) {
            bool replaced = false;
            // Without this test, lines that have no uuid would all match each other; such a line
            // is added as new each time it is sent.
            if (!item.uuid().empty())
                for (auto& old : merged)
                    if (old.uuid() == item.uuid()) {
                        old = item;
                        replaced = true;
                        break;
                    }
            // An added line is from then on part of the search, so a second line with the same
            // uuid in one request replaces the first.
            if (!replaced)
                *merged.Add() = item;
        }
        wi->mutable_items()->Swap(&merged);
    }
    int counted = 0;
    for (const auto& item : wi->items())
        if (item.has_amount())
            ++counted;
    // Counted after the merge, so both numbers cover the whole count and not just the lines of
    // this request. A line with an amount of 0 is counted; one with no amount at all is open.
    wi->set_counted_positions(counted);
    wi->set_total_positions(wi->items_size());
    // A count that is new and already completed takes this way too, so it sets the stock without
    // ever having been in progress.
    if (st == "completed") {
        wi->mutable_completed_at()->set_seconds(call.now());
        // The figures of the end are kept with the count, before the count sets the stock.
        fillCountFigures(call.store(), *wi);
        setStockToCountedPieces(call.store(), *wi);
    }
    return grpc::Status::OK;
}

// A completed transfer takes its packages' pieces from the source's stock and puts them into
// the destination's at the cost per piece they moved at.
void moveStock(Store& store, int from, int to, const locations::InventoryTransfer& tr)
{
    // A line's cost is per package and is divided by the package's pieces: 24 for a package of 12
    // moves at 2 per piece. Lines without a cost take the source's cost per piece, read before the
    // source's stock is reduced.
    const auto skus = skuIndex(store);
    auto* src = static_cast<locations::LocationV3*>(editInventory(store, from));
    auto* dst = static_cast<locations::LocationV3*>(editInventory(store, to));
    for (const auto& item : tr.items()) {
        const auto sku = skus.find(item.sku_id());
        const int factor = sku == skus.end() ? 1 : std::max(1, sku->second.conversionFactor);
        const double pieceCost = item.has_cost() ? item.cost().value() / factor : stockPieceCost(*src, skus, item.sku_id());
        changeStockPieces(*src, skus, item.sku_id(), -item.amount());
        changeStockPieces(*dst, skus, item.sku_id(), item.amount(), PieceCost{pieceCost, false});
    }
}

// Checks a transfer, prices its lines and, on the change to completed, moves the stock. It runs
// before the record is saved; before is the stored transfer, or null for a new one.
grpc::Status prepareTransfer(Call& call, const Message&, Message* rec, const Message* before)
{
    auto* tr = static_cast<locations::InventoryTransfer*>(rec);
    if (!locationById(call.store(), tr->src_sku_location_id()))
        return notFound("No source location " + std::to_string(tr->src_sku_location_id()));
    if (!locationById(call.store(), tr->dst_sku_location_id()))
        return notFound("No destination location " + std::to_string(tr->dst_sku_location_id()));
    // Source and destination must differ, as moveStock edits the inventories of both side by side.
    if (tr->src_sku_location_id() == tr->dst_sku_location_id())
        return invalid("A transfer moves stock between two different locations");
    if (tr->status().empty())
        tr->set_status("Draft");
    // The total is worked out from the lines each time, so a total sent with the request is
    // overwritten.
    double total = 0;
    const auto idx = skuIndex(call.store());
    // A line without a cost moves at the source stock's cost per piece times its package's pieces.
    const auto* source = static_cast<const locations::LocationV3*>(call.store().table("inventories").findId(tr->src_sku_location_id()));
    for (auto& item : *tr->mutable_items()) {
        if (!idx.count(item.sku_id()))
            return notFound("No SKU " + std::to_string(item.sku_id()));
        // The cost found is written into the line, so it is stored with the transfer and moveStock
        // gets the same cost per piece back from it. Example: 0.5 per piece and a package of 24
        // give 12, and an amount of 3 adds 36 to the total. The lookup with at() cannot fail,
        // since the SKU was checked just before.
        if (!item.has_cost() && source)
            if (const double perPiece = stockPieceCost(*source, idx, item.sku_id()); perPiece > 0)
                item.mutable_cost()->set_value(perPiece * std::max(1, idx.at(item.sku_id()).conversionFactor));
        if (item.has_cost())
            total += item.cost().value() * item.amount();
    }
    tr->set_total_cost(total);
    // Stock moves on the step into completed only. Saving a transfer that is already completed
    // leaves both inventories and the completion time alone.
    const bool wasDone = before && lowerText(static_cast<const locations::InventoryTransfer*>(before)->status()) == "completed";
    if (lowerText(tr->status()) == "completed" && !wasDone) {
        tr->mutable_completed_at()->set_seconds(call.now());
        moveStock(call.store(), tr->src_sku_location_id(), tr->dst_sku_location_id(), *tr);
    }
    return grpc::Status::OK;
}

} // namespace

// Binds each method name of the service to its handler. The two types given to typed have to be
// the request and response of that method, in step with the handler's signature. Plain lists and
// upserts come from listOp and upsertOp; the two wrappers below add what these do not cover.
void registerLocationsHandlers(Registry& r)
{
    const char* lo = "locations.LocationsService";
    r[P(lo, "ListLocations")] = listOp("locations");
    r[P(lo, "GetLocations")] = typed<locations::GetLocationsRequest, locations::ListLocationsResponse>(getLocations);
    r[P(lo, "UpsertLocations")] = typed<locations::UpsertLocationsRequest, locations::ListLocationsResponse>(upsertLocations);
    r[P(lo, "ArchiveLocations")] = typed<locations::ArchiveLocationsRequest, locations::Empty>(archiveLocations);
    r[P(lo, "SyncVdiCatalog")] = typed<locations::SyncVdiCatalogRequest, locations::SyncVdiCatalogResponse>(syncVdi);
    r[P(lo, "GetInventory")] = typed<locations::GetInventoryRequest, locations::GetInventoryResponse>(getInventory);
    r[P(lo, "GetLocationsV2")] = typed<locations::GetLocationsV2Request, locations::GetLocationsV2Response>(getLocationsV2);
    r[P(lo, "UpsertInventory")] = typed<locations::UpsertInventoryRequest, locations::UpsertInventoryResponse>(upsertInventory);
    r[P(lo, "GetWarehouseStock")] = typed<locations::GetWarehouseStockRequest, locations::GetWarehouseStockResponse>(warehouseStock);
    r[P(lo, "GetWarehouseInventory")] = typed<locations::GetWarehouseInventoryRequest, locations::GetWarehouseInventoryResponse>(getWarehouseInventory);
    r[P(lo, "GetCurrentWarehouseInventory")] =
        typed<locations::GetCurrentWarehouseInventoryRequest, locations::GetWarehouseInventoryResponse>(currentWarehouseInventory);
    {
        // Supervisor mode is a claim: only an administrator or a manager may make it.
        const Handler save = upsertOp("warehouse_inventories", {prepareWarehouseInventory});
        // The handler is captured by value because the local variable ends with the block while
        // the registry keeps the lambda. The role test runs before the save, so a refused call has
        // changed nothing.
        r[P(lo, "UpsertWarehouseInventory")] = [save](Call& call, const Message& request, Message* response) {
            const auto& in = static_cast<const locations::UpsertWarehouseInventoryRequest&>(request);
            if (in.supervisor_mode()) {
                // One matching role is enough, in any letter case. Without supervisor_mode the
                // roles are not looked at here.
                const bool allowed = std::any_of(call.roles.begin(), call.roles.end(), [](const std::string& role) {
                    const std::string r = lowerText(role);
                    return r == "admin" || r == "superadmin" || r == "manager";
                });
                if (!allowed)
                    return grpc::Status(grpc::StatusCode::PERMISSION_DENIED, "Supervisor mode needs an administrator or a manager");
            }
            return save(call, request, response);
        };
    }
    // The filter decides row by row. Without a location in the request all transfers pass; with
    // one, those that leave it or arrive at it.
    r[P(lo, "ListInventoryTransfers")] = listOp("inventory_transfers", {"", [](Call&, const Message& q, const Message& row) {
        const auto& req = static_cast<const locations::ListInventoryTransfersRequest&>(q);
        if (!req.has_sku_location_id())
            return true;
        const auto& t = static_cast<const locations::InventoryTransfer&>(row);
        return t.src_sku_location_id() == req.sku_location_id().value() || t.dst_sku_location_id() == req.sku_location_id().value();
    }});
    Handler transfer = upsertOp("inventory_transfers", {prepareTransfer});
    // Wraps the upsert to tell a creation from an update: an id of 0 or less in the request means
    // the transfer was new, and the answer's status becomes 201. This is set after the save and
    // only if it succeeded, so an error is passed on as it is.
    r[P(lo, "UpsertInventoryTransfer")] = [transfer](Call& c, const Message& q, Message* out) {
        grpc::Status st = transfer(c, q, out);
        if (st.ok() && static_cast<const locations::UpsertInventoryTransferRequest&>(q).inventory_transfer().id() <= 0)
            setStatusOk(out, 201);
        return st;
    };
}

} // namespace olp::sim
