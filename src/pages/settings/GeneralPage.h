#pragma once

// "General": who is signed in ("name/ACCOUNT") and "Sign Out", which ends the session and
// puts the home page (now the sign-in page) in place of the page it was opened from.

#include <memory>

#include <QWidget>

class QLabel;
class QPushButton;

namespace olp {

class LoginBloc;

class GeneralPanel : public QWidget {
    Q_OBJECT
public:
    // The account code is the login's session account (none without a login).
    explicit GeneralPanel(std::shared_ptr<LoginBloc> login, QWidget* parent = nullptr);

    // The session user's name, then "/" and the account code when there is one.
    static QString userText(const QString& userName, const QString& accountCode);

    QLabel* userLabel() const { return user_; }
    QPushButton* signOutButton() const { return signOut_; }

private:
    void signOut();

    QLabel* user_ = nullptr;
    QPushButton* signOut_ = nullptr;
};

// The phone page: "General" over the panel.
QWidget* makeGeneralPage(std::shared_ptr<LoginBloc> login);

} // namespace olp
