// The stock a finished count leaves.
#include <algorithm>
#include <set>

#include "Handlers.h"
#include "locations.pb.h"

namespace olp::sim {

// Works in pieces: it gathers the products the count really covers, then for each stock figure
// picks one line of the product to hold the whole total, empties its other lines and writes the
// total in that line's packages.
void setStockToCountedPieces(Store& store, const locations::WarehouseInventory& wi)
{
    auto* inv = static_cast<locations::LocationV3*>(editInventory(store, wi.sku_location_id()));
    const auto skus = skuIndex(store);
    // A current or spoiled line qualifies a product once it has an amount, even 0, so a product
    // counted as zero is emptied while one left blank keeps its stock.
    std::set<int> countedProducts;
    for (const auto& item : wi.items())
        if ((item.item_type() == locations::CURRENT || item.item_type() == locations::SPOILED) &&
            (item.has_amount() || item.has_amount_override()))
            countedProducts.insert(item.product_id());
    for (const auto& figure : wi.stock_items()) {
        if (!countedProducts.count(figure.product_id()))
            continue;
        const std::int64_t pieces = figure.final_amount();
        // An unknown SKU counts as single pieces, and the floor of 1 keeps the remainder and the
        // division below from dividing by zero.
        const auto factorOf = [&skus](int skuId) {
            const auto it = skus.find(skuId);
            return it == skus.end() ? 1 : std::max(1, it->second.conversionFactor);
        };
        const auto productOf = [&skus](int skuId) {
            const auto it = skus.find(skuId);
            return it == skus.end() ? 0 : it->second.productId;
        };
        locations::InventoryV3* holder = nullptr;
        double cost = 0;
        for (auto& line : *inv->mutable_inventory()) {
            if (productOf(line.sku_id()) != figure.product_id())
                continue;
            if (cost == 0)
                cost = line.cost();
            // With lines of 1, 12 and 24 pieces, 48 goes to the 24 line as 2, while 30 fits
            // neither 24 nor 12 and goes to the 1 line as 30. A total of 0 divides by every
            // factor, so the largest package takes it.
            if (pieces % factorOf(line.sku_id()) == 0 && (!holder || factorOf(line.sku_id()) > factorOf(holder->sku_id())))
                holder = &line;
        }
        // Reached when no line's package divides the total, such as 30 pieces with only a line of
        // 12, or when the product has no line here.
        if (!holder) {
            int eachSku = 0;
            for (const auto& [skuId, info] : skus)
                if (info.productId == figure.product_id() && info.conversionFactor <= 1) {
                    eachSku = skuId;
                    break;
                }
            if (eachSku == 0)
                for (const auto& item : wi.items())
                    if (item.product_id() == figure.product_id()) {
                        eachSku = item.sku_id();
                        break;
                    }
            for (auto& line : *inv->mutable_inventory())
                if (line.sku_id() == eachSku)
                    holder = &line;
            if (!holder) {
                holder = inv->add_inventory();
                holder->set_sku_id(eachSku);
                holder->set_position(std::to_string(eachSku));
                holder->set_cost(cost);
            }
        }
        // The holder carries the full total, so anything left on the product's other lines would
        // be counted twice.
        for (auto& line : *inv->mutable_inventory())
            if (productOf(line.sku_id()) == figure.product_id() && &line != holder)
                line.set_amount(0);
        holder->set_amount(static_cast<int>(pieces / factorOf(holder->sku_id())));
    }
}

} // namespace olp::sim
