/*
 * Holds the tag categories on show as a set of subjects that keep their latest value.
 * showCategories publishes the whole map and then one list per kind taken from it, while
 * selectModel changes which model the derived streams look at. Those streams combine the map with
 * the selected name, so a change to either is reflected in them.
 */
#include "blocs/settings/TagCategoriesState.h"

#include "models/ProtoStrings.h"

namespace olp {

using namespace Qt::StringLiterals;

namespace {

// "product_families" and "Product families" both name the product families.
QString modelKey(const QString& model)
{
    return QString(model).replace(u'_', u' ').toLower();
}

} // namespace

TagCategoriesState::TagCategoriesState()
{
    models_.add(modeltags::modelNames());
}

void TagCategoriesState::selectModel(const QString& model)
{
    selectedModel_.add(model);
}

rx::Stream<std::optional<std::vector<accounts::Tag>>> TagCategoriesState::currentModelTags() const
{
    return rx::combineLatest(tagsByModel_, selectedModel_, [](const modeltags::TagsByModel& map, const QString& model) {
        // Only the selected name has its underscores replaced; the map's names are just
        // lower-cased, so they must be spelled with spaces to match. "Product_Families" becomes
        // "product families" and finds "Product families".
        const QString key = modelKey(model);
        for (const auto& [name, list] : map)
            if (name.toLower() == key)
                return std::optional<std::vector<accounts::Tag>>(list);
        // No value means the model has no entry, which differs from an entry whose list is empty.
        return std::optional<std::vector<accounts::Tag>>();
    });
}

rx::Stream<std::optional<modeltags::CategoryTags>> TagCategoriesState::combinedModelTags() const
{
    return rx::combineLatest(tagsByModel_, selectedModel_, [](const modeltags::TagsByModel& map, const QString& model) {
        return modeltags::combinedModelTags(map, model);
    });
}

void TagCategoriesState::showCategories(const modeltags::TagsByModel& map)
{
    tagsByModel_.add(map);
    auto listOf = [&map](const QString& model) { return map.value(model); };
    productTags_.add(listOf(u"Products"_s));
    productFamilyTags_.add(listOf(u"Product families"_s));
    pointOfSaleTags_.add(listOf(u"Points of sale"_s));
    customerTags_.add(listOf(u"Customers"_s));
    routeTags_.add(listOf(u"Routes"_s));
}

// Kinds are compared without case but underscores are not folded here, unlike in modelKey.
std::vector<accounts::Tag> TagCategoriesState::tagsOfKind(const accounts::Account& account, const QString& kind)
{
    std::vector<accounts::Tag> out;
    for (const auto& tag : account.tags())
        if (qs(tag.kind()).compare(kind, Qt::CaseInsensitive) == 0)
            out.push_back(tag);
    return out;
}

} // namespace olp
