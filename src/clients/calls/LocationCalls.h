#pragma once

#include <optional>
#include <vector>

#include "clients/calls/CallFamily.h"

namespace olp {

class InventoryData;

// Locations and points of sale. Reads give none after a failure and never reach the error
// stream; writes raise the upload flag and push their failure text to the error stream.
class LocationCalls {
public:
    using LocationList = std::vector<locations::Location>;
    using LocationV2List = std::vector<locations::LocationV2>;

    // Every location: replaces both location caches.
    rx::Future<rx::Unit> loadSkuLocations();
    // The locations of the sku location ids, merged into both location caches.
    rx::Future<std::optional<LocationList>> getLocations(const std::vector<int>& skuLocationIds);
    // The stock lines of the sku locations; no cache is touched.
    rx::Future<std::optional<LocationV2List>> getLocationsV2(const std::vector<int>& skuLocationIds);
    // The inventories of the sku locations, in the form getLocationsV2 gives.
    rx::Future<std::optional<LocationV2List>> getLocationsInventory(const std::vector<int>& skuLocationIds);

    // Saves the points of sale (each with the equipment, when given, placed at it); reloads
    // customers and equipment, then merges the saved locations into the cache by sku location.
    rx::Future<UpsertResponse<NoData>> upsertPoses(const std::vector<locations::PointOfSale>& pointsOfSale,
                                                   std::optional<int> equipmentId = std::nullopt);
    // Archives by record ids (not sku location ids); callers reload the locations.
    rx::Future<UpsertResponse<NoData>> archiveLocations(const std::vector<int>& pointOfSaleIds, const std::vector<int>& truckIds,
                                                        const std::vector<int>& warehouseIds);
    // Asks the backend to synchronise the point of sale's distributor catalogue; the moment
    // it was synchronised.
    rx::Future<UpsertResponse<google::protobuf::Timestamp>> syncVdiCatalog(int pointOfSaleId);
    // Saves the stock lines of a location, and the planogram when the data is a PlanogramData.
    rx::Future<UpsertResponse<NoData>> upsertInventory(const InventoryData& data);

    // The request parts these writes build.
    static locations::UpsertPointOfSale upsertPointOfSaleOf(const locations::PointOfSale& pointOfSale,
                                                            std::optional<int> equipmentId);
    static locations::LocationV2 locationV2Of(const locations::LocationV3& location);
    static locations::UpsertInventoryRequest upsertInventoryRequestOf(const InventoryData& data);
};

} // namespace olp
