#include "ui/pickers/ProductFamiliesPicker.h"

#include "ui/pickers/PickerSelection.h"

namespace olp {

std::shared_ptr<UIProductFamily> allProductFamilyEntry()
{
    auto all = std::make_shared<UIProductFamily>();
    all->id = -1;
    all->name = QStringLiteral("All");
    return all;
}

UIProductFamilyList productFamilyPickerTiles(const UIProductFamilyList& families, bool showAll)
{
    UIProductFamilyList out;
    for (const auto& f : families)
        if (f && f->id != -1)
            out.push_back(f);
    sortByLowerText(out, [](const auto& f) { return f->name; });
    if (showAll)
        out.insert(out.begin(), allProductFamilyEntry());
    return out;
}

} // namespace olp
