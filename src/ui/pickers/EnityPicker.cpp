#include "ui/pickers/EnityPicker.h"

#include <algorithm>

#include "ui/pickers/PickerSelection.h"
#include "utils/ReCase.h"

namespace olp {

std::vector<PosType> enityPickerPosTypes(const ProductPriceEntityList& entities)
{
    std::set<PosType> present;
    for (const auto& e : entities)
        if (auto t = e.posType())
            present.insert(*t);
    std::vector<PosType> out;
    for (PosType t : allPosTypes())
        if (present.count(t))
            out.push_back(t);
    return out;
}

QString enityPickerPosTypeLabel(PosType type)
{
    return sentenceCase(valueName(type));
}

const ProductPriceEntityList& EnityPickerState::show(const ProductPriceEntityList& delivered, const QString& searchText)
{
    ProductPriceEntityList list;
    for (const auto& e : delivered) {
        const auto type = e.posType();
        if (!excluded_.empty() && type && excluded_.count(*type))
            continue;
        list.push_back(e);
    }
    dropExcludedPicks();
    const QString query = searchText.trimmed().toLower();
    if (!query.isEmpty()) {
        ProductPriceEntityList kept;
        for (const auto& e : list)
            if (e.title.trimmed().toLower().contains(query) || e.subtitle.trimmed().toLower().contains(query))
                kept.push_back(e);
        list = std::move(kept);
    }
    std::stable_sort(list.begin(), list.end(), [](const auto& a, const auto& b) { return a.title < b.title; });
    shown_ = std::move(list);
    return shown_;
}

bool EnityPickerState::isPicked(const ProductPriceEntity& entity) const
{
    return containsPickedId(picked_, entity.id, [](const auto& e) { return e.id; });
}

void EnityPickerState::tap(const ProductPriceEntity& entity)
{
    togglePickedById(picked_, entity, [](const auto& e) { return e.id; });
}

void EnityPickerState::toggleAll()
{
    allPicked_ = !allPicked_;
    if (allPicked_)
        picked_ = shown_;
    else
        picked_.clear();
}

void EnityPickerState::toggleExcludedType(PosType type)
{
    if (!excluded_.erase(type))
        excluded_.insert(type);
    dropExcludedPicks();
}

void EnityPickerState::dropExcludedPicks()
{
    if (excluded_.empty())
        return;
    picked_.erase(std::remove_if(picked_.begin(), picked_.end(),
                                 [this](const ProductPriceEntity& e) {
                                     const auto t = e.posType();
                                     return t && excluded_.count(*t);
                                 }),
                  picked_.end());
}

} // namespace olp
