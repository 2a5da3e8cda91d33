#pragma once

// The editor of a user of the user administration: name, password, roles, the route and,
// for a service user, the service calls switch. Only admins and superadmins see "Add",
// "Edit" and "Archive" (canManageUsers); a manager sees the users and their pages only.

#include <memory>
#include <vector>

#include <QWidget>

#include "blocs/settings/UsersBloc.h"

class QCheckBox;
class QLabel;
class QPushButton;

namespace olp {

class AppTextField;

// Whether the session may add, edit and archive users.
bool canManageUsers();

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
};

// The editor in a dialog under the title. Done: the password as typed goes in again (it
// left the user after a failed write), then the checks, then the write; the editor closes
// only when the write succeeded.
void openUserEditor(QWidget* from, const std::shared_ptr<UsersBloc>& bloc, const QString& title);
// "Add" of the users page and "Add User" of the hub: a new user in the editor; Done waits
// for the answer, closes on success and keeps the input after a failure.
void openCreateUser(QWidget* from, const std::shared_ptr<UsersBloc>& bloc);

} // namespace olp
