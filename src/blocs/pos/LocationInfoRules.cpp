/*
 * Shapes the location record step by step, each function returning a new record and leaving its
 * input as it was. The bloc runs them in a fixed order: assembling, joining the lines with
 * products, filtering, then collecting tags. As the tags come from the filtered items, a narrower
 * filter also shortens the tag list.
 */
#include "blocs/pos/LocationInfoRules.h"

#include <algorithm>

#include "models/ProtoStrings.h"
#include "models/UIProduct.h"

namespace olp {

LocationInfo assembleLocationInfo(const std::optional<LocationInfo>& loaded, const IdMap<routes::Route>& routes)
{
    if (!loaded || !loaded->location)
        return LocationInfo();
    LocationInfo info = *loaded;
    // The loaded location is shared and const, so the visits are sorted in a copy.
    auto location = std::make_shared<locations::Location>(*loaded->location);
    auto* visits = location->mutable_visits();
    // Newest first by whole seconds: starts at 300, 100 and 200 come out as 300, 200, 100. Visits
    // of the same second keep their order, and one without a start time reads as 0 and sinks to
    // the end.
    std::stable_sort(visits->begin(), visits->end(), [](const locations::Visit& a, const locations::Visit& b) {
        return a.started_at().seconds() > b.started_at().seconds();
    });
    info.location = location;
    const int posId = location->has_point_of_sale() ? location->point_of_sale().id() : 0;
    std::vector<routes::ScheduleItem> items;
    // Without this check a warehouse or truck would search with id 0 and pick up schedule items
    // whose point of sale id is unset. Such a location gets an empty list, not none.
    if (location->has_point_of_sale())
        for (const auto& [id, route] : routes)
            for (const auto& item : route->schedule())
                if (item.point_of_sale_id() == posId)
                    items.push_back(item);
    info.scheduleItems = std::move(items);
    info.isLoading = false;
    return info;
}

LocationInfoWithProducts withProducts(const LocationInfo& info, const UIProductsBySkuId& products)
{
    LocationInfoWithProducts out;
    out.scheduleItems = info.scheduleItems;
    out.location = info.location;
    out.isLoading = info.isLoading;
    out.items.reserve(info.inventory.size());
    for (const auto& line : info.inventory) {
        UIInventoryCellItem item;
        item.inventory = line;
        // Before the products have arrived, the lines are still listed, each without a product.
        if (products)
            item.product = products->value(line.sku_id());
        out.items.push_back(std::move(item));
    }
    return out;
}

namespace {

// Compares whole values and ignores the category: the tag "Vegan" matches the value "vegan" but
// not "vegan snack".
bool productHasTag(const UIProduct& product, const QString& tag)
{
    const QString wanted = tag.toLower();
    for (const auto& [category, values] : product.tags)
        for (const auto& value : values)
            if (value.toLower() == wanted)
                return true;
    return false;
}

// An amount equal to the threshold counts as above: with par 5, an amount of 5 is above and 4 is
// below. Any level other than below is treated as above, so the caller must rule out "all" first.
// A micromarket line without a restock level passes both ways.
bool keepsLevel(const UIInventoryCellItem& item, LevelType level, bool market)
{
    const auto& line = item.inventory;
    if (market) {
        if (!line.has_restock())
            return true;
        const bool atOrAbove = line.amount() >= line.restock().value();
        return level == LevelType::below ? !atOrAbove : atOrAbove;
    }
    const bool atOrAbove = line.amount() >= line.par();
    return level == LevelType::below ? !atOrAbove : atOrAbove;
}

} // namespace

LocationInfoWithProducts filterLocationProducts(const LocationInfoWithProducts& info, const QString& searchTerm,
                                                std::optional<LevelType> level,
                                                const std::optional<products::ProductFamily>& family,
                                                const std::optional<QString>& selectedTag)
{
    LocationInfoWithProducts out = info;
    auto& items = out.items;
    // Removes matching items and keeps the rest in order. Each filter works on what the one before
    // left, so an item must pass all of them.
    auto drop = [&items](auto predicate) { items.erase(std::remove_if(items.begin(), items.end(), predicate), items.end()); };
    if (!searchTerm.isEmpty()) {
        const QString term = searchTerm.toLower();
        drop([&term](const UIInventoryCellItem& i) { return !i.product || !i.product->title.toLower().contains(term); });
    }
    // No level and LevelType::all both skip this filter.
    if (level == LevelType::below || level == LevelType::above) {
        const bool market = info.location && info.location->has_point_of_sale() &&
                            info.location->point_of_sale().kind() == enums::PosType::MICROMARKET;
        drop([level, market](const UIInventoryCellItem& i) { return !keepsLevel(i, *level, market); });
    }
    if (family) {
        const std::string name = family->name();
        drop([&name](const UIInventoryCellItem& i) {
            if (!i.product)
                return true;
            return i.product->family && i.product->family->name() != name;
        });
    }
    if (selectedTag && !selectedTag->isEmpty()) {
        const QString tag = *selectedTag;
        drop([&tag](const UIInventoryCellItem& i) { return !i.product || !productHasTag(*i.product, tag); });
    }
    return out;
}

OrderedMap<QString, QStringList> availableTags(const LocationInfoWithProducts& info, const QString& tagSearchTerm)
{
    OrderedMap<QString, QStringList> out;
    const QString term = tagSearchTerm.toLower();
    for (const auto& item : info.items) {
        if (!item.product)
            continue;
        for (const auto& [category, values] : item.product->tags) {
            // Starts from the values already gathered for this category, so a value shared by two
            // products is listed once. With the search "co", the values Cola and Mint followed by
            // Coco and Cola give Cola, Coco. Duplicates are matched with case, so "Cola" and
            // "cola" are both listed.
            QStringList candidates = out.value(category);
            for (const auto& v : values)
                if (!candidates.contains(v))
                    candidates << v;
            if (!term.isEmpty()) {
                QStringList kept;
                for (const auto& v : candidates)
                    if (v.toLower().contains(term))
                        kept << v;
                candidates = kept;
            }
            if (!candidates.isEmpty())
                out.insert(category, candidates);
        }
    }
    return out;
}

} // namespace olp
