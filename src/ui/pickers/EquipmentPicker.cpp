#include "ui/pickers/EquipmentPicker.h"

#include <algorithm>

#include "models/ModelConventions.h"

namespace olp {

bool equipmentListPasses(const UIEquipmentList& list, bool acceptEveryList)
{
    if (acceptEveryList)
        return true;
    return std::any_of(list.begin(), list.end(), [](const auto& e) {
        return e && e->location && qs(e->location->kind()).toLower() == QStringLiteral("warehouse");
    });
}

void sortEquipmentByKeyCode(UIEquipmentList& list)
{
    std::stable_sort(list.begin(), list.end(), [](const auto& a, const auto& b) { return a->keyCode < b->keyCode; });
}

QStringList equipmentCardFacts(const QString& keyCode, const QString& make, const QString& model, const QString& code,
                               const QString& description)
{
    return {keyCode, make, model, code, description};
}

} // namespace olp
