#pragma once

// The account's users for the user administration pages and the pickers: the UIUser list
// made from the user cache and the routes, the selected user, and the user being created or
// edited with its validation errors. A typed password lives only in the edited user, is
// never written to any text, and leaves it after every write and when the editor closes.

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include <QObject>

#include "clients/Caches.h"
#include "core/rx/Future.h"
#include "core/rx/Subject.h"
#include "core/rx/Subscription.h"
#include "models/ModelLists.h"
#include "models/UIRoute.h"
#include "models/UIUser.h"
#include "users.pb.h"

namespace olp {

enum class EditUserError { emptyName, emptyPassword, emptyRole };

struct UsersBackend {
    std::optional<rx::Stream<SharedIdMap<users::User>>> users;
    // True on success; the client reports a failure on its error stream.
    std::function<rx::Future<bool>(const UIUser&)> createUser;
    std::function<rx::Future<bool>(const UIUser&)> updateUser;
    std::function<rx::Future<bool>(const std::vector<int>&)> archiveUsers;
    std::function<rx::Future<rx::Unit>()> loadUsers;

    static UsersBackend ridozudo();
};

class UsersBloc : public QObject {
    Q_OBJECT
public:
    explicit UsersBloc(UsersBackend backend, QObject* parent = nullptr);
    ~UsersBloc() override;

    void inRoutes(const UIRouteList& routes);

    // Nothing until both the users and the routes have a value.
    rx::ValueStream<UIUserList> uiUsers() const { return uiUsers_; }
    // The user of the selected id among uiUsers, or none.
    rx::Stream<std::shared_ptr<UIUser>> selectedUser() const;
    void selectUserId(int id);
    rx::ValueStream<int> selectedUserId() const { return selectedUserId_; }

    // ---- editor -------------------------------------------------------------------------
    rx::ValueStream<UIUser> editUser() const { return editUser_; }
    // Empty while there is nothing to show.
    rx::ValueStream<std::vector<EditUserError>> editUserErrors() const { return editUserErrors_; }
    // A new user (id 0, active, notified of all service calls, no roles), or a copy of one.
    void startNewUser();
    void startEdit(const UIUser& user);
    void changeUserName(const QString& text);
    void setPassword(const QString& text);
    // Removes a held role, else appends it.
    void setRole(UserRoles role);
    void setRoute(const std::shared_ptr<UIRoute>& route);
    void clearRoute();
    void setNotifyAllServiceCalls(bool on);
    // The editor closed: the typed password is dropped.
    void forgetPassword();
    bool validateUser();
    // Creates or updates the edited user; true on success. The password leaves the edited
    // user whatever the answer; the other input stays for another try.
    rx::Future<bool> uploadUser();
    // Archives the user, then reloads the users whatever the answer.
    rx::Future<bool> archiveUser(int id);

    // The checks of the edited user, in order: name, roles, then a new user's password.
    static std::vector<EditUserError> userChecks(const UIUser& user);
    static QString errorText(EditUserError error);

private:
    template <class F>
    void changeEdit(F change, bool clearErrors = true);

    UsersBackend backend_;
    rx::SubscriptionBag subscriptions_;
    rx::BehaviorSubject<SharedIdMap<users::User>> users_;
    rx::BehaviorSubject<UIRouteList> routes_;
    rx::BehaviorSubject<UIUserList> uiUsers_;
    rx::BehaviorSubject<int> selectedUserId_;
    rx::BehaviorSubject<UIUser> editUser_;
    rx::BehaviorSubject<std::vector<EditUserError>> editUserErrors_;
};

} // namespace olp
