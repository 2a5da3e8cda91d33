// The tag categories the settings show: the lists of each kind follow the categories shown,
// and the selected model (or report table) picks its categories.
#include <gtest/gtest.h>

#include "blocs/settings/TagCategoriesState.h"
#include "models/ProtoStrings.h"

namespace OLP_TEST_FILE {

using namespace olp;

namespace {

// The kind is passed on its own because the map key does not set it: the tests below give both the
// key and the kind.
accounts::Tag category(const char* name, const char* kind)
{
    accounts::Tag t;
    t.set_name(name);
    t.set_kind(kind);
    return t;
}

// Order is kept, so a comparison also fails when the right categories arrive in the wrong
// sequence.
QStringList names(const std::vector<accounts::Tag>& tags)
{
    QStringList out;
    for (const auto& t : tags)
        out << qs(t.name());
    return out;
}

} // namespace

TEST(TagCategoriesStateTest, EachKindsListFollowsTheCategoriesShown)
{
    TagCategoriesState categories;
    // The model names are there from the start, while the category lists have no value until the
    // first showCategories().
    EXPECT_EQ(categories.models().value(), modeltags::modelNames());
    EXPECT_FALSE(categories.productTags().hasValue());
    modeltags::TagsByModel map;
    map.insert(QStringLiteral("Products"), {category("Brand", "Products")});
    map.insert(QStringLiteral("Routes"), {category("Division", "Routes"), category("Zone", "Routes")});
    // One call publishes all five kinds. Products and Routes take their lists from the map, and
    // the three missing kinds get an empty list rather than staying without a value.
    categories.showCategories(map);
    EXPECT_EQ(names(categories.productTags().value()), QStringList{"Brand"});
    EXPECT_EQ(names(categories.routeTags().value()), (QStringList{"Division", "Zone"}));
    // A kind the map leaves out has an empty list.
    EXPECT_TRUE(categories.customerTags().value().empty());
    EXPECT_TRUE(categories.pointOfSaleTags().value().empty());
    EXPECT_TRUE(categories.productFamilyTags().value().empty());
}

TEST(TagCategoriesStateTest, TheSelectedModelPicksItsCategories)
{
    TagCategoriesState categories;
    modeltags::TagsByModel map;
    map.insert(QStringLiteral("Product families"), {category("Shelf", "Product families")});
    categories.showCategories(map);
    // Empty means the selection has no categories entry, which is different from an entry holding
    // an empty list.
    std::optional<std::vector<accounts::Tag>> current;
    auto sub = categories.currentModelTags().listen([&](const std::optional<std::vector<accounts::Tag>>& t) { current = t; });
    // The first two cases name the same model, once as a report table and once as the model
    // itself. "Machines" comes last so that nullopt has to replace the list left by the cases
    // before it.
    const struct {
        const char* selected;
        std::optional<QStringList> found;
    } cases[] = {{"product_families", QStringList{"Shelf"}}, {"Product families", QStringList{"Shelf"}}, {"Machines", std::nullopt}};
    for (const auto& c : cases) {
        categories.selectModel(QString::fromUtf8(c.selected));
        EXPECT_EQ(categories.selectedModel().value(), QString::fromUtf8(c.selected));
        // Compares presence first and stops on a mismatch, so that c.found is known to hold a list
        // when it is dereferenced below.
        ASSERT_EQ(current.has_value(), c.found.has_value()) << c.selected;
        if (current) {
            EXPECT_EQ(names(*current), *c.found) << c.selected;
        }
    }
}

// The kinds are matched without regard to case: "products" and "Products" both count, in the order
// they stand in the account, and the category of another kind between them is skipped.
TEST(TagCategoriesStateTest, TheCategoriesOfOneKindKeepTheAccountsOrder)
{
    accounts::Account account;
    *account.add_tags() = category("Size", "products");
    *account.add_tags() = category("Region", "Points of sale");
    *account.add_tags() = category("Brand", "Products");
    EXPECT_EQ(names(TagCategoriesState::tagsOfKind(account, QStringLiteral("Products"))), (QStringList{"Size", "Brand"}));
    // A kind the account does not use gives an empty result, not an error.
    EXPECT_TRUE(TagCategoriesState::tagsOfKind(account, QStringLiteral("Routes")).empty());
}

} // namespace OLP_TEST_FILE
