/*
 * Turns a location's stock lines into an editable visit, and an edited visit into the protobuf
 * messages that are pushed. The functions keep no state: the location, the products, the time and
 * the uuids of the push come from the caller. buildPushVisit() sends the lines through
 * pushVisitItemOf(), so the wire form of a line is decided in one place.
 */
#include "blocs/visits/VisitCreationRules.h"

#include "models/ProtoStrings.h"
#include "models/Uuids.h"

namespace olp {

UIVisit newVisitForLocation(int skuLocationId, const locations::LocationV2* location, const ProductsBySkuId* productsBySkuId)
{
    UIVisit visit;
    visit.uuid = newUuid();
    visit.typeOfWork = QStringLiteral("service");
    visit.skuLocationId = skuLocationId;
    if (location) {
        visit.items.reserve(static_cast<std::size_t>(location->inventory_size()));
        for (const auto& line : location->inventory()) {
            std::shared_ptr<const products::Product> product;
            if (productsBySkuId)
                product = productsBySkuId->value(line.sku_id());
            UIVisitItem item = UIVisitItem::fromInventory(line, std::move(product));
            // Zeroed after the conversion, so that whatever fromInventory() put there does not
            // reach the new visit.
            item.spoiled = 0;
            item.removed = 0;
            item.end = 0;
            visit.items.push_back(std::move(item));
        }
    }
    return visit;
}

visits::PushVisitItem pushVisitItemOf(const UIVisitItem& item, const QString& uuid)
{
    visits::PushVisitItem out;
    out.set_uuid(ss(uuid));
    out.set_current(item.current);
    // Without a value the setter is not called and the field keeps its protobuf default.
    if (item.currentActual)
        out.set_current_actual(*item.currentActual);
    out.set_add(item.add);
    if (item.addActual)
        out.set_add_actual(*item.addActual);
    out.set_spoiled(item.spoiled);
    out.set_removed(item.removed);
    out.set_position(ss(item.position));
    if (item.skuId)
        out.set_sku_id(*item.skuId);
    out.mutable_price()->set_value(item.price);
    return out;
}

visits::PushVisit buildPushVisit(const UIVisit& visit, std::int64_t nowSeconds, const std::function<QString()>& newUuidText)
{
    visits::PushVisit out;
    out.set_uuid(ss(newUuidText()));
    out.set_sku_location_id(visit.skuLocationId);
    // Decided when the visit is pushed: a bag number typed before the type was switched back to
    // service stays in the visit but goes out as empty text.
    const bool collect = UIVisit::getVisitType(visit.typeOfWork) == UIVisitType::collect;
    out.set_cash_bag_number(collect ? ss(visit.cashBagNumber) : std::string());
    out.set_completed(true);
    out.mutable_completed_at()->set_seconds(nowSeconds);
    out.mutable_timestamp()->set_seconds(nowSeconds);
    for (const auto& item : visit.items)
        *out.add_visit_items() = pushVisitItemOf(item, newUuidText());
    out.set_type_of_work_actual(ss(visit.typeOfWork));
    out.set_type_of_work(ss(visit.typeOfWork));
    return out;
}

} // namespace olp
