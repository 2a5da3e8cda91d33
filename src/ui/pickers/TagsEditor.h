#pragma once

// TagsEditor: the chips of an entity's tags and "Edit Tags", which opens TagSelect as a
// page on the editor's navigator.

#include <optional>

#include <QStringList>

#include "models/ModelConventions.h"

namespace olp {

// One chip per value: "category: value", in map order then list order.
QStringList tagsEditorChipTexts(const std::optional<TagMap>& entityTags);

} // namespace olp
