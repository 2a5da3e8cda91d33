#pragma once

// The rules of the tags settings: the categories an account save sends, the cleaning of a
// record's tags against the categories still defined, and the assignment of chosen values
// to a record.

#include <vector>

#include <QStringList>

#include "accounts.pb.h"
#include "models/ModelTags.h"
#include "models/TagMap.h"

namespace olp::tagrules {

// The id of a category made in the application and not yet saved.
inline constexpr int kNewCategoryId = -1;

// The account's categories after a tags save: each model's edited categories once, in model
// order (a new one without id, one without values marked for deletion), followed by the
// account's categories of no model, unchanged.
std::vector<accounts::Tag> savedCategories(const modeltags::TagsByModel& map, const accounts::Account& account);

// Removes from a record's tags every category the model no longer defines and every value
// its category no longer holds (a category left without values goes too). True when
// anything was removed.
bool cleanTags(TagMap& tags, const std::vector<accounts::Tag>& categories);

// Adds the chosen values to a record's tags: an existing category becomes the chosen values
// followed by its own, each once; a new one is added with the chosen values. Nothing is
// removed.
void assignTags(TagMap& tags, const OrderedMap<QString, QStringList>& chosen);

} // namespace olp::tagrules
