#include "ui/pickers/TagsEditor.h"

namespace olp {

QStringList tagsEditorChipTexts(const std::optional<TagMap>& entityTags)
{
    QStringList out;
    if (!entityTags)
        return out;
    for (const auto& [category, values] : *entityTags)
        for (const auto& v : values)
            out << category + QStringLiteral(": ") + v;
    return out;
}

} // namespace olp
