#include "pages/home/InsufficientPermissionsPage.h"

#include <QPointer>

#include "blocs/BlocProvider.h"
#include "blocs/LoginBloc.h"
#include "pages/home/HomePage.h"
#include "ui/Navigator.h"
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
    blocProvider().signOut().then([nav](const rx::Unit&) {
        // A failed sign-out still ends here: the new home page follows the new session.
        if (nav)
            nav->replace(new HomePage());
    });
}

BackendUnreachablePage::BackendUnreachablePage(QWidget* parent)
    : ModalCardPage(messageText(), QStringLiteral("Try Again"), {}, parent)
{
    setObjectName(QStringLiteral("backendUnreachablePage"));
    button()->setAction([]() { blocProvider().login()->retryStoredSession(); });
}

} // namespace olp
