#pragma once

#include "pages/home/ModalCardPage.h"

namespace olp {

// Shown to a signed-in user without an allowed role; its only way on is "Sign Out".
class InsufficientPermissionsPage : public ModalCardPage {
    Q_OBJECT
public:
    explicit InsufficientPermissionsPage(QWidget* parent = nullptr);

    static QString messageText() { return QStringLiteral("You do not have permissions to use Olp"); }

private:
    void signOut();
};

// Shown when a stored session could not be restored because the backend cannot be
// reached: the stored session is kept, and "Try Again" restores it once it can.
class BackendUnreachablePage : public ModalCardPage {
    Q_OBJECT
public:
    explicit BackendUnreachablePage(QWidget* parent = nullptr);

    static QString messageText()
    {
        return QStringLiteral("The server cannot be reached. Check your connection and try again.");
    }
};

} // namespace olp
