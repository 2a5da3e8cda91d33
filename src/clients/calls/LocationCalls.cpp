#include "clients/calls/LocationCalls.h"

#include "clients/Ridozudo.h"
#include "clients/calls/ClientCaches.h"
#include "clients/calls/FailureSteps.h"
#include "clients/calls/WriteHelpers.h"
#include "locations.grpc.pb.h"
#include "models/UIPos.h"
#include "proto/ProtoText.h"
#include "utils/Logger.h"
#include "utils/platform/Platform.h"

namespace olp {

using namespace Qt::StringLiterals;

namespace {

template <class Repeated>
void addAll(Repeated* field, const std::vector<int>& ids)
{
    field->Add(ids.begin(), ids.end());
}

// The by-sku-location map of the records, and the by-point-of-sale map of the same records
// (a location without a point of sale falls under 0).
std::pair<std::shared_ptr<IdMap<locations::Location>>, std::shared_ptr<IdMap<locations::Location>>>
locationMaps(google::protobuf::RepeatedPtrField<locations::Location>&& records)
{
    auto bySku = mapById<locations::Location>(std::move(records), [](const locations::Location& l) { return l.sku_location_id(); });
    auto byPos = std::make_shared<IdMap<locations::Location>>();
    for (const auto& [id, location] : *bySku)
        byPos->insert(location->point_of_sale().id(), location);
    return {bySku, byPos};
}

} // namespace

rx::Future<rx::Unit> LocationCalls::loadSkuLocations()
{
    auto& c = ridozudoCore();
    return c.load(
        OLP_RPC(locations::LocationsService, ListLocations), locations::ListLocationsRequest(),
        [&c](auto& r, const Stopwatch& w) {
            const int received = r.locations_size();
            auto [bySku, byPos] = locationMaps(std::move(*r.mutable_locations()));
            clientCaches().locationsBySkuLocationId.add(bySku);
            clientCaches().locationsByPosId.add(byPos);
            c.sendLog(QStringLiteral("[Network] Loaded locations  in ") + w.seconds() + QStringLiteral("s"));
            consolePrint(u"locations downloaded: "_s + QString::number(received));
        },
        [&c](const GrpcError& e, const Stopwatch& w) {
            consolePrint(u"!!!!!!!!!!!! listLocations response error: "_s + e.toString());
            c.sendLog(QStringLiteral("[Network] Loaded locations (") + e.toString() + QStringLiteral(" in ") + w.seconds() + QStringLiteral("s"), std::make_exception_ptr(e));
        });
}

// ---- reads ----------------------------------------------------------------------------

rx::Future<std::optional<LocationCalls::LocationList>> LocationCalls::getLocations(const std::vector<int>& skuLocationIds)
{
    using Result = std::optional<LocationList>;
    consolePrint(u"get locations v1"_s);
    locations::GetLocationsRequest request;
    addAll(request.mutable_sku_location_id(), skuLocationIds);
    return frame::run<Result>(
        OLP_RPC(locations::LocationsService, GetLocations), std::move(request),
        [](locations::ListLocationsResponse& r, const Stopwatch& w) -> Result {
            LocationList list(r.locations().begin(), r.locations().end());
            auto [bySku, byPos] = locationMaps(std::move(*r.mutable_locations()));
            auto& caches = clientCaches();
            mergeInto(caches.locationsBySkuLocationId, *bySku);
            mergeInto(caches.locationsByPosId, *byPos);
            frame::log(frame::timed(u"[Network] Loaded locationv1 in "_s, w));
            return list;
        },
        [](const GrpcError& e, const Stopwatch& w) -> Result {
            consolePrint(u"error loading getLocations: "_s + e.toString());
            frame::failRead(u"[Network] Loaded locationv1 ("_s, e, u") in "_s, w);
            return std::nullopt;
        });
}

rx::Future<std::optional<LocationCalls::LocationV2List>> LocationCalls::getLocationsV2(const std::vector<int>& skuLocationIds)
{
    using Result = std::optional<LocationV2List>;
    locations::GetLocationsV2Request request;
    addAll(request.mutable_sku_location_ids(), skuLocationIds);
    return frame::run<Result>(
        OLP_RPC(locations::LocationsService, GetLocationsV2), std::move(request),
        [](locations::GetLocationsV2Response& r, const Stopwatch& w) -> Result {
            frame::log(frame::timed(u"[Network] Loaded locationv2 in "_s, w));
            return frame::takeAll(*r.mutable_locations());
        },
        [](const GrpcError& e, const Stopwatch& w) -> Result {
            consolePrint(u"error loading getLocationsV2: "_s + e.toString());
            frame::failRead(u"[Network] Loaded locationv2 ("_s, e, u") in "_s, w);
            return std::nullopt;
        });
}

rx::Future<std::optional<LocationCalls::LocationV2List>> LocationCalls::getLocationsInventory(const std::vector<int>& skuLocationIds)
{
    using Result = std::optional<LocationV2List>;
    locations::GetInventoryRequest request;
    addAll(request.mutable_sku_location_ids(), skuLocationIds);
    return frame::run<Result>(
        OLP_RPC(locations::LocationsService, GetInventory), std::move(request),
        [](locations::GetInventoryResponse& r, const Stopwatch& w) -> Result {
            LocationV2List list;
            list.reserve(static_cast<std::size_t>(r.locations_size()));
            for (const auto& l : r.locations())
                list.push_back(locationV2Of(l));
            frame::log(frame::timed(u"[Network] Loaded getLocationsInventory in "_s, w));
            return list;
        },
        [](const GrpcError& e, const Stopwatch& w) -> Result {
            consolePrint(u"error loading getLocationsInventory: "_s + e.toString() + u" "_s);
            frame::failRead(u"[Network] Error loading getLocationsInventory ("_s, e, u") in "_s, w);
            return std::nullopt;
        });
}

locations::LocationV2 LocationCalls::locationV2Of(const locations::LocationV3& location)
{
    locations::LocationV2 out;
    out.set_sku_location_id(location.sku_location_id());
    for (const auto& line : location.inventory()) {
        auto* v2 = out.add_inventory();
        v2->set_amount(line.amount());
        v2->set_sku_id(line.sku_id());
        v2->set_par(line.par());
        *v2->mutable_restock() = line.restock();
        v2->set_capacity(line.capacity());
        v2->set_price(line.price());
        v2->set_position(line.position());
        v2->set_cum_vends(line.cum_vends());
        v2->set_ads(line.ads());
        v2->set_replace_stock(line.replace_stock());
        v2->set_previous_sku_id(line.previous_sku_id());
    }
    return out;
}

// ---- writes ---------------------------------------------------------------------------

locations::UpsertPointOfSale LocationCalls::upsertPointOfSaleOf(const locations::PointOfSale& p, std::optional<int> equipmentId)
{
    locations::UpsertPointOfSale u;
    u.set_id(p.id());
    u.set_title(p.title());
    u.set_kind(p.kind());
    u.set_code(p.code());
    u.set_delivery_type(p.delivery_type());
    u.set_limit_to_par(p.limit_to_par());
    u.set_reference_image_url(p.reference_image_url());
    u.set_machine(p.machine());
    u.set_commission_subsidy_id(p.commission_subsidy_id());
    u.set_location_id(p.location_id());
    u.set_cashless_only(p.cashless_only());
    u.set_use_pick_rounding(p.use_pick_rounding());
    u.set_active(p.active());
    u.set_tax_area_id(p.tax_area_id());
    u.set_has_dex(p.has_dex());
    *u.mutable_pick_order_trigger() = p.pick_order_trigger();
    *u.mutable_product_types() = p.product_types();
    u.set_telemeter_identifier(p.telemeter_identifier());
    u.set_vdi_mms_provider_id(p.vdi_mms_provider_id());
    *u.mutable_tags() = p.tags();
    *u.mutable_open_on() = p.open_on();
    if (equipmentId)
        u.mutable_equipment_id()->set_value(*equipmentId);
    if (p.has_warehouse_id())
        *u.mutable_warehouse_id() = p.warehouse_id();
    if (p.has_pay_to_customer_id())
        *u.mutable_pay_to_customer_id() = p.pay_to_customer_id();
    if (p.has_route_id())
        *u.mutable_route_id() = p.route_id();
    if (p.has_canteen_one_mgmt_id() && !QString::fromStdString(p.canteen_one_mgmt_id()).trimmed().isEmpty())
        u.mutable_canteen_one_mgmt_id()->set_value(p.canteen_one_mgmt_id());
    return u;
}

rx::Future<UpsertResponse<NoData>> LocationCalls::upsertPoses(const std::vector<locations::PointOfSale>& pointsOfSale,
                                                              std::optional<int> equipmentId)
{
    using Result = UpsertResponse<NoData>;
    static const frame::FailureSteps failure{.prefix = u"Error updating point of sale: "_s, .logHead = u"[Network] upsertPoses ("_s};
    return frame::write<Result>(
        OLP_RPC(locations::LocationsService, UpsertLocations),
        [&pointsOfSale, equipmentId]() {
            consolePrint(u"Poses "_s + QString::number(pointsOfSale.size()) + u" upsert"_s);
            locations::UpsertLocationsRequest request;
            for (const auto& p : pointsOfSale)
                *request.add_points_of_sale() = upsertPointOfSaleOf(p, equipmentId);
            return request;
        },
        [](locations::ListLocationsResponse& r, const Stopwatch& w, UploadFlag& flag) -> rx::Future<Result> {
            auto saved = std::shared_ptr<IdMap<locations::Location>>(locationMaps(std::move(*r.mutable_locations())).first);
            auto& client = ridozudo();
            return client.loadCustomers()
                .map([&client](const rx::Unit&) { return client.loadEquipment(); })
                .map([saved, watch = Stopwatch(w), &flag](const rx::Unit&) {
                    mergeInto(clientCaches().locationsBySkuLocationId, *saved);
                    flag.lower();
                    frame::log(frame::timed(u"[Network] upsertPoses in "_s, watch));
                    return Result::ok();
                });
        },
        [](const GrpcError& e, const Stopwatch& w, UploadFlag& flag) {
            frame::failWrite(failure, e, w, flag);
            return Result::failed(e.toString());
        });
}

rx::Future<UpsertResponse<NoData>> LocationCalls::archiveLocations(const std::vector<int>& pointOfSaleIds, const std::vector<int>& truckIds,
                                                                   const std::vector<int>& warehouseIds)
{
    locations::ArchiveLocationsRequest request;
    addAll(request.mutable_points_of_sale_id(), pointOfSaleIds);
    addAll(request.mutable_trucks_id(), truckIds);
    addAll(request.mutable_warehouses_id(), warehouseIds);
    return frame::archive(OLP_RPC(locations::LocationsService, ArchiveLocations), std::move(request), u"locations"_s);
}

rx::Future<UpsertResponse<google::protobuf::Timestamp>> LocationCalls::syncVdiCatalog(int pointOfSaleId)
{
    using Result = UpsertResponse<google::protobuf::Timestamp>;
    static const frame::FailureSteps failure{
        .prefix = u"Error while sync Vdi Catalog: "_s, .logHead = u"[Network] Loaded syncVdiCatalog ("_s,
        .logText = frame::FailureSteps::LogText::error};
    // The request is ready before the flag goes up.
    locations::SyncVdiCatalogRequest request;
    request.set_point_of_sale_id(pointOfSaleId);
    return frame::write<Result>(
        OLP_RPC(locations::LocationsService, SyncVdiCatalog), std::move(request),
        [](locations::SyncVdiCatalogResponse& r, const Stopwatch& w, UploadFlag& flag) {
            flag.lower();
            frame::log(frame::timed(u"[Network] Loaded syncVdiCatalog in "_s, w));
            return Result::ok(r.synced_at());
        },
        [](const GrpcError& e, const Stopwatch& w, UploadFlag& flag) {
            frame::failWrite(failure, e, w, flag);
            return Result::failed(e.toString());
        });
}

locations::UpsertInventoryRequest LocationCalls::upsertInventoryRequestOf(const InventoryData& data)
{
    locations::UpsertInventoryRequest request;
    if (data.skuLocationId)
        request.set_sku_location_id(*data.skuLocationId);
    if (data.inventory) {
        for (const auto& line : *data.inventory) {
            auto* u = request.add_inventories();
            u->set_par(line.par());
            u->set_capacity(line.capacity());
            u->set_price(line.price());
            u->set_position(line.position());
            u->set_sku_id(line.sku_id());
            u->mutable_on_product_change()->set_replace_stock(line.replace_stock());
            if (line.has_restock() && line.restock().value() > 0)
                *u->mutable_restock() = line.restock();
        }
    }
    if (const auto* planogram = dynamic_cast<const PlanogramData*>(&data))
        request.set_planogram(planogram->planogramJson().toStdString());
    return request;
}

rx::Future<UpsertResponse<NoData>> LocationCalls::upsertInventory(const InventoryData& data)
{
    static const frame::FailureSteps failure{.prefix = u"Error updating inventory: "_s, .logHead = u"[Network] Loaded planogram/inventory ("_s};
    return frame::plainWrite(
        OLP_RPC(locations::LocationsService, UpsertInventory), [&data]() { return upsertInventoryRequestOf(data); },
        [](const locations::UpsertInventoryResponse& r) {
            return u"[Network] Loaded planogram/inventory ("_s + proto::debugText(r.status()) + u") in "_s;
        },
        failure);
}

} // namespace olp
