/*
 * Puts five tags on one account, sorts them by model with tagsByModel and checks what
 * combinedModelTags returns for several selected names. The tags carry ids out of order and kinds
 * in mixed case, so ordering, duplicate names and case all show in the results. An empty list and
 * no value at all are different answers, and both are checked.
 */
#include <gtest/gtest.h>

#include "models/ModelTags.h"
#include "utils/Logger.h"

namespace OLP_TEST_FILE {

using namespace olp;
using namespace olp::modeltags;

namespace {

void addTag(accounts::Account& account, int id, const char* name, const char* kind, std::initializer_list<const char*> values)
{
    auto* t = account.add_tags();
    t->set_id(id);
    t->set_name(name);
    t->set_kind(kind);
    for (const char* v : values)
        t->add_values(v);
}

QStringList keys(const CategoryTags& map)
{
    QStringList out;
    for (const auto& [k, v] : map)
        out << k;
    return out;
}

} // namespace

TEST(ModelTags, CategoriesByRecordKind)
{
    accounts::Account account;
    addTag(account, 1, "Color", "products", {"Red"});
    addTag(account, 5, "Color", "Products", {"Blue", "Green"});
    addTag(account, 3, "Size", "PRODUCTS", {"Big"});
    addTag(account, 4, "Region", "Routes", {"North"});
    addTag(account, 6, "Lost", "Trucks", {"x"});
    const auto map = tagsByModel(account);
    // The Trucks tag adds no entry of its own, so the size follows modelNames alone.
    ASSERT_EQ(map.size(), modelNames().size());
    // The highest id first; of one name the highest id wins.
    const auto products = combinedModelTags(map, QStringLiteral("products"));
    ASSERT_TRUE(products);
    // Color from id 5 comes before Size from id 3. Color from id 1 is replaced, not merged, so Red
    // is gone and two values remain.
    EXPECT_EQ(keys(*products), (QStringList{QStringLiteral("Color"), QStringLiteral("Size")}));
    ASSERT_EQ(products->find(QStringLiteral("Color"))->size(), 2u);
    EXPECT_EQ(products->find(QStringLiteral("Color"))->at(0).name, QStringLiteral("Blue"));

    setConsoleEnabled(false);
    struct Case {
        const char* selected;
        std::optional<QStringList> categories;
    } cases[] = {
        {"visit_routes", QStringList{QStringLiteral("Region")}},
        {"Routes", QStringList{QStringLiteral("Region")}},
        {"product_families", QStringList{}},
        {"trucks", std::nullopt},
    };
    for (const auto& c : cases) {
        const auto got = combinedModelTags(map, QString::fromLatin1(c.selected));
        // Once both sides agree on having a value, *c.categories below can be read whenever got is
        // set.
        ASSERT_EQ(got.has_value(), c.categories.has_value()) << c.selected;
        if (got) {
            EXPECT_EQ(keys(*got), *c.categories) << c.selected;
        }
    }
    setConsoleEnabled(true);
}

} // namespace OLP_TEST_FILE
