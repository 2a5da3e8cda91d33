#pragma once

// The user administration: the users list (search, "Archived"), a user's page with its
// actions-log notice, and the editor. Only admins and superadmins see "Add", "Edit" and
// "Archive"; a manager sees the users and their pages only.

#include <memory>
#include <vector>

#include <QWidget>

#include "blocs/users/UsersBloc.h"
#include "core/rx/Subscription.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QVBoxLayout;

namespace olp {

class AppTextField;

// Whether the session may add, edit and archive users.
bool canManageUsers();

class UsersGrid : public QWidget {
    Q_OBJECT
public:
    explicit UsersGrid(std::shared_ptr<UsersBloc> bloc, QWidget* parent = nullptr);

    // The users shown, sorted by name (lower-cased).
    const UIUserList& shown() const { return shown_; }
    QLineEdit* search() const { return search_; }
    QCheckBox* archived() const { return archived_; }

    // The users that match the text (name, route code or role) and the archived switch.
    static UIUserList filtered(const UIUserList& users, const QString& text, bool archived);

private:
    void rebuild();

    std::shared_ptr<UsersBloc> bloc_;
    QLineEdit* search_ = nullptr;
    QCheckBox* archived_ = nullptr;
    QVBoxLayout* rows_ = nullptr;
    UIUserList all_;
    UIUserList shown_;
    rx::SubscriptionBag subscriptions_;
};

class EditUserPage : public QWidget {
    Q_OBJECT
public:
    explicit EditUserPage(std::shared_ptr<UsersBloc> bloc, QWidget* parent = nullptr);
    ~EditUserPage() override;

    AppTextField* nameField() const { return name_; }
    AppTextField* passwordField() const { return password_; }
    QPushButton* roleRow(UserRoles role) const;
    QLabel* roleError() const { return roleError_; }
    QWidget* notifyRow() const { return notifyRow_; }
    // The roles the editor offers, in order.
    static const std::vector<UserRoles>& offeredRoles();

private:
    void showUser(const UIUser& user);

    std::shared_ptr<UsersBloc> bloc_;
    AppTextField* name_ = nullptr;
    AppTextField* password_ = nullptr;
    QLabel* roleError_ = nullptr;
    QWidget* notifyRow_ = nullptr;
    QCheckBox* notify_ = nullptr;
    QLabel* route_ = nullptr;
    QPushButton* routeAdd_ = nullptr;
    QPushButton* routeClear_ = nullptr;
    std::vector<std::pair<UserRoles, QPushButton*>> roles_;
    rx::SubscriptionBag subscriptions_;
};

class UserDetailsPage : public QWidget {
    Q_OBJECT
public:
    UserDetailsPage(std::shared_ptr<UsersBloc> bloc, std::shared_ptr<UIUser> user, QWidget* parent = nullptr);

    QPushButton* editButton() const { return edit_; }
    QPushButton* archiveButton() const { return archive_; }
    QString shownText() const;

private:
    std::shared_ptr<UsersBloc> bloc_;
    std::shared_ptr<UIUser> user_;
    QPushButton* edit_ = nullptr;
    QPushButton* archive_ = nullptr;
    QLabel* body_ = nullptr;
    QWidget* notice_ = nullptr;
    QVBoxLayout* column_ = nullptr;
    rx::SubscriptionBag subscriptions_;
};

// "Add" of the users page and "Add User" of the hub: a new user in the editor; Done waits
// for the answer, closes on success and keeps the input after a failure.
void openCreateUser(QWidget* from);
// Opens a user's page by id (the user cards and the actions log).
void openUserDetails(QWidget* from, const std::shared_ptr<UIUser>& user);

QWidget* makeUsersPage();

} // namespace olp
