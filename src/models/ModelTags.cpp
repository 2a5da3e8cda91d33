/*
 * Groups an account's tags into one list per model name, then turns a chosen model's list into
 * pickable values by category. The constant list in modelNames() supplies the keys and their
 * order. combinedModelTags looks up what modelNameOf returns, so the names written there must
 * match those keys letter for letter.
 */
#include "models/ModelTags.h"

#include <algorithm>

#include "utils/Logger.h"

namespace olp::modeltags {

const QStringList& modelNames()
{
    static const QStringList names{QStringLiteral("Products"), QStringLiteral("Product families"), QStringLiteral("Points of sale"),
                                   QStringLiteral("Customers"), QStringLiteral("Routes")};
    return names;
}

TagsByModel tagsByModel(const accounts::Account& account)
{
    std::vector<accounts::Tag> sorted(account.tags().begin(), account.tags().end());
    // The highest id has to come first because the loop below keeps the first tag of each name:
    // with ids 3 and 7 both named "Size", 7 stays.
    std::stable_sort(sorted.begin(), sorted.end(), [](const accounts::Tag& a, const accounts::Tag& b) { return a.id() > b.id(); });
    TagsByModel out;
    for (const auto& model : modelNames()) {
        std::vector<accounts::Tag> list;
        for (const auto& tag : sorted) {
            if (QString::fromStdString(tag.kind()).toLower() != model.toLower())
                continue;
            // Names are compared exactly, unlike kinds, so "Size" and "size" remain two
            // categories.
            const bool seen = std::any_of(list.begin(), list.end(), [&tag](const accounts::Tag& t) { return t.name() == tag.name(); });
            if (!seen)
                list.push_back(tag);
        }
        // An empty list is stored too, so a model without tags later gives an empty map, not
        // nullopt.
        out.insert(model, std::move(list));
    }
    return out;
}

QString modelNameOf(const QString& selected)
{
    if (selected == QLatin1String("products"))
        return QStringLiteral("Products");
    if (selected == QLatin1String("product_families"))
        return QStringLiteral("Product families");
    if (selected == QLatin1String("customers") || selected == QLatin1String("pay_to_customers"))
        return QStringLiteral("Customers");
    if (selected == QLatin1String("points_of_sale"))
        return QStringLiteral("Points of sale");
    if (selected == QLatin1String("routes") || selected == QLatin1String("pos_routes") || selected == QLatin1String("visit_routes") ||
        selected == QLatin1String("count_operation_routes"))
        return QStringLiteral("Routes");
    // An unknown text is logged but still returned; "Products" passes silently, "PRODUCTS" is
    // logged.
    if (!modelNames().contains(selected))
        consolePrint(QStringLiteral("ERROR: Model ") + selected + QStringLiteral(" not found"));
    return selected;
}

std::optional<CategoryTags> combinedModelTags(const TagsByModel& map, const QString& selected)
{
    const auto* list = map.find(modelNameOf(selected));
    if (!list)
        return std::nullopt;
    CategoryTags out;
    for (const auto& tag : *list) {
        std::vector<UITag> values;
        for (const auto& v : tag.values())
            values.push_back(UITag{QString(), QString::fromStdString(v), false});
        const QString name = QString::fromStdString(tag.name());
        out.insert(name, std::move(values)); // a later category of one name replaces the earlier one
    }
    return out;
}

} // namespace olp::modeltags
