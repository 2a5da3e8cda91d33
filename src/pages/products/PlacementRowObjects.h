#pragma once

// The table's row objects for a list of placement rows: one per row of the list, made when
// first shown, so that a row still in view keeps its cells while the search or the sort
// changes. A shown row is a copy of the list's row and shares its uuid's text; rows without
// one, or sharing one, get a row object of their own every time.

#include <cstddef>
#include <memory>
#include <unordered_map>
#include <vector>

#include "blocs/products/ProductPlacementRules.h"

namespace olp {

class AppTableGroup;

class PlacementRowObjects {
public:
    const InventoryProductRows& source() const { return source_; }

    // Forgets every row object; they are made again for the rows of `source`.
    void reset(const InventoryProductRows& source)
    {
        source_ = source;
        indexByUuid_.clear();
        objects_.clear();
        if (!source_)
            return;
        indexByUuid_.reserve(source_->size());
        for (std::size_t i = 0; i < source_->size(); ++i)
            if (const QString& uuid = (*source_)[i].uuid; !uuid.isEmpty())
                if (const auto [at, added] = indexByUuid_.emplace(uuid.constData(), i); !added)
                    at->second = kNoRow;
        objects_.resize(source_->size());
    }

    // The row object of the shown row at `i`: its list row's, or one of its own.
    // `make(rows, index)` makes a row object reading row `index` of `rows`.
    template <class Make>
    std::shared_ptr<AppTableGroup> rowFor(const InventoryProductRows& shown, std::size_t i, Make make)
    {
        const auto& row = (*shown)[i];
        const auto at = indexByUuid_.find(row.uuid.constData());
        if (at == indexByUuid_.end() || at->second == kNoRow || (*source_)[at->second].uuid != row.uuid)
            return make(shown, i);
        auto& kept = objects_[at->second];
        if (!kept)
            kept = make(source_, at->second);
        return kept;
    }

private:
    static constexpr std::size_t kNoRow = static_cast<std::size_t>(-1);
    InventoryProductRows source_;
    std::unordered_map<const void*, std::size_t> indexByUuid_;
    std::vector<std::shared_ptr<AppTableGroup>> objects_;
};

} // namespace olp
