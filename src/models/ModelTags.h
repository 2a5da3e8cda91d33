#pragma once

// The account's tag categories by the kind of record they tag, and the categories of the
// record kind a report field names, as the tag pickers offer them.

#include <optional>
#include <vector>

#include <QString>

#include "accounts.pb.h"
#include "core/OrderedMap.h"
#include "models/UITag.h"

namespace olp::modeltags {

using TagsByModel = OrderedMap<QString, std::vector<accounts::Tag>>;
// Category name to its values, in the model's category order.
using CategoryTags = OrderedMap<QString, std::vector<UITag>>;

// The record kinds that carry tags.
const QStringList& modelNames();
// Every model gets its list: the account's categories of that kind (compared without
// case), the highest id first; of several categories of one name the highest id wins.
TagsByModel tagsByModel(const accounts::Account& account);
// The model a report table names ("product_families" is "Product families"); any other
// text is taken as the model's own name.
QString modelNameOf(const QString& selected);
// The categories of the selected model; none when the model has no entry.
std::optional<CategoryTags> combinedModelTags(const TagsByModel& map, const QString& selected);

} // namespace olp::modeltags
