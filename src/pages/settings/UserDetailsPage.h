#pragma once

// A user's page of the user administration: the name, route and roles, the actions-log
// notice when the user was opened from the log, and "Edit" and "Archive" for those who
// manage users.

#include <memory>

#include <QWidget>

#include "blocs/settings/UsersBloc.h"

class QLabel;
class QPushButton;
class QVBoxLayout;

namespace olp {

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
};

// Selects the user and pushes the user's page (the user cards and the actions log).
void openUserDetails(QWidget* from, const std::shared_ptr<UsersBloc>& bloc, const std::shared_ptr<UIUser>& user);

} // namespace olp
