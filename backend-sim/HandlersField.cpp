// Locations with inventories and warehouse work, routes and schedules, visits,
// pick orders, DEX files, service calls and equipment.
#include <algorithm>
#include <cmath>
#include <set>

#include <QDate>
#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTimeZone>

#include "Calendar.h"
#include "Handlers.h"

#include "customers.pb.h"
#include "dex.pb.h"
#include "equipment.pb.h"
#include "locations.pb.h"
#include "pick_orders.pb.h"
#include "products.pb.h"
#include "routes.pb.h"
#include "service_calls.pb.h"
#include "vendors.pb.h"
#include "visits.pb.h"
#include "zizid/protobuf/enums.pb.h"

namespace olp::sim {

// Answers the field calls by reading and editing the tables of the call's store.
// registerFieldHandlers binds service method names to the handlers, and the lookup helpers at the
// top are shared between them. Locations are the hub: points of sale, trucks and warehouses are
// reached through skuLocationOfRecord, and the resulting sku location id also finds the stock in
// the inventories table. Par levels there feed the pick order forecasts, while completed visits,
// stock counts and transfers write amounts back. Dates given as text become UTC midnights in
// seconds.
std::string lowerText(std::string s)
{
    // The unsigned char matters: std::tolower is undefined for most negative values, which a plain
    // char can hold for bytes above 127.
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

// Turns a day text into the seconds of its UTC midnight, for example "1970-01-02" into 86400. A
// text that is not ten characters long or names no real day gives -1, which is never a midnight
// itself. Days before 1970 are valid and negative, such as -86400 for "1969-12-31", so a caller
// that tests for less than 0 refuses them too, while one that tests for -1 lets them through.
std::int64_t dayStart(const std::string& date)
{
    if (date.size() != 10)
        return -1;
    const QDate d = QDate::fromString(QString::fromStdString(date), QStringLiteral("yyyy-MM-dd"));
    if (!d.isValid())
        return -1;
    return QDateTime(d, QTime(0, 0), QTimeZone::utc()).toSecsSinceEpoch();
}

// Gives the UTC day that contains the moment, as the inverse of dayStart: 86400 and 172799 both
// give "1970-01-02".
std::string dayText(std::int64_t seconds)
{
    return QDateTime::fromSecsSinceEpoch(seconds, QTimeZone::utc()).date().toString(QStringLiteral("yyyy-MM-dd")).toStdString();
}

const Message* locationOf(const Store& store, std::int64_t skuLocationId)
{
    return store.table("locations").findId(skuLocationId);
}

// Finds the location whose nested record of the given kind has recordId and returns its
// sku_location_id, or 0 when there is none. The two numbers are separate: point of sale 7 may
// stand at location 42. Pass kind in lower case, because only the stored text is lowered before
// the comparison.
std::int64_t skuLocationOfRecord(const Store& store, const std::string& kind, std::int64_t recordId)
{
    std::int64_t found = 0;
    // The kind doubles as the field name, except that the field of a point of sale is spelled with
    // underscores.
    const std::string field = kind == "pointofsale" ? "point_of_sale" : kind;
    store.table("locations").forEach([&](const Message& m) {
        if (found || lowerText(strOf(m, "kind")) != kind || !hasField(m, field))
            return;
        // Reading the nested record by reflection lets one lookup serve each kind; the hasField
        // test above keeps out locations without that record.
        const Message& rec = m.GetReflection()->GetMessage(m, fieldOf(m, field));
        if (intOf(rec, "id") == recordId)
            found = intOf(m, "sku_location_id");
    });
    return found;
}

// Maps a SKU id to its product and conversion factor, and also serves the handlers as the test
// whether a SKU exists. The map is rebuilt from the products table at each call, so fetch it once
// before a loop over lines.
std::map<int, SkuInfo> skuIndex(const Store& store)
{
    std::map<int, SkuInfo> out;
    store.table("products").forEach([&](const Message& m) {
        const auto& p = static_cast<const products::Product&>(m);
        // A factor of 0 or less becomes 1, so that amounts multiplied by it are neither wiped out
        // nor negated.
        for (const auto& s : p.skus())
            out[s.id()] = SkuInfo{p.id(), s.conversion_factor() > 0 ? s.conversion_factor() : 1};
    });
    return out;
}

// Returns the location's inventory record for editing and creates an empty one when there is none,
// which is why callers use the result without a null check. It does not test whether the location
// exists. Do that first, as an unknown id would get a record too.
Message* editInventory(Store& store, std::int64_t skuLocationId)
{
    Table& t = store.table("inventories");
    if (Message* m = t.editId(skuLocationId))
        return m;
    auto inv = std::make_unique<locations::LocationV3>();
    inv->set_sku_location_id(static_cast<int>(skuLocationId));
    return t.put(std::move(inv));
}

namespace {

const locations::Location* loc(const Store& store, std::int64_t id)
{
    return static_cast<const locations::Location*>(locationOf(store, id));
}

// Goes from the point of sale's own id to its location, with null for an unknown id. Use loc
// instead when the number in hand is already a sku location id.
const locations::Location* posLocation(const Store& store, std::int64_t posId)
{
    const std::int64_t id = skuLocationOfRecord(store, "pointofsale", posId);
    return id ? loc(store, id) : nullptr;
}

// A visit without a start time counts from its creation. Lists, range filters and product
// transactions take the time from here, so sorting and range tests agree with each other.
std::int64_t visitTime(const visits::Visit& v)
{
    return v.started_at().seconds() > 0 ? v.started_at().seconds() : v.created_at().seconds();
}

// ---- Locations ----

grpc::Status getLocations(Call& call, const locations::GetLocationsRequest& req, locations::ListLocationsResponse* out)
{
    const std::set<int> skus(req.sku_location_id().begin(), req.sku_location_id().end());
    const std::set<int> customers(req.customer_id().begin(), req.customer_id().end());
    const std::set<int> sites(req.location_id().begin(), req.location_id().end());
    // An unknown sku location id fails the whole call, while unknown customer or site ids simply
    // match nothing.
    for (int id : skus)
        if (!loc(call.store(), id))
            return notFound("No location " + std::to_string(id));
    call.store().table("locations").forEach([&](const Message& m) {
        const auto& l = static_cast<const locations::Location&>(m);
        // One match in any of the three lists is enough, and a location that matches several is
        // still added once, since the test runs per location. A missing position would read as id
        // 0, which has_position keeps out of the site test. The site is also looked for in the
        // point of sale itself.
        const bool hit = skus.count(l.sku_location_id()) || customers.count(l.position().customer_id())
            || (l.has_position() && sites.count(l.position().id())) || sites.count(l.point_of_sale().location_id());
        if (!hit)
            return;
        auto* o = out->add_locations();
        *o = l;
        // Visit references are gathered from the visits table for each hit. visitTime supplies the
        // start, so a visit with only a creation time gets a usable one.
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
    out->set_revision(call.store().revision());
    return grpc::Status::OK;
}

// Fills the location's position from the customer site with this id. An id of 0 or less removes
// the position, and an id that no customer has is an error that leaves the position as it was.
grpc::Status fillPosition(Call& call, int customerLocationId, locations::Location* l)
{
    if (customerLocationId <= 0) {
        l->clear_position();
        return grpc::Status::OK;
    }
    bool found = false;
    call.store().table("customers").forEach([&](const Message& m) {
        if (found)
            return;
        const auto& c = static_cast<const customers::Customer&>(m);
        for (const auto& site : c.locations()) {
            if (site.id() != customerLocationId)
                continue;
            copyByName(site, l->mutable_position(), true);
            // The customer id comes from the customer that owns the site and is set after the
            // copy, so the copy cannot overwrite it. getLocations matches on it and createDelivery
            // puts it on the invoice.
            l->mutable_position()->set_customer_id(c.id());
            found = true;
        }
    });
    if (!found)
        return notFound("No customer location " + std::to_string(customerLocationId));
    return grpc::Status::OK;
}

// Puts one piece of equipment at the location and lists it there as the only one. The equipment
// record is edited directly in its table, while the change to l takes effect only when the caller
// saves it.
grpc::Status placeEquipment(Call& call, int equipmentId, locations::Location* l)
{
    auto* e = static_cast<equipment::Equipment*>(call.store().table("equipment").editId(equipmentId));
    if (!e)
        return notFound("No equipment " + std::to_string(equipmentId));
    // An entry is written only on a real move, so saving the same point of sale again does not
    // grow the history. Equipment at location 3 sent to 8 gets one entry with 8; sent to 8 once
    // more, it gets none.
    if (e->sku_location_id() != l->sku_location_id()) {
        e->set_sku_location_id(l->sku_location_id());
        auto* h = e->add_placement_history();
        h->set_id(static_cast<int>(call.store().allocate("equipment.PlacementHistory")));
        h->set_equipment_id(e->id());
        h->set_sku_location_id(l->sku_location_id());
        h->mutable_placed_at()->set_seconds(call.now());
        e->mutable_updated_at()->set_seconds(call.now());
    }
    l->clear_equipment();
    copyByName(*e, l->add_equipment(), false);
    return grpc::Status::OK;
}

// Saves points of sale, then trucks, then warehouses, with one pattern for each: copy the stored
// location or start a new one with allocated ids, lay the request's fields over it, and put it
// into the table. Because the work is done on a copy, the location of a refused entry is not
// stored. Entries are saved one by one in request order.
grpc::Status upsertLocations(Call& call, const locations::UpsertLocationsRequest& req, locations::ListLocationsResponse* out)
{
    Table& t = call.store().table("locations");
    const std::int64_t now = call.now();
    // The reply's copy has to be made first, since put takes ownership of the location.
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
            l = std::make_unique<locations::Location>(*old);
        } else {
            l = std::make_unique<locations::Location>();
            // A new location needs two ids, its own from the table and one for the nested point of
            // sale, because requests refer to it by either.
            l->set_sku_location_id(static_cast<int>(t.allocateId()));
            l->set_kind("pointofsale");
            auto* pos = l->mutable_point_of_sale();
            pos->set_id(static_cast<int>(call.store().allocate("locations.PointOfSale")));
            pos->mutable_created_at()->set_seconds(now);
            pos->mutable_last_visited_at()->set_seconds(0);
            pos->set_active(true);
        }
        if (in.title().empty() && in.code().empty())
            return invalid("A point of sale needs a code or a title");
        auto* pos = l->mutable_point_of_sale();
        // A new entry arrives with an id of 0 or less, which the copy by name could lay over the
        // allocated one. The id is therefore read before the copy and written back after it.
        const int id = pos->id();
        copyByName(in, pos, true);
        pos->set_id(id);
        pos->set_sku_location_id(l->sku_location_id());
        if (!in.has_active())
            pos->set_active(id > 0 ? pos->active() : true);
        pos->mutable_updated_at()->set_seconds(now);
        // Coordinates are set on the location itself, and a request without them leaves the stored
        // ones alone.
        if (in.has_lat())
            l->set_lat(in.lat());
        if (in.has_lon())
            l->set_lon(in.lon());
        // The position is set anew on each save, so a location_id of 0 clears it. An unknown site
        // stops here, before anything of this entry is stored.
        if (grpc::Status st = fillPosition(call, in.location_id(), l.get()); !st.ok())
            return st;
        // placeEquipment reads the sku location id from l, so the id must have been allocated by
        // now, although the location is not yet in the table.
        if (in.has_equipment_id())
            if (grpc::Status st = placeEquipment(call, in.equipment_id().value(), l.get()); !st.ok())
                return st;
        save(std::move(l));
    }
    for (const auto& in : req.trucks()) {
        std::unique_ptr<locations::Location> l;
        if (in.id() > 0) {
            const std::int64_t sku = skuLocationOfRecord(call.store(), "truck", in.id());
            if (!sku)
                return notFound("No truck " + std::to_string(in.id()));
            l = std::make_unique<locations::Location>(*loc(call.store(), sku));
        } else {
            l = std::make_unique<locations::Location>();
            l->set_sku_location_id(static_cast<int>(t.allocateId()));
            l->set_kind("truck");
            l->mutable_truck()->set_id(static_cast<int>(call.store().allocate("locations.Truck")));
            l->mutable_truck()->set_active(true);
        }
        // Same order as for a point of sale: keep the id, copy, restore. A new truck with
        // allocated id 12 and request id 0 ends up with 12.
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
            l = std::make_unique<locations::Location>(*loc(call.store(), sku));
        } else {
            l = std::make_unique<locations::Location>();
            l->set_sku_location_id(static_cast<int>(t.allocateId()));
            l->set_kind("warehouse");
            l->mutable_warehouse()->set_id(static_cast<int>(call.store().allocate("locations.Warehouse")));
            l->mutable_warehouse()->set_active(true);
        }
        if (in.code().empty())
            return invalid("A warehouse needs a code");
        // The warehouse's id is guarded in the same way, so a request cannot renumber a stored
        // warehouse.
        const int id = l->warehouse().id();
        copyByName(in, l->mutable_warehouse(), true);
        l->mutable_warehouse()->set_id(id);
        save(std::move(l));
    }
    out->set_revision(call.store().revision());
    return grpc::Status::OK;
}

// Switches points of sale, trucks and warehouses to inactive without deleting them, so visits and
// orders that name them still find them. Each target is resolved before the first edit: with
// trucks 3 and 99, where 99 is unknown, truck 3 stays active.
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
    std::vector<std::int64_t> skus;
    for (const auto& [kind, id] : targets) {
        const std::int64_t sku = skuLocationOfRecord(call.store(), kind, id);
        if (!sku)
            return notFound("No " + kind + " " + std::to_string(id));
        skus.push_back(sku);
    }
    // skus was filled in the order of targets, so one index gives both the location and the kind
    // that says which nested record to switch off.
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

// Stamps the time of a catalog sync on the point of sale and returns the same time; no catalog is
// fetched here. A provider id of 0 means that the point of sale has no provider, which is reported
// as a failed precondition and not as a bad argument.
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

// Lists the orders of a point of sale that still have to be picked, meaning a status other than
// picked or delivered in any letter case. The status "new" given to fresh orders thus counts. A
// truck or warehouse gives an empty list.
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

// Returns the stock of each location asked for, in request order, with its open pick orders. A
// location without an inventory record still gets an entry with its id and no lines, so replies
// can be matched to the request one to one. An unknown location fails the call.
grpc::Status getInventory(Call& call, const locations::GetInventoryRequest& req, locations::GetInventoryResponse* out)
{
    for (int id : req.sku_location_ids()) {
        const auto* l = loc(call.store(), id);
        if (!l)
            return notFound("No location " + std::to_string(id));
        auto* o = out->add_locations();
        if (const Message* inv = call.store().table("inventories").findId(id))
            o->CopyFrom(*inv);
        // This has to follow CopyFrom, which replaces the whole message. The pending orders are
        // worked out at each read, so a list kept in the stored record gives way to the current
        // one.
        o->set_sku_location_id(id);
        o->clear_pending_pick_order_ids();
        for (int po : pendingPickOrders(call.store(), *l))
            o->add_pending_pick_order_ids(po);
    }
    return grpc::Status::OK;
}

grpc::Status getLocationsV2(Call& call, const locations::GetLocationsV2Request& req, locations::GetLocationsV2Response* out)
{
    // -1 stands for no date and switches off the order lookup below. A given date that cannot be
    // read ends the call instead of acting like a missing one.
    std::int64_t day = -1;
    if (req.has_date()) {
        day = dayStart(req.date());
        if (day < 0)
            return invalid("date must be \"yyyy-MM-dd\"");
    }
    for (int id : req.sku_location_ids()) {
        const auto* l = loc(call.store(), id);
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
                // The day runs from its midnight up to, but not including, the next one: for day
                // 86400, order times from 86400 to 172799 match. If several orders match, the last
                // in the table is reported, because each match overwrites the fields.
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

// Checks the shape only: an array of rows, each an array of strings. [["A1","A2"],["B1"]] and []
// pass, while [["A1",2]] and {"a":1} fail. Rows may differ in length, and the labels are not
// compared with the positions in the inventory.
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

// Replaces the whole line list of a location, so a line that the request leaves out disappears
// together with its amount. Location, planogram, SKUs, numbers and positions are all checked
// before editInventory is called, because that call may create a record and the clearing after it
// discards the old lines.
grpc::Status upsertInventory(Call& call, const locations::UpsertInventoryRequest& req, locations::UpsertInventoryResponse* out)
{
    const auto* l = loc(call.store(), req.sku_location_id());
    if (!l)
        return notFound("No location " + std::to_string(req.sku_location_id()));
    if (req.has_planogram()) {
        if (!l->has_point_of_sale())
            return invalid("Only a point of sale has a planogram");
        // The text "null" is accepted without being parsed and is stored as it stands.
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
        // insert tells through its second value whether the position is new. Lines without a
        // position are not compared, so several of them may appear.
        if (!in.position().empty() && !positions.insert(in.position()).second)
            return invalid("The position \"" + in.position().substr(0, 32) + "\" is given twice");
    }
    auto* inv = static_cast<locations::LocationV3*>(editInventory(call.store(), req.sku_location_id()));
    // This must be a copy and not a reference: clear_inventory empties the stored list, and before
    // is about to point into the old lines.
    const auto old = inv->inventory();
    inv->clear_inventory();
    for (const auto& in : req.inventories()) {
        const locations::InventoryV3* before = nullptr;
        // A line is matched by its position if it has one, else by its SKU. The match carries over
        // the amount and whatever other fields are not set below. If several old lines fit, the
        // last one is taken.
        for (const auto& o : old)
            if ((!in.position().empty() && o.position() == in.position()) || (in.position().empty() && o.sku_id() == in.sku_id()))
                before = &o;
        auto* line = inv->add_inventory();
        if (before)
            *line = *before;
        line->set_sku_id(in.sku_id());
        line->set_par(in.par());
        line->set_capacity(in.capacity());
        line->set_price(in.price());
        line->set_position(in.position());
        // The line may have brought a restock value along from the old one, so a request without
        // it has to clear it.
        if (in.has_restock())
            *line->mutable_restock() = in.restock();
        else
            line->clear_restock();
        // The slot changed its product. If A1 held 7 of SKU 5 and now gets SKU 9, previous_sku_id
        // becomes 5, and the amount stays 7 unless replace_stock is set, which makes it 0.
        if (before && before->sku_id() != in.sku_id()) {
            line->set_previous_sku_id(before->sku_id());
            line->set_replace_stock(in.on_product_change().replace_stock());
            if (in.on_product_change().replace_stock())
                line->set_amount(0);
        }
        // A new line starts empty. Its stock then comes from visits, counts and transfers, since
        // this call takes no amounts.
        if (!before)
            line->set_amount(0);
    }
    // The planogram belongs to the location's point of sale and not to the inventory record, so it
    // needs an edit in the other table.
    if (req.has_planogram()) {
        auto* lm = static_cast<locations::Location*>(call.store().table("locations").editId(req.sku_location_id()));
        lm->mutable_point_of_sale()->set_planogram(req.planogram());
        lm->mutable_point_of_sale()->mutable_updated_at()->set_seconds(call.now());
    }
    setStatusOk(out);
    return grpc::Status::OK;
}

// Sums a warehouse's stock per product, with each amount multiplied by its SKU's conversion
// factor. For a product with 3 of a SKU of factor 24 and 5 of a SKU of factor 1, the sum is 3 * 24
// + 5 = 77. Lines whose SKU belongs to no product are left out, and a warehouse without inventory
// gives an empty list.
grpc::Status warehouseStock(Call& call, const locations::GetWarehouseStockRequest& req, locations::GetWarehouseStockResponse* out)
{
    const std::int64_t sku = skuLocationOfRecord(call.store(), "warehouse", req.warehouse_id());
    if (!sku)
        return notFound("No warehouse " + std::to_string(req.warehouse_id()));
    if (req.has_on_date() && dayStart(req.on_date()) < 0)
        return invalid("on_date must be \"yyyy-MM-dd\"");
    const auto idx = skuIndex(call.store());
    std::map<int, locations::WarehouseStockItem> byProduct;
    // The map sorts by product id, while order remembers when each product was first met, so the
    // reply follows the lines of the inventory.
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
            item.set_cost(line.cost());
            item.set_auto_par(std::max(item.auto_par(), line.par()));
        }
    }
    for (int pid : order) {
        auto& item = byProduct[pid];
        // Daily sales are taken as a seventh of the product's highest par, and at least 1, which
        // also keeps the next division away from 0. Par 70 gives 10 a day. A stock of 45 then
        // lasts 4 whole days and sets purchase_soon, while 50 lasts 5 and does not.
        item.set_average_daily_sold_items(static_cast<float>(std::max(1, item.auto_par() / 7)));
        item.set_days_of_stock(static_cast<int>(item.current_amount() / item.average_daily_sold_items()));
        item.set_purchase_soon(item.days_of_stock() < 5);
        *out->add_items() = item;
    }
    return grpc::Status::OK;
}

// Finds the count in progress at a location. An OK reply without an inventory means that none is
// open, and if several are, the last in the table is returned.
grpc::Status currentWarehouseInventory(Call& call, const locations::GetCurrentWarehouseInventoryRequest& req,
    locations::GetWarehouseInventoryResponse* out)
{
    if (!loc(call.store(), req.sku_location_id()))
        return notFound("No location " + std::to_string(req.sku_location_id()));
    call.store().table("warehouse_inventories").forEach([&](const Message& m) {
        const auto& wi = static_cast<const locations::WarehouseInventory&>(m);
        if (wi.sku_location_id() == req.sku_location_id() && lowerText(wi.status()) == "inprogress")
            *out->mutable_inventory() = wi;
    });
    return grpc::Status::OK;
}

// Checks a stock count before it is stored and, when it is completed, writes the counted amounts
// into the location's inventory. before is the stored count, or null for a new one. A count that
// was completed or discarded cannot be saved again, which also keeps its amounts from being
// written a second time over newer stock.
grpc::Status prepareWarehouseInventory(Call& call, const Message&, Message* rec, const Message* before)
{
    auto* wi = static_cast<locations::WarehouseInventory*>(rec);
    if (!loc(call.store(), wi->sku_location_id()))
        return notFound("No location " + std::to_string(wi->sku_location_id()));
    if (wi->status().empty())
        wi->set_status("InProgress");
    const std::string st = lowerText(wi->status());
    if (st != "inprogress" && st != "completed" && st != "discarded")
        return invalid("Unknown count status \"" + wi->status().substr(0, 32) + "\"");
    // Only a new count is given a start time, and only if the client sent none.
    if (!before && wi->started_at().seconds() == 0)
        wi->mutable_started_at()->set_seconds(call.now());
    const bool wasDone = before && lowerText(static_cast<const locations::WarehouseInventory*>(before)->status()) != "inprogress";
    if (wasDone)
        return grpc::Status(grpc::StatusCode::FAILED_PRECONDITION, "The count is already closed");
    int counted = 0;
    // Presence decides and not the value: an item counted as 0 has an amount and is counted, one
    // nobody has looked at is not. The same test below keeps uncounted items from setting stock to
    // 0.
    for (const auto& item : wi->items())
        if (item.has_amount())
            ++counted;
    wi->set_counted_positions(counted);
    wi->set_total_positions(wi->items_size());
    if (st == "completed") {
        wi->mutable_completed_at()->set_seconds(call.now());
        auto* inv = static_cast<locations::LocationV3*>(editInventory(call.store(), wi->sku_location_id()));
        for (const auto& item : wi->items()) {
            if (!item.has_amount())
                continue;
            // An override replaces the counted figure: 12 counted with an override of 10 stores
            // 10.
            const int amount = item.has_amount_override() ? item.amount_override().value() : item.amount().value();
            bool found = false;
            for (auto& line : *inv->mutable_inventory())
                if (line.sku_id() == item.sku_id()) {
                    line.set_amount(amount);
                    found = true;
                }
            if (!found) {
                // A SKU that was counted but has no inventory line gets one, with its id as the
                // position text, so SKU 31 sits at "31". moveStock names its new lines in the same
                // way.
                auto* line = inv->add_inventory();
                line->set_sku_id(item.sku_id());
                line->set_amount(amount);
                line->set_position(std::to_string(item.sku_id()));
            }
        }
    }
    return grpc::Status::OK;
}

// Takes each item's amount from the source line and adds it at the destination: moving 8 from a
// line of 20 to a line of 5 leaves 12 and 13. An inventory is created where there is none. The
// caller has to make sure that both locations exist and differ, and that this runs once per
// transfer, because a second run moves the stock again.
void moveStock(Store& store, int from, int to, const locations::InventoryTransfer& tr)
{
    auto* src = static_cast<locations::LocationV3*>(editInventory(store, from));
    auto* dst = static_cast<locations::LocationV3*>(editInventory(store, to));
    for (const auto& item : tr.items()) {
        for (auto& line : *src->mutable_inventory())
            if (line.sku_id() == item.sku_id()) {
                line.set_amount(line.amount() - item.amount());
                // Without the break, a SKU that fills several slots would lose the full amount in
                // each of them.
                break;
            }
        bool found = false;
        for (auto& line : *dst->mutable_inventory())
            if (line.sku_id() == item.sku_id()) {
                line.set_amount(line.amount() + item.amount());
                found = true;
                break;
            }
        // The destination may not have this SKU yet; its new line then starts with just the moved
        // amount.
        if (!found) {
            auto* line = dst->add_inventory();
            line->set_sku_id(item.sku_id());
            line->set_amount(item.amount());
            line->set_position(std::to_string(item.sku_id()));
        }
    }
}

// Checks a transfer, adds up its cost and moves the stock when it is first completed. The checks
// of locations and SKUs have to come before moveStock, which changes the inventories at once and
// does not wait for the transfer to be stored.
grpc::Status prepareTransfer(Call& call, const Message&, Message* rec, const Message* before)
{
    auto* tr = static_cast<locations::InventoryTransfer*>(rec);
    if (!loc(call.store(), tr->src_sku_location_id()))
        return notFound("No source location " + std::to_string(tr->src_sku_location_id()));
    if (!loc(call.store(), tr->dst_sku_location_id()))
        return notFound("No destination location " + std::to_string(tr->dst_sku_location_id()));
    if (tr->src_sku_location_id() == tr->dst_sku_location_id())
        return invalid("A transfer moves stock between two different locations");
    if (tr->status().empty())
        tr->set_status("Draft");
    double total = 0;
    const auto idx = skuIndex(call.store());
    for (const auto& item : tr->items()) {
        if (!idx.count(item.sku_id()))
            return notFound("No SKU " + std::to_string(item.sku_id()));
        // Items without a cost add nothing: 3 pieces at 2.5 and 2 without a cost make 7.5.
        if (item.has_cost())
            total += item.cost().value() * item.amount();
    }
    tr->set_total_cost(total);
    // Only the step into completed moves stock. Saving a completed transfer again finds wasDone
    // true and skips both the move and the new completion time. A new transfer that arrives as
    // completed is moved right away, because before is null.
    const bool wasDone = before && lowerText(static_cast<const locations::InventoryTransfer*>(before)->status()) == "completed";
    if (lowerText(tr->status()) == "completed" && !wasDone) {
        tr->mutable_completed_at()->set_seconds(call.now());
        moveStock(call.store(), tr->src_sku_location_id(), tr->dst_sku_location_id(), *tr);
    }
    return grpc::Status::OK;
}

// ---- Routes ----

grpc::Status checkPos(const Store& store, int posId)
{
    if (!posLocation(store, posId))
        return notFound("No point of sale " + std::to_string(posId));
    return grpc::Status::OK;
}

// Fills a route from either the single or the bulk request, whose messages share these field
// names. Tags, location sequences and schedule are rebuilt and not merged, so what the request
// leaves out is gone. After an error the route may be half filled, so pass a copy that can be
// thrown away, as saveRoute does.
template <class In>
grpc::Status buildRoute(Call& call, const In& in, routes::Route* route)
{
    if (in.code().empty())
        return invalid("A route needs a code");
    // A truck id of 0 means that the route has none and is not looked up; the warehouse below is
    // treated alike.
    if (in.truck_id() != 0 && !skuLocationOfRecord(call.store(), "truck", in.truck_id()))
        return notFound("No truck " + std::to_string(in.truck_id()));
    if (in.warehouse_id() != 0 && !skuLocationOfRecord(call.store(), "warehouse", in.warehouse_id()))
        return notFound("No warehouse " + std::to_string(in.warehouse_id()));
    route->set_code(in.code());
    route->set_truck_id(in.truck_id());
    route->set_warehouse_id(in.warehouse_id());
    route->set_active(in.has_active() ? in.active() : true);
    route->clear_tags();
    for (const auto& t : in.tags())
        route->add_tags(t);
    route->clear_location_sequences();
    for (const auto& s : in.location_sequences()) {
        if (s.day_of_week() < 1 || s.day_of_week() > 7)
            return invalid("day_of_week runs from 1 (Monday) to 7 (Sunday)");
        *route->add_location_sequences() = s;
    }
    route->clear_schedule();
    for (const auto& item : in.items()) {
        if (grpc::Status st = checkPos(call.store(), item.point_of_sale_id()); !st.ok())
            return st;
        if (item.weeks_in_rotation() < 0 || item.day_in_cycle() < 0)
            return invalid("day_in_cycle and weeks_in_rotation must not be negative");
        auto* s = route->add_schedule();
        copyByName(item, s, false);
        // Set after the copy by name, so that the allocated id stands. Since the schedule is
        // rebuilt, its items get new ids on each save, and nothing should hold on to the old ones.
        s->set_id(static_cast<int>(call.store().allocate("routes.ScheduleItem")));
        // The route's id has to be known by now, which is why saveRoute allocates it before
        // building.
        s->set_route_id(route->id());
        s->mutable_created_at()->set_seconds(call.now());
        s->mutable_updated_at()->set_seconds(call.now());
        // A schedule item starts on the current day unless the request gives a start, and a year
        // of 0 counts as not given. A date that does not exist, such as 30 February, is refused.
        std::int64_t start = dayValueAt(call.now());
        if (item.has_range_start() && item.range_start().year() > 0) {
            const QDate d(item.range_start().year(), item.range_start().month(), item.range_start().day());
            if (!d.isValid())
                return invalid("range_start is no calendar day");
            start = QDateTime(d, QTime(0, 0), QTimeZone::utc()).toSecsSinceEpoch();
        }
        s->mutable_start_date()->set_seconds(start);
    }
    return grpc::Status::OK;
}

// Creates or updates one route and hands back the record from the table through stored, which is
// set only on success. The changes are made on a copy, so a failed check leaves the stored route
// as it was. An id of 0 or less asks for a new route, while a positive id must exist.
template <class In>
grpc::Status saveRoute(Call& call, const In& in, const routes::Route** stored)
{
    Table& t = call.store().table("routes");
    auto route = std::make_unique<routes::Route>();
    const Message* before = nullptr;
    if (in.id() > 0) {
        before = t.findId(in.id());
        if (!before)
            return notFound("No route " + std::to_string(in.id()));
        route->CopyFrom(*before);
    } else {
        route->set_id(static_cast<int>(t.allocateId()));
    }
    if (grpc::Status st = buildRoute(call, in, route.get()); !st.ok())
        return st;
    const Message* s = nullptr;
    if (grpc::Status st = storeRecord(call, t, std::move(route), before, &s); !st.ok())
        return st;
    *stored = static_cast<const routes::Route*>(s);
    return grpc::Status::OK;
}

// Notes on the point of sale which route serves it, in both fields that hold it. pushVisit and
// forecastOrder read route_id as their default route. An unknown point of sale is passed over
// without an error, so callers check it beforehand.
void assignPosRoute(Call& call, int posId, int routeId)
{
    const std::int64_t sku = skuLocationOfRecord(call.store(), "pointofsale", posId);
    if (!sku)
        return;
    auto* l = static_cast<locations::Location*>(call.store().table("locations").editId(sku));
    l->mutable_point_of_sale()->mutable_route_id()->set_value(routeId);
    l->mutable_point_of_sale()->set_schedule_route_id(routeId);
}

grpc::Status updateRoute(Call& call, const routes::UpdateRouteRequest& req, routes::UpdateRouteResponse* out)
{
    const routes::Route* stored = nullptr;
    if (grpc::Status st = saveRoute(call, req, &stored); !st.ok())
        return st;
    // This runs only after the save succeeded, and buildRoute has checked that the scheduled
    // points of sale exist.
    for (const auto& item : stored->schedule())
        assignPosRoute(call, item.point_of_sale_id(), stored->id());
    *out->mutable_route() = *stored;
    setStatusOk(out);
    return grpc::Status::OK;
}

grpc::Status updateRoutes(Call& call, const routes::UpdateRoutesRequest& req, routes::UpdateRoutesResponse* out)
{
    for (const auto& in : req.routes()) {
        const routes::Route* stored = nullptr;
        if (grpc::Status st = saveRoute(call, in, &stored); !st.ok())
            return st;
        // The bulk form does not take the points of sale from the schedule, as updateRoute does.
        // It assigns only those named in points_of_sale_to_update, and none when
        // skip_update_schedule is set.
        if (!req.skip_update_schedule())
            for (int pos : in.points_of_sale_to_update()) {
                if (grpc::Status st = checkPos(call.store(), pos); !st.ok())
                    return st;
                assignPosRoute(call, pos, stored->id());
            }
        *out->add_routes() = *stored;
    }
    setStatusOk(out);
    return grpc::Status::OK;
}

// Lists the overrides that pass both the time range and the planned day. A missing end leaves that
// side of the range open, and rows exactly at from or to are included.
grpc::Status oneDayOverrides(Call& call, const routes::OneDayOverridesRequest& req, routes::OneDayOverridesResponse* out)
{
    const std::int64_t from = req.has_from() ? req.from().seconds() : INT64_MIN;
    const std::int64_t to = req.has_to() ? req.to().seconds() : INT64_MAX;
    if (from > to)
        return invalid("from lies after to");
    std::int64_t day = -1;
    // Rounds down to UTC midnight, so 90000 becomes 86400. In C++ the remainder of a negative
    // number is negative; adding 86400 and taking the remainder again corrects that.
    if (req.has_planned_date())
        day = req.planned_date().seconds() - ((req.planned_date().seconds() % 86400) + 86400) % 86400;
    call.store().table("one_day_overrides").forEach([&](const Message& m) {
        const auto& o = static_cast<const routes::OneDayOverride&>(m);
        const std::int64_t t = o.planned_date().seconds();
        if (t < from || t > to)
            return;
        if (day >= 0 && (t < day || t >= day + 86400))
            return;
        *out->add_one_day_overrides() = o;
    });
    return grpc::Status::OK;
}

grpc::Status setOneDayOverrides(Call& call, const routes::SetOneDayOverridesRequest& req, routes::SetOneDayOverridesResponse* out)
{
    Table& t = call.store().table("one_day_overrides");
    for (const auto& in : req.one_day_overrides()) {
        // The planned date is part of what identifies an override, so an entry cannot go on
        // without it.
        if (!in.has_planned_date())
            return invalid("An override needs its planned date");
        if (in.route_id() != 0 && !call.store().table("routes").findId(in.route_id()))
            return notFound("No route " + std::to_string(in.route_id()));
        if (grpc::Status st = checkPos(call.store(), in.point_of_sale_id()); !st.ok())
            return st;
        const Message* before = nullptr;
        if (in.id() > 0) {
            before = t.findId(in.id());
            if (!before)
                return notFound("No one-day override " + std::to_string(in.id()));
        } else {
            // Without an id, the route, point of sale and planned second together identify an
            // override. Sending the same entry twice therefore replaces the first instead of
            // adding another.
            t.forEach([&](const Message& m) {
                const auto& o = static_cast<const routes::OneDayOverride&>(m);
                if (o.route_id() == in.route_id() && o.point_of_sale_id() == in.point_of_sale_id()
                    && o.planned_date().seconds() == in.planned_date().seconds())
                    before = &m;
            });
        }
        auto rec = std::make_unique<routes::OneDayOverride>(in);
        // The new record comes from the request, so the id of the row it replaces has to be
        // carried over. This matters when the row was found by its route, place and day.
        if (before)
            rec->set_id(static_cast<int>(intOf(*before, "id")));
        const Message* s = nullptr;
        if (grpc::Status st = storeRecord(call, t, std::move(rec), before, &s); !st.ok())
            return st;
        out->add_one_day_overrides()->CopyFrom(*s);
    }
    setStatusOk(out);
    return grpc::Status::OK;
}

// Returns the schedule ranges that overlap the window, with both ends included: a range from 10 to
// 20 matches the window 20 to 30 but not 21 to 30. A range stored with an end of 0 has no end and
// matches each window that does not close before it starts.
grpc::Status listScheduleRanges(Call& call, const routes::ListScheduleRangesRequest& req, routes::ListScheduleRangesResponse* out)
{
    const std::int64_t from = req.has_from() ? req.from().seconds() : INT64_MIN;
    const std::int64_t to = req.has_to() ? req.to().seconds() : INT64_MAX;
    if (from > to)
        return invalid("from lies after to");
    call.store().table("schedule_ranges").forEach([&](const Message& m) {
        const auto& r = static_cast<const routes::ScheduleRange&>(m);
        const std::int64_t end = r.end_at().seconds() > 0 ? r.end_at().seconds() : INT64_MAX;
        if (r.start_at().seconds() <= to && end >= from)
            *out->add_ranges() = r;
    });
    return grpc::Status::OK;
}

// ---- Visits ----

const visits::Visit* visitById(const Store& store, std::int64_t id)
{
    return static_cast<const visits::Visit*>(store.table("visits").findId(id));
}

// The text is lowered before the search, so callers may pass a uuid in any letter case. The result
// is null when no visit has it.
const visits::Visit* visitByUuid(const Store& store, const std::string& uuid)
{
    return static_cast<const visits::Visit*>(store.table("visits").findBy("uuid", lowerText(uuid)));
}

// Filters the visits, sorts them by time and returns one page of them. Each filter left out of the
// request lets all rows through, and the given ones must all hold.
grpc::Status listVisits(Call& call, const visits::ListVisitsRequest& req, visits::ListVisitsResponse* out)
{
    if (req.page_size() < 0)
        return invalid("page_size must not be negative");
    const std::set<int> ids(req.ids().begin(), req.ids().end());
    std::vector<const visits::Visit*> rows;
    call.store().table("visits").forEach([&](const Message& m) {
        const auto& v = static_cast<const visits::Visit&>(m);
        const std::int64_t t = visitTime(v);
        if (!ids.empty() && !ids.count(v.id()))
            return;
        // since is included and till is not, so the neighbouring windows 100 to 200 and 200 to 300
        // do not both return a visit at 200.
        if (req.has_since() && t < req.since())
            return;
        if (req.has_till() && t >= req.till())
            return;
        if (req.has_route_id() && req.route_id() > 0 && v.route_id() != req.route_id())
            return;
        // The wanted kind of work may match either of the visit's two fields, in any letter case.
        if (!req.type_of_work().empty()) {
            const std::string want = lowerText(req.type_of_work());
            if (lowerText(v.type_of_work()) != want && lowerText(v.type_of_work_actual()) != want)
                return;
        }
        // Any means no filtering. Otherwise a row is dropped when the wish and the visit's state
        // disagree: Completed keeps the completed visits, and another value keeps those that are
        // not, which includes skipped and voided ones.
        if (req.has_work_completed() && req.work_completed() != visits::Any) {
            const bool done = lowerText(v.status()) == "completed";
            if ((req.work_completed() == visits::Completed) != done)
                return;
        }
        rows.push_back(&v);
    });
    // Paging needs a steady order; visits of the same second stay in table order.
    std::stable_sort(rows.begin(), rows.end(), [](auto* a, auto* b) { return visitTime(*a) < visitTime(*b); });
    // The page token is the offset of the next row in the sorted list. With 5 visits and a
    // page_size of 2, the replies carry "2", then "4", then no token. An offset beyond the end
    // gives an empty page and no error. The client has to repeat the same filters, because the
    // offset counts filtered rows.
    std::size_t begin = 0;
    if (!req.page_token().empty()) {
        bool ok = false;
        const qlonglong v = QString::fromStdString(req.page_token()).toLongLong(&ok);
        if (!ok || v < 0)
            return invalid("Invalid page token");
        begin = std::min<std::size_t>(static_cast<std::size_t>(v), rows.size());
    }
    std::size_t end = rows.size();
    if (req.page_size() > 0 && begin + static_cast<std::size_t>(req.page_size()) < rows.size()) {
        end = begin + static_cast<std::size_t>(req.page_size());
        out->set_next_page_token(std::to_string(end));
    }
    for (std::size_t i = begin; i < end; ++i)
        *out->add_visits() = *rows[i];
    out->set_revision(call.store().revision());
    return grpc::Status::OK;
}

// Finds one visit by uuid or by id. If both are given the uuid decides, and the id is not tried
// when the uuid finds nothing.
grpc::Status getVisit(Call& call, const visits::GetVisitRequest& req, visits::Visit* out)
{
    const visits::Visit* v = nullptr;
    if (!req.uuid().empty()) {
        if (!isUuidText(lowerText(req.uuid())))
            return invalid("Invalid visit uuid");
        v = visitByUuid(call.store(), req.uuid());
    } else if (req.id() > 0) {
        v = visitById(call.store(), req.id());
    } else {
        return invalid("Give the visit's id or uuid");
    }
    if (!v)
        return notFound("No such visit");
    *out = *v;
    return grpc::Status::OK;
}

// Unknown uuids and ids are skipped here, while getVisit reports them, so the reply can be shorter
// than the request. Hits by uuid come first, and a visit asked for both ways appears twice.
grpc::Status getVisits(Call& call, const visits::GetVisitsRequest& req, visits::GetVisitsResponse* out)
{
    for (const auto& u : req.uuid())
        if (const auto* v = visitByUuid(call.store(), u))
            *out->add_visits() = *v;
    for (int id : req.ids())
        if (const auto* v = visitById(call.store(), id))
            *out->add_visits() = *v;
    return grpc::Status::OK;
}

// Despite their name, sku_ids are compared with sku location ids and not with product SKUs. Both
// ends of the time range are included, unlike the end in listVisits.
grpc::Status visitsBySkuLocation(Call& call, const visits::VisitsBySkuLocationRequest& req, visits::VisitsBySkuLocationResponse* out)
{
    const std::set<int> places(req.sku_ids().begin(), req.sku_ids().end());
    if (places.empty())
        return invalid("Give the sku locations");
    const std::int64_t from = req.has_timestamp_from() ? req.timestamp_from().seconds() : INT64_MIN;
    const std::int64_t to = req.has_timestamp_to() ? req.timestamp_to().seconds() : INT64_MAX;
    call.store().table("visits").forEach([&](const Message& m) {
        const auto& v = static_cast<const visits::Visit&>(m);
        if (places.count(v.sku_location_id()) && visitTime(v) >= from && visitTime(v) <= to)
            *out->add_visits() = v;
    });
    return grpc::Status::OK;
}

// Totals of a visit from its lines.
void recomputeVisit(const Store& store, visits::Visit* v)
{
    // Run this after a change to the lines, because the totals are stored with the visit. For a
    // line with prev 10, current 4, add 6, spoiled 1 and price 150, the end is 4 + 6 - 1 = 9, the
    // sold quantity 10 - 4 = 6 and the sales 6 * 150 = 900.
    const auto idx = skuIndex(store);
    int sales = 0, sold = 0, adds = 0, spoiled = 0, removed = 0, stockouts = 0;
    for (auto& item : *v->mutable_items()) {
        // An actual figure counts only when it is present and not negative; createDelivery writes
        // -1 where there is none yet. An actual 0 is a real count and wins over the planned
        // figure.
        const int cur = item.current_actual() >= 0 && item.has_current_actual() ? item.current_actual() : item.current();
        const int add = item.add_actual() >= 0 && item.has_add_actual() ? item.add_actual() : item.add();
        // The floor of 0 applies when more was spoiled and removed than the slot held.
        item.set_end(std::max(0, cur + add - item.spoiled() - item.removed()));
        // A quantity that is already present is kept, since deliveries set it themselves.
        // Otherwise the sales are the drop from prev to the present count, and a count above prev
        // gives 0 instead of negative sales.
        if (!item.has_qty_sold())
            item.set_qty_sold(std::max(0, item.prev() - cur));
        const int price = item.has_price() ? item.price().value() : 0;
        item.set_product_sales(item.qty_sold() * price);
        if (auto it = idx.find(item.sku_id()); it != idx.end())
            item.set_product_id(it->second.productId);
        // Judged by what was in the slot before refilling, so an empty slot counts as a stockout
        // even if the visit filled it.
        if (cur == 0)
            ++stockouts;
        sales += item.product_sales();
        sold += item.qty_sold();
        adds += add;
        spoiled += item.spoiled();
        removed += item.removed();
    }
    v->set_total_product_sales(sales);
    v->set_sold_amount(sold);
    v->set_adds(adds);
    v->set_spoiled(spoiled);
    v->set_removed(removed);
    v->set_number_of_stockout_exceptions(stockouts);
    // The total of actual sales is filled from the lines only while the visit has none, so a
    // figure from elsewhere is not overwritten.
    if (!v->has_total_actual_sales())
        v->set_total_actual_sales(sales);
}

// Turns the pushed state into the stored text. An explicit status decides, and the completed flag
// is read only when there is none. Values other than the three named here become incomplete. The
// text "completed" matters most, as pushVisit and listVisits compare with it.
std::string statusText(const visits::PushVisit& in)
{
    if (in.has_status()) {
        switch (in.status()) {
        case enums::FINISHED: return "completed";
        case enums::SKIPPED: return "skipped";
        case enums::DISCARDED: return "discarded";
        default: return "incomplete";
        }
    }
    return in.completed() ? "completed" : "incomplete";
}

// Stores the pushed visits and brings machine stock up to date. A uuid that is already stored
// updates that visit instead of adding one. The order within the loop matters: the lines take
// their previous amounts from the inventory, then the totals are made, then the visit is stored,
// and only at the end does a completed visit overwrite the inventory it was measured against.
grpc::Status pushVisit(Call& call, const visits::PushVisitRequest& req, visits::PushVisitResponse* out)
{
    if (req.visits().empty())
        return invalid("The request carries no visit");
    Table& t = call.store().table("visits");
    for (const auto& in : req.visits()) {
        const std::string uuid = lowerText(in.uuid());
        if (!isUuidText(uuid))
            return invalid("A pushed visit needs a uuid text");
        const auto* l = loc(call.store(), in.sku_location_id());
        // Later steps read the route from the point of sale and write the last visit to it, so a
        // truck or warehouse location is refused here.
        if (!l || !l->has_point_of_sale())
            return notFound("No point of sale at location " + std::to_string(in.sku_location_id()));
        const auto* before = visitByUuid(call.store(), uuid);
        auto v = std::make_unique<visits::Visit>();
        if (before)
            *v = *before;
        // The client sends the uuid as text and the visit keeps it as bytes, hence the conversion
        // here and the reverse one where lines are compared.
        v->mutable_uuid()->set_value(uuidBytesFromText(uuid));
        v->set_sku_location_id(in.sku_location_id());
        v->set_cash_bag_number(in.cash_bag_number());
        v->set_change(in.change());
        v->set_refunds(in.refunds());
        v->set_type_of_work(in.type_of_work());
        v->set_type_of_work_actual(in.type_of_work_actual());
        v->set_actual_planogram(in.actual_planogram());
        v->set_hasactualplanogram(!in.actual_planogram().empty());
        v->set_status(statusText(in));
        v->set_notes(in.notes());
        v->set_inventory(in.inventory());
        v->set_user_id(call.userId);
        v->set_account_id(call.accountId);
        // The route of the request comes first, then the one assigned to the point of sale, then 0
        // for none.
        const int route = req.route_id() > 0 ? req.route_id()
            : l->point_of_sale().has_route_id() ? l->point_of_sale().route_id().value() : 0;
        v->set_route_id(route);
        v->mutable_started_at()->set_seconds(in.has_timestamp() ? in.timestamp().seconds() : call.now());
        if (in.has_completed_at())
            *v->mutable_completed_at() = in.completed_at();
        if (in.has_pick_order_id())
            *v->mutable_pick_order_id() = in.pick_order_id();
        // The visit may be a copy of the stored one. Emptying its lines first keeps a repeated
        // push from listing them twice.
        v->clear_items();
        const auto* inv = static_cast<const locations::LocationV3*>(call.store().table("inventories").findId(in.sku_location_id()));
        const auto idx = skuIndex(call.store());
        for (const auto& pi : in.visit_items()) {
            if (!idx.count(pi.sku_id()))
                return notFound("No SKU " + std::to_string(pi.sku_id()));
            if (!pi.uuid().empty() && !isUuidText(lowerText(pi.uuid())))
                return invalid("Invalid visit item uuid");
            auto* item = v->add_items();
            copyByName(pi, item, false);
            // Each line needs a uuid, because updateVisitItems finds lines by nothing else.
            if (pi.uuid().empty())
                item->mutable_uuid()->set_value(uuidBytesFromText(newUuid()));
            // The amount in the inventory at the same position becomes prev, the base from which
            // recomputeVisit derives the sales. The inventory's price is used only when the client
            // sent none. Where no inventory record or position matches, both stay as the request
            // gave them.
            if (inv)
                for (const auto& line : inv->inventory())
                    if (line.position() == pi.position()) {
                        item->set_prev(line.amount());
                        if (!pi.has_price())
                            item->mutable_price()->set_value(line.price());
                    }
        }
        // This has to follow the loop, as it needs prev and price on the lines, and come before
        // storing, so that the record is stored with its totals.
        recomputeVisit(call.store(), v.get());
        const Message* s = nullptr;
        if (grpc::Status st = storeRecord(call, t, std::move(v), before, &s); !st.ok())
            return st;
        const auto& stored = static_cast<const visits::Visit&>(*s);
        // A new visit's id is read from the stored record, so the lines can be given their
        // visit_id only in this second step.
        for (auto& item : *static_cast<visits::Visit*>(t.editId(stored.id()))->mutable_items())
            item.set_visit_id(stored.id());
        // The machine now holds what the driver left.
        if (stored.status() == "completed") {
            auto* invEdit = static_cast<locations::LocationV3*>(editInventory(call.store(), stored.sku_location_id()));
            // Lines are matched by position, and each gets the end figure from recomputeVisit: a
            // slot counted at 4 with 6 added and 1 spoiled now holds 9. Positions that the
            // inventory does not have are not added.
            for (const auto& item : stored.items())
                for (auto& line : *invEdit->mutable_inventory())
                    if (line.position() == item.position())
                        line.set_amount(item.end());
            auto* lm = static_cast<locations::Location*>(call.store().table("locations").editId(stored.sku_location_id()));
            lm->mutable_point_of_sale()->mutable_last_visited_at()->set_seconds(stored.started_at().seconds());
            lm->mutable_point_of_sale()->mutable_last_visit_id()->set_value(stored.id());
        }
        // Read from the table once more, so that the reply shows the visit ids just written into
        // the lines.
        out->add_visits()->CopyFrom(*t.findId(stored.id()));
    }
    setStatusOk(out);
    return grpc::Status::OK;
}

// Corrects single figures of a visit. A field absent from the request keeps its value, which is
// why presence is tested and not zero: a change of 0 can be set on purpose. The lines and the
// totals made from them are not touched.
grpc::Status updateVisit(Call& call, const visits::UpdateVisitRequest& req, visits::UpdateVisitResponse* out)
{
    const auto& in = req.visit();
    if (!isUuidText(lowerText(in.uuid())))
        return invalid("Give the visit's uuid");
    const auto* before = visitByUuid(call.store(), in.uuid());
    if (!before)
        return notFound("No visit " + in.uuid());
    auto* v = static_cast<visits::Visit*>(call.store().table("visits").editId(before->id()));
    if (in.has_change())
        v->set_change(in.change().value());
    if (in.has_refunds())
        v->set_refunds(in.refunds().value());
    if (in.has_cashless())
        v->set_total_cashless_sales(in.cashless().value());
    if (in.has_type_of_work_actual())
        v->set_type_of_work_actual(in.type_of_work_actual());
    if (in.has_cash_bag_number())
        v->set_cash_bag_number(in.cash_bag_number());
    if (in.has_cum_vended_cash())
        *v->mutable_meters()->mutable_cum_vended_cash() = in.cum_vended_cash();
    if (in.has_route_id()) {
        // Route 0 takes the visit off its route and needs no lookup.
        if (in.route_id().value() != 0 && !call.store().table("routes").findId(in.route_id().value()))
            return notFound("No route " + std::to_string(in.route_id().value()));
        v->set_route_id(in.route_id().value());
    }
    v->mutable_updated_at()->set_seconds(call.now());
    *out->mutable_visit() = *v;
    return grpc::Status::OK;
}

// Corrects lines of a stored visit. Only the fields present in the request are changed, and a line
// that cannot be found by its uuid ends the call with an error.
grpc::Status updateVisitItems(Call& call, const visits::UpdateVisitItemsRequest& req, visits::Empty*)
{
    if (!visitById(call.store(), req.visit_id()))
        return notFound("No visit " + std::to_string(req.visit_id()));
    auto* v = static_cast<visits::Visit*>(call.store().table("visits").editId(req.visit_id()));
    for (const auto& in : req.visit_items()) {
        visits::VisitItem* item = nullptr;
        // The stored uuid is bytes, so it is turned into text and compared with the lowered text
        // of the request.
        for (auto& i : *v->mutable_items())
            if (uuidTextFromBytes(i.uuid().value()) == lowerText(in.uuid()))
                item = &i;
        if (!item)
            return notFound("The visit has no line " + in.uuid().substr(0, 40));
        if (in.has_current_actual())
            item->set_current_actual(in.current_actual().value());
        if (in.has_add_actual())
            item->set_add_actual(in.add_actual().value());
        if (in.has_spoiled())
            item->set_spoiled(in.spoiled());
        if (in.has_removed())
            item->set_removed(in.removed());
        if (in.has_price())
            *item->mutable_price() = in.price();
        if (in.has_qty_sold())
            item->set_qty_sold(in.qty_sold().value());
        item->set_edited(true);
        item->mutable_updated_at()->set_seconds(call.now());
    }
    // Run once after the loop, as the totals cover all lines of the visit, including those not
    // named in the request.
    recomputeVisit(call.store(), v);
    v->mutable_updated_at()->set_seconds(call.now());
    return grpc::Status::OK;
}

// Sets the status and the times of a visit and nothing else; the writing back of stock belongs to
// pushVisit. Completing a visit twice moves its completion time.
grpc::Status completeVisit(Call& call, const visits::CompleteVisitRequest& req, visits::Empty*)
{
    auto* v = static_cast<visits::Visit*>(call.store().table("visits").editId(req.visit_id()));
    if (!v)
        return notFound("No visit " + std::to_string(req.visit_id()));
    v->set_status("completed");
    v->mutable_completed_at()->set_seconds(call.now());
    v->mutable_updated_at()->set_seconds(call.now());
    return grpc::Status::OK;
}

// Ends a visit without deleting it, as discarded or as voided, and voids the invoices made for it.
// Who did it and the note are kept on each invoice, while the visit takes over the note only when
// one is given.
grpc::Status voidVisit(Call& call, const visits::VoidVisitRequest& req, visits::Empty*)
{
    auto* v = static_cast<visits::Visit*>(call.store().table("visits").editId(req.visit_id()));
    if (!v)
        return notFound("No visit " + std::to_string(req.visit_id()));
    v->set_status(req.discard() ? "discarded" : "voided");
    if (req.has_note())
        v->set_notes(req.note());
    v->mutable_updated_at()->set_seconds(call.now());
    Table& inv = call.store().table("invoices");
    // More than one invoice may name the visit, so the loop goes on after a hit. Rows come
    // read-only from all, so each hit is opened for editing through its key.
    for (const Message* m : inv.all()) {
        if (intOf(*m, "visit_id") != req.visit_id())
            continue;
        Message* e = inv.edit(inv.keyOf(*m));
        setBool(e, "voided", true);
        setInt(e, "voided_by", call.userId);
        setStr(e, "void_reason", req.note());
    }
    // The visit carries its own short form of the invoice, which has to be changed as well.
    if (v->has_invoice())
        v->mutable_invoice()->set_paid(false);
    return grpc::Status::OK;
}

// Marks an invoice as sent; no mail leaves from here. With gen_tmpl_only nothing changes, but the
// invoice must still exist.
grpc::Status sendInvoice(Call& call, const visits::SendInvoiceRequest& req, visits::Empty*)
{
    Table& t = call.store().table("invoices");
    Message* inv = t.editId(req.invoice_id());
    if (!inv)
        return notFound("No invoice " + std::to_string(req.invoice_id()));
    if (req.gen_tmpl_only())
        return grpc::Status::OK;
    setBool(inv, "sent", true);
    setStr(inv, "email_status", "sent");
    return grpc::Status::OK;
}

// Books a delivery as a visit together with a one-day override, and adds an invoice if the
// delivery is already complete. The request is checked completely before the first record is
// stored, so a bad SKU in the last line leaves neither a visit nor an invoice behind.
grpc::Status createDelivery(Call& call, const visits::CreateDeliveryRequest& req, visits::Empty*)
{
    const auto* l = posLocation(call.store(), req.point_of_sale_id());
    if (!l)
        return notFound("No point of sale " + std::to_string(req.point_of_sale_id()));
    if (req.route_id() != 0 && !call.store().table("routes").findId(req.route_id()))
        return notFound("No route " + std::to_string(req.route_id()));
    std::int64_t day = req.has_order_date() ? dayStart(req.order_date()) : dayValueAt(call.now());
    if (day < 0)
        return invalid("order_date must be \"yyyy-MM-dd\"");
    if (req.items().empty())
        return invalid("A delivery needs at least one line");
    const auto idx = skuIndex(call.store());
    auto v = std::make_unique<visits::Visit>();
    v->mutable_uuid()->set_value(uuidBytesFromText(newUuid()));
    v->set_sku_location_id(l->sku_location_id());
    v->set_route_id(req.route_id());
    v->set_type_of_work("delivery");
    v->set_notes(req.note());
    v->set_user_id(call.userId);
    v->set_account_id(call.accountId);
    // The visit is set to start at 09:00 UTC on the delivery day: day 86400 gives 118800.
    v->mutable_started_at()->set_seconds(day + 9 * 3600);
    int subtotal = 0;
    for (const auto& d : req.items()) {
        if (!idx.count(d.sku_id()))
            return notFound("No SKU " + std::to_string(d.sku_id()));
        if (d.pinned_amount() < 0)
            return invalid("Delivery quantities must not be negative");
        auto* item = v->add_items();
        item->mutable_uuid()->set_value(uuidBytesFromText(newUuid()));
        item->set_sku_id(d.sku_id());
        item->set_add(d.pinned_amount());
        // -1 stands for not delivered yet and makes recomputeVisit fall back to the ordered
        // amount. For a completed delivery the ordered amount counts as delivered.
        item->set_add_actual(req.complete_visit() ? d.pinned_amount() : -1);
        item->set_current_actual(-1);
        item->set_position(d.position());
        if (d.has_price())
            *item->mutable_price() = d.price();
        // Setting the quantity here keeps recomputeVisit from deriving it from a drop in stock. A
        // delivery sells what it brings: 12 pieces at a price of 50 make 600.
        item->set_qty_sold(d.pinned_amount());
        subtotal += d.pinned_amount() * (d.has_price() ? d.price().value() : 0);
    }
    v->set_status(req.complete_visit() ? "completed" : "planned");
    if (req.complete_visit())
        v->mutable_completed_at()->set_seconds(call.now());
    recomputeVisit(call.store(), v.get());
    const Message* s = nullptr;
    if (grpc::Status st = storeRecord(call, call.store().table("visits"), std::move(v), nullptr, &s); !st.ok())
        return st;
    // The id is known only after storing, and the invoice needs it to refer to the visit.
    // voidVisit later finds the invoice by that number.
    const int visitId = static_cast<int>(intOf(*s, "id"));
    if (req.complete_visit()) {
        // The invoice is built with the generic setters from the message type of its table. It
        // starts without tax and fully unpaid, so subtotal, amount and unpaid_amount are equal.
        auto invoice = newMessage(call.store().table("invoices").type());
        setInt(invoice.get(), "visit_id", visitId);
        setInt(invoice.get(), "customer_id", l->position().customer_id());
        setInt(invoice.get(), "subtotal", subtotal);
        setInt(invoice.get(), "tax", 0);
        setInt(invoice.get(), "amount", subtotal);
        setInt(invoice.get(), "unpaid_amount", subtotal);
        setStr(invoice.get(), "invoice_date", dayText(day));
        setTs(invoice.get(), "invoice_timestamp", call.now());
        const Message* inv = nullptr;
        storeRecord(call, call.store().table("invoices"), std::move(invoice), nullptr, &inv);
        // The visit has to be opened again, since the invoice's id did not exist when it was
        // stored. updateDeliveryVisit follows this link to adjust the invoice.
        auto* ve = static_cast<visits::Visit*>(call.store().table("visits").editId(visitId));
        ve->mutable_invoice()->set_id(static_cast<int>(intOf(*inv, "id")));
        ve->mutable_invoice()->set_uuid(strOf(*inv, "uuid"));
        ve->mutable_invoice()->set_amount(subtotal);
        ve->mutable_invoice()->set_subtotal(subtotal);
        ve->mutable_invoice()->set_customer_id(l->position().customer_id());
    }
    // Puts the stop into the plan of that day, for completed deliveries as well as planned ones.
    // The source field tells it apart from overrides with another origin.
    auto o = std::make_unique<routes::OneDayOverride>();
    o->set_route_id(req.route_id());
    o->set_point_of_sale_id(req.point_of_sale_id());
    o->mutable_planned_date()->set_seconds(day);
    o->set_type_of_work("delivery");
    o->set_source("delivery");
    o->mutable_number_of_visits()->set_value(1);
    return storeRecord(call, call.store().table("one_day_overrides"), std::move(o), nullptr, nullptr);
}

// Enters what was really delivered and at which price, then brings the visit's totals and its
// invoice in line. Lines are found by SKU here, not by uuid as in updateVisitItems.
grpc::Status updateDeliveryVisit(Call& call, const visits::UpdateDeliveryVisitRequest& req, visits::Empty*)
{
    auto* v = static_cast<visits::Visit*>(call.store().table("visits").editId(req.visit_id()));
    if (!v)
        return notFound("No visit " + std::to_string(req.visit_id()));
    for (const auto& in : req.visit_items()) {
        if (in.add_actual() < 0 || in.price() < 0)
            return invalid("Delivered quantities and prices must not be negative");
        visits::VisitItem* item = nullptr;
        for (auto& i : *v->mutable_items())
            if (i.sku_id() == in.sku_id())
                item = &i;
        if (!item)
            return notFound("The visit has no line of SKU " + std::to_string(in.sku_id()));
        item->set_add_actual(in.add_actual());
        item->mutable_price()->set_value(in.price());
        // recomputeVisit keeps a quantity that is present, so the sold figure has to follow the
        // delivered one here, or the sales would stay at the ordered amount.
        item->set_qty_sold(in.add_actual());
        item->set_edited(true);
    }
    recomputeVisit(call.store(), v);
    // The sum has to wait for recomputeVisit, which has just refreshed product_sales.
    int subtotal = 0;
    for (const auto& i : v->items())
        subtotal += i.product_sales();
    if (v->has_invoice() && v->invoice().id() > 0) {
        Message* inv = call.store().table("invoices").editId(v->invoice().id());
        if (inv) {
            // What was paid is not read from a field; it is the difference of the two and must be
            // taken before amount changes. An amount of 1000 with 400 unpaid means 600 paid. A new
            // subtotal of 800 without tax then leaves 200 unpaid, and one of 500 leaves 0.
            const std::int64_t paid = intOf(*inv, "amount") - intOf(*inv, "unpaid_amount");
            setInt(inv, "subtotal", subtotal);
            setInt(inv, "amount", subtotal + intOf(*inv, "tax"));
            setInt(inv, "unpaid_amount", std::max<std::int64_t>(0, subtotal + intOf(*inv, "tax") - paid));
        }
        v->mutable_invoice()->set_subtotal(subtotal);
        v->mutable_invoice()->set_amount(subtotal + v->invoice().tax());
    }
    v->mutable_updated_at()->set_seconds(call.now());
    return grpc::Status::OK;
}

// Stores cash counts, either inside the visit they name or, without a visit, in the
// count_operations table. User and time of creation come from the call and not from the client.
grpc::Status pushCountOperation(Call& call, const visits::PushCountOperationRequest& req, visits::PushCountOperationResponse* out)
{
    if (req.count_operations().empty())
        return invalid("The request carries no count operation");
    for (const auto& in : req.count_operations()) {
        if (in.coins() < 0 || in.bills() < 0)
            return invalid("Counted coins and bills must not be negative");
        visits::CountOperation op;
        copyByName(in, &op, false);
        // A missing uuid is made up here, and a given one is lowered so that the comparison with
        // earlier counts does not depend on letter case.
        op.set_uuid(in.uuid().empty() ? newUuid() : lowerText(in.uuid()));
        if (!isUuidText(op.uuid()))
            return invalid("Invalid count operation uuid");
        op.set_user_id(call.userId);
        op.mutable_created_at()->set_seconds(call.now());
        op.mutable_updated_at()->set_seconds(call.now());
        if (!in.has_timestamp())
            op.mutable_timestamp()->set_seconds(call.now());
        if (in.visit_id() > 0) {
            auto* v = static_cast<visits::Visit*>(call.store().table("visits").editId(in.visit_id()));
            if (!v)
                return notFound("No visit " + std::to_string(in.visit_id()));
            // A count with the same uuid replaces the earlier one, so sending it again does not
            // add a second.
            bool replaced = false;
            for (auto& existing : *v->mutable_count_money_operations())
                if (existing.uuid() == op.uuid()) {
                    existing = op;
                    replaced = true;
                }
            if (!replaced)
                *v->add_count_money_operations() = op;
            if (!in.cash_bag_number().empty())
                v->set_cash_bag_number(in.cash_bag_number());
            // The visit's cash figures come from this count alone and are not summed over its
            // other counts: bills of 2000 and coins of 350 give 2350.
            v->mutable_collect()->set_actual_sales_bills(in.bills());
            v->mutable_collect()->set_actual_sales_coins(in.coins());
            v->mutable_collect()->set_total_actual_sales(in.bills() + in.coins());
            v->set_total_cash_sales(in.bills() + in.coins());
            // The count may have been sent earlier without its visit and then lies in this table.
            // It is removed so that it is not kept in two places.
            call.store().table("count_operations").erase(op.uuid());
        } else {
            call.store().table("count_operations").put(std::make_unique<visits::CountOperation>(op));
        }
        *out->add_count_operations() = op;
    }
    setStatusOk(out);
    return grpc::Status::OK;
}

// Works out a task's state from its age alone: it stays as stored below 2 seconds, is in progress
// from 2 and completed from 4. The times are derived from created_at and not from the moment of
// asking, so a task made at 100 and first read at 500 still shows 102 and 104. Completed and
// failed tasks are left as they are.
void progressTask(Call& call, visits::RecalculateSalesTask* t)
{
    const std::int64_t age = call.now() - t->created_at().seconds();
    const std::string st = lowerText(t->status());
    if (st == "completed" || st == "failed")
        return;
    if (age >= 4) {
        t->set_status("completed");
        // A task first read after 4 seconds or more never passed through the middle state and
        // still lacks its start time.
        if (t->started_at().seconds() == 0)
            t->mutable_started_at()->set_seconds(t->created_at().seconds() + 2);
        t->mutable_finished_at()->set_seconds(t->created_at().seconds() + 4);
    } else if (age >= 2) {
        t->set_status("inprogress");
        t->mutable_started_at()->set_seconds(t->created_at().seconds() + 2);
    }
}

// Checks the request and queues a task for it. The task then moves on when it is read by
// getRecalculateTasks or listRecalculateTasks. Points of sale, a customer or both may be named,
// but not neither.
grpc::Status recalculateSales(Call& call, const visits::RecalculateSalesRequest& req, visits::RecalculateSalesResponse* out)
{
    if (dayStart(req.starting_from()) < 0)
        return invalid("starting_from must be \"yyyy-MM-dd\"");
    if (req.point_of_sale_ids().empty() && !req.has_customer_id())
        return invalid("Name the points of sale or the customer to recalculate");
    for (int pos : req.point_of_sale_ids())
        if (grpc::Status st = checkPos(call.store(), pos); !st.ok())
            return st;
    if (req.has_customer_id() && !call.store().table("customers").findId(req.customer_id().value()))
        return notFound("No customer " + std::to_string(req.customer_id().value()));
    auto t = std::make_unique<visits::RecalculateSalesTask>();
    t->set_status("queued");
    t->set_user_id(call.userId);
    t->set_starting_from(req.starting_from());
    for (int pos : req.point_of_sale_ids())
        t->add_point_of_sale_ids(pos);
    if (req.has_customer_id())
        *t->mutable_customer_id() = req.customer_id();
    const Message* s = nullptr;
    if (grpc::Status st = storeRecord(call, call.store().table("recalculate_tasks"), std::move(t), nullptr, &s); !st.ok())
        return st;
    out->mutable_item()->CopyFrom(*s);
    return grpc::Status::OK;
}

grpc::Status getRecalculateTasks(Call& call, const visits::GetRecalculateSalesTasksRequest& req,
    visits::ListRecalculateSalesTasksResponse* out)
{
    Table& t = call.store().table("recalculate_tasks");
    for (int id : req.ids()) {
        // Opened for editing although the call only reads, because progressTask writes the new
        // state into the stored task.
        auto* task = static_cast<visits::RecalculateSalesTask*>(t.editId(id));
        if (!task)
            return notFound("No recalculation task " + std::to_string(id));
        progressTask(call, task);
        *out->add_items() = *task;
    }
    return grpc::Status::OK;
}

grpc::Status listRecalculateTasks(Call& call, const visits::ListRecalculateSalesTasksRequest& req,
    visits::ListRecalculateSalesTasksResponse* out)
{
    // A missing date leaves its side open. The open upper end lies one day below the maximum
    // because 86400 is added to it further down, which would overflow otherwise. Only -1 is tested
    // below, as it is dayStart's sign of a bad text and the open lower end is negative too.
    const std::int64_t from = req.date_from().empty() ? INT64_MIN : dayStart(req.date_from());
    const std::int64_t to = req.date_to().empty() ? INT64_MAX - 86400 : dayStart(req.date_to());
    if (from == -1 || to == -1)
        return invalid("date_from and date_to must be \"yyyy-MM-dd\"");
    Table& t = call.store().table("recalculate_tasks");
    for (const Message* m : t.all()) {
        const std::int64_t created = dayValueAt(tsOf(*m, "created_at"));
        // The end day is included in full, which is why a day is added: with from and to both
        // 86400, tasks of that one day are listed.
        if (created < from || created >= to + 86400)
            continue;
        auto* task = static_cast<visits::RecalculateSalesTask*>(t.edit(t.keyOf(*m)));
        progressTask(call, task);
        *out->add_items() = *task;
    }
    return grpc::Status::OK;
}

// ---- Pick orders ----

pick_orders::PickOrder forecastOrder(Call& call, const locations::Location& l, std::int64_t day)
{
    // Builds an order that fills each line up to its par, without storing it. Par 10 with 4 in
    // stock orders 6, and a line at or above its par is left out. Without an inventory record the
    // order has no lines. generateOrder is the step that keeps the result.
    pick_orders::PickOrder po;
    po.mutable_uuid()->set_value(uuidBytesFromText(newUuid()));
    po.set_point_of_sale_id(l.point_of_sale().id());
    po.set_route_id(l.point_of_sale().has_route_id() ? l.point_of_sale().route_id().value() : 0);
    po.set_status("new");
    po.mutable_order_date()->set_seconds(day);
    if (l.point_of_sale().has_warehouse_id())
        *po.mutable_warehouse_id() = l.point_of_sale().warehouse_id();
    int total = 0;
    if (const Message* inv = call.store().table("inventories").findId(l.sku_location_id())) {
        for (const auto& line : static_cast<const locations::LocationV3&>(*inv).inventory()) {
            const int need = std::max(0, line.par() - line.amount());
            if (need == 0)
                continue;
            auto* item = po.add_items();
            item->mutable_uuid()->set_value(uuidBytesFromText(newUuid()));
            item->set_amount(need);
            item->set_position(line.position());
            item->set_sku_id(line.sku_id());
            item->set_ads(line.ads());
            // The stock at this moment serves as the estimated balance. The original amount starts
            // equal to the amount, so a later cut by rationProduct can be compared with it.
            item->mutable_estimated_balance()->set_value(line.amount());
            item->mutable_original_amount()->set_value(need);
            item->mutable_price()->set_value(line.price());
            total += need;
        }
    }
    po.set_total_items(total);
    po.set_picked_items(0);
    return po;
}

// Shared check of the order handlers for the machine and the day. It also fills l, which may be
// used only when the result is OK. A negative day is how dayStart reports a text it cannot read.
grpc::Status posAndDay(Call& call, int posId, std::int64_t day, const locations::Location** l)
{
    *l = posLocation(call.store(), posId);
    if (!*l)
        return notFound("No point of sale " + std::to_string(posId));
    if (day < 0)
        return invalid("The order date must be \"yyyy-MM-dd\"");
    return grpc::Status::OK;
}

// Rounds down to UTC midnight, also for times before 1970: 90000 gives 86400 and -1 gives -86400.
// Subtracting a plain remainder would turn -1 into 0, the wrong day.
std::int64_t midnight(std::int64_t seconds)
{
    return seconds - ((seconds % 86400) + 86400) % 86400;
}

grpc::Status listPickOrders(Call& call, const pick_orders::ListPickOrdersRequest& req, pick_orders::ListPickOrdersResponse* out)
{
    // The text date wins over the deprecated timestamp. With neither of them day stays -1, and
    // orders of all days are listed.
    std::int64_t day = -1;
    if (!req.date().empty()) {
        day = dayStart(req.date());
        if (day < 0)
            return invalid("date must be \"yyyy-MM-dd\"");
    } else if (req.has_date_deprecated()) {
        day = midnight(req.date_deprecated().seconds());
    }
    call.store().table("pick_orders").forEach([&](const Message& m) {
        const auto& po = static_cast<const pick_orders::PickOrder&>(m);
        if (day >= 0 && midnight(po.order_date().seconds()) != day)
            return;
        // An order without a warehouse does not match a warehouse filter, whereas rationProduct
        // counts such orders in.
        if (req.has_warehouse_id() && (!po.has_warehouse_id() || po.warehouse_id().value() != req.warehouse_id().value()))
            return;
        if (req.scheduled_only() && po.planned_date().seconds() == 0)
            return;
        auto* o = out->add_pick_orders();
        *o = po;
        // Only the copy in the reply loses its zones; the stored order keeps them.
        if (!req.with_pick_zones())
            o->clear_zones();
    });
    return grpc::Status::OK;
}

// Finds the order of a point of sale for one day, or null. day has to be a midnight, since it is
// compared with the rounded order date and another second would match nothing. If there are
// several, the last in the table is returned.
const pick_orders::PickOrder* orderOf(const Store& store, int posId, std::int64_t day)
{
    const pick_orders::PickOrder* found = nullptr;
    store.table("pick_orders").forEach([&](const Message& m) {
        const auto& po = static_cast<const pick_orders::PickOrder&>(m);
        if (po.point_of_sale_id() == posId && midnight(po.order_date().seconds()) == day)
            found = &po;
    });
    return found;
}

grpc::Status findPickOrder(Call& call, const pick_orders::FindPickOrderRequest& req, pick_orders::FindPickOrderResponse* out)
{
    const locations::Location* l = nullptr;
    if (grpc::Status st = posAndDay(call, req.point_of_sale_id(), midnight(req.order_date().seconds()), &l); !st.ok())
        return st;
    const auto* po = orderOf(call.store(), req.point_of_sale_id(), midnight(req.order_date().seconds()));
    // A day without an order is a normal answer: the reply stays empty and the status is OK.
    if (!po)
        return grpc::Status::OK;
    *out->mutable_pick_order() = *po;
    // The link runs from the visit to the order, so the visits have to be searched for it. If
    // several name the order, the last one's id and status remain.
    call.store().table("visits").forEach([&](const Message& m) {
        const auto& v = static_cast<const visits::Visit&>(m);
        if (v.has_pick_order_id() && v.pick_order_id().value() == po->id()) {
            out->mutable_related_visit()->set_id(v.id());
            out->mutable_related_visit()->set_status(v.status());
        }
    });
    return grpc::Status::OK;
}

// Shows the order that generateOrder would build from the present stock, without storing it.
// Without an order date the current day is used.
grpc::Status forecast(Call& call, const pick_orders::ForecastRequest& req, pick_orders::PickOrder* out)
{
    const locations::Location* l = nullptr;
    const std::int64_t day = req.has_order_date() ? midnight(req.order_date().seconds()) : dayValueAt(call.now());
    if (grpc::Status st = posAndDay(call, req.point_of_sale_id(), day, &l); !st.ok())
        return st;
    *out = forecastOrder(call, *l, day);
    return grpc::Status::OK;
}

// Stores a fresh forecast as the order of the day. If the day already has one, the new order takes
// over its id and uuid, so that visits which refer to it still do, while the lines come from the
// present stock. stored may be null when the caller does not need the record.
grpc::Status generateOrder(Call& call, const locations::Location& l, std::int64_t day, int routeId, const Message** stored)
{
    Table& t = call.store().table("pick_orders");
    auto po = std::make_unique<pick_orders::PickOrder>(forecastOrder(call, l, day));
    // A given route takes the place of the one that forecastOrder read from the point of sale.
    if (routeId > 0)
        po->set_route_id(routeId);
    const Message* before = orderOf(call.store(), l.point_of_sale().id(), day);
    if (before) {
        po->set_id(static_cast<int>(intOf(*before, "id")));
        *po->mutable_uuid() = static_cast<const pick_orders::PickOrder*>(before)->uuid();
    }
    return storeRecord(call, t, std::move(po), before, stored);
}

grpc::Status generatePosOrder(Call& call, const pick_orders::GeneratePointOfSalePickOrderRequest& req,
    pick_orders::GeneratePointOfSalePickOrderResponse* out)
{
    const locations::Location* l = nullptr;
    // The day is not tested here: an unreadable date gives -1, which posAndDay turns into the
    // error after it has checked the point of sale.
    const std::int64_t day = dayStart(req.order_date());
    if (grpc::Status st = posAndDay(call, req.point_of_sale_id(), day, &l); !st.ok())
        return st;
    if (req.route_id() != 0 && !call.store().table("routes").findId(req.route_id()))
        return notFound("No route " + std::to_string(req.route_id()));
    const Message* s = nullptr;
    if (grpc::Status st = generateOrder(call, *l, day, req.route_id(), &s); !st.ok())
        return st;
    out->mutable_pick_order()->CopyFrom(*s);
    return grpc::Status::OK;
}

grpc::Status generateRouteOrders(Call& call, const pick_orders::GenerateRoutePickOrdersRequest& req, pick_orders::Empty*)
{
    const std::int64_t day = dayStart(req.order_date());
    if (day < 0)
        return invalid("order_date must be \"yyyy-MM-dd\"");
    if (req.route_ids().empty())
        return invalid("Name the routes");
    for (int id : req.route_ids()) {
        const auto* route = static_cast<const routes::Route*>(call.store().table("routes").findId(id));
        if (!route)
            return notFound("No route " + std::to_string(id));
        // A point of sale may be scheduled several times on a route, and the set lets it through
        // once. If it is on a second route of the same request, orderOf finds the order just made
        // for the first one.
        std::set<int> done;
        for (const auto& item : route->schedule()) {
            if (!done.insert(item.point_of_sale_id()).second)
                continue;
            // Only the missing ones: a point of sale's order of the day, with its pinned
            // lines, status and note, stays as the office left it.
            if (orderOf(call.store(), item.point_of_sale_id(), day))
                continue;
            // Scheduled points of sale that cannot be found are passed over, while an unknown
            // route ends the call.
            if (const auto* l = posLocation(call.store(), item.point_of_sale_id()))
                if (grpc::Status st = generateOrder(call, *l, day, id, nullptr); !st.ok())
                    return st;
        }
    }
    return grpc::Status::OK;
}

grpc::Status estimateTotals(Call& call, const pick_orders::EstimateOrderTotalsRequest& req,
    pick_orders::EstimateOrderTotalsResponse* out)
{
    if (!req.order_date().empty() && dayStart(req.order_date()) < 0)
        return invalid("order_date must be \"yyyy-MM-dd\"");
    for (int pos : req.point_of_sale_ids()) {
        const auto* l = posLocation(call.store(), pos);
        if (!l)
            return notFound("No point of sale " + std::to_string(pos));
        auto* t = out->add_order_totals();
        t->set_point_of_sale_id(pos);
        // The day has no influence on the amounts, so 0 will do and the order is thrown away. The
        // total counts units and not lines: needs of 6 and 4 give 10.
        t->set_total_units(forecastOrder(call, *l, 0).total_items());
    }
    return grpc::Status::OK;
}

// Cuts the amounts ordered of one product across the open orders of a warehouse. A first pass
// collects the matching lines and their sum, because each line's share depends on the whole. A
// second pass works out the cuts, reports them and, unless this is a preview, writes them into the
// orders. The preview reports the same figures and changes nothing.
grpc::Status rationProduct(Call& call, const pick_orders::RationProductRequest& req, pick_orders::RationProductResponse* out)
{
    if (!skuLocationOfRecord(call.store(), "warehouse", req.warehouse_id()))
        return notFound("No warehouse " + std::to_string(req.warehouse_id()));
    const auto* product = static_cast<const products::Product*>(call.store().table("products").findId(req.product_id()));
    if (!product)
        return notFound("No product " + std::to_string(req.product_id()));
    if (req.mode_case() == pick_orders::RationProductRequest::MODE_NOT_SET)
        return invalid("Choose how to ration the product");
    std::set<int> skus;
    for (const auto& s : product->skus())
        skus.insert(s.id());
    if (req.has_replace() && !skuIndex(call.store()).count(req.replace().sku_id()))
        return notFound("No SKU " + std::to_string(req.replace().sku_id()));
    Table& t = call.store().table("pick_orders");
    // Names an order line by order id and index, so that the second pass can open the order for
    // editing. The indexes stay right because that pass only appends lines to an order.
    struct Line {
        int orderId;
        int index;
        int amount;
    };
    std::vector<Line> lines;
    int total = 0;
    t.forEach([&](const Message& m) {
        const auto& po = static_cast<const pick_orders::PickOrder&>(m);
        // Orders that name no warehouse are taken in; only those of another warehouse are left
        // out.
        if (po.has_warehouse_id() && po.warehouse_id().value() != req.warehouse_id())
            return;
        const std::string st = lowerText(po.status());
        if (st == "picked" || st == "delivered")
            return;
        for (int i = 0; i < po.items_size(); ++i)
            if (skus.count(po.items(i).sku_id())) {
                lines.push_back({po.id(), i, po.items(i).amount()});
                total += po.items(i).amount();
            }
    });
    // The budget is the number of pieces the lines may share, and a negative request counts as 0.
    // When a rate is given instead, it stays at the total and is not used.
    int budget = total;
    if (req.has_ration_amount_proportionaly())
        budget = std::max(0, req.ration_amount_proportionaly().ration_amount());
    else if (req.has_replace())
        budget = std::max(0, req.replace().ration_amount());
    // The rate is a percentage held between 0 and 100: 25 becomes 0.25, and a line of 10 is cut to
    // 7, the floor of 7.5.
    const double rate = req.has_reduce_par() ? std::clamp(req.reduce_par().reduction_rate(), 0, 100) / 100.0 : 0;
    int rationedTotal = 0;
    for (const auto& line : lines) {
        // Without a rate, each line gets its share of the budget, rounded down. Lines of 10, 5 and
        // 5 with a budget of 12 become 6, 3 and 3. Three lines of 5 with a budget of 10 become 3
        // each, so rounding can leave a piece over. A budget above the total is held to the total,
        // so no line grows, and a total of 0 skips the division.
        int rationed = line.amount;
        if (req.has_reduce_par())
            rationed = static_cast<int>(std::floor(line.amount * (1.0 - rate)));
        else if (total > 0)
            rationed = static_cast<int>(std::floor(static_cast<double>(line.amount) * std::min(budget, total) / total));
        rationedTotal += rationed;
        const auto& po = static_cast<const pick_orders::PickOrder&>(*t.findId(line.orderId));
        auto* item = out->add_items();
        item->set_point_of_sale_id(po.point_of_sale_id());
        item->set_sku_id(po.items(line.index).sku_id());
        item->set_original_amount(line.amount);
        item->set_rationed_amount(rationed);
        item->set_estimated_balance(po.items(line.index).estimated_balance().value());
        if (req.preview_mode())
            continue;
        auto* e = static_cast<pick_orders::PickOrder*>(t.editId(line.orderId));
        auto* pi = e->mutable_items(line.index);
        // The amount before this cut is noted beside the new one, so the order shows what was
        // taken away.
        pi->mutable_original_amount()->set_value(line.amount);
        pi->set_amount(rationed);
        if (req.has_replace() && rationed < line.amount) {
            // The shortfall goes to the replacement SKU in a line of its own: a cut from 10 to 6
            // adds a line of 4. The copy brings position and price along, so uuid, id, SKU and
            // amount must be set after it. pi stays valid because appending to a repeated message
            // field does not move the existing messages.
            auto* extra = e->add_items();
            *extra = *pi;
            extra->mutable_uuid()->set_value(uuidBytesFromText(newUuid()));
            extra->set_id(static_cast<int>(call.store().allocate("pick_orders.PickOrderItem")));
            extra->set_sku_id(req.replace().sku_id());
            extra->set_amount(line.amount - rationed);
        }
        e->mutable_updated_at()->set_seconds(call.now());
    }
    out->set_total_original_amount(total);
    out->set_total_rationed_amount(rationedTotal);
    return grpc::Status::OK;
}

// Merges the pinned lines of a request into a pick order. source is the order as sent, rec the
// record to be stored and before the stored one, or null for a new order. The stored computed
// lines are laid down first, the pins go over them, and the total is added up last. A stored pin
// that the request no longer contains is therefore dropped.
grpc::Status preparePickOrder(Call& call, const Message& source, Message* rec, const Message* before)
{
    const auto& in = static_cast<const pick_orders::UpsertPickOrder&>(source);
    auto* po = static_cast<pick_orders::PickOrder*>(rec);
    if (!posLocation(call.store(), in.point_of_sale_id()))
        return notFound("No point of sale " + std::to_string(in.point_of_sale_id()));
    if (po->status().empty())
        po->set_status("new");
    // The request carries the pinned lines; the computed ones stay.
    po->clear_items();
    if (before)
        for (const auto& item : static_cast<const pick_orders::PickOrder*>(before)->items())
            if (!item.pinned())
                *po->add_items() = item;
    for (const auto& pin : in.items()) {
        if (pin.pinned_amount() < 0)
            return invalid("Pinned amounts must not be negative");
        // The line of the same uuid (its SKU may have changed), else a computed line of the
        // same SKU and position, else a new line.
        pick_orders::PickOrderItem* item = nullptr;
        const std::string pinUuid = lowerText(pin.uuid());
        if (!pinUuid.empty())
            for (auto& i : *po->mutable_items())
                if (uuidTextFromBytes(i.uuid().value()) == pinUuid)
                    item = &i;
        // A line taken by an earlier pin is marked as pinned by now and is passed over, so two
        // pins for the same SKU and position end up as two lines.
        if (!item)
            for (auto& i : *po->mutable_items())
                if (!i.pinned() && i.sku_id() == pin.sku_id() && i.position() == pin.position())
                    item = &i;
        if (!item)
            item = po->add_items();
        copyByName(pin, item, false);
        // A new uuid is made only when neither the pin nor the line has one, so a computed line
        // can keep its own.
        if (pin.uuid().empty() && item->uuid().value().empty())
            item->mutable_uuid()->set_value(uuidBytesFromText(newUuid()));
        item->set_amount(pin.pinned_amount());
        item->set_pinned(true);
    }
    // Adds up computed and pinned lines together: a computed 6 and a pin of 4 give 10.
    int total = 0;
    for (const auto& i : po->items())
        total += i.amount();
    po->set_total_items(total);
    return grpc::Status::OK;
}

// ---- DEX ----

bool dexOfPos(const Store& store, const locations::Location& l, const dex::Dex& d)
{
    // The serial number is the quick test. An empty one must not count, or a file without a serial
    // number would belong to each machine that has none.
    if (!l.point_of_sale().serial_number().empty() && d.serial_number() == l.point_of_sale().serial_number())
        return true;
    // Failing that, a visit can link the two: it has to name this file and stand at this location.
    // Once found is set, the remaining rows change nothing.
    bool found = false;
    store.table("visits").forEach([&](const Message& m) {
        const auto& v = static_cast<const visits::Visit&>(m);
        if (!found && v.dex_file_id() == d.id() && v.sku_location_id() == l.sku_location_id())
            found = true;
    });
    return found;
}

grpc::Status listDex(Call& call, const dex::ListDexRequest& req, dex::ListDexResponse* out)
{
    const locations::Location* l = nullptr;
    if (req.has_point_of_sale_id()) {
        l = posLocation(call.store(), req.point_of_sale_id());
        if (!l)
            return notFound("No point of sale " + std::to_string(req.point_of_sale_id()));
    }
    if (req.page_size() < 0)
        return invalid("page_size must not be negative");
    // The filters below must all hold. A remote_dex value other than On or Off lets files of both
    // origins through, and a null l means that no machine was asked for.
    std::vector<const dex::Dex*> rows;
    call.store().table("dex_files").forEach([&](const Message& m) {
        const auto& d = static_cast<const dex::Dex&>(m);
        if (req.has_since() && d.created_at().seconds() < req.since())
            return;
        if (req.remote_dex() == dex::On && !d.remote())
            return;
        if (req.remote_dex() == dex::Off && d.remote())
            return;
        if (l && !dexOfPos(call.store(), *l, d))
            return;
        rows.push_back(&d);
    });
    const bool asc = req.order_by() == dex::ASC;
    std::stable_sort(rows.begin(), rows.end(), [asc](auto* a, auto* b) {
        return asc ? a->created_at().seconds() < b->created_at().seconds() : a->created_at().seconds() > b->created_at().seconds();
    });
    // Taking the smaller of page size and row count keeps the loop inside the list. With 3 files,
    // a page_size of 10 returns 3 and one of 2 returns 2.
    const std::size_t n = req.page_size() > 0 ? std::min<std::size_t>(rows.size(), static_cast<std::size_t>(req.page_size())) : rows.size();
    for (std::size_t i = 0; i < n; ++i)
        *out->add_dex_files() = *rows[i];
    if (n < rows.size())
        out->set_next_page_token(std::to_string(n));
    out->set_revision(call.store().revision());
    return grpc::Status::OK;
}

grpc::Status listRemoteDex(Call& call, const dex::ListRemoteDexRequest& req, dex::ListRemoteDexResponse* out)
{
    const std::int64_t day = dayStart(req.date());
    if (day < 0)
        return invalid("date must be \"yyyy-MM-dd\"");
    // Built before the files are scanned, so each file costs one lookup and not a walk through the
    // locations. Empty serial numbers stay out, or files without one would be tied to some
    // machine.
    std::map<std::string, int> posBySerial;
    call.store().table("locations").forEach([&](const Message& m) {
        const auto& l = static_cast<const locations::Location&>(m);
        if (l.has_point_of_sale() && !l.point_of_sale().serial_number().empty())
            posBySerial[l.point_of_sale().serial_number()] = l.point_of_sale().id();
    });
    call.store().table("dex_files").forEach([&](const Message& m) {
        const auto& d = static_cast<const dex::Dex&>(m);
        if (!d.remote() || dayValueAt(d.created_at().seconds()) != day)
            return;
        auto* item = out->add_items();
        auto* s = item->mutable_dex();
        s->set_id(d.id());
        s->set_serial_number(d.serial_number());
        *s->mutable_created_at() = d.created_at();
        s->mutable_provider_id()->set_value(1 + d.id() % 2);
        // A file whose serial number no point of sale has is still listed, only without a point of
        // sale id.
        if (auto it = posBySerial.find(d.serial_number()); it != posBySerial.end())
            item->mutable_point_of_sale_id()->set_value(it->second);
    });
    return grpc::Status::OK;
}

// ---- Service calls and equipment ----

grpc::Status listServiceCalls(Call& call, const service_calls::ListServiceCallsRequest& req,
    service_calls::ListServiceCallsResponse* out)
{
    if (req.page_size() < 0)
        return invalid("page_size must not be negative");
    // Holds pointers into the table, so only the calls that make it onto the page are copied.
    std::vector<const service_calls::ServiceCall*> rows;
    call.store().table("service_calls").forEach([&](const Message& m) {
        const auto& c = static_cast<const service_calls::ServiceCall&>(m);
        if (req.has_since() && c.updated_at().seconds() < req.since())
            return;
        rows.push_back(&c);
        // The history groups closed calls by point of sale. It is filled during the scan, before
        // sorting and cutting, so it covers the calls that pass the since filter and not just
        // those on the page. Calls without a point of sale have no group to go to.
        if (c.closed_at().seconds() > 0 && c.point_of_sale_id() != 0) {
            auto& h = (*out->mutable_history())[c.point_of_sale_id()];
            auto* r = h.add_history_records();
            r->set_id(c.id());
            *r->mutable_opened_at() = c.opened_at();
            r->set_problem(c.problem());
            r->set_resolution(c.resolution());
            r->set_point_of_sale_id(c.point_of_sale_id());
            r->set_equipment_id(c.equipment_id());
        }
    });
    // Without order_by the calls stay in table order, unlike the DEX list, which then sorts newest
    // first.
    if (req.has_order_by()) {
        const bool asc = req.order_by() == service_calls::ASC;
        std::stable_sort(rows.begin(), rows.end(), [asc](auto* a, auto* b) {
            return asc ? a->opened_at().seconds() < b->opened_at().seconds() : a->opened_at().seconds() > b->opened_at().seconds();
        });
    }
    const std::size_t n = req.page_size() > 0 ? std::min<std::size_t>(rows.size(), static_cast<std::size_t>(req.page_size())) : rows.size();
    for (std::size_t i = 0; i < n; ++i)
        *out->add_service_calls() = *rows[i];
    out->set_revision(call.store().revision());
    return grpc::Status::OK;
}

// Checks a service call before it is stored and fills in what is missing. The uuid is required,
// while the point of sale and the assigned user may be 0 for none and are looked up only when
// given.
grpc::Status prepareServiceCall(Call& call, const Message&, Message* rec, const Message* before)
{
    auto* c = static_cast<service_calls::ServiceCall*>(rec);
    if (c->uuid().empty())
        return invalid("A service call is saved by its uuid");
    if (c->point_of_sale_id() != 0)
        if (grpc::Status st = checkPos(call.store(), c->point_of_sale_id()); !st.ok())
            return st;
    if (c->dispatched_to() != 0 && !call.store().table("users").findId(c->dispatched_to()))
        return notFound("No user " + std::to_string(c->dispatched_to()));
    // Only a new call gets an opening time and a receiver. A later save by someone else must not
    // change who took the call.
    if (!before) {
        if (c->opened_at().seconds() == 0)
            c->mutable_opened_at()->set_seconds(call.now());
        if (c->received_by() == 0)
            c->set_received_by(call.userId);
    }
    if (c->priority().empty())
        c->set_priority("Low");
    return grpc::Status::OK;
}

grpc::Status getEquipment(Call& call, const equipment::GetEquipmentRequest& req, equipment::GetEquipmentResponse* out)
{
    const Message* e = call.store().table("equipment").findId(req.id());
    if (!e)
        return notFound("No equipment " + std::to_string(req.id()));
    auto* o = out->mutable_equipment();
    o->CopyFrom(*e);
    // Calls kept in the stored record are replaced by those found in the service_calls table, so
    // the reply shows their present state and none of them twice.
    o->clear_service_calls();
    call.store().table("service_calls").forEach([&](const Message& m) {
        if (intOf(m, "equipment_id") == req.id())
            copyByName(m, o->add_service_calls(), false);
    });
    return grpc::Status::OK;
}

// Checks the location of a piece of equipment, removes repeated tags and logs a change of place
// before the record is stored. before is null for a new piece.
grpc::Status prepareEquipment(Call& call, const Message&, Message* rec, const Message* before)
{
    auto* e = static_cast<equipment::Equipment*>(rec);
    if (e->sku_location_id() != 0 && !loc(call.store(), e->sku_location_id()))
        return notFound("No location " + std::to_string(e->sku_location_id()));
    // The first of several equal tags stays where it was: cold, new, cold becomes cold, new.
    std::vector<std::string> tags;
    for (const auto& t : e->tags())
        if (std::find(tags.begin(), tags.end(), t) == tags.end())
            tags.push_back(t);
    e->clear_tags();
    for (const auto& t : tags)
        e->add_tags(t);
    // A new piece counts as coming from location 0. A move from 3 to 8 adds one entry with 8,
    // while staying at 3 or going to 0 adds none.
    const int oldLoc = before ? static_cast<const equipment::Equipment*>(before)->sku_location_id() : 0;
    if (e->sku_location_id() != 0 && e->sku_location_id() != oldLoc) {
        auto* h = e->add_placement_history();
        h->set_equipment_id(e->id());
        h->set_sku_location_id(e->sku_location_id());
        h->mutable_placed_at()->set_seconds(call.now());
    }
    return grpc::Status::OK;
}

} // namespace

// Lists what changed a product's stock at one location: first the visits, then the completed
// receipts, so the reply is not sorted by time across the two. The casts are unchecked, so the
// handler may be registered only for the request and reply types named below.
grpc::Status listProductTransactionsImpl(Call& call, const Message& q, Message* r)
{
    const auto& req = static_cast<const products::ListProductTransactionsRequest&>(q);
    auto* out = static_cast<products::ListProductTransactionsResponse*>(r);
    const auto* product = static_cast<const products::Product*>(call.store().table("products").findId(req.product_id()));
    if (!product)
        return notFound("No product " + std::to_string(req.product_id()));
    if (!loc(call.store(), req.sku_location_id()))
        return notFound("No location " + std::to_string(req.sku_location_id()));
    // Open ends are the extreme values, less one day at the top, so that adding 86400 in inRange
    // cannot overflow.
    const std::int64_t from = req.start_date().empty() ? INT64_MIN : dayStart(req.start_date());
    const std::int64_t to = req.end_date().empty() ? INT64_MAX - 86400 : dayStart(req.end_date());
    if (from == -1 || to == -1)
        return invalid("start_date and end_date must be \"yyyy-MM-dd\"");
    std::set<int> skus;
    // Transactions are kept per SKU, so the product is first resolved to the set of its SKUs.
    for (const auto& s : product->skus())
        skus.insert(s.id());
    // The end day counts in full: an end_date of "1970-01-02" is 86400 and admits times up to
    // 172799.
    auto inRange = [&](std::int64_t t) { return t >= from && t < to + 86400; };
    call.store().table("visits").forEach([&](const Message& m) {
        const auto& v = static_cast<const visits::Visit&>(m);
        if (v.sku_location_id() != req.sku_location_id() || !inRange(dayValueAt(visitTime(v))))
            return;
        if (req.has_route_id() && v.route_id() != req.route_id().value())
            return;
        for (const auto& item : v.items()) {
            if (!skus.count(item.sku_id()))
                continue;
            auto* tx = out->add_transactions();
            tx->set_ident(item.position());
            tx->set_sku_id(item.sku_id());
            tx->set_previous_amount(item.prev());
            tx->set_amount(item.end());
            tx->set_tx_type(enums::VISIT);
            tx->mutable_timestamp()->set_seconds(visitTime(v));
            // Unfinished visits are listed as well but are not marked as active.
            tx->set_active(lowerText(v.status()) == "completed");
            auto* doc = tx->mutable_visit();
            doc->set_id(v.id());
            doc->mutable_started_at()->set_seconds(visitTime(v));
            *doc->mutable_completed_at() = v.completed_at();
            doc->set_sku_location_id(v.sku_location_id());
            if (v.route_id() != 0)
                doc->mutable_route_id()->set_value(v.route_id());
            // Breaks a line into signed movements: 6 sold, 5 added and 1 spoiled give -6, 5 and
            // -1. Movements of 0 are left out, so a line where nothing happened has a transaction
            // without parts.
            auto addIn = [&](int diff, enums::TxInType type) {
                if (diff == 0)
                    return;
                auto* in = tx->add_tx_ins();
                in->set_sku_id(item.sku_id());
                in->set_diff(diff);
                in->set_tx_in_type(type);
            };
            addIn(-item.qty_sold(), enums::SALE);
            addIn(item.add_actual() >= 0 ? item.add_actual() : item.add(), enums::MOVE_TO);
            addIn(-item.spoiled(), enums::DEACTIVATE);
            addIn(-item.removed(), enums::BRINGBACK);
        }
    });
    call.store().table("receipts").forEach([&](const Message& m) {
        const auto& rc = static_cast<const vendors::Receipt&>(m);
        // The route filter applies to visits only; receipts are chosen by location, status and
        // completion time.
        if (rc.sku_location_id() != req.sku_location_id() || lowerText(rc.status()) != "completed"
            || !inRange(rc.completed_at().seconds()))
            return;
        for (const auto& item : rc.items()) {
            if (!skus.count(item.sku_id()))
                continue;
            auto* tx = out->add_transactions();
            tx->set_sku_id(item.sku_id());
            tx->set_amount(item.qty());
            tx->set_tx_type(enums::RECEIPT);
            *tx->mutable_timestamp() = rc.completed_at();
            tx->set_active(true);
            auto* doc = tx->mutable_receipt();
            doc->set_id(rc.id());
            *doc->mutable_created_at() = rc.created_at();
            *doc->mutable_completed_at() = rc.completed_at();
            if (rc.vendor_id() != 0)
                doc->mutable_vendor_id()->set_value(rc.vendor_id());
            doc->set_effective_date(rc.effective_date());
            // A receipt line has one movement, the received quantity, so the amount and the
            // difference are the same number.
            auto* in = tx->add_tx_ins();
            in->set_sku_id(item.sku_id());
            in->set_diff(item.qty());
            in->set_tx_in_type(enums::RECEIPT_TX);
        }
    });
    return grpc::Status::OK;
}

// Binds each service method to its handler. Handlers with their own message types go through
// typed, whose two type arguments must be the request and reply that the handler takes. Methods
// that list or save rows of one table use listOp and upsertOp with the table's name, and the
// prepare functions above are handed over as steps of the save.
void registerFieldHandlers(Registry& r)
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
    r[P(lo, "GetCurrentWarehouseInventory")] =
        typed<locations::GetCurrentWarehouseInventoryRequest, locations::GetWarehouseInventoryResponse>(currentWarehouseInventory);
    r[P(lo, "UpsertWarehouseInventory")] = upsertOp("warehouse_inventories", {prepareWarehouseInventory});
    // A transfer matches when the location is on either side of it, so both its incoming and its
    // outgoing stock is listed. Without a location each transfer passes.
    r[P(lo, "ListInventoryTransfers")] = listOp("inventory_transfers", {"", [](Call&, const Message& q, const Message& row) {
        const auto& req = static_cast<const locations::ListInventoryTransfersRequest&>(q);
        if (!req.has_sku_location_id())
            return true;
        const auto& t = static_cast<const locations::InventoryTransfer&>(row);
        return t.src_sku_location_id() == req.sku_location_id().value() || t.dst_sku_location_id() == req.sku_location_id().value();
    }});
    Handler transfer = upsertOp("inventory_transfers", {prepareTransfer});
    // Wraps the ordinary save to answer with 201 when a transfer was created. The test looks at
    // the request, where an id of 0 or less marks a new one. transfer is captured by value,
    // because the local variable is gone by the time a call arrives.
    r[P(lo, "UpsertInventoryTransfer")] = [transfer](Call& c, const Message& q, Message* out) {
        grpc::Status st = transfer(c, q, out);
        if (st.ok() && static_cast<const locations::UpsertInventoryTransferRequest&>(q).inventory_transfer().id() <= 0)
            setStatusOk(out, 201);
        return st;
    };

    const char* ro = "routes.RoutesService";
    r[P(ro, "UpdateRoute")] = typed<routes::UpdateRouteRequest, routes::UpdateRouteResponse>(updateRoute);
    r[P(ro, "UpdateRoutes")] = typed<routes::UpdateRoutesRequest, routes::UpdateRoutesResponse>(updateRoutes);
    r[P(ro, "OneDayOverrides")] = typed<routes::OneDayOverridesRequest, routes::OneDayOverridesResponse>(oneDayOverrides);
    r[P(ro, "SetOneDayOverrides")] = typed<routes::SetOneDayOverridesRequest, routes::SetOneDayOverridesResponse>(setOneDayOverrides);
    r[P(ro, "ListScheduleRanges")] = typed<routes::ListScheduleRangesRequest, routes::ListScheduleRangesResponse>(listScheduleRanges);

    const char* vi = "visits.VisitsService";
    r[P(vi, "ListVisits")] = typed<visits::ListVisitsRequest, visits::ListVisitsResponse>(listVisits);
    r[P(vi, "GetVisit")] = typed<visits::GetVisitRequest, visits::Visit>(getVisit);
    r[P(vi, "GetVisits")] = typed<visits::GetVisitsRequest, visits::GetVisitsResponse>(getVisits);
    r[P(vi, "VisitsBySkuLocation")] = typed<visits::VisitsBySkuLocationRequest, visits::VisitsBySkuLocationResponse>(visitsBySkuLocation);
    r[P(vi, "PushVisit")] = typed<visits::PushVisitRequest, visits::PushVisitResponse>(pushVisit);
    r[P(vi, "UpdateVisit")] = typed<visits::UpdateVisitRequest, visits::UpdateVisitResponse>(updateVisit);
    r[P(vi, "UpdateVisitItems")] = typed<visits::UpdateVisitItemsRequest, visits::Empty>(updateVisitItems);
    r[P(vi, "CompleteVisit")] = typed<visits::CompleteVisitRequest, visits::Empty>(completeVisit);
    r[P(vi, "VoidVisit")] = typed<visits::VoidVisitRequest, visits::Empty>(voidVisit);
    r[P(vi, "SendInvoice")] = typed<visits::SendInvoiceRequest, visits::Empty>(sendInvoice);
    r[P(vi, "CreateDelivery")] = typed<visits::CreateDeliveryRequest, visits::Empty>(createDelivery);
    r[P(vi, "UpdateDeliveryVisit")] = typed<visits::UpdateDeliveryVisitRequest, visits::Empty>(updateDeliveryVisit);
    r[P(vi, "PushCountOperation")] = typed<visits::PushCountOperationRequest, visits::PushCountOperationResponse>(pushCountOperation);
    r[P(vi, "RecalculateSales")] = typed<visits::RecalculateSalesRequest, visits::RecalculateSalesResponse>(recalculateSales);
    r[P(vi, "GetRecalculateSalesTasks")] =
        typed<visits::GetRecalculateSalesTasksRequest, visits::ListRecalculateSalesTasksResponse>(getRecalculateTasks);
    r[P(vi, "ListRecalculateSalesTasks")] =
        typed<visits::ListRecalculateSalesTasksRequest, visits::ListRecalculateSalesTasksResponse>(listRecalculateTasks);

    const char* po = "pick_orders.PickOrdersService";
    r[P(po, "ListPickOrders")] = typed<pick_orders::ListPickOrdersRequest, pick_orders::ListPickOrdersResponse>(listPickOrders);
    r[P(po, "FindPickOrder")] = typed<pick_orders::FindPickOrderRequest, pick_orders::FindPickOrderResponse>(findPickOrder);
    r[P(po, "Forecast")] = typed<pick_orders::ForecastRequest, pick_orders::PickOrder>(forecast);
    // preparePickOrder reads its source as an UpsertPickOrder, so it fits this request only.
    // Orders made by the generating methods are stored through generateOrder and do not pass
    // through it.
    r[P(po, "UpsertPickOrder")] = upsertOp("pick_orders", {preparePickOrder});
    r[P(po, "GeneratePointOfSalePickOrder")] =
        typed<pick_orders::GeneratePointOfSalePickOrderRequest, pick_orders::GeneratePointOfSalePickOrderResponse>(generatePosOrder);
    r[P(po, "GenerateRoutePickOrders")] = typed<pick_orders::GenerateRoutePickOrdersRequest, pick_orders::Empty>(generateRouteOrders);
    r[P(po, "EstimateOrderTotals")] =
        typed<pick_orders::EstimateOrderTotalsRequest, pick_orders::EstimateOrderTotalsResponse>(estimateTotals);
    r[P(po, "RationProduct")] = typed<pick_orders::RationProductRequest, pick_orders::RationProductResponse>(rationProduct);

    r[P("dex.DexService", "ListDex")] = typed<dex::ListDexRequest, dex::ListDexResponse>(listDex);
    r[P("dex.DexService", "ListRemoteDex")] = typed<dex::ListRemoteDexRequest, dex::ListRemoteDexResponse>(listRemoteDex);

    const char* sc = "service_calls.ServiceCallsService";
    r[P(sc, "ListServiceCalls")] = typed<service_calls::ListServiceCallsRequest, service_calls::ListServiceCallsResponse>(listServiceCalls);
    r[P(sc, "UpdateServiceCalls")] = upsertOp("service_calls", {prepareServiceCall});

    const char* eq = "equipment.EquipmentService";
    r[P(eq, "GetEquipment")] = typed<equipment::GetEquipmentRequest, equipment::GetEquipmentResponse>(getEquipment);
    r[P(eq, "UpsertEquipment")] = upsertOp("equipment", {prepareEquipment});
}

} // namespace olp::sim
