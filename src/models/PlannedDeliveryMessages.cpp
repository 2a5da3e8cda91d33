/*
 * Builds three protobuf messages from one planned delivery, each by its own function that reads
 * the input without changing it, so the functions can be called in any order. The optional route,
 * point of sale and SKU ids are copied only where present. The three treat line quantities,
 * positions and uuids differently, so a change to one mapping doesn't carry over to the others.
 */
#include "models/PlannedDeliveryMessages.h"

#include "models/ProtoStrings.h"
#include "models/UIPos.h"
#include "models/UIRoute.h"
#include "models/UIVisit.h"
#include "models/Uuids.h"
#include "utils/DateText.h"

namespace olp {

namespace {

// The line's UUID when it has a valid one, else a new one.
QString plannedLineUuid(const UIVisitItem& line)
{
    // The check for a value must come first, since the text is dereferenced to be parsed; text
    // that yields no bytes counts as no UUID.
    if (line.uuid && !uuidBytesFromText(*line.uuid).empty())
        return *line.uuid;
    // The new uuid isn't stored in the line, so a second call for the same line gives a different
    // one.
    return newUuid();
}

} // namespace

visits::CreateDeliveryRequest createDeliveryRequestOf(const PlannedDelivery& planned)
{
    visits::CreateDeliveryRequest request;
    request.set_complete_visit(planned.createInvoice);
    // Both the route and its id may be absent, and the field then stays unset.
    if (planned.route && planned.route->id)
        request.set_route_id(*planned.route->id);
    if (planned.pos)
        request.set_point_of_sale_id(planned.pos->id);
    request.set_order_date(ss(datetext::formatIso8601(planned.date)));
    request.set_note(ss(planned.note));
    for (const auto& item : planned.items) {
        auto* line = request.add_items();
        line->set_pinned_amount(item.addActual.value_or(0));
        line->mutable_price()->set_value(item.price);
        if (item.skuId)
            line->set_sku_id(*item.skuId);
        line->set_position(ss(item.position));
    }
    return request;
}

pick_orders::PickOrder pickOrderOfPlannedDelivery(const PlannedDelivery& planned)
{
    pick_orders::PickOrder order;
    *order.mutable_uuid() = uuidMessage<pick_orders::UUID>(planned.uuid);
    // An invalid date leaves order_date unset; a valid one is sent in whole seconds, so 1500 ms
    // becomes 1.
    if (planned.date.isValid())
        order.mutable_order_date()->set_seconds(planned.date.toMSecsSinceEpoch() / 1000);
    order.set_status(ss(planned.status));
    if (planned.pos)
        order.set_point_of_sale_id(planned.pos->id);
    if (planned.route && planned.route->id)
        order.set_route_id(*planned.route->id);
    order.set_note(ss(planned.note));
    for (const auto& item : planned.items) {
        auto* line = order.add_items();
        *line->mutable_uuid() = uuidMessage<pick_orders::UUID>(plannedLineUuid(item));
        // With SKU id 42 and no position the line goes out with position "42"; with neither, the
        // position is empty.
        const QString skuText = item.skuId ? QString::number(*item.skuId) : QString();
        line->set_position(ss(item.position.isEmpty() ? skuText : item.position));
        if (item.skuId)
            line->set_sku_id(*item.skuId);
        line->set_pinned(true);
        line->mutable_price()->set_value(item.price);
        line->set_amount(item.addActual.value_or(0));
    }
    return order;
}

delivery::DeliveryOrder discardedDeliveryOrderOf(const PlannedDelivery& planned)
{
    delivery::DeliveryOrder order;
    order.set_status("Discarded");
    if (planned.pos)
        order.set_point_of_sale_id(planned.pos->id);
    order.set_uuid(ss(planned.uuid));
    for (const auto& item : planned.items) {
        auto* line = order.add_items();
        // The uuid goes out as stored, or empty when absent; unlike in the pick order, no new one
        // is made.
        line->set_uuid(ss(item.uuid.value_or(QString())));
        if (item.skuId)
            line->set_sku_id(*item.skuId);
        // Only an absent actual quantity falls back to the planned one: with add 5, an absent
        // addActual sends 5, but an addActual of 0 sends 0.
        line->set_amount(item.addActual.value_or(item.add));
        line->set_price(item.price);
    }
    return order;
}

} // namespace olp
