// A location's stock counted in pieces: packages taken out of it or put into it.
#include <algorithm>

#include "Handlers.h"
#include "locations.pb.h"

namespace olp::sim {

namespace {

int factorOf(const std::map<int, SkuInfo>& skus, int skuId)
{
    const auto it = skus.find(skuId);
    return it == skus.end() ? 1 : std::max(1, it->second.conversionFactor);
}

int productOf(const std::map<int, SkuInfo>& skus, int skuId)
{
    const auto it = skus.find(skuId);
    return it == skus.end() ? 0 : it->second.productId;
}

// The SKU a product's loose pieces are held under: its SKU of factor 1, else the given one.
int pieceSkuOf(const std::map<int, SkuInfo>& skus, int productId, int fallback)
{
    for (const auto& [skuId, info] : skus)
        if (info.productId == productId && info.conversionFactor <= 1)
            return skuId;
    return fallback;
}

} // namespace

double stockPieceCost(const locations::LocationV3& inv, const std::map<int, SkuInfo>& skus, int skuId)
{
    const int product = productOf(skus, skuId);
    for (const auto& line : inv.inventory())
        if (line.cost() > 0 && (line.sku_id() == skuId || (product != 0 && productOf(skus, line.sku_id()) == product)))
            return line.cost();
    return 0;
}

void changeStockPieces(locations::LocationV3& inv, const std::map<int, SkuInfo>& skus, int skuId, int units, const PieceCost& cost)
{
    const int product = productOf(skus, skuId);
    const auto ofProduct = [&](const locations::InventoryV3& line) {
        return line.sku_id() == skuId || (product != 0 && productOf(skus, line.sku_id()) == product);
    };
    const std::int64_t pieces = std::int64_t(units) * factorOf(skus, skuId);
    double knownCost = 0;
    locations::InventoryV3* holder = nullptr;
    locations::InventoryV3* samePackage = nullptr;
    for (auto& line : *inv.mutable_inventory()) {
        if (!ofProduct(line))
            continue;
        if (knownCost == 0)
            knownCost = line.cost();
        if (line.sku_id() == skuId && !samePackage)
            samePackage = &line;
        if (!holder || factorOf(skus, line.sku_id()) < factorOf(skus, holder->sku_id()))
            holder = &line;
    }
    if (units < 0 && samePackage && samePackage->amount() >= -units) {
        // Whole packages taken off a line of that package.
        samePackage->set_amount(samePackage->amount() + units);
        holder = samePackage;
    } else if (holder && pieces % factorOf(skus, holder->sku_id()) == 0) {
        // Pieces on the product's line of the smallest package (the loose pieces).
        holder->set_amount(static_cast<int>(holder->amount() + pieces / factorOf(skus, holder->sku_id())));
    } else {
        // The pieces fill no package held: the product's whole stock goes loose.
        std::int64_t total = pieces;
        for (auto& line : *inv.mutable_inventory())
            if (ofProduct(line)) {
                total += std::int64_t(line.amount()) * factorOf(skus, line.sku_id());
                line.set_amount(0);
            }
        const int pieceSku = product != 0 ? pieceSkuOf(skus, product, skuId) : skuId;
        holder = nullptr;
        for (auto& line : *inv.mutable_inventory())
            if (line.sku_id() == pieceSku)
                holder = &line;
        if (!holder) {
            holder = inv.add_inventory();
            holder->set_sku_id(pieceSku);
            holder->set_position(std::to_string(pieceSku));
            holder->set_cost(knownCost);
        }
        holder->set_amount(static_cast<int>(total / factorOf(skus, pieceSku)));
    }
    if (cost.perPiece <= 0)
        return;
    // Every line of the product holds the same cost per piece.
    for (auto& line : *inv.mutable_inventory())
        if (ofProduct(line) && (cost.replace || line.cost() <= 0))
            line.set_cost(cost.perPiece);
}

} // namespace olp::sim
