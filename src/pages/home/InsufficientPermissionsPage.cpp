#include "pages/home/InsufficientPermissionsPage.h"

#include <QPointer>

#include "blocs/shell/SignOut.h"
#include "ui/Navigator.h"
#include "ui/shell/PageOpeners.h"
#include "ui/widgets/RoundButton.h"

namespace olp {

InsufficientPermissionsPage::InsufficientPermissionsPage(QWidget* parent)
    : ModalCardPage(messageText(), QStringLiteral("Sign Out"), {}, parent)
{
    setObjectName(QStringLiteral("insufficientPermissionsPage"));
    button()->setAction([this]() { signOut(); });
}

void InsufficientPermissionsPage::signOut()
{
    button()->setAction({}); // one sign-out at a time
    QPointer<Navigator> nav = Navigator::of(this);
    signOutOfSession().then([nav](const rx::Unit&) {
        // A failed sign-out still ends here: the new home page follows the new session.
        if (nav && nav->top() && pageOpeners().openHome)
            pageOpeners().openHome(nav->top());
    });
}

} // namespace olp
