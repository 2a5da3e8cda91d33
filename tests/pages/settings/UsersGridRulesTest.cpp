// The users list's search, archived switch and order.
#include <gtest/gtest.h>

#include "models/UIRoute.h"
#include "models/UIUser.h"
#include "pages/settings/UsersGridRules.h"

namespace OLP_TEST_FILE {

using namespace olp;

namespace {

// Builds small user lists in memory and checks which ids usersGridRows returns, and in what order.
// user() makes one record, and idsOf() reduces a result to its ids so that it compares as a plain
// vector. The table combines search texts with both states of the archived switch; the second test
// is about ties.
std::shared_ptr<UIUser> user(int id, const QString& name, bool active, std::vector<UserRoles> roles = {}, const QString& route = QString())
{
    auto u = std::make_shared<UIUser>();
    u->id = id;
    u->name = name;
    u->active = active;
    u->roles = std::move(roles);
    // Without a code the route stays null, so the search also runs over users that have no route.
    if (!route.isEmpty()) {
        u->route = std::make_shared<UIRoute>();
        u->route->code = route;
    }
    return u;
}

std::vector<int> idsOf(const UIUserList& users)
{
    std::vector<int> out;
    for (const auto& u : users)
        out.push_back(u->id);
    return out;
}

} // namespace

TEST(UsersGridRulesTest, TheSearchAndTheArchivedSwitchPickTheUsersSortedByNameIgnoringCase)
{
    // usersGridRows has to drop the null entry, because idsOf dereferences whatever comes back.
    const UIUserList users{user(1, "zoe Park", true, {UserRoles::admin}, "R-7"), user(2, "Adam Lee", true, {UserRoles::driver}),
                           user(3, "bea Old", false, {UserRoles::manager}), nullptr, user(4, "Carl Mills", true, {UserRoles::service})};
    // The switch swaps the two groups and doesn't add one to the other: "zoe" with archived on
    // finds nothing, since user 1 is active.
    const struct {
        QString text;
        bool archived;
        std::vector<int> ids;
    } cases[] = {
        {QString(), false, {2, 4, 1}},   // every active user, "Adam" < "Carl" < "zoe"
        {QStringLiteral("   "), false, {2, 4, 1}}, // blanks search nothing
        {QString(), true, {3}},          // only the archived
        {QStringLiteral("zoe"), false, {1}},
        {QStringLiteral(" R-7 "), false, {1}}, // the route code, trimmed
        {QStringLiteral("driver"), false, {2}}, // a role
        {QStringLiteral("zoe"), true, {}},
        {QStringLiteral("nobody"), false, {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(idsOf(usersGridRows(users, c.text, c.archived)), c.ids) << c.text.toStdString() << " archived " << c.archived;
}

TEST(UsersGridRulesTest, EqualNamesKeepTheirOrder)
{
    // Ignoring case, the three names are equal, so only a stable sort gives 5, 6, 7. Sorting by
    // character code would give 7, 5, 6.
    const UIUserList users{user(5, "Sam", true), user(6, "sam", true), user(7, "SAM", true)};
    EXPECT_EQ(idsOf(usersGridRows(users, QString(), false)), (std::vector<int>{5, 6, 7}));
}

} // namespace OLP_TEST_FILE
