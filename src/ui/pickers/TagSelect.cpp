#include "ui/pickers/TagSelect.h"

namespace olp {

void tapOfferedTag(OfferedTags& tags, const QString& category, std::size_t index)
{
    auto* values = tags.find(category);
    if (!values || index >= values->size())
        return;
    auto& tapped = (*values)[index];
    tapped.selected = !tapped.selected;
    for (std::size_t i = 0; i < values->size(); ++i)
        if (i != index && (*values)[i].name != tapped.name)
            (*values)[i].selected = false;
}

TagMap chosenTags(const OfferedTags& tags)
{
    TagMap out;
    for (const auto& [category, values] : tags) {
        QStringList chosen;
        for (const auto& v : values)
            if (v.selected)
                chosen << v.name;
        if (!chosen.isEmpty())
            out.insert(category, chosen);
    }
    return out;
}

} // namespace olp
