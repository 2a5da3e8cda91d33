#pragma once

// EnityPicker: the entities of one kind whose price placements the price adjustment
// changes, reporting the selection at every change; product families in single selection,
// which closes the picker.

#include <optional>
#include <set>

#include <QString>

#include "blocs/PickerFeeds.h"
#include "models/ProductPriceEntity.h"

namespace olp {

// The point-of-sale types among the entities, in declaration order; those without a type
// are left out.
std::vector<PosType> enityPickerPosTypes(const ProductPriceEntityList& entities);

// The type chip's label: the type's name in sentence case ("Non revenue").
QString enityPickerPosTypeLabel(PosType type);

// What EnityPicker keeps and shows.
class EnityPickerState {
public:
    explicit EnityPickerState(ProductPriceEntityList preselected = {}) : picked_(std::move(preselected)) {}

    // The list drawn for a delivered list: without the excluded types (also dropped from
    // the picked list), narrowed by the search text (trimmed, lower-cased, in title or
    // subtitle), by title in character-code order (stable). Remembered as the shown list.
    const ProductPriceEntityList& show(const ProductPriceEntityList& delivered, const QString& searchText);

    const ProductPriceEntityList& shown() const { return shown_; }
    const ProductPriceEntityList& picked() const { return picked_; }
    bool allPicked() const { return allPicked_; }
    const std::set<PosType>& excludedTypes() const { return excluded_; }
    bool isPicked(const ProductPriceEntity& entity) const;

    // A card in multiple selection: toggled by id (removed, or appended at the end).
    void tap(const ProductPriceEntity& entity);
    // "Select All" / "Deselect All ": the flag flips; on, the picked list becomes the shown
    // list; off, it empties (also of entities the search hides).
    void toggleAll();
    // A type chip: the type leaves or joins the excluded ones; picked entities of an
    // excluded type are dropped.
    void toggleExcludedType(PosType type);

private:
    void dropExcludedPicks();

    ProductPriceEntityList picked_;
    ProductPriceEntityList shown_;
    std::set<PosType> excluded_;
    bool allPicked_ = false;
};

} // namespace olp
