#pragma once

// TagSelect: every offered tag category with its values as chips, at most one value chosen
// per category; "Done" hands the new tags map back and closes the page. It works on its own
// copy of the offered tags: the host's are never changed.

#include <vector>

#include <QString>
#include <QStringList>

#include "core/OrderedMap.h"
#include "models/ModelConventions.h"
#include "models/UITag.h"

namespace olp {

// Category -> its offered values, both in the order of the account's tag definitions.
using OfferedTags = OrderedMap<QString, std::vector<UITag>>;

// A tap on a value: its flag flips, then every other value of the category with another
// name loses its flag.
void tapOfferedTag(OfferedTags& tags, const QString& category, std::size_t index);

// The map "Done" hands back: per category in order, the chosen values in order; categories
// without a chosen value left out.
TagMap chosenTags(const OfferedTags& tags);

} // namespace olp
