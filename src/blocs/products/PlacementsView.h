#pragma once

// The rows of the placements table a keystroke or a sort change at a time, with the same
// answers as placementrules::sortedPlacements. Made for one list of rows, it folds each
// row's search texts and sorts by a column once; a search text that extends one typed
// before (or goes back to it) looks only among the rows that one found.

#include <map>
#include <optional>
#include <utility>
#include <vector>

#include <QString>

#include "blocs/products/ProductPlacementRules.h"
#include "utils/TypedTextSearch.h"

namespace olp::placementrules {

class PlacementsView {
public:
    SortedPlacementProducts operator()(const InventoryProductRows& rows, const PlacementSort& sort,
                                       const std::optional<std::vector<PosType>>& posTypes,
                                       const std::optional<QString>& searchText);

private:
    void setRows(const InventoryProductRows& rows);
    // The positions of the rows at a point of sale whose texts hold the trimmed needle, in order.
    const std::vector<std::size_t>& found(const QString& needle);
    // The positions of the rows at a point of sale in the column's order.
    const std::vector<std::size_t>& order(ProductPlacementSortOrigin origin, bool descending);

    InventoryProductRows rows_;
    std::vector<std::size_t> atPos_;
    // Each row's texts folded and joined by a character no search text holds.
    std::vector<QString> texts_;
    TypedTextSearch typed_;
    std::vector<std::size_t> scanned_;
    std::map<std::pair<int, bool>, std::vector<std::size_t>> orders_;
};

} // namespace olp::placementrules
