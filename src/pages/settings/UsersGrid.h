#pragma once

// The users list of the user administration: a search, "Archived", and a card per user
// (a card opens the user's page).

#include <memory>

#include <QWidget>

#include "blocs/settings/UsersBloc.h"

class QCheckBox;
class QLineEdit;
class QVBoxLayout;

namespace olp {

class UsersGrid : public QWidget {
    Q_OBJECT
public:
    explicit UsersGrid(std::shared_ptr<UsersBloc> bloc, QWidget* parent = nullptr);

    // The users shown, sorted by name (lower-cased).
    const UIUserList& shown() const { return shown_; }
    QLineEdit* search() const { return search_; }
    QCheckBox* archived() const { return archived_; }

private:
    void rebuild();

    std::shared_ptr<UsersBloc> bloc_;
    QLineEdit* search_ = nullptr;
    QCheckBox* archived_ = nullptr;
    QVBoxLayout* rows_ = nullptr;
    UIUserList all_;
    UIUserList shown_;
};

// The phone page "Users" with "Add" for those who manage users.
QWidget* makeUsersPage(std::shared_ptr<UsersBloc> bloc);

} // namespace olp
