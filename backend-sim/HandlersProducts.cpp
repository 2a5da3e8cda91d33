// The product catalogue: products, their skus and images, placements, stock and
// the transactions of a product at one place.
#include <algorithm>
#include <set>

#include "Calendar.h"
#include "Handlers.h"

#include "locations.pb.h"
#include "pick_orders.pb.h"
#include "products.pb.h"
#include "vendors.pb.h"
#include "visits.pb.h"
#include "zizid/protobuf/enums.pb.h"

namespace olp::sim {

namespace {

// Looks a product up by id and returns the store's own record, or null if there is none, which
// callers must test.
const products::Product* productOf(const Store& store, std::int64_t id)
{
    return static_cast<const products::Product*>(store.table("products").findId(id));
}

// Flattens the inventories of all locations into one entry per matching line, so a SKU in two
// positions of one place appears twice. An empty set matches nothing here, unlike in placements,
// where an empty filter lets everything through. getProductStock relies on warehouses being
// included as well as points of sale.
std::vector<products::InventoryProduct> inventoryLines(const Store& store, const std::set<int>& skus)
{
    std::vector<products::InventoryProduct> out;
    store.table("inventories").forEach([&](const Message& m) {
        const auto& loc = static_cast<const locations::LocationV3&>(m);
        for (const auto& line : loc.inventory()) {
            if (!skus.count(line.sku_id()))
                continue;
            products::InventoryProduct ip;
            ip.set_sku_id(line.sku_id());
            ip.set_sku_location_id(loc.sku_location_id());
            ip.set_current_amount(line.amount());
            ip.set_price(line.price());
            out.push_back(ip);
        }
    });
    return out;
}

// Tells points of sale from other locations by their kind, ignoring case. An unknown location is
// simply not one, so no error is raised for it.
bool isPointOfSale(const Store& store, std::int64_t skuLocationId)
{
    const Message* loc = locationOf(store, skuLocationId);
    return loc && lowerText(strOf(*loc, "kind")) == "pointofsale";
}

grpc::Status checkSku(const Store& store, int skuId)
{
    auto idx = skuIndex(store);
    if (!idx.count(skuId))
        return notFound("No SKU " + std::to_string(skuId));
    return grpc::Status::OK;
}

// Lists what is placed at points of sale, one entry per inventory line. Both filters are optional:
// an empty list of SKUs or of locations means no restriction. Inventories of other kinds of
// location, such as warehouses, are left out even if they are named.
grpc::Status placements(Call& call, const products::PlacementsRequest& req, products::PlacementsResponse* out)
{
    const std::set<int> skus(req.sku_ids().begin(), req.sku_ids().end());
    const std::set<int> places(req.sku_location_ids().begin(), req.sku_location_ids().end());
    call.store().table("inventories").forEach([&](const Message& m) {
        const auto& loc = static_cast<const locations::LocationV3&>(m);
        if (!places.empty() && !places.count(loc.sku_location_id()))
            return;
        if (!isPointOfSale(call.store(), loc.sku_location_id()))
            return;
        for (const auto& line : loc.inventory()) {
            if (!skus.empty() && !skus.count(line.sku_id()))
                continue;
            auto* p = out->add_placements();
            p->set_sku_id(line.sku_id());
            p->set_sku_location_id(loc.sku_location_id());
            p->set_price(line.price());
            p->set_par(line.par());
            p->set_capacity(line.capacity());
            // The line's position is the ident that globalPlacementChange compares with to pick
            // out a single line.
            p->set_ident(line.position());
            // Restock is copied only if it is set, so that a client can tell no level from a level
            // of 0.
            if (line.has_restock())
                p->set_restock(line.restock().value());
            p->mutable_current_sku_id()->set_value(line.sku_id());
            p->mutable_current_amount()->set_value(line.amount());
        }
    });
    return grpc::Status::OK;
}

// Returns the stock lines of the given SKUs at any kind of location. Naming no SKUs gives an empty
// answer, because the set then matches nothing.
grpc::Status inventoryProducts(Call& call, const products::InventoryProductsRequest& req,
    products::InventoryProductsResponse* out)
{
    for (auto& ip : inventoryLines(call.store(), std::set<int>(req.sku_ids().begin(), req.sku_ids().end())))
        *out->add_inventories() = ip;
    return grpc::Status::OK;
}

// Adds new inventory lines in two passes. The first checks every placement and the second writes,
// so one bad entry refuses the whole request before anything is added. A SKU already at the place
// gets a further line; nothing is merged.
grpc::Status globalProductAdd(Call& call, const products::GlobalProductAddRequest& req, products::Empty*)
{
    if (req.placements().empty())
        return invalid("Give the placements to add");
    for (const auto& p : req.placements()) {
        if (!locationOf(call.store(), p.sku_location_id()))
            return notFound("No location " + std::to_string(p.sku_location_id()));
        if (grpc::Status st = checkSku(call.store(), p.sku_id()); !st.ok())
            return st;
        // Reading an unset capacity or restock gives 0, which passes, so these fields may be left
        // out.
        if (p.price() < 0 || p.capacity() < 0 || p.restock() < 0)
            return invalid("Prices, capacities and restock levels must not be negative");
    }
    for (const auto& p : req.placements()) {
        auto* inv = static_cast<locations::LocationV3*>(editInventory(call.store(), p.sku_location_id()));
        auto* line = inv->add_inventory();
        line->set_sku_id(p.sku_id());
        line->set_price(p.price());
        // Without a par the place is to be filled completely: a capacity of 12 gives a par of 12.
        // A par of 0 that is given explicitly is kept.
        line->set_par(p.has_par() ? p.par() : p.capacity());
        line->set_capacity(p.capacity());
        // A placement without an ident is named after its SKU id, so SKU 41 gets position "41".
        line->set_position(p.ident().empty() ? std::to_string(p.sku_id()) : p.ident());
        // A new placement starts empty; the next forecast therefore asks for its full par.
        line->set_amount(0);
        if (p.has_restock())
            line->mutable_restock()->set_value(p.restock());
    }
    return grpc::Status::OK;
}

// Swaps one SKU for another on the lines of the listed locations. Price, par, capacity and amount
// stay as they are. The new SKU must exist, while the old one is only compared: if no line carries
// it, the call succeeds without a change.
grpc::Status globalProductChange(Call& call, const products::GlobalProductChangeRequest& req, products::Empty*)
{
    if (grpc::Status st = checkSku(call.store(), req.new_sku_id()); !st.ok())
        return st;
    for (int loc : req.sku_location_ids()) {
        if (!locationOf(call.store(), loc))
            return notFound("No location " + std::to_string(loc));
        auto* inv = static_cast<locations::LocationV3*>(editInventory(call.store(), loc));
        for (auto& line : *inv->mutable_inventory()) {
            if (line.sku_id() != req.old_sku_id())
                continue;
            // The old id must be saved before the next line overwrites it.
            line.set_previous_sku_id(line.sku_id());
            line.set_sku_id(req.new_sku_id());
        }
    }
    return grpc::Status::OK;
}

// Sets the price of a SKU on all its lines at the listed locations. This is the price at the
// place; the product's own price in the catalogue does not change.
grpc::Status productPriceChange(Call& call, const products::ProductPriceChangeRequest& req, products::Empty*)
{
    if (req.new_price() < 0)
        return invalid("The new price must not be negative");
    for (int loc : req.sku_location_ids()) {
        if (!locationOf(call.store(), loc))
            return notFound("No location " + std::to_string(loc));
        auto* inv = static_cast<locations::LocationV3*>(editInventory(call.store(), loc));
        for (auto& line : *inv->mutable_inventory())
            if (line.sku_id() == req.sku_id())
                line.set_price(req.new_price());
    }
    return grpc::Status::OK;
}

// Changes price, par and capacity of existing lines. The ident narrows the change to one position;
// without it, each line of the SKU at the location is changed. It does not add lines, so a
// placement that matches nothing has no effect.
grpc::Status globalPlacementChange(Call& call, const products::GlobalProductPlacementChangeRequest& req, products::Empty*)
{
    for (const auto& p : req.placements()) {
        if (!locationOf(call.store(), p.sku_location_id()))
            return notFound("No location " + std::to_string(p.sku_location_id()));
        if (p.price() < 0)
            return invalid("Prices must not be negative");
        auto* inv = static_cast<locations::LocationV3*>(editInventory(call.store(), p.sku_location_id()));
        for (auto& line : *inv->mutable_inventory()) {
            if (line.sku_id() != p.sku_id() || (!p.ident().empty() && line.position() != p.ident()))
                continue;
            // The price is written on every match, whereas par and capacity keep their values when
            // left out. A caller that wants to change only the par has to send the current price
            // along.
            line.set_price(p.price());
            if (p.has_par())
                line.set_par(p.par());
            if (p.has_capacity())
                line.set_capacity(p.capacity());
        }
    }
    return grpc::Status::OK;
}

grpc::Status getProduct(Call& call, const products::GetProductRequest& req, products::ProductWithImage* out)
{
    const auto* p = productOf(call.store(), req.id());
    if (!p)
        return notFound("No product " + std::to_string(req.id()));
    *out->mutable_product() = *p;
    // A product without a stored image is still returned, with product_image left unset.
    if (const Message* img = call.store().table("product_images").findId(p->product_image_id()))
        out->mutable_product_image()->CopyFrom(*img);
    return grpc::Status::OK;
}

// Marks single SKUs as inactive and dates the change. All ids are checked before the first edit,
// so an unknown SKU leaves the others untouched. The SKUs stay in their product, which keeps the
// ids held by inventories and orders resolvable.
grpc::Status archiveProductSkus(Call& call, const products::ArchiveProductSkusRequest& req, products::Empty*)
{
    if (req.sku_ids().empty())
        return invalid("Give the SKUs to archive");
    auto idx = skuIndex(call.store());
    for (int sku : req.sku_ids())
        if (!idx.count(sku))
            return notFound("No SKU " + std::to_string(sku));
    for (int sku : req.sku_ids()) {
        // The index leads from the SKU to its product. Indexing the map cannot insert an empty
        // entry here, because each id was found in it above.
        auto* p = static_cast<products::Product*>(call.store().table("products").editId(idx[sku].productId));
        for (auto& s : *p->mutable_skus()) {
            if (s.id() != sku)
                continue;
            s.set_active(false);
            s.mutable_archived_at()->set_seconds(call.now());
        }
        p->mutable_updated_at()->set_seconds(call.now());
    }
    return grpc::Status::OK;
}

grpc::Status assignProductImage(Call& call, const products::AssignProductImageRequest& req, products::Empty*)
{
    auto* p = static_cast<products::Product*>(call.store().table("products").editId(req.id()));
    if (!p)
        return notFound("No product " + std::to_string(req.id()));
    // Image id 0 skips the lookup and takes the image off the product.
    if (req.product_image_id() != 0 && !call.store().table("product_images").findId(req.product_image_id()))
        return notFound("No product image " + std::to_string(req.product_image_id()));
    p->set_product_image_id(req.product_image_id());
    p->mutable_updated_at()->set_seconds(call.now());
    return grpc::Status::OK;
}

// Renames a kind on all products that carry it and reports their ids. The comparison is exact,
// including case. If no product matches, the answer is OK with an empty list.
grpc::Status replaceProductKind(Call& call, const products::ReplaceProductKindRequest& req,
    products::ReplaceProductKindResponse* out)
{
    if (req.old_kind().empty())
        return invalid("Give the prekit zone to replace");
    Table& t = call.store().table("products");
    // The loop edits the table it walks through, so it goes over the list from all() instead of
    // editing inside a forEach.
    for (const Message* m : t.all()) {
        const auto& p = static_cast<const products::Product&>(*m);
        if (p.kind() != req.old_kind())
            continue;
        auto* e = static_cast<products::Product*>(t.editId(p.id()));
        // A request without a new kind removes the kind, which differs from setting it to an empty
        // text: afterwards the field counts as unset.
        if (req.has_new_kind())
            e->set_kind(req.new_kind());
        else
            e->clear_kind();
        e->mutable_updated_at()->set_seconds(call.now());
        out->add_changed_product_ids(p.id());
    }
    return grpc::Status::OK;
}

// Reduces a title to lower-case letters and digits so that spelling variants compare equal: "Trail
// Mix, 2-oz" and "trail mix 2 oz" both become "trailmix2oz".
std::string normalTitle(const std::string& title)
{
    std::string out;
    // The characters are taken as unsigned because std::isalnum and std::tolower have undefined
    // behaviour for negative values, which bytes of non-ASCII text can be in a plain char.
    for (unsigned char c : title)
        if (std::isalnum(c))
            out.push_back(static_cast<char>(std::tolower(c)));
    return out;
}

// Suggests groups of products whose normalised titles are equal. It only reports; mergeProducts
// does the merging and takes the same kind of input, one id to keep and the ids of its duplicates.
grpc::Status mergeCandidates(Call& call, const products::Empty&, products::MergeCandidatesResponse* out)
{
    std::map<std::string, std::vector<int>> byTitle;
    // The map sorts by key, so this list remembers the order in which the titles were first seen
    // and keeps the answer in table order.
    std::vector<std::string> order;
    call.store().table("products").forEach([&](const Message& m) {
        const auto& p = static_cast<const products::Product&>(m);
        // Only a product explicitly set inactive is skipped; one without the flag counts as
        // active. This also keeps products already merged by mergeProducts from being suggested
        // again.
        if (p.has_active() && !p.active())
            return;
        const std::string key = normalTitle(p.title());
        // Titles made of punctuation alone all reduce to an empty key and would otherwise form one
        // false group.
        if (key.empty())
            return;
        if (!byTitle.count(key))
            order.push_back(key);
        byTitle[key].push_back(p.id());
    });
    for (const auto& key : order) {
        const auto& ids = byTitle[key];
        if (ids.size() < 2)
            continue;
        auto* c = out->add_candidates();
        // The smallest id is proposed as the one to keep. Ids 9, 4 and 12 give product 4 with the
        // duplicates 9 and 12.
        c->set_product_id(*std::min_element(ids.begin(), ids.end()));
        for (int id : ids)
            if (id != c->product_id())
                c->add_duplicate_ids(id);
    }
    return grpc::Status::OK;
}

// Moves the SKUs of the duplicates to the kept product, retires the duplicates and points their
// vendor products at the kept one. The SKU ids do not change, so inventories, orders and visits
// that refer to them need no update. The duplicates stay in the table as inactive records.
grpc::Status mergeProducts(Call& call, const products::MergeProductsRequest& req, products::MergeProductsResponse*)
{
    Table& t = call.store().table("products");
    if (!t.findId(req.product_id()))
        return notFound("No product " + std::to_string(req.product_id()));
    if (req.duplicate_ids().empty())
        return invalid("Give the duplicates to merge");
    for (int id : req.duplicate_ids()) {
        if (id == req.product_id())
            return invalid("A product cannot be merged into itself");
        if (!t.findId(id))
            return notFound("No product " + std::to_string(id));
    }
    // Merging cannot be undone: super administrators only (checked before anything changes).
    if (std::find(call.roles.begin(), call.roles.end(), "superadmin") == call.roles.end())
        return grpc::Status(grpc::StatusCode::PERMISSION_DENIED, "Only super administrators merge products");
    auto* keep = static_cast<products::Product*>(t.editId(req.product_id()));
    for (int id : req.duplicate_ids()) {
        auto* dup = static_cast<products::Product*>(t.editId(id));
        for (const auto& sku : dup->skus()) {
            auto* moved = keep->add_skus();
            *moved = sku;
            // The kept product already has its own default SKUs, so the moved ones give up all
            // their default flags; otherwise one purpose could have two defaults.
            moved->set_default_for_vending(false);
            moved->set_default_for_delivery(false);
            moved->set_default_for_micromarket(false);
            moved->set_default_for_ordering(false);
            moved->set_default_for_food(false);
            moved->set_default_for_storage(false);
            moved->set_default_for_picking(false);
        }
        // The SKUs may be cleared only after they were copied. A duplicate named twice in the
        // request is then empty on the second turn, so no SKU is added twice.
        dup->clear_skus();
        dup->set_active(false);
        dup->mutable_archived_at()->set_seconds(call.now());
        dup->mutable_updated_at()->set_seconds(call.now());
    }
    keep->mutable_updated_at()->set_seconds(call.now());
    Table& vp = call.store().table("vendor_products");
    for (const Message* m : vp.all()) {
        const auto& v = static_cast<const vendors::Product&>(*m);
        // Vendor products refer to the product and not to a SKU, so they have to be redirected
        // here. One without a product id is passed over.
        if (v.has_product_id()
            && std::find(req.duplicate_ids().begin(), req.duplicate_ids().end(), v.product_id().value()) != req.duplicate_ids().end())
            static_cast<vendors::Product*>(vp.editId(v.id()))->mutable_product_id()->set_value(req.product_id());
    }
    return grpc::Status::OK;
}

// Packs an amount in cents as an unscaled integer with scale 2, most significant byte first. 1234
// is 0x04D2, so the bytes are 04 and D2 and the value reads as 12.34. Negative amounts are turned
// into 0.
products::BigDecimal centsDecimal(std::int64_t cents)
{
    products::BigDecimal d;
    d.set_scale(2);
    std::string bytes;
    std::uint64_t v = static_cast<std::uint64_t>(cents < 0 ? 0 : cents);
    while (v) {
        // The lowest byte is taken first, so each further byte is inserted at the front.
        bytes.insert(bytes.begin(), static_cast<char>(v & 0xff));
        v >>= 8;
    }
    d.mutable_int_val()->set_value(bytes);
    return d;
}

// Gathers a product's price range and facings over the points of sale, then adds one stock item
// per warehouse with its receipts, purchase orders and transfers. The inventory pass must run
// first, because the warehouse items use both its amounts per location and its final number of
// facings.
grpc::Status getProductStock(Call& call, const products::GetProductStockRequest& req, products::GetProductStockResponse* out)
{
    const auto* p = productOf(call.store(), req.product_id());
    if (!p)
        return notFound("No product " + std::to_string(req.product_id()));
    std::set<int> skus;
    for (const auto& s : p->skus())
        skus.insert(s.id());
    auto* stock = out->mutable_product_stock();
    stock->set_default_price(p->price());
    int minPrice = 0, maxPrice = 0, facings = 0;
    std::map<int, int> amountByLocation;
    for (const auto& ip : inventoryLines(call.store(), skus)) {
        // Amounts are added up before the point-of-sale test, since the warehouses' sums are read
        // from this map further down. All SKUs of the product at one location go into the same
        // sum.
        amountByLocation[ip.sku_location_id()] += static_cast<int>(ip.current_amount());
        if (!isPointOfSale(call.store(), ip.sku_location_id()))
            continue;
        // A facing is one inventory line at a point of sale, so a SKU in two positions counts
        // twice.
        ++facings;
        // A minimum of 0 stands for no price seen yet, so the first line sets it. Prices of 150
        // and 125 give a minimum of 125 and a maximum of 150.
        minPrice = minPrice == 0 ? ip.price() : std::min(minPrice, ip.price());
        maxPrice = std::max(maxPrice, ip.price());
    }
    stock->set_min_price(minPrice);
    stock->set_max_price(maxPrice);
    stock->set_facings(facings);
    call.store().table("locations").forEach([&](const Message& m) {
        const auto& loc = static_cast<const locations::Location&>(m);
        if (lowerText(loc.kind()) != "warehouse")
            return;
        auto* item = stock->add_warehouse_stock_items();
        item->set_warehouse_id(loc.warehouse().id());
        // A warehouse without a line of this product is not in the map yet; indexing then yields
        // 0, and the warehouse is still listed.
        item->set_amount(amountByLocation[loc.sku_location_id()]);
        if (p->has_cost())
            *item->mutable_cost() = p->cost();
        item->set_active(loc.warehouse().active());
        // These figures are estimates and not a sales history. The par is half the stock but at
        // least 10: 50 gives 25 and 7 gives 10. Daily sales are assumed to be 0.8 per facing.
        item->set_auto_par(std::max(10, item->amount() / 2));
        item->set_average_daily_sold_items(static_cast<float>(facings) * 0.8f);
        // With 50 in stock and 5 facings, 4 are sold per day, and 12.5 days are cut to 12. Without
        // facings the result is set to 0, which avoids a division by zero.
        item->set_days_of_stock(facings > 0 ? static_cast<int>(item->amount() / (facings * 0.8)) : 0);
        item->set_purchase_order_shortage_rate(95);
        // The last inventory date is the day the warehouse's latest finished count ended.
        std::int64_t lastCount = 0;
        call.store().table("warehouse_inventories").forEach([&](const Message& wm) {
            const auto& wi = static_cast<const locations::WarehouseInventory&>(wm);
            if (wi.sku_location_id() == loc.sku_location_id() && lowerText(wi.status()) == "completed" && wi.has_completed_at())
                lastCount = std::max<std::int64_t>(lastCount, wi.completed_at().seconds());
        });
        // If no finished count was found, the date stays unset instead of showing the first day of
        // 1970.
        if (lastCount > 0)
            item->set_last_inventory_date(dayText(dayValueAt(lastCount)));
        call.store().table("receipts").forEach([&](const Message& rm) {
            const auto& r = static_cast<const vendors::Receipt&>(rm);
            if (r.sku_location_id() != loc.sku_location_id())
                return;
            products::ProductStockReceipt sr;
            sr.set_receipt_id(r.id());
            sr.set_vendor_id(r.vendor_id());
            sr.set_date(r.effective_date());
            sr.set_status(r.status());
            // Only the lines of this product are copied. A receipt that has none of them is
            // dropped below, so the list holds no empty entries.
            for (const auto& ri : r.items()) {
                if (!skus.count(ri.sku_id()))
                    continue;
                auto* line = sr.add_items();
                line->set_sku_id(ri.sku_id());
                line->set_amount(ri.qty());
                *line->mutable_cost() = centsDecimal(ri.cost());
            }
            if (sr.items().empty())
                return;
            *item->add_receipts() = sr;
            // The receipt with the greatest date is kept as the last one; on equal dates the one
            // read later wins.
            if (!item->has_last_receipt() || item->last_receipt().date() <= sr.date())
                *item->mutable_last_receipt() = sr;
        });
        call.store().table("purchase_orders").forEach([&](const Message& pm) {
            const auto& po = static_cast<const vendors::PurchaseOrder&>(pm);
            if (po.sku_location_id() != loc.sku_location_id())
                return;
            products::ProductStockPurchaseOrder sp;
            sp.set_purchase_order_id(po.id());
            sp.set_vendor_id(po.vendor_id());
            sp.set_order_date(po.order_date());
            sp.set_status(po.status());
            for (const auto& pi : po.items()) {
                if (!skus.count(pi.sku_id()))
                    continue;
                auto* line = sp.add_items();
                line->set_sku_id(pi.sku_id());
                line->set_amount(pi.qty());
                *line->mutable_cost() = centsDecimal(pi.price());
            }
            if (sp.items().empty())
                return;
            *item->add_purchase_orders() = sp;
            // Any purchase order that is not completed can be the next purchase. Each one
            // overwrites the one before, so the last in table order remains, whatever its date.
            if (lowerText(po.status()) != "completed")
                *item->mutable_next_purchase() = sp;
        });
        call.store().table("inventory_transfers").forEach([&](const Message& tm) {
            const auto& tr = static_cast<const locations::InventoryTransfer&>(tm);
            // Amounts are signed from this warehouse's point of view: a transfer of 8 shows as -8
            // at the source and as 8 at the destination. The peer is the location at the other
            // end.
            const bool out_ = tr.src_sku_location_id() == loc.sku_location_id();
            if (!out_ && tr.dst_sku_location_id() != loc.sku_location_id())
                return;
            products::ProductStockTransfer st;
            st.set_inventory_transfer_id(tr.id());
            st.set_peer_sku_location_id(out_ ? tr.dst_sku_location_id() : tr.src_sku_location_id());
            st.set_date(dayText(dayValueAt(tr.created_at().seconds())));
            for (const auto& ti : tr.items()) {
                if (!skus.count(ti.sku_id()))
                    continue;
                auto* line = st.add_items();
                line->set_sku_id(ti.sku_id());
                line->set_amount(out_ ? -ti.amount() : ti.amount());
                *line->mutable_cost() = centsDecimal(static_cast<std::int64_t>(ti.cost().value() * 100 + 0.5));
            }
            if (!st.items().empty())
                *item->add_transfers() = st;
        });
    });
    return grpc::Status::OK;
}

// Collects the movements of one product at one location from five tables. The entries are appended
// table by table, first visits, then receipts, pick orders, counts and transfers, and are not
// sorted by time. Each entry has a main amount and one or more signed movements. The function
// casts its messages itself because it is registered without the typed wrapper.
grpc::Status listProductTransactions(Call& call, const Message& q, Message* r)
{
    const auto& req = static_cast<const products::ListProductTransactionsRequest&>(q);
    auto* out = static_cast<products::ListProductTransactionsResponse*>(r);
    const auto* product = static_cast<const products::Product*>(call.store().table("products").findId(req.product_id()));
    if (!product)
        return notFound("No product " + std::to_string(req.product_id()));
    if (!locationById(call.store(), req.sku_location_id()))
        return notFound("No location " + std::to_string(req.sku_location_id()));
    // An open end is replaced by an extreme value, which differs from the -1 that marks a
    // malformed date below. A missing date therefore passes the check.
    const std::int64_t from = req.start_date().empty() ? INT64_MIN : dayStart(req.start_date());
    const std::int64_t to = req.end_date().empty() ? INT64_MAX - 86400 : dayStart(req.end_date());
    if (from == -1 || to == -1)
        return invalid("start_date and end_date must be \"yyyy-MM-dd\"");
    std::set<int> skus;
    for (const auto& s : product->skus())
        skus.insert(s.id());
    // A record counts on the calendar day of its moment in the stand-in's zone; the filter's
    // dates are such days (as day values, midnight UTC), both included.
    auto inRange = [&](std::int64_t moment) {
        const std::int64_t day = dayValueAt(moment);
        return day >= from && day <= to;
    };
    call.store().table("visits").forEach([&](const Message& m) {
        const auto& v = static_cast<const visits::Visit&>(m);
        // The same visitTime is used for the filter and for the timestamp, so an entry always
        // shows a moment within the range asked for.
        if (v.sku_location_id() != req.sku_location_id() || !inRange(visitTime(v)))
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
            // Unfinished visits are listed too, but as inactive, so that they can be told from
            // movements that took place.
            tx->set_active(lowerText(v.status()) == "completed");
            auto* doc = tx->mutable_visit();
            doc->set_id(v.id());
            doc->mutable_started_at()->set_seconds(visitTime(v));
            *doc->mutable_completed_at() = v.completed_at();
            doc->set_sku_location_id(v.sku_location_id());
            if (v.route_id() != 0)
                doc->mutable_route_id()->set_value(v.route_id());
            // Adds one cause of change to the visit's entry. A difference of 0 is left out, so a
            // line without sales has no sale movement.
            auto addIn = [&](int diff, enums::TxInType type) {
                if (diff == 0)
                    return;
                auto* in = tx->add_tx_ins();
                in->set_sku_id(item.sku_id());
                in->set_diff(diff);
                in->set_tx_in_type(type);
            };
            addIn(-item.qty_sold(), enums::SALE);
            // These calls read the fields add_actual and add; they do not append anything. A
            // negative actual amount counts as not recorded, and the planned amount is used
            // instead. With 4 sold and 6 added, the movements are -4 and 6.
            addIn(item.add_actual() >= 0 ? item.add_actual() : item.add(), enums::MOVE_TO);
            addIn(-item.spoiled(), enums::DEACTIVATE);
            addIn(-item.removed(), enums::BRINGBACK);
        }
    });
    call.store().table("receipts").forEach([&](const Message& m) {
        const auto& rc = static_cast<const vendors::Receipt&>(m);
        // Unlike visits, receipts are listed only once completed, so their entries can be set
        // active without a further test. The route filter has no bearing on them.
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
            auto* in = tx->add_tx_ins();
            in->set_sku_id(item.sku_id());
            in->set_diff(item.qty());
            in->set_tx_in_type(enums::RECEIPT_TX);
        }
    });
    // Pick orders picked from the warehouse: the amounts leave it.
    const auto* place = locationById(call.store(), req.sku_location_id());
    // Pick orders name a warehouse by its own id and not by its SKU location id, hence the
    // translation. For a location that is not a warehouse the id is 0, and the loop below then
    // skips every pick order.
    const int warehouseId = place && place->has_warehouse() ? place->warehouse().id() : 0;
    call.store().table("pick_orders").forEach([&](const Message& m) {
        const auto& po = static_cast<const pick_orders::PickOrder&>(m);
        if (warehouseId == 0 || !po.has_warehouse_id() || po.warehouse_id().value() != warehouseId)
            return;
        // An order not picked yet has no picking time, so its creation time decides whether it is
        // in range.
        const std::int64_t at = po.has_picked_at() ? po.picked_at().seconds() : po.created_at().seconds();
        if (!inRange(at))
            return;
        if (req.has_route_id() && po.route_id() != req.route_id().value())
            return;
        for (const auto& item : po.items()) {
            if (!skus.count(item.sku_id()) || item.amount() == 0)
                continue;
            auto* tx = out->add_transactions();
            tx->set_ident(item.position());
            tx->set_sku_id(item.sku_id());
            tx->set_amount(item.amount());
            tx->set_tx_type(enums::PICK_ORDER);
            tx->mutable_timestamp()->set_seconds(at);
            // Orders still to be picked appear as inactive entries. Only "picked" and "delivered"
            // count as stock that has left.
            tx->set_active(lowerText(po.status()) == "picked" || lowerText(po.status()) == "delivered");
            auto* doc = tx->mutable_pick_order();
            doc->set_id(po.id());
            doc->set_point_of_sale_id(po.point_of_sale_id());
            doc->set_date(dayText(dayValueAt(po.order_date().seconds())));
            if (po.route_id() != 0)
                doc->mutable_route_id()->set_value(po.route_id());
            auto* in = tx->add_tx_ins();
            in->set_sku_id(item.sku_id());
            // The entry shows the picked amount as a positive number, while its movement is
            // negative: 12 picked gives -12.
            in->set_diff(-item.amount());
            in->set_tx_in_type(enums::PICK);
        }
    });
    // Completed counts of the warehouse: the counted amount of each line.
    call.store().table("warehouse_inventories").forEach([&](const Message& m) {
        const auto& wi = static_cast<const locations::WarehouseInventory&>(m);
        // Whether a count is finished is decided by its completion time here, not by its status.
        if (wi.sku_location_id() != req.sku_location_id() || !wi.has_completed_at() || !inRange(wi.completed_at().seconds()))
            return;
        for (const auto& item : wi.items()) {
            // A line without an amount was not counted and must not appear as a count of 0.
            if (!skus.count(item.sku_id()) || !item.has_amount())
                continue;
            // A corrected amount takes precedence over the counted one: 20 counted and corrected
            // to 18 gives 18, and the reason below tells the two cases apart.
            const int counted = item.has_amount_override() ? item.amount_override().value() : item.amount().value();
            auto* tx = out->add_transactions();
            tx->set_sku_id(item.sku_id());
            tx->set_amount(counted);
            tx->set_tx_type(enums::INVENTORY);
            *tx->mutable_timestamp() = wi.completed_at();
            tx->set_active(true);
            auto* doc = tx->mutable_warehouse_inventory();
            doc->set_id(wi.id());
            doc->set_sku_location_id(wi.sku_location_id());
            *doc->mutable_completed_at() = wi.completed_at();
            auto* in = tx->add_tx_ins();
            in->set_sku_id(item.sku_id());
            // For this type the field holds the counted stock itself, not a change. Adding it to
            // the other movements would give a wrong balance.
            in->set_diff(counted);
            in->set_tx_in_type(enums::ABSOLUTE);
            in->set_reason(item.has_amount_override() ? "COUNT_CORRECTED" : "COUNTED");
        }
    });
    // Moves into or out of the place.
    call.store().table("inventory_transfers").forEach([&](const Message& m) {
        const auto& tr = static_cast<const locations::InventoryTransfer&>(m);
        const bool out_ = tr.src_sku_location_id() == req.sku_location_id();
        if (!out_ && tr.dst_sku_location_id() != req.sku_location_id())
            return;
        // A transfer still under way is dated by its creation and is listed as inactive until it
        // has a completion time.
        const std::int64_t at = tr.has_completed_at() ? tr.completed_at().seconds() : tr.created_at().seconds();
        if (!inRange(at))
            return;
        for (const auto& item : tr.items()) {
            if (!skus.count(item.sku_id()))
                continue;
            auto* tx = out->add_transactions();
            tx->set_sku_id(item.sku_id());
            tx->set_amount(item.amount());
            tx->set_tx_type(enums::MOVE_INVENTORY);
            tx->mutable_timestamp()->set_seconds(at);
            tx->set_active(tr.has_completed_at());
            auto* doc = tx->mutable_inventory_transfer();
            doc->set_id(tr.id());
            doc->set_src_sku_location_id(tr.src_sku_location_id());
            doc->set_dst_sku_location_id(tr.dst_sku_location_id());
            if (tr.has_completed_at())
                *doc->mutable_completed_at() = tr.completed_at();
            auto* in = tx->add_tx_ins();
            in->set_sku_id(item.sku_id());
            // The sign follows the side of the location asked about. Moving 5 away gives -5 with
            // TRANSFER_FROM, and receiving 5 gives 5 with TRANSFER_TO.
            in->set_diff(out_ ? -item.amount() : item.amount());
            in->set_tx_in_type(out_ ? enums::TRANSFER_FROM : enums::TRANSFER_TO);
        }
    });
    return grpc::Status::OK;
}

} // namespace

// Binds the product service's method names to their handlers. Listing and upserting use the shared
// operations with a small function each: one decides which rows match, the other checks and
// completes a record before it is stored.
void registerProductsHandlers(Registry& r)
{
    const char* pr = "products.ProductsService";
    // The filter returns true for rows to keep. An empty name keeps all of them; otherwise the
    // text may occur anywhere in the title or the code, regardless of case.
    r[P(pr, "ListProducts")] = listOp("products", {"", [](Call&, const Message& q, const Message& row) {
        const auto& req = static_cast<const products::ListProductsRequest&>(q);
        if (req.name().empty())
            return true;
        const auto& p = static_cast<const products::Product&>(row);
        const std::string want = lowerText(req.name());
        return lowerText(p.title()).find(want) != std::string::npos || lowerText(p.code()).find(want) != std::string::npos;
    }});
    r[P(pr, "GetProduct")] = typed<products::GetProductRequest, products::ProductWithImage>(getProduct);
    r[P(pr, "UpsertProducts")] = upsertOp("products", {[](Call&, const Message&, Message* rec, const Message*) {
        auto* p = static_cast<products::Product*>(rec);
        if (p->title().empty())
            return invalid("A product has no title");
        if (p->price() < 0)
            return invalid("A product's price must not be negative");
        // A product without SKUs gets one for single items, since stock, placements and orders
        // refer to SKUs and not to products. It then passes through the same loop as SKUs that
        // were sent along.
        if (p->skus().empty()) {
            auto* s = p->add_skus();
            s->set_unit_of_measure("Each");
            s->set_conversion_factor(1);
            s->set_default_for_vending(true);
            s->set_default_for_delivery(true);
            s->set_default_for_micromarket(true);
            s->set_default_for_ordering(true);
        }
        for (auto& s : *p->mutable_skus()) {
            // A factor given must hold at least one item; one left out counts as 1.
            if (s.has_conversion_factor() && s.conversion_factor() < 1)
                return invalid("The conversion factor of SKU " + s.unit_of_measure() + " of " + p->title() + " must be at least 1");
            // Only missing values are filled in, so a SKU sent as inactive stays inactive. The
            // factor of 1 lets stock be converted into single items without a special case.
            if (!s.has_active())
                s.set_active(true);
            if (!s.has_conversion_factor())
                s.set_conversion_factor(1);
        }
        return grpc::Status::OK;
    }});
    r[P(pr, "ArchiveProductSkus")] = typed<products::ArchiveProductSkusRequest, products::Empty>(archiveProductSkus);
    r[P(pr, "AssignProductImage")] = typed<products::AssignProductImageRequest, products::Empty>(assignProductImage);
    r[P(pr, "ReplaceProductKind")] = typed<products::ReplaceProductKindRequest, products::ReplaceProductKindResponse>(replaceProductKind);
    r[P(pr, "MergeCandidates")] = typed<products::Empty, products::MergeCandidatesResponse>(mergeCandidates);
    r[P(pr, "MergeProducts")] = typed<products::MergeProductsRequest, products::MergeProductsResponse>(mergeProducts);
    r[P(pr, "Placements")] = typed<products::PlacementsRequest, products::PlacementsResponse>(placements);
    r[P(pr, "InventoryProducts")] = typed<products::InventoryProductsRequest, products::InventoryProductsResponse>(inventoryProducts);
    r[P(pr, "GlobalProductAdd")] = typed<products::GlobalProductAddRequest, products::Empty>(globalProductAdd);
    r[P(pr, "GlobalProductChange")] = typed<products::GlobalProductChangeRequest, products::Empty>(globalProductChange);
    r[P(pr, "ProductPriceChange")] = typed<products::ProductPriceChangeRequest, products::Empty>(productPriceChange);
    r[P(pr, "GlobalProductPlacementChange")] =
        typed<products::GlobalProductPlacementChangeRequest, products::Empty>(globalPlacementChange);
    r[P(pr, "GetProductStock")] = typed<products::GetProductStockRequest, products::GetProductStockResponse>(getProductStock);
    // This handler already has the signature of the registry, so it is stored as it is.
    r[P(pr, "ListProductTransactions")] = listProductTransactions;
}

} // namespace olp::sim
