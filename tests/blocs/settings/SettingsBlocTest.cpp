#include <gtest/gtest.h>

#include "blocs/settings/SettingsBloc.h"
#include "models/ProtoStrings.h"

namespace OLP_TEST_FILE {

using namespace olp;

QStringList tagNames(const std::vector<accounts::Tag>& tags)
{
    QStringList out;
    for (const auto& tag : tags)
        out << qs(tag.name());
    return out;
}

std::shared_ptr<accounts::Account> accountWith(std::initializer_list<std::pair<const char*, const char*>> nameKinds)
{
    auto account = std::make_shared<accounts::Account>();
    for (const auto& [name, kind] : nameKinds) {
        auto* tag = account->add_tags();
        tag->set_name(name);
        tag->set_kind(kind);
    }
    return account;
}

TEST(SettingsBloc, EachAccountGivesTheTagCategoriesOfEachKind)
{
    rx::BehaviorSubject<Shared<accounts::Account>> account;
    SettingsBackend backend;
    backend.account = account.stream();
    SettingsBloc bloc(backend);
    EXPECT_FALSE(bloc.productTags().hasValue()) << "nothing before the account";

    account.add(accountWith({{"Brand", "Products"}, {"Region", "Points of sale"}, {"Diet", "products"},
                             {"Shelf", "Product families"}, {"Brand", "Product families"}}));
    EXPECT_EQ(tagNames(bloc.productTags().value()), (QStringList{"Brand", "Diet"})) << "kinds compare without case";
    EXPECT_EQ(tagNames(bloc.productFamilyTags().value()), (QStringList{"Shelf", "Brand"}));
    EXPECT_EQ(tagNames(bloc.pointOfSaleTags().value()), QStringList{"Region"});

    // Another account replaces every list; no account empties them.
    account.add(accountWith({{"Size", "Products"}}));
    EXPECT_EQ(tagNames(bloc.productTags().value()), QStringList{"Size"});
    EXPECT_TRUE(bloc.productFamilyTags().value().empty());
    account.add(nullptr);
    EXPECT_TRUE(bloc.productTags().value().empty());
}

} // namespace OLP_TEST_FILE
