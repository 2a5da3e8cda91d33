// The users bloc: the list from the cache and the routes, the editor's checks, the role
// toggle, the service-only notification flag, the password sent once and never kept, and
// archiving that reloads after a failure.
#include <gtest/gtest.h>

#include "blocs/settings/UsersBloc.h"
#include "models/UIRoute.h"

namespace OLP_TEST_FILE {

using namespace olp;

namespace {

// Records what the bloc sends and answers with the current value of ok. The lambdas capture this
// fixture's address, so it must stay where it was built; the tests use it as a local and do not
// copy it.
struct Fixture {
    rx::BehaviorSubject<SharedIdMap<users::User>> users;
    std::vector<UIUser> created, updated;
    // Shared by the create and update callbacks, so the index is the order of sending across both.
    // An empty optional means the user was sent without a password.
    std::vector<std::optional<QString>> passwordsSent;
    bool ok = true;
    int reloads = 0;
    std::unique_ptr<UsersBloc> bloc;

    Fixture()
    {
        UsersBackend b;
        b.users = users.stream();
        b.createUser = [this](const UIUser& u) {
            created.push_back(u);
            passwordsSent.push_back(u.password);
            return rx::Future<bool>::ready(ok);
        };
        b.updateUser = [this](const UIUser& u) {
            updated.push_back(u);
            passwordsSent.push_back(u.password);
            return rx::Future<bool>::ready(ok);
        };
        b.archiveUsers = [this](const std::vector<int>&) { return rx::Future<bool>::ready(ok); };
        // Counts the calls without touching the users stream, so a reload shows up in the counter
        // and not in the list.
        b.loadUsers = [this]() {
            ++reloads;
            return rx::Future<rx::Unit>::ready(rx::Unit{});
        };
        bloc = std::make_unique<UsersBloc>(b);
    }
};

// A route id of 0 is the default for users whose route does not matter. Roles are plain strings,
// which lets a test pass one the client has no value for.
users::User user(int id, const char* name, std::initializer_list<const char*> roles, int routeId = 0)
{
    users::User u;
    u.set_id(id);
    u.set_name(name);
    for (const char* r : roles)
        u.add_roles(r);
    u.set_route_id(routeId);
    u.set_active(true);
    return u;
}

} // namespace

// The list needs both sources: users alone give no value. The unknown role and the unmatched route
// are dropped while the users holding them stay, so two users go in and two come out.
TEST(UsersBloc, TheListWaitsForUsersAndRoutesAndDropsUnknownRolesAndRoutes)
{
    Fixture f;
    auto map = std::make_shared<IdMap<users::User>>();
    map->insert(1, std::make_shared<users::User>(user(1, "Ann", {"admin", "pilot"}, 7)));
    map->insert(2, std::make_shared<users::User>(user(2, "Bo", {"driver"}, 9)));
    f.users.add(map);
    EXPECT_FALSE(f.bloc->uiUsers().hasValue()) << "nothing before the routes";
    auto route = std::make_shared<UIRoute>();
    route->id = 7;
    route->code = QStringLiteral("R7");
    f.bloc->inRoutes({route});
    const auto& list = f.bloc->uiUsers().value();
    ASSERT_EQ(list.size(), 2u);
    // "pilot" matches no UserRoles value and disappears, leaving admin alone.
    EXPECT_EQ(list[0]->roles, std::vector<UserRoles>{UserRoles::admin});
    ASSERT_TRUE(list[0]->route);
    EXPECT_EQ(list[0]->route->code, QStringLiteral("R7"));
    EXPECT_FALSE(list[1]->route) << "a route id no cached route has";

    std::shared_ptr<UIUser> selected;
    // The selected user is looked up by id in the joined list, so the listener receives a UIUser
    // and not the raw message.
    auto s = f.bloc->selectedUser().listen([&selected](const std::shared_ptr<UIUser>& u) { selected = u; });
    f.bloc->selectUserId(2);
    ASSERT_TRUE(selected);
    EXPECT_EQ(selected->name, QStringLiteral("Bo"));
}

// The checks are static and work on the user alone. Errors come in a fixed order: name, role,
// password.
TEST(UsersBloc, TheEditorsChecksInOrder)
{
    using E = EditUserError;
    UIUser empty;
    UIUser noPassword;
    noPassword.name = QStringLiteral("Ann");
    noPassword.roles = {UserRoles::admin};
    // Differs from noPassword just by its id. That id marks a user who is already stored, for whom
    // a missing password is no error.
    UIUser existing = noPassword;
    existing.id = 4;
    UIUser withPassword = noPassword;
    withPassword.password = QStringLiteral("s3cret!");
    const struct {
        UIUser user;
        std::vector<E> errors;
    } cases[] = {{empty, {E::emptyName, E::emptyRole, E::emptyPassword}},
                 {noPassword, {E::emptyPassword}},
                 {existing, {}},
                 {withPassword, {}}};
    for (const auto& c : cases)
        EXPECT_EQ(UsersBloc::userChecks(c.user), c.errors) << c.user.toString().toStdString();
    EXPECT_EQ(UsersBloc::errorText(E::emptyRole), QStringLiteral("Choose at least one role"));
}

// setRole adds a role that is absent and removes one that is present: driver, then admin, then
// driver again leaves admin.
TEST(UsersBloc, RolesToggleInTheOrderChosenAndAChangeClearsTheErrors)
{
    Fixture f;
    f.bloc->startNewUser();
    EXPECT_FALSE(f.bloc->validateUser());
    // A failed validation publishes its errors as well as returning false. A new user lacks a
    // name, a role and a password, hence three.
    EXPECT_EQ(f.bloc->editUserErrors().value().size(), 3u);
    f.bloc->setRole(UserRoles::driver);
    EXPECT_TRUE(f.bloc->editUserErrors().value().empty());
    f.bloc->setRole(UserRoles::admin);
    f.bloc->setRole(UserRoles::driver);
    EXPECT_EQ(f.bloc->editUser().value().roles, std::vector<UserRoles>{UserRoles::admin});
}

// Follows the password through a refused create, an update and a closed editor. In all three it
// must be gone from the edited user afterwards.
TEST(UsersBloc, APasswordIsSentOnceAndNeverKeptAndTheFlagIsForServiceUsersOnly)
{
    Fixture f;
    f.bloc->startNewUser();
    f.bloc->changeUserName(QStringLiteral("Cy"));
    f.bloc->setRole(UserRoles::admin);
    f.bloc->setPassword(QStringLiteral("s3cret!"));
    ASSERT_TRUE(f.bloc->validateUser());
    // Set after validation, so the user is valid and the refusal comes from the backend.
    f.ok = false;
    EXPECT_FALSE(f.bloc->uploadUser().value());
    ASSERT_EQ(f.created.size(), 1u);
    EXPECT_EQ(f.passwordsSent[0], QStringLiteral("s3cret!"));
    EXPECT_FALSE(f.created[0].notifyAllServiceCalls) << "only service users keep the flag";
    // Holds even though the write was refused, so another try needs the password typed again while
    // the name is kept.
    EXPECT_FALSE(f.bloc->editUser().value().password) << "the password leaves the edited user after the write";
    EXPECT_EQ(f.bloc->editUser().value().name, QStringLiteral("Cy")) << "the rest stays for another try";
    EXPECT_FALSE(f.bloc->editUser().value().toString().contains(QStringLiteral("s3cret")));

    // An existing user saved without a typed password sends none.
    UIUser existing;
    existing.id = 5;
    existing.name = QStringLiteral("Dee");
    existing.roles = {UserRoles::service};
    // A password already on the object handed to startEdit must not slip into the update; the edit
    // clears it at the start.
    existing.password = QStringLiteral("stale");
    f.bloc->startEdit(existing);
    EXPECT_FALSE(f.bloc->editUser().value().password) << "an edit starts without a password";
    f.ok = true;
    EXPECT_TRUE(f.bloc->uploadUser().value());
    ASSERT_EQ(f.updated.size(), 1u);
    // Index 1 is the update, as the create above took index 0.
    EXPECT_FALSE(f.passwordsSent[1]);
    EXPECT_TRUE(f.updated[0].notifyAllServiceCalls);

    f.bloc->setPassword(QStringLiteral("typed"));
    f.bloc->forgetPassword();
    EXPECT_FALSE(f.bloc->editUser().value().password) << "closing the editor drops it";
}

// The reload runs after a refusal as well as after a success, and the answer of the archive call
// is still what the caller gets: the counter goes to 1 on false and to 2 on true.
TEST(UsersBloc, ArchivingReloadsTheUsersWhateverTheAnswer)
{
    Fixture f;
    f.ok = false;
    EXPECT_FALSE(f.bloc->archiveUser(3).value());
    EXPECT_EQ(f.reloads, 1);
    f.ok = true;
    EXPECT_TRUE(f.bloc->archiveUser(3).value());
    EXPECT_EQ(f.reloads, 2);
}

} // namespace OLP_TEST_FILE
