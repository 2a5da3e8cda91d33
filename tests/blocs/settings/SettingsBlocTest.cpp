/*
 * Drives SettingsBloc through a SettingsBackend whose account stream and write callbacks belong to
 * the test. Accounts pushed into the stream come out of tagCategories() as one list per kind. Tag
 * assignments go through tagAssignment() into callbacks that record the records they are handed
 * and answer with a ready future, so value() can be read at once. The backend is filled in before
 * the bloc is built from it, and the callbacks capture test locals by reference, so later changes
 * to those locals alter the next answer.
 */
#include <gtest/gtest.h>

#include "blocs/settings/SettingsBloc.h"
#include "models/ProtoStrings.h"
#include "models/UIRoute.h"

namespace OLP_TEST_FILE {

using namespace olp;

// Keeps the order and any repeated name, so the comparisons below check the sequence of the
// categories as well as their presence.
QStringList tagNames(const std::vector<accounts::Tag>& tags)
{
    QStringList out;
    for (const auto& tag : tags)
        out << qs(tag.name());
    return out;
}

// The pairs are added in the order written, and a name may occur under several kinds. add_tags()
// returns a pointer into the account, which keeps ownership, so nothing is freed here.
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
    EXPECT_FALSE(bloc.tagCategories().productTags().hasValue()) << "nothing before the account";

    // The list mixes kinds on purpose. "Brand" occurs under Products and under Product families
    // and must show up in both lists, while "Diet" has its kind in lower case and still lands
    // beside "Brand".
    account.add(accountWith({{"Brand", "Products"}, {"Region", "Points of sale"}, {"Diet", "products"},
                             {"Shelf", "Product families"}, {"Brand", "Product families"}}));
    EXPECT_EQ(tagNames(bloc.tagCategories().productTags().value()), (QStringList{"Brand", "Diet"})) << "kinds compare without case";
    EXPECT_EQ(tagNames(bloc.tagCategories().productFamilyTags().value()), (QStringList{"Shelf", "Brand"}));
    EXPECT_EQ(tagNames(bloc.tagCategories().pointOfSaleTags().value()), QStringList{"Region"});

    // Another account replaces every list; no account empties them.
    account.add(accountWith({{"Size", "Products"}}));
    EXPECT_EQ(tagNames(bloc.tagCategories().productTags().value()), QStringList{"Size"});
    EXPECT_TRUE(bloc.tagCategories().productFamilyTags().value().empty());
    // A null account is an event like any other: the list then has a value, and that value is
    // empty. This differs from the state before the first account, where hasValue() is false.
    account.add(nullptr);
    EXPECT_TRUE(bloc.tagCategories().productTags().value().empty());
}

template <class Record>
QStringList sentTags(const Record& record)
{
    QStringList out;
    for (const auto& tag : record.tags())
        out << QString::fromStdString(tag);
    return out;
}

TEST(SettingsBloc, AssigningTagsAddsTheChosenValuesToCopiesAndSendsEachRecordOnce)
{
    SettingsBackend backend;
    std::vector<std::vector<routes::Route>> sentRoutes;
    std::vector<std::vector<products::ProductFamily>> sentFamilies;
    // Both write callbacks read this when they are called, so setting it to false further down
    // makes the next write answer false without rebuilding the backend.
    bool ok = true;
    backend.updateRoutes = [&](const std::vector<routes::Route>& list) {
        sentRoutes.push_back(list);
        return rx::Future<bool>::ready(ok);
    };
    backend.upsertProductFamilies = [&](const std::vector<products::ProductFamily>& list) {
        sentFamilies.push_back(list);
        return rx::Future<bool>::ready(ok);
    };
    SettingsBloc bloc(backend);
    std::vector<bool> saving;
    auto sub = bloc.isSaving().listen([&](bool on) { saving.push_back(on); });
    // Drops whatever listening itself delivered, so the later comparison sees just the changes
    // made by the write.
    saving.clear();

    auto route = std::make_shared<UIRoute>();
    route->id = 3;
    route->tags.insert(QStringLiteral("Division"), {QStringLiteral("North")});
    // Keyed by category name, with the chosen values as a list. On the sent record each pair
    // becomes one "Category:Value" string.
    TagAssignmentState::ChosenTags east;
    east.insert(QStringLiteral("Division"), {QStringLiteral("East")});
    EXPECT_TRUE(bloc.tagAssignment().upsertRouteTags(east, {route}).value());
    // The ASSERT forms stop the test here if nothing was sent; the indexing below would otherwise
    // read past the end of an empty vector.
    ASSERT_EQ(sentRoutes.size(), 1u);
    ASSERT_EQ(sentRoutes[0].size(), 1u);
    EXPECT_EQ(sentTags(sentRoutes[0][0]),
              (QStringList{"Division:East", "Division:North"}));
    EXPECT_EQ(route->tags.value(QStringLiteral("Division")), QStringList{"North"}) << "the shown route is left to the reload";
    EXPECT_EQ(saving, (std::vector<bool>{true, false}));

    // Small into a family holding Size:Large: Small first, each value once; a failure ends
    // the saving flag and says so.
    products::ProductFamily family;
    family.set_id(5);
    family.add_tags("Size:Large");
    // The family holds the chosen value already, in second place. The result is two tags rather
    // than three, with the chosen one moved to the front.
    family.add_tags("Size:Small");
    TagAssignmentState::ChosenTags small;
    small.insert(QStringLiteral("Size"), {QStringLiteral("Small")});
    ok = false;
    saving.clear();
    EXPECT_FALSE(bloc.tagAssignment().upsertProductFamilyTags(small, {family}).value());
    ASSERT_EQ(sentFamilies.size(), 1u);
    EXPECT_EQ(sentTags(sentFamilies[0][0]), (QStringList{"Size:Small", "Size:Large"}));
    EXPECT_EQ(saving, (std::vector<bool>{true, false}));

    // Nothing chosen, or nothing to tag: nothing is sent.
    EXPECT_FALSE(bloc.tagAssignment().upsertRouteTags({}, {route}).value());
    EXPECT_FALSE(bloc.tagAssignment().upsertRouteTags(east, {}).value());
    // Still the single write from the start of the test, so neither of the two calls above reached
    // the callback.
    EXPECT_EQ(sentRoutes.size(), 1u);
}

// A write built from the view alone could lose fields the view does not hold. The test therefore
// gives the backend a stored route and checks that its truck, warehouse, code and active flag
// survive the tag change.
TEST(SettingsBloc, ARouteTagsWriteSendsTheStoredRouteWithOnlyItsTagsChanged)
{
    // The stored route: a truck and a warehouse the shown route did not find, inactive.
    routes::Route stored;
    stored.set_id(3);
    stored.set_code("R3");
    stored.set_truck_id(7);
    stored.set_warehouse_id(2);
    stored.set_active(false);
    stored.add_tags("Division:North");
    SettingsBackend backend;
    std::vector<routes::Route> sent;
    backend.updateRoutes = [&](const std::vector<routes::Route>& list) {
        sent = list;
        return rx::Future<bool>::ready(true);
    };
    // Id 3 gives the stored route and any other id gives nullopt, which makes the second route
    // below take the path without a stored record.
    backend.storedRoute = [&](int id) -> std::optional<routes::Route> {
        if (id == 3)
            return stored;
        return std::nullopt;
    };
    SettingsBloc bloc(backend);
    auto shown = std::make_shared<UIRoute>(UIRoute::fromGrpc(stored));
    auto unknown = std::make_shared<UIRoute>();
    unknown->id = 4;
    unknown->code = QStringLiteral("R4");
    TagAssignmentState::ChosenTags east;
    east.insert(QStringLiteral("Division"), {QStringLiteral("East")});
    ASSERT_TRUE(bloc.tagAssignment().upsertRouteTags(east, {shown, unknown}).value());
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].truck_id(), 7);
    EXPECT_EQ(sent[0].warehouse_id(), 2);
    // Presence is checked apart from the value: an unset field also reads as false, so the next
    // line alone could not tell an inactive route from one sent without the flag.
    ASSERT_TRUE(sent[0].has_active());
    EXPECT_FALSE(sent[0].active());
    EXPECT_EQ(sent[0].code(), "R3");
    EXPECT_EQ(sentTags(sent[0]), (QStringList{"Division:East", "Division:North"}));
    // A route the client has not loaded goes out from its view.
    EXPECT_EQ(sent[1].code(), "R4");
    EXPECT_EQ(sentTags(sent[1]), QStringList{"Division:East"});
}

} // namespace OLP_TEST_FILE
