#pragma once

#include <memory>

#include "pages/home/ModalCardPage.h"

namespace olp {

class LoginBloc;

// Shown when a stored session could not be restored because the backend cannot be
// reached: the stored session is kept, and "Try Again" restores it once it can; "Sign Out"
// leaves it for the sign-in page.
class BackendUnreachablePage : public ModalCardPage {
    Q_OBJECT
public:
    explicit BackendUnreachablePage(std::shared_ptr<LoginBloc> login, QWidget* parent = nullptr);

    static QString messageText()
    {
        return QStringLiteral("The server cannot be reached. Check your connection and try again.");
    }

private:
    void signOut();
    QPushButton* signOut_ = nullptr;
};

} // namespace olp
