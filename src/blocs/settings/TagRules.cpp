/*
 * Pure functions over tag data, with no state between calls. savedCategories builds the list an
 * account write carries, cleanTags strips a record down to what is still defined, and assignTags
 * merges chosen values into a record.
 */
#include "blocs/settings/TagRules.h"

#include <algorithm>

#include "models/ProtoStrings.h"

namespace olp::tagrules {

std::vector<accounts::Tag> savedCategories(const modeltags::TagsByModel& map, const accounts::Account& account)
{
    std::vector<accounts::Tag> out;
    for (const auto& [model, list] : map) {
        for (const auto& category : list) {
            accounts::Tag copy;
            copy.set_kind(category.kind());
            copy.set_name(category.name());
            *copy.mutable_values() = category.values();
            copy.set_do_delete(category.values_size() == 0);
            // An existing category keeps its id, say 7, while one carrying kNewCategoryId goes out
            // with the id unset.
            if (category.has_id() && category.id() != kNewCategoryId)
                copy.set_id(category.id());
            out.push_back(std::move(copy));
        }
    }
    const auto& models = modeltags::modelNames();
    for (const auto& category : account.tags()) {
        const QString kind = qs(category.kind());
        // Categories of a known model were covered by the map above; adding them from the account
        // too would send them twice or bring back old values.
        const bool ofModel = std::any_of(models.begin(), models.end(), [&kind](const QString& m) { return m.compare(kind, Qt::CaseInsensitive) == 0; });
        if (!ofModel)
            out.push_back(category);
    }
    return out;
}

bool cleanTags(TagMap& tags, const std::vector<accounts::Tag>& categories)
{
    bool changed = false;
    TagMap kept;
    for (const auto& [name, values] : tags) {
        const accounts::Tag* category = nullptr;
        // Names must match exactly, case included, and the first category of that name decides.
        for (const auto& c : categories)
            if (qs(c.name()) == name) {
                category = &c;
                break;
            }
        if (!category) {
            changed = true;
            continue;
        }
        QStringList left;
        for (const auto& value : values) {
            const std::string v = ss(value);
            if (std::find(category->values().begin(), category->values().end(), v) != category->values().end())
                left << value;
        }
        // The list left is filtered from values, so equal sizes mean that nothing was removed.
        changed = changed || left.size() != values.size();
        if (!left.isEmpty())
            kept.insert(name, left);
    }
    if (changed)
        tags = kept;
    return changed;
}

void assignTags(TagMap& tags, const OrderedMap<QString, QStringList>& chosen)
{
    // Chosen values come first: choosing North, South for a record that holds South, East gives
    // North, South, East. Categories not chosen are left alone.
    for (const auto& [category, values] : chosen) {
        QStringList merged;
        for (const auto& v : values)
            if (!merged.contains(v))
                merged << v;
        if (const QStringList* held = tags.find(category))
            for (const auto& v : *held)
                if (!merged.contains(v))
                    merged << v;
        tags.insert(category, merged);
    }
}

} // namespace olp::tagrules
