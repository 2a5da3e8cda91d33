#pragma once

// The records of the location info bloc and the rules that shape them: the shown stock
// location assembled with the schedule items that name its point of sale, its lines joined
// with their products, and the product filters of the details and warehouse pages.

#include <memory>
#include <optional>
#include <vector>

#include <QString>
#include <QStringList>

#include "clients/Caches.h"
#include "core/OrderedMap.h"
#include "locations.pb.h"
#include "models/UIEnums.h"
#include "models/UIPos.h"
#include "products.pb.h"
#include "routes.pb.h"

namespace olp {

class UIProduct;

// The products as view models by each of their SKU ids (every SKU of a product maps to the
// same model).
using UIProductsBySkuId = std::shared_ptr<const OrderedMap<int, std::shared_ptr<UIProduct>>>;

// One stock location with its inventory lines: a point of sale, a warehouse or a truck.
struct LocationInfo {
    // The items of every route's schedule that name the location's point of sale; none
    // until assembled.
    std::optional<std::vector<routes::ScheduleItem>> scheduleItems;
    // The location as fetched (its visits newest first once assembled).
    Shared<locations::Location> location;
    std::vector<locations::InventoryV2> inventory;
    // True while the record is on its way or empty, false once assembled.
    bool isLoading = true;

    int skuLocationId() const { return location ? location->sku_location_id() : 0; }
};

// The same location with each line joined with its product (none when no product has the
// line's SKU).
struct LocationInfoWithProducts {
    std::optional<std::vector<routes::ScheduleItem>> scheduleItems;
    Shared<locations::Location> location;
    std::vector<UIInventoryCellItem> items;
    bool isLoading = true;
};

// The record as the location info gives it: an empty, loading one for none; otherwise the
// location with its visits newest first, the schedule items of every route (map order) that
// name its point of sale, and the loading mark off.
LocationInfo assembleLocationInfo(const std::optional<LocationInfo>& loaded, const IdMap<routes::Route>& routes);

// The lines with their products, in order.
LocationInfoWithProducts withProducts(const LocationInfo& info, const UIProductsBySkuId& products);

// The items that pass the filters, in their order: a product title containing the search
// text (ignoring case); the level (a micromarket compares the amount with a set restock
// level, keeping lines without one; any other location with par); the family by name
// (products without a family stay); a tag value equal to the selected tag ignoring case.
// Items without a product pass only an empty search, no family and no tag.
LocationInfoWithProducts filterLocationProducts(const LocationInfoWithProducts& info, const QString& searchTerm,
                                                std::optional<LevelType> level,
                                                const std::optional<products::ProductFamily>& family,
                                                const std::optional<QString>& selectedTag);

// The tag values of the items' products by category, in order of first appearance, each
// value once, narrowed to those containing the tag search text (ignoring case); a category
// left without values is not listed.
OrderedMap<QString, QStringList> availableTags(const LocationInfoWithProducts& info, const QString& tagSearchTerm);

} // namespace olp
