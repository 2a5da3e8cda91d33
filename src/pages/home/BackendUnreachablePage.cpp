/*
 * Offers two ways out of a failed session restore: retrying through the login bloc, or signing out
 * and then opening a new home page through the navigator.
 */
#include "pages/home/BackendUnreachablePage.h"

#include <QPointer>
#include <QPushButton>

#include "blocs/shell/LoginBloc.h"
#include "blocs/shell/SignOut.h"
#include "ui/Navigator.h"
#include "ui/shell/PageOpeners.h"
#include "ui/widgets/RoundButton.h"

namespace olp {

BackendUnreachablePage::BackendUnreachablePage(std::shared_ptr<LoginBloc> login, QWidget* parent)
    : ModalCardPage(messageText(), QStringLiteral("Try Again"), {}, parent)
{
    setObjectName(QStringLiteral("backendUnreachablePage"));
    // The button's action owns a share of the login bloc, so the bloc lives at least as long as
    // that action.
    button()->setAction([login = std::move(login)]() { login->retryStoredSession(); });
    // Or leave the stored session and sign in anew (another account, another backend).
    signOut_ = addTextButton(QStringLiteral("Sign Out"), [this]() { signOut(); });
    signOut_->setObjectName(QStringLiteral("unreachableSignOut"));
}

// The continuation captures the navigator and not the page, which may be gone by the time the
// sign-out ends.
void BackendUnreachablePage::signOut()
{
    signOut_->setEnabled(false); // one sign-out at a time
    QPointer<Navigator> nav = Navigator::of(this);
    signOutOfSession().then([nav](const rx::Unit&) {
        if (nav && nav->top() && pageOpeners().openHome)
            pageOpeners().openHome(nav->top());
    });
}

} // namespace olp
