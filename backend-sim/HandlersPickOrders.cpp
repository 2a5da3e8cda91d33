// Pick orders: lists, forecasts, generation, totals and rationing.
#include <algorithm>
#include <limits>
#include <cmath>
#include <set>

#include "Calendar.h"
#include "Handlers.h"

#include "locations.pb.h"
#include "pick_orders.pb.h"
#include "products.pb.h"
#include "routes.pb.h"
#include "visits.pb.h"

namespace olp::sim {

namespace {

// Builds an unsaved order that would bring a point of sale back up to par, with one item for each
// inventory line that is short. The inventory is looked up by the location's SKU location id;
// without such a record the order has no items and a total of 0. Nothing is written to the store
// and no id is set, so forecast and estimateTotals can call it freely, while generateOrder settles
// the identity before storing.
pick_orders::PickOrder forecastOrder(Call& call, const locations::Location& l, std::int64_t day)
{
    pick_orders::PickOrder po;
    po.mutable_uuid()->set_value(uuidBytesFromText(newUuid()));
    po.set_point_of_sale_id(l.point_of_sale().id());
    // Route 0 stands for no route; generateOrder overwrites it when its caller names one.
    po.set_route_id(l.point_of_sale().has_route_id() ? l.point_of_sale().route_id().value() : 0);
    po.set_status("new");
    po.mutable_order_date()->set_seconds(day);
    if (l.point_of_sale().has_warehouse_id())
        *po.mutable_warehouse_id() = l.point_of_sale().warehouse_id();
    int total = 0;
    if (const Message* inv = call.store().table("inventories").findId(l.sku_location_id())) {
        for (const auto& line : static_cast<const locations::LocationV3&>(*inv).inventory()) {
            // With par 10 and 3 on hand the need is 7. With 12 on hand the difference of -2 is
            // raised to 0 and the line is skipped, so an overstocked line cannot lower the total.
            const int need = std::max(0, line.par() - line.amount());
            if (need == 0)
                continue;
            auto* item = po.add_items();
            item->mutable_uuid()->set_value(uuidBytesFromText(newUuid()));
            item->set_amount(need);
            item->set_position(line.position());
            item->set_sku_id(line.sku_id());
            item->set_ads(line.ads());
            // The balance is a snapshot of the stock at the time of the forecast. original_amount
            // starts equal to the amount, and rationProduct sets it again to the figure before its
            // cut.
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

// Shared check of the handlers that work on one point of sale and one day. The place is checked
// first, so a request wrong in both ways gets the not-found answer. On success *l points at the
// location; when the place is unknown it is null and must not be used.
grpc::Status posAndDay(Call& call, int posId, std::int64_t day, const locations::Location** l)
{
    *l = posLocation(call.store(), posId);
    if (!*l)
        return notFound("No point of sale " + std::to_string(posId));
    // Callers pass the result of dayStart unchecked, which is negative for text that is not a
    // date. Days before 1970 are refused by the same test.
    if (day < 0)
        return invalid("The order date must be \"yyyy-MM-dd\"");
    return grpc::Status::OK;
}

std::int64_t midnight(std::int64_t seconds)
{
    // The remainder of a negative number is negative in C++, so it is shifted into 0 to 86399
    // before it is subtracted. 90000 gives 86400, and -1 gives -86400, the start of the day before
    // 1970, where a plain remainder would round up to 0.
    return seconds - ((seconds % 86400) + 86400) % 86400;
}

grpc::Status listPickOrders(Call& call, const pick_orders::ListPickOrdersRequest& req, pick_orders::ListPickOrdersResponse* out)
{
    // A value of -1 means no date filter. The text date takes precedence over the deprecated
    // timestamp, which is cut down to its midnight so that a time of day in it does not matter.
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
        // An order without a warehouse does not match when a warehouse is asked for.
        if (req.has_warehouse_id() && (!po.has_warehouse_id() || po.warehouse_id().value() != req.warehouse_id().value()))
            return;
        // An unset planned date reads as 0 seconds, which is how an unscheduled order is
        // recognised.
        if (req.scheduled_only() && po.planned_date().seconds() == 0)
            return;
        auto* o = out->add_pick_orders();
        *o = po;
        // The zones are removed from the copy in the response, after the assignment; the stored
        // order keeps them.
        if (!req.with_pick_zones())
            o->clear_zones();
    });
    return grpc::Status::OK;
}

// Finds a point of sale's order of one day, or null. The day must already be a midnight, because
// only the stored date is rounded here. The scan does not stop at a match, so of several orders
// the last one in table order is returned. The pointer refers to the store's own record, not to a
// copy.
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
    // A day without an order is a normal answer: the status is OK and pick_order stays unset. Only
    // an unknown point of sale or a negative day is an error.
    if (!po)
        return grpc::Status::OK;
    *out->mutable_pick_order() = *po;
    call.store().table("visits").forEach([&](const Message& m) {
        const auto& v = static_cast<const visits::Visit&>(m);
        // The presence test matters, since an unset wrapper would read as 0. If several visits
        // name this order, the last one visited by the scan overwrites the earlier ones.
        if (v.has_pick_order_id() && v.pick_order_id().value() == po->id()) {
            out->mutable_related_visit()->set_id(v.id());
            out->mutable_related_visit()->set_status(v.status());
        }
    });
    return grpc::Status::OK;
}

// Answers what an order would contain without storing it, so two calls return different uuids for
// the same need. Without an order date the day comes from the call's own clock.
grpc::Status forecast(Call& call, const pick_orders::ForecastRequest& req, pick_orders::PickOrder* out)
{
    const locations::Location* l = nullptr;
    const std::int64_t day = req.has_order_date() ? midnight(req.order_date().seconds()) : dayValueAt(call.now());
    if (grpc::Status st = posAndDay(call, req.point_of_sale_id(), day, &l); !st.ok())
        return st;
    *out = forecastOrder(call, *l, day);
    return grpc::Status::OK;
}

// Stores a fresh forecast as the order of the day, replacing an order that already exists for the
// same place and day. Callers must have checked the location, the day and the route. The stored
// record is handed back through the last argument, which generateRouteOrders passes as null
// because it does not need it.
grpc::Status generateOrder(Call& call, const locations::Location& l, std::int64_t day, int routeId, const Message** stored)
{
    Table& t = call.store().table("pick_orders");
    auto po = std::make_unique<pick_orders::PickOrder>(forecastOrder(call, l, day));
    if (routeId > 0)
        po->set_route_id(routeId);
    const Message* before = orderOf(call.store(), l.point_of_sale().id(), day);
    // Taking over the id and uuid keeps references to the order valid, such as the pick_order_id
    // of a visit, and keeps one order per place and day. The other fields of the new record come
    // from the forecast, so its items are recomputed and its status starts as "new" again.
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
    // A malformed date is not tested here: the negative result goes into posAndDay, which refuses
    // it.
    const std::int64_t day = dayStart(req.order_date());
    if (grpc::Status st = posAndDay(call, req.point_of_sale_id(), day, &l); !st.ok())
        return st;
    // Route 0 means none was named, and the point of sale's own route is then kept by
    // generateOrder.
    if (req.route_id() != 0 && !call.store().table("routes").findId(req.route_id()))
        return notFound("No route " + std::to_string(req.route_id()));
    const Message* s = nullptr;
    if (grpc::Status st = generateOrder(call, *l, day, req.route_id(), &s); !st.ok())
        return st;
    out->mutable_pick_order()->CopyFrom(*s);
    return grpc::Status::OK;
}

// Creates the missing orders of the day for the points of sale on the named routes. A place on two
// of the routes gets its order from the route named first, because the second pass then finds that
// order and skips the place.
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
        // A schedule can list the same point of sale several times, for example on several
        // weekdays; the set lets it through once per route.
        std::set<int> done;
        for (const auto& item : route->schedule()) {
            if (!done.insert(item.point_of_sale_id()).second)
                continue;
            // Only the missing ones: a point of sale's order of the day, with its pinned
            // lines, status and note, stays as the office left it.
            if (orderOf(call.store(), item.point_of_sale_id(), day))
                continue;
            // A schedule entry whose point of sale no longer exists is passed over, so it does not
            // stop the rest of the route.
            if (const auto* l = posLocation(call.store(), item.point_of_sale_id()))
                if (grpc::Status st = generateOrder(call, *l, day, id, nullptr); !st.ok())
                    return st;
        }
    }
    return grpc::Status::OK;
}

// Returns the units each named place would need now, in the order asked, and repeats a place that
// is named twice. The date is checked for its format only: the need comes from current stock and
// par, so forecastOrder can be given day 0 without changing the total.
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
        t->set_total_units(forecastOrder(call, *l, 0).total_items());
    }
    return grpc::Status::OK;
}

// Cuts the amounts of one product across the open pick orders of a warehouse. It first collects
// the affected lines and their total, then works out a budget or a rate, and finally computes each
// line and, unless this is a preview, writes it back. The checks come before the first edit, so a
// refused request changes nothing.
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
    // Lines are remembered by order id and index rather than by pointer. The indexes stay valid
    // during the edits because replacement lines are appended at the end of an order, and those
    // new lines are not rationed themselves.
    struct Line {
        int orderId;
        int index;
        int amount;
    };
    std::vector<Line> lines;
    int total = 0;
    t.forEach([&](const Message& m) {
        const auto& po = static_cast<const pick_orders::PickOrder&>(m);
        // An order that names no warehouse is included; only one that names a different warehouse
        // is left out.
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
    // An amount of 0 shares out the warehouse's stock on hand (eaches): it never zeroes every
    // pick order.
    const auto onHand = [&]() {
        const auto idx = skuIndex(call.store());
        const std::int64_t sku = skuLocationOfRecord(call.store(), "warehouse", req.warehouse_id());
        // The sum is kept in 64 bits and capped at the largest int on return, so large counts
        // times conversion factors cannot overflow the budget. Negative stock counts as 0, and 3
        // cases of 12 count as 36.
        std::int64_t eaches = 0;
        if (const Message* inv = call.store().table("inventories").findId(sku))
            for (const auto& line : static_cast<const locations::LocationV3&>(*inv).inventory())
                if (skus.count(line.sku_id())) {
                    const auto it = idx.find(line.sku_id());
                    eaches += static_cast<std::int64_t>(std::max(0, line.amount())) * (it != idx.end() ? it->second.conversionFactor : 1);
                }
        return static_cast<int>(std::min<std::int64_t>(eaches, std::numeric_limits<int>::max()));
    };
    int budget = total;
    if (req.has_ration_amount_proportionaly())
        budget = std::max(0, req.ration_amount_proportionaly().ration_amount());
    else if (req.has_replace())
        budget = std::max(0, req.replace().ration_amount());
    if (!req.has_reduce_par() && budget == 0)
        budget = onHand();
    // The rate is limited to 0 to 100 percent, so a line can neither grow nor fall below zero. A
    // reduction of 25 turns 10 into 7, as 7.5 is rounded down.
    const double rate = req.has_reduce_par() ? std::clamp(req.reduce_par().reduction_rate(), 0, 100) / 100.0 : 0;
    int rationedTotal = 0;
    for (const auto& line : lines) {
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
        // A preview leaves here, after the response item and the totals are filled, so it reports
        // the same figures as a real run.
        if (req.preview_mode())
            continue;
        auto* e = static_cast<pick_orders::PickOrder*>(t.editId(line.orderId));
        auto* pi = e->mutable_items(line.index);
        pi->mutable_original_amount()->set_value(line.amount);
        pi->set_amount(rationed);
        if (req.has_replace() && rationed < line.amount) {
            // The new line starts as a copy to keep position and price, then gets its own uuid and
            // id so that the two stay distinct. A line cut from 10 to 7 gains a line of 3 of the
            // replacement SKU.
            auto* extra = e->add_items();
            *extra = *pi;
            extra->mutable_uuid()->set_value(uuidBytesFromText(newUuid()));
            extra->set_id(static_cast<int>(call.store().allocate("pick_orders.PickOrderItem")));
            extra->set_sku_id(req.replace().sku_id());
            extra->set_amount(line.amount - rationed);
            extra->set_readable_log("Replaces SKU " + std::to_string(pi->sku_id()));
        }
        e->mutable_updated_at()->set_seconds(call.now());
    }
    out->set_total_original_amount(total);
    out->set_total_rationed_amount(rationedTotal);
    return grpc::Status::OK;
}

// Hook of the upsert that merges the request's pinned lines with the computed lines of the stored
// order. For a new order there is nothing to keep, so it starts with the pins alone. Earlier
// pinned lines are not carried over: a pin missing from the request is thereby removed.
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
        // Lines already pinned are excluded, so two pins for the same SKU and position do not land
        // on one line.
        if (!item)
            for (auto& i : *po->mutable_items())
                if (!i.pinned() && i.sku_id() == pin.sku_id() && i.position() == pin.position())
                    item = &i;
        if (!item)
            item = po->add_items();
        copyByName(pin, item, false);
        if (pin.uuid().empty() && item->uuid().value().empty())
            item->mutable_uuid()->set_value(uuidBytesFromText(newUuid()));
        // The pinned amount replaces the computed one: a computed 4 pinned at 6 is ordered as 6. A
        // pin of 0 is valid and keeps the line with nothing to pick. The flag makes the next
        // upsert treat the line as a pin and not as computed.
        item->set_amount(pin.pinned_amount());
        item->set_pinned(true);
    }
    // The total is summed again once the pins are in place, as it covers both the kept and the
    // pinned lines.
    int total = 0;
    for (const auto& i : po->items())
        total += i.amount();
    po->set_total_items(total);
    return grpc::Status::OK;
}

} // namespace

// Binds the service's method names to the handlers above. typed adapts functions with concrete
// request and response types, while the upsert uses the shared operation with preparePickOrder as
// its hook.
void registerPickOrdersHandlers(Registry& r)
{
    const char* po = "pick_orders.PickOrdersService";
    r[P(po, "ListPickOrders")] = typed<pick_orders::ListPickOrdersRequest, pick_orders::ListPickOrdersResponse>(listPickOrders);
    r[P(po, "FindPickOrder")] = typed<pick_orders::FindPickOrderRequest, pick_orders::FindPickOrderResponse>(findPickOrder);
    r[P(po, "Forecast")] = typed<pick_orders::ForecastRequest, pick_orders::PickOrder>(forecast);
    r[P(po, "UpsertPickOrder")] = upsertOp("pick_orders", {preparePickOrder});
    r[P(po, "GeneratePointOfSalePickOrder")] =
        typed<pick_orders::GeneratePointOfSalePickOrderRequest, pick_orders::GeneratePointOfSalePickOrderResponse>(generatePosOrder);
    r[P(po, "GenerateRoutePickOrders")] = typed<pick_orders::GenerateRoutePickOrdersRequest, pick_orders::Empty>(generateRouteOrders);
    r[P(po, "EstimateOrderTotals")] =
        typed<pick_orders::EstimateOrderTotalsRequest, pick_orders::EstimateOrderTotalsResponse>(estimateTotals);
    r[P(po, "RationProduct")] = typed<pick_orders::RationProductRequest, pick_orders::RationProductResponse>(rationProduct);
}

} // namespace olp::sim
