/*
 * Keeps exactly one view in the stack and swaps it when the session or the backend's reachability
 * calls for another kind. Both listeners just store their value and call update(), which leaves
 * the choice to homeViewFor().
 */
#include "pages/home/HomePage.h"

#include <QStackedLayout>

#include "blocs/shell/LoginBloc.h"
#include "pages/home/BackendUnreachablePage.h"
#include "pages/home/InsufficientPermissionsPage.h"
#include "pages/home/SplashView.h"
#include "pages/login/LoginPage.h"
#include "ui/shell/DrawerPages.h"
#include "ui/shell/ShellPage.h"

namespace olp {

HomePage::HomePage(std::shared_ptr<LoginBloc> login, QWidget* parent) : QWidget(parent), login_(std::move(login))
{
    setObjectName(QStringLiteral("homePage"));
    views_ = new QStackedLayout(this);
    // Matches the initial kind_, View::splash, so an update() that still asks for the splash
    // changes nothing.
    view_ = new SplashView(this);
    views_->addWidget(view_);

    login_->currentUser().listen(this, [this](const CurrentUser& user) {
        session_ = user;
        update();
    });
    login_->backendUnreachable().listen(this, [this](bool unreachable) {
        unreachable_ = unreachable;
        update();
    });
}

QWidget* HomePage::currentView() const
{
    return views_->currentWidget();
}

// Compares kinds, not sessions: a new user whose kind is the same keeps the view and its state.
void HomePage::update()
{
    const View kind = homeViewFor(session_, unreachable_);
    if (kind == kind_)
        return; // the view in place follows the session itself
    QWidget* next = nullptr;
    switch (kind) {
    case View::splash:
        next = new SplashView(this);
        break;
    case View::signIn:
        next = new LoginPage(login_, this);
        break;
    case View::shell:
        // The drawer's first entry, the operations page, is the first page of a signed-in
        // user with an allowed role; the bare frame while no family gave it.
        if (const PageFactory first = drawerPage(DrawerPage::operations)) {
            // The factory takes no parent, so the page is adopted here.
            next = first();
            next->setParent(this);
        } else {
            next = ShellPage::empty(this);
        }
        break;
    case View::insufficientPermissions:
        next = new InsufficientPermissionsPage(this);
        break;
    case View::backendUnreachable:
        next = new BackendUnreachablePage(login_, this);
        break;
    }
    // The new view is current before the old one leaves, so the stack is never empty. The old view
    // is deleted later because the change may have begun in one of its own handlers, a click on
    // its button for instance, which must still return.
    views_->addWidget(next);
    views_->setCurrentWidget(next);
    QWidget* old = view_;
    view_ = next;
    kind_ = kind;
    views_->removeWidget(old);
    old->hide();
    old->deleteLater();
}

} // namespace olp
