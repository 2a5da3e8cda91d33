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

} // namespace olp
