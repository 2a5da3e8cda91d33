/*
 * Sends warehouse, stock, count, placement, transfer and truck requests to LocationsService and
 * hands the answers back to the caller. The optional-returning reads pass a request to frame::run
 * with one handler for the answer and one for a gRPC error, which becomes std::nullopt;
 * loadWarehouseTransfers goes through the core's load instead and fills the shared transfer cache.
 * Writes go through frame::write or frame::plainWrite with the upload flag, except
 * upsertWarehouse, which uses frame::run. Trucks and warehouses are saved by the same RPC and
 * merged into the location cache; the other writes touch no cache here, so a cached list needs its
 * own reload.
 */
#include "clients/calls/WarehouseCalls.h"

#include "clients/calls/ClientCaches.h"
#include "clients/calls/FailureSteps.h"
#include "locations.grpc.pb.h"
#include "models/UIWarehouse.h"
#include "proto/ProtoText.h"
#include "utils/Logger.h"
#include "utils/platform/Platform.h"

namespace olp {

using namespace Qt::StringLiterals;

namespace {

// The failure steps of the count, placement and transfer writes: the flag goes down first,
// the pushed text is the method's name, ": " and the error.
frame::FailureSteps warehouseWriteFailure(const QString& method, const QString& logHead)
{
    // Designated initialisers have to follow the order in which FailureSteps declares its fields,
    // so a new one can't simply be added at the end. For the method "upsertWarehouseTransfer" the
    // pushed text starts with "upsertWarehouseTransfer: " and the printed one with "!!!!!!!!!!!!
    // upsertWarehouseTransfer error: ".
    return frame::FailureSteps{.prefix = method + u": "_s,
                               .lowerFirst = true,
                               .logHead = logHead,
                               .logTail = u" in "_s,
                               .logText = frame::FailureSteps::LogText::error,
                               .printHead = u"!!!!!!!!!!!! "_s + method + u" error: "_s};
}

// Merges the saved locations of a truck or warehouse save into the cache by sku location.
void mergeSavedLocations(locations::ListLocationsResponse& r)
{
    // The key is the sku location id, not the record's own id, because the target cache is keyed
    // that way. A saved location with sku location id 42 replaces entry 42 or is added under it,
    // and the other entries stay.
    auto saved = mapById<locations::Location>(*r.mutable_locations(), [](const locations::Location& l) { return l.sku_location_id(); });
    mergeInto(clientCaches().locationsBySkuLocationId, *saved);
}

} // namespace

// The result is only a signal that the load has ended; the transfers themselves are read from
// clientCaches().warehouseTransfers. The error handler leaves that cache untouched, so an earlier
// list stays in place after a failure.
rx::Future<rx::Unit> WarehouseCalls::loadWarehouseTransfers()
{
    auto& c = ridozudoCore();
    return c.load(
        OLP_RPC(locations::LocationsService, ListInventoryTransfers), locations::ListInventoryTransfersRequest(),
        [&c](auto& r, const Stopwatch& w) {
            // The count is read before the next statement gives the list away as mutable, after
            // which its size may no longer be the number received.
            c.sendLog(QStringLiteral("[Network] getWarehouseTransfers [") + QString::number(r.transfers_size()) + QStringLiteral("] in ") + w.seconds() + QStringLiteral("s"));
            clientCaches().warehouseTransfers.add(sharedList<locations::InventoryTransfer>(*r.mutable_transfers()));
        },
        [&c](const GrpcError& e, const Stopwatch& w) {
            consolePrint(u"!!!!!!!!!!!! getWarehouseTransfers error: "_s + e.toString());
            // The error goes along as an exception pointer too, so the receiver of the log entry
            // gets the GrpcError itself and not just its text.
            c.sendLog(QStringLiteral("[Network] getWarehouseTransfers (") + e.toString() + QStringLiteral(" in ") + w.seconds() + QStringLiteral("s"), std::make_exception_ptr(e));
        });
}

// ---- reads ----------------------------------------------------------------------------

rx::Future<std::optional<locations::WarehouseInventory>> WarehouseCalls::getWarehouseInventory(int inventoryId)
{
    using Result = std::optional<locations::WarehouseInventory>;
    locations::GetWarehouseInventoryRequest request;
    request.set_id(inventoryId);
    return frame::run<Result>(
        OLP_RPC(locations::LocationsService, GetWarehouseInventory), std::move(request),
        [](locations::GetWarehouseInventoryResponse& r, const Stopwatch& w) -> Result {
            // mutable_inventory() creates an empty record when the answer holds none, so the
            // caller then gets a count with id 0 inside a filled optional. Only a gRPC error gives
            // none, and callers have to tell the two apart. The status below is read from the
            // local record because the response has been moved from.
            locations::WarehouseInventory inventory = std::move(*r.mutable_inventory());
            frame::log(frame::timed(u"[Network] getWarehouseInventory ["_s + stdText(inventory.status()) + u"] in "_s, w));
            return inventory;
        },
        [inventoryId](const GrpcError& e, const Stopwatch& w) -> Result {
            consolePrint(u"!!!!!!!!!!!! getWarehouseInventory error: "_s + e.toString());
            frame::failRead(u"[Network] getWarehouseInventory["_s + intText(inventoryId) + u"]("_s, e, u" in "_s, w);
            return std::nullopt;
        });
}

rx::Future<std::optional<locations::WarehouseInventory>> WarehouseCalls::getCurrentWarehouseInventory(int skuLocationId)
{
    using Result = std::optional<locations::WarehouseInventory>;
    locations::GetCurrentWarehouseInventoryRequest request;
    request.set_sku_location_id(skuLocationId);
    // upsertWarehouseInventory sets the same mode, so the open count is fetched and saved under
    // the same supervisor setting. Change both together.
    request.set_supervisor_mode(true);
    return frame::run<Result>(
        OLP_RPC(locations::LocationsService, GetCurrentWarehouseInventory), std::move(request),
        [](locations::GetWarehouseInventoryResponse& r, const Stopwatch& w) -> Result {
            // This RPC answers with the same response type as the read by id, and an unset
            // inventory likewise turns into an empty record instead of none.
            locations::WarehouseInventory inventory = std::move(*r.mutable_inventory());
            frame::log(frame::timed(u"[Network] getCurrentWarehouseInventory ["_s + stdText(inventory.status()) + u"] in "_s, w));
            return inventory;
        },
        [](const GrpcError& e, const Stopwatch& w) -> Result {
            consolePrint(u"!!!!!!!!!!!! getCurrentWarehouseInventory error: "_s + e.toString());
            frame::failRead(u"[Network] getCurrentWarehouseInventory("_s, e, u" in "_s, w);
            return std::nullopt;
        });
}

rx::Future<std::optional<WarehouseCalls::WarehouseInventoryList>> WarehouseCalls::loadWarehouseInventories(int skuLocationId)
{
    using Result = std::optional<WarehouseInventoryList>;
    locations::ListWarehouseInventoriesRequest request;
    // The request takes a list of sku locations; just one is added, so the counts in the answer
    // need no sorting by location afterwards.
    request.add_sku_location_ids(skuLocationId);
    return frame::run<Result>(
        OLP_RPC(locations::LocationsService, ListWarehouseInventories), std::move(request),
        [](locations::ListWarehouseInventoriesResponse& r, const Stopwatch& w) -> Result {
            frame::log(frame::timed(u"[Network] getWarehouseInventories ["_s + intText(r.inventories_size()) + u"] in "_s, w));
            // No counts at all gives an empty list inside the optional, which differs from the
            // std::nullopt of a failure.
            return frame::takeAll(*r.mutable_inventories());
        },
        [](const GrpcError& e, const Stopwatch& w) -> Result {
            consolePrint(u"!!!!!!!!!!!! getWarehouseInventories error: "_s + e.toString());
            frame::failRead(u"[Network] getWarehouseInventories ("_s, e, u" in "_s, w);
            return std::nullopt;
        });
}

rx::Future<std::optional<WarehouseCalls::PlacementList>> WarehouseCalls::loadListProductsWarehousePlacements(int warehouseId)
{
    using Result = std::optional<PlacementList>;
    locations::ListProductWarehousePlacementsRequest request;
    request.set_warehouse_id(warehouseId);
    // Built once and captured by both handlers, so success and failure lines share their start.
    // For warehouse 7 they read "... [7] in " and "... [7] with (".
    const QString head = u"[Network] loadListProductsWarehousePlacements ["_s + intText(warehouseId) + u"] "_s;
    return frame::run<Result>(
        OLP_RPC(locations::LocationsService, ListProductWarehousePlacements), std::move(request),
        [head](locations::ListProductWarehousePlacementsResponse& r, const Stopwatch& w) -> Result {
            frame::log(frame::timed(head + u"in "_s, w));
            return frame::takeAll(*r.mutable_placements());
        },
        [head](const GrpcError& e, const Stopwatch& w) -> Result {
            frame::failRead(head + u"with ("_s, e, u" in "_s, w);
            return std::nullopt;
        });
}

rx::Future<std::optional<WarehouseCalls::StockList>> WarehouseCalls::loadWarehouseStock(int warehouseId, const QString& day)
{
    using Result = std::optional<StockList>;
    locations::GetWarehouseStockRequest request;
    request.set_warehouse_id(warehouseId);
    // The day is neither parsed nor checked here, so whatever text the caller passes reaches the
    // backend.
    request.set_on_date(day.toStdString());
    return frame::run<Result>(
        OLP_RPC(locations::LocationsService, GetWarehouseStock), std::move(request),
        [warehouseId, day](locations::GetWarehouseStockResponse& r, const Stopwatch& w) -> Result {
            frame::log(frame::timed(u"[Network] loadWarehouseStock ["_s + intText(warehouseId) + u"] ["_s + day + u"] ["_s +
                                        intText(r.items_size()) + u"] in "_s,
                                    w));
            return frame::takeAll(*r.mutable_items());
        },
        [](const GrpcError& e, const Stopwatch& w) -> Result {
            consolePrint(u"!!!!!!!!!!!! loadWarehouseStock error: "_s + e.toString());
            frame::failRead(u"[Network] loadWarehouseStock("_s, e, u" in "_s, w);
            // Unlike the other reads here, this one pushes the error itself, so the user sees why
            // the stock is missing. A caller that also reports the std::nullopt would show the
            // failure twice.
            ridozudoCore().pushUploadingError(e.toString());
            return std::nullopt;
        });
}

rx::Future<std::optional<locations::InventoryTransfer>> WarehouseCalls::getWarehouseInventoryTransfer(int transferId)
{
    using Result = std::optional<locations::InventoryTransfer>;
    locations::GetInventoryTransferRequest request;
    request.set_id(transferId);
    return frame::run<Result>(
        OLP_RPC(locations::LocationsService, GetInventoryTransfer), std::move(request),
        [](locations::GetInventoryTransferResponse& r, const Stopwatch& w) -> Result {
            frame::log(frame::timed(u"[Network] geWarehouseInventoryTransfer in "_s, w));
            // The explicit move matters: the transfer belongs to the response and is no local
            // variable, so a plain return would copy it. An answer without a transfer yields an
            // empty record, not none.
            return std::move(*r.mutable_inventory_transfer());
        },
        [](const GrpcError& e, const Stopwatch& w) -> Result {
            consolePrint(u"!!!!!!!!!!!! getCurrentWarehouseInventory error: "_s + e.toString());
            frame::failRead(u"[Network] geWarehouseInventoryTransfer("_s, e, u" in "_s, w);
            return std::nullopt;
        });
}

// ---- writes ---------------------------------------------------------------------------

locations::UpsertTruck WarehouseCalls::upsertTruckOf(const locations::Truck& truck)
{
    locations::UpsertTruck u;
    // An existing truck is known by its id: without it every edit would create a new truck.
    // Its description, category and number go along when the truck holds them, so a save
    // from the editor (which does not show them) keeps them.
    if (truck.id() > 0)
        u.set_id(truck.id());
    // These five are copied whatever they hold, so the truck passed in has to be complete. A
    // record carrying only the edited fields would send the others blank.
    u.set_code(truck.code());
    u.set_name(truck.name());
    u.set_license_plate(truck.license_plate());
    u.set_gvwr(truck.gvwr());
    u.set_notes(truck.notes());
    // The presence checks keep "not set" apart from "set but empty": copying unconditionally would
    // mark the field as set to an empty text on a truck that never had one.
    if (truck.has_description())
        u.set_description(truck.description());
    if (truck.has_category())
        u.set_category(truck.category());
    if (truck.has_number())
        u.set_number(truck.number());
    return u;
}

rx::Future<UpsertResponse<NoData>> WarehouseCalls::upsertTruck(const locations::Truck& truck)
{
    using Result = UpsertResponse<NoData>;
    // Being static, it can be used in the failure handler without a capture and still exists when
    // the answer arrives later. That works because its texts hold nothing that changes from call
    // to call.
    static const frame::FailureSteps failure{.prefix = u"Error updating truck: "_s, .logHead = u"[Network] Loaded truck update ("_s};
    return frame::write<Result>(
        OLP_RPC(locations::LocationsService, UpsertLocations),
        [&truck]() {
            // UpsertLocations takes trucks and warehouses alike; this request carries one truck,
            // and the answer comes back as locations, not as a truck.
            locations::UpsertLocationsRequest request;
            *request.add_trucks() = upsertTruckOf(truck);
            return request;
        },
        [](locations::ListLocationsResponse& r, const Stopwatch& w, UploadFlag& flag) {
            // The merge comes before the flag goes down, so code that waits for the end of the
            // upload finds the saved truck in the cache.
            mergeSavedLocations(r);
            consolePrint(u"SUCCESS truck update"_s);
            flag.lower();
            frame::log(frame::timed(u"[Network] Loaded truck update in "_s, w));
            return Result::ok();
        },
        [](const GrpcError& e, const Stopwatch& w, UploadFlag& flag) {
            frame::failWrite(failure, e, w, flag);
            return Result::failed(e.toString());
        });
}

rx::Future<UpsertResponse<NoData>> WarehouseCalls::upsertWarehouse(const UIWarehouse& warehouse)
{
    using Result = UpsertResponse<NoData>;
    locations::UpsertLocationsRequest request;
    auto* w = request.add_warehouses();
    // Unlike a truck's id, this one is set without a check, so the id held by the UIWarehouse goes
    // out as it stands, 0 included.
    w->set_id(warehouse.id);
    w->set_code(warehouse.code.toStdString());
    w->set_description(warehouse.description.toStdString());
    return frame::run<Result>(
        OLP_RPC(locations::LocationsService, UpsertLocations), std::move(request),
        [](locations::ListLocationsResponse& r, const Stopwatch& watch) {
            // The size check has to come first, since locations(0) on an empty list is out of
            // range. The value is only printed: an answer without locations prints "false" and
            // still counts as a success. It is read before the merge, which takes the list as
            // mutable.
            const bool hasWarehouse = r.locations_size() > 0 && r.locations(0).has_warehouse();
            consolePrint(u"upserted location has warehouse: "_s + (hasWarehouse ? u"true"_s : u"false"_s));
            mergeSavedLocations(r);
            consolePrint(u"SUCCESS warehouse upsert"_s);
            frame::log(frame::timed(u"[Network] Loaded upserted location has warehouse in "_s, watch));
            return Result::ok();
        },
        [](const GrpcError& e, const Stopwatch& watch) {
            consolePrint(u"fail warehouse upsert"_s);
            // frame::run gives its handlers no upload flag, so failRead is used here instead of
            // failWrite. The error text in the failed result is what the caller has to show.
            frame::failRead(u"[Network] Loaded upserted location has warehouse ("_s, e, u") in "_s, watch);
            return Result::failed(e.toString());
        });
}

// Success is told by the optional being filled, not by the text: an empty status from the backend
// is still a saved count.
rx::Future<std::optional<QString>> WarehouseCalls::upsertWarehouseInventory(const UIWarehouseInventory& inventory)
{
    using Result = std::optional<QString>;
    static const frame::FailureSteps failure =
        warehouseWriteFailure(u"upsertWarehouseInventory"_s, u"[Network] upsertWarehouseInventory("_s);
    return frame::write<Result>(
        OLP_RPC(locations::LocationsService, UpsertWarehouseInventory),
        [&inventory]() {
            locations::UpsertWarehouseInventoryRequest request;
            *request.mutable_inventory() = inventory.toGrpc();
            request.set_supervisor_mode(true);
            return request;
        },
        [](locations::UpsertWarehouseInventoryResponse& r, const Stopwatch& w, UploadFlag& flag) -> Result {
            // Nothing is merged into a cache first, so the flag can go down at once. The caller
            // gets only the status text and has to read the count again to see its saved state.
            flag.lower();
            frame::log(frame::timed(u"[Network] upsertWarehouseInventory in "_s, w));
            return stdText(r.status());
        },
        [](const GrpcError& e, const Stopwatch& w, UploadFlag& flag) -> Result {
            frame::failWrite(failure, e, w, flag);
            return std::nullopt;
        });
}

rx::Future<UpsertResponse<NoData>> WarehouseCalls::upsertProductWarehousePlacements(const PlacementList& placements)
{
    static const frame::FailureSteps failure =
        warehouseWriteFailure(u"upsertProductWarehousePlacements"_s, u"[Network] upsertProductWarehousePlacements("_s);
    locations::UpsertProductWarehousePlacementsRequest request;
    // All placements travel in one request, in the order given. An empty list isn't filtered out
    // and is sent as a request without placements.
    for (const auto& p : placements)
        *request.add_placements() = p;
    return frame::plainWrite(
        OLP_RPC(locations::LocationsService, UpsertProductWarehousePlacements), std::move(request),
        [](const locations::Empty&) { return u"[Network] upsertProductWarehousePlacements in "_s; }, failure, false);
}

rx::Future<UpsertResponse<NoData>> WarehouseCalls::archiveWarehouseTransfer(int transferId)
{
    // The failure texts carry the name of the RPC, not of this method, so look for
    // archiveInventoryTransfer in the log.
    static const frame::FailureSteps failure =
        warehouseWriteFailure(u"archiveInventoryTransfer"_s, u"[Network] archiveInventoryTransfer ("_s);
    // Only the id is sent, and the cached transfer list isn't changed afterwards;
    // loadWarehouseTransfers has to run before the list shows the archiving.
    locations::ArchiveInventoryTransferRequest request;
    request.set_id(transferId);
    return frame::plainWrite(
        OLP_RPC(locations::LocationsService, ArchiveInventoryTransfer), std::move(request),
        [](const locations::Empty&) { return u"[Network] archiveInventoryTransfer in "_s; }, failure, false);
}

rx::Future<UpsertResponse<locations::InventoryTransfer>> WarehouseCalls::upsertWarehouseTransfer(const UIInventoryTransfer& transfer)
{
    using Result = UpsertResponse<locations::InventoryTransfer>;
    static const frame::FailureSteps failure =
        warehouseWriteFailure(u"upsertWarehouseTransfer"_s, u"[Network] upsertWarehouseTransfer ("_s);
    return frame::write<Result>(
        OLP_RPC(locations::LocationsService, UpsertInventoryTransfer),
        [&transfer]() {
            locations::UpsertInventoryTransferRequest request;
            *request.mutable_inventory_transfer() = transfer.toGrpc();
            return request;
        },
        [](locations::UpsertInventoryTransferResponse& r, const Stopwatch& w, UploadFlag& flag) {
            // Lowered before the status code is examined, so a refused transfer ends the upload
            // just as a saved one does.
            flag.lower();
            frame::log(frame::timed(u"[Network] upsertWarehouseTransfer ["_s + proto::debugText(r.status()) + u"] in "_s, w));
            // The call can succeed at gRPC level while the answer's own status reports a refusal,
            // so that code decides. A 409 gives "The transfer was not saved (status 409).", and an
            // answer without a status reads as code 0 and fails too.
            const int code = r.status().code();
            if (code != 200 && code != 201)
                return Result::failed(u"The transfer was not saved (status "_s + QString::number(code) + u")."_s);
            return Result::ok(std::move(*r.mutable_inventory_transfer()));
        },
        [](const GrpcError& e, const Stopwatch& w, UploadFlag& flag) {
            frame::failWrite(failure, e, w, flag);
            // The text is left out because failWrite has already pushed the error. A failed result
            // with a text comes from the status check above, which pushes nothing, so the caller
            // has to show that one.
            return Result{};
        });
}

} // namespace olp
