/*
 * Joins the cached users and the routes into one list of UIUser, and holds the one user under
 * edit, which is written to the backend from a copy. Edits other than typing a password go through
 * changeEdit, which starts from a blank UIUser when nothing is being edited. uploadUser runs no
 * checks of its own, so validateUser has to come first. A write does not touch the list here:
 * uiUsers_ changes when the users stream or the routes give a new value.
 */
#include "blocs/settings/UsersBloc.h"

#include <algorithm>

#include "clients/Ridozudo.h"
#include "utils/Logger.h"

namespace olp {

using namespace Qt::StringLiterals;

UsersBackend UsersBackend::ridozudo()
{
    UsersBackend b;
    b.users = Ridozudo::instance().users.stream();
    b.createUser = [](const UIUser& user) {
        return Ridozudo::instance().createUser(user).map([](const UpsertResponse<NoData>& r) { return r.success; });
    };
    b.updateUser = [](const UIUser& user) {
        return Ridozudo::instance().updateUser(user).map([](const UpsertResponse<NoData>& r) { return r.success; });
    };
    b.archiveUsers = [](const std::vector<int>& ids) {
        return Ridozudo::instance().archiveUsers(ids).map([](const UpsertResponse<NoData>& r) { return r.success; });
    };
    b.loadUsers = []() { return Ridozudo::instance().loadUsers(); };
    return b;
}

UsersBloc::UsersBloc(UsersBackend backend, QObject* parent) : QObject(parent), backend_(std::move(backend))
{
    // Without a users stream users_ never gets a value, so the combination below gives no list at
    // all, not an empty one.
    if (backend_.users)
        subscriptions_ += backend_.users->listen([this](const SharedIdMap<users::User>& map) { users_.add(map); });
    // A null map gives an empty list. The whole list is made anew when either input changes, so a
    // UIUser taken from an earlier list does not follow the cache.
    subscriptions_ += rx::combineLatest(routes_, users_, [](const UIRouteList& routes, const SharedIdMap<users::User>& users) {
                          UIUserList out;
                          if (users)
                              for (const auto& [id, user] : *users)
                                  out.push_back(std::make_shared<UIUser>(UIUser::fromGrpc(*user, routes)));
                          return out;
                      }).listen([this](const UIUserList& list) { uiUsers_.add(list); });
}

UsersBloc::~UsersBloc() = default;

void UsersBloc::inRoutes(const UIRouteList& routes)
{
    routes_.add(routes);
}

rx::Stream<std::shared_ptr<UIUser>> UsersBloc::selectedUser() const
{
    // A new list runs the search again just as a new id does, so the selection follows the cache.
    // An id that is not in the list gives a null pointer, which listeners have to check.
    return rx::combineLatest(uiUsers_, selectedUserId_, [](const UIUserList& list, int id) {
        for (const auto& u : list)
            if (u && u->id == id)
                return u;
        consolePrint(u"why no user????"_s);
        return std::shared_ptr<UIUser>();
    });
}

void UsersBloc::selectUserId(int id)
{
    selectedUserId_.add(id);
}

void UsersBloc::startNewUser()
{
    startEdit(UIUser());
}

void UsersBloc::startEdit(const UIUser& user)
{
    UIUser copy = user;
    copy.password.reset();
    copy.auditLog.reset();
    editUser_.add(copy);
    editUserErrors_.add({});
}

template <class F>
void UsersBloc::changeEdit(F change, bool clearErrors)
{
    // An edit clears the errors because the last check no longer describes the input.
    // setNotifyAllServiceCalls keeps them, since userChecks does not read that field.
    UIUser user = editUser_.valueOr(UIUser());
    change(user);
    editUser_.add(user);
    if (clearErrors)
        editUserErrors_.add({});
}

void UsersBloc::changeUserName(const QString& text)
{
    changeEdit([&text](UIUser& u) { u.name = text; });
}

void UsersBloc::setPassword(const QString& text)
{
    // Not published again: the editor's field already shows it.
    if (!editUser_.hasValue())
        editUser_.add(UIUser());
    editUser_.update([&text](UIUser& u) { u.password = text; });
}

void UsersBloc::setRole(UserRoles role)
{
    changeEdit([role](UIUser& u) {
        auto it = std::find(u.roles.begin(), u.roles.end(), role);
        if (it != u.roles.end())
            u.roles.erase(it);
        else
            u.roles.push_back(role);
    });
}

void UsersBloc::setRoute(const std::shared_ptr<UIRoute>& route)
{
    changeEdit([&route](UIUser& u) { u.route = route; });
}

void UsersBloc::clearRoute()
{
    changeEdit([](UIUser& u) { u.route.reset(); });
}

void UsersBloc::setNotifyAllServiceCalls(bool on)
{
    changeEdit([on](UIUser& u) { u.notifyAllServiceCalls = on; }, false);
}

void UsersBloc::forgetPassword()
{
    // Without this check a call on an editor that was never opened would publish a blank user.
    if (editUser_.hasValue() && editUser_.value().password)
        changeEdit([](UIUser& u) { u.password.reset(); }, false);
}

std::vector<EditUserError> UsersBloc::userChecks(const UIUser& user)
{
    std::vector<EditUserError> out;
    if (!user.name || user.name->isEmpty())
        out.push_back(EditUserError::emptyName);
    if (user.roles.empty())
        out.push_back(EditUserError::emptyRole);
    // Id 0 marks a user not created yet. A user with id 7 and no password passes, so an edit can
    // leave the password alone; the same input with id 0 gives emptyPassword.
    if (user.id == 0 && (!user.password || user.password->isEmpty()))
        out.push_back(EditUserError::emptyPassword);
    return out;
}

QString UsersBloc::errorText(EditUserError error)
{
    // A new EditUserError needs a case here, or its text is empty.
    switch (error) {
    case EditUserError::emptyName:
        return u"Empty name"_s;
    case EditUserError::emptyPassword:
        return u"Empty password"_s;
    case EditUserError::emptyRole:
        return u"Choose at least one role"_s;
    }
    return QString();
}

bool UsersBloc::validateUser()
{
    const auto errors = userChecks(editUser_.valueOr(UIUser()));
    if (errors.empty())
        return true;
    editUserErrors_.add(errors);
    return false;
}

rx::Future<bool> UsersBloc::uploadUser()
{
    // The copy is taken before forgetPassword, so it still carries the typed password to the
    // write. Switching notifyAllServiceCalls off for a user without the service role changes this
    // copy only.
    UIUser user = editUser_.valueOr(UIUser());
    if (std::find(user.roles.begin(), user.roles.end(), UserRoles::service) == user.roles.end())
        user.notifyAllServiceCalls = false;
    // The password goes with this request only.
    forgetPassword();
    const auto& write = user.id != 0 ? backend_.updateUser : backend_.createUser;
    if (!write)
        return rx::Future<bool>::ready(false);
    return write(user);
}

rx::Future<bool> UsersBloc::archiveUser(int id)
{
    if (!backend_.archiveUsers)
        return rx::Future<bool>::ready(false);
    rx::Promise<bool> done;
    // The callbacks get their own copy of the function and so do not need this bloc when the
    // answer comes.
    auto reload = backend_.loadUsers;
    backend_.archiveUsers({id}).then(
        [done, reload](bool ok) {
            if (!reload) {
                done.resolve(ok);
                return;
            }
            // The caller hears back after the reload, but the value tells only how the archiving
            // went: a failed reload still resolves with ok.
            reload().then([done, ok](const rx::Unit&) { done.resolve(ok); }, [done, ok](const rx::Error&) { done.resolve(ok); });
        },
        [done, reload](const rx::Error&) {
            if (reload)
                reload();
            done.resolve(false);
        });
    return done.future();
}

} // namespace olp
