// Vendors and purchasing: purchase orders, receipts and what to order.
#include "Handlers.h"

#include "locations.pb.h"
#include "vendors.pb.h"

namespace olp::sim {

namespace {

// Fills the defaults of an order and recomputes its total from the lines, so a total sent by the
// client is overwritten. Lines of 3 at 250 and 2 at 100 give 950.
grpc::Status preparePurchaseOrder(Call& call, const Message&, Message* rec, const Message*)
{
    auto* po = static_cast<vendors::PurchaseOrder*>(rec);
    // Vendor id 0 means that no vendor is chosen yet, which is accepted; any other id must exist.
    if (po->vendor_id() != 0 && !call.store().table("vendors").findId(po->vendor_id()))
        return notFound("No vendor " + std::to_string(po->vendor_id()));
    if (po->status().empty())
        po->set_status("Draft");
    if (po->owner_id() == 0)
        po->set_owner_id(call.userId);
    // Only a missing flag becomes true, so an order sent as inactive stays inactive.
    if (!po->has_active())
        po->set_active(true);
    int total = 0;
    for (const auto& i : po->items()) {
        if (i.qty() < 0)
            return invalid("Order quantities must not be negative");
        total += i.qty() * i.price();
    }
    po->set_total_price(total);
    return grpc::Status::OK;
}

// Completes a receipt's totals and, when it first becomes completed, books its lines into the
// warehouse stock and closes the purchase order it belongs to.
grpc::Status prepareReceipt(Call& call, const Message&, Message* rec, const Message* before)
{
    auto* r = static_cast<vendors::Receipt*>(rec);
    if (r->status().empty())
        r->set_status("Draft");
    int total = 0;
    for (const auto& i : r->items())
        total += i.qty() * i.cost();
    r->set_total_cost(total);
    if (r->purchase_order_id() != 0) {
        const auto* po = static_cast<const vendors::PurchaseOrder*>(call.store().table("purchase_orders").findId(r->purchase_order_id()));
        if (!po)
            return notFound("No purchase order " + std::to_string(r->purchase_order_id()));
        // The receipt keeps a copy of the order's total as it is at this save. A later change of
        // the order shows here only when the receipt is saved again.
        r->mutable_purchase_order_total_price()->set_value(po->total_price());
    } else {
        r->clear_purchase_order_total_price();
    }
    // Stock is booked on the change to completed, not on the state itself. Saving an already
    // completed receipt again therefore does not add its goods a second time.
    const bool wasCompleted = before && lowerText(static_cast<const vendors::Receipt*>(before)->status()) == "completed";
    if (lowerText(r->status()) == "completed" && !wasCompleted) {
        // This test comes before any stock is touched, because editInventory would create an
        // inventory for whatever id it is given.
        if (r->sku_location_id() == 0 || !locationOf(call.store(), r->sku_location_id()))
            return invalid("A receipt is completed into a warehouse");
        r->mutable_completed_at()->set_seconds(call.now());
        // The stock counts pieces and keeps the last cost per piece: a line's packages are
        // converted through their SKU's factor, its cost (cents a package) divided by it.
        auto* inv = static_cast<locations::LocationV3*>(editInventory(call.store(), r->sku_location_id()));
        const auto skus = skuIndex(call.store());
        for (const auto& item : r->items()) {
            if (item.sku_id() == 0)
                continue;
            const auto sku = skus.find(item.sku_id());
            // A SKU missing from the index counts as one piece per package, and the lower limit of
            // 1 keeps the division below from dividing by zero.
            const int factor = sku == skus.end() ? 1 : std::max(1, sku->second.conversionFactor);
            // For a package of 12 that costs 600 cents, the cost per piece is 600 / 100 / 12 =
            // 0.5. Dividing by 100.0 makes this floating-point arithmetic, so fractions of a cent
            // survive.
            changeStockPieces(*inv, skus, item.sku_id(), item.qty(), PieceCost{item.cost() / 100.0 / factor, true});
        }
        if (r->purchase_order_id() != 0) {
            // The order was found further up in this function, so the pointer is used without a
            // null test.
            auto* po = static_cast<vendors::PurchaseOrder*>(call.store().table("purchase_orders").editId(r->purchase_order_id()));
            po->set_status("Completed");
            po->mutable_updated_at()->set_seconds(call.now());
        }
    }
    return grpc::Status::OK;
}

// Recommends what is needed to fill each line up to its par: with a par of 10 and an amount of 4
// it suggests 6. Lines at or above par are left out. A location that exists but has no inventory
// gets an empty list, not an error.
grpc::Status purchaseRecommendations(Call& call, const vendors::ListPurchaseRecommendationsRequest& req,
    vendors::ListPurchaseRecommendationsResponse* out)
{
    if (!locationOf(call.store(), req.sku_location_id()))
        return notFound("No location " + std::to_string(req.sku_location_id()));
    const auto* inv = static_cast<const locations::LocationV3*>(call.store().table("inventories").findId(req.sku_location_id()));
    if (!inv)
        return grpc::Status::OK;
    for (const auto& line : inv->inventory()) {
        if (line.amount() >= line.par())
            continue;
        auto* item = out->add_purchase_recommendation_items();
        item->set_sku_id(line.sku_id());
        item->set_qty(line.par() - line.amount());
    }
    return grpc::Status::OK;
}

// Finds the latest cost of each SKU received into one warehouse. Receipts refer to the SKU
// location and not to the warehouse, so the warehouse id is translated first.
grpc::Status lastReceiptCosts(Call& call, const vendors::ListLastReceiptCostsRequest& req,
    vendors::ListLastReceiptCostsResponse* out)
{
    const std::int64_t loc = skuLocationOfRecord(call.store(), "warehouse", req.warehouse_id());
    if (loc == 0)
        return notFound("No warehouse " + std::to_string(req.warehouse_id()));
    // Holds the effective date and cost of the latest line seen for each SKU. The map is ordered,
    // so the answer comes out by ascending SKU id.
    std::map<int, std::pair<std::string, int>> last;
    call.store().table("receipts").forEach([&](const Message& m) {
        const auto& r = static_cast<const vendors::Receipt&>(m);
        if (r.sku_location_id() != loc)
            return;
        for (const auto& i : r.items()) {
            if (i.sku_id() == 0)
                continue;
            auto it = last.find(i.sku_id());
            // Dates are compared as text, which puts "2024-03-09" before "2024-03-10". On equal
            // dates the line visited later replaces the earlier one.
            if (it == last.end() || it->second.first <= r.effective_date())
                last[i.sku_id()] = {r.effective_date(), i.cost()};
        }
    });
    for (const auto& [sku, v] : last) {
        auto* c = out->add_last_receipt_costs();
        c->set_sku_id(sku);
        c->set_cost(v.second);
    }
    return grpc::Status::OK;
}

} // namespace

void registerVendorsHandlers(Registry& r)
{
    const char* ve = "vendors.VendorsService";
    r[P(ve, "UpsertPurchaseOrder")] = upsertOp("purchase_orders", {preparePurchaseOrder});
    r[P(ve, "UpsertReceipt")] = upsertOp("receipts", {prepareReceipt});
    r[P(ve, "ListPurchaseRecommendations")] =
        typed<vendors::ListPurchaseRecommendationsRequest, vendors::ListPurchaseRecommendationsResponse>(purchaseRecommendations);
    r[P(ve, "ListLastReceiptCosts")] =
        typed<vendors::ListLastReceiptCostsRequest, vendors::ListLastReceiptCostsResponse>(lastReceiptCosts);
}

} // namespace olp::sim
