#include "pages/home/HomePage.h"

#include <QStackedLayout>

#include "blocs/BlocProvider.h"
#include "blocs/LoginBloc.h"
#include "pages/home/InsufficientPermissionsPage.h"
#include "pages/home/PinsOverlay.h"
#include "pages/home/SplashView.h"
#include "pages/login/LoginPage.h"
#include "ui/shell/DrawerPages.h"
#include "ui/shell/ShellPage.h"

namespace olp {

HomePage::HomePage(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("homePage"));
    views_ = new QStackedLayout(this);
    view_ = new SplashView(this);
    views_->addWidget(view_);

    // The first home page creates the registry; every app bar opens the pins overlay.
    installPinsDashboard();
    login_ = blocProvider().login();
    subscriptions_ += login_->currentUser().listen([this](const CurrentUser& user) {
        session_ = user;
        update();
    });
    subscriptions_ += login_->backendUnreachable().listen([this](bool unreachable) {
        unreachable_ = unreachable;
        update();
    });
}

HomePage::~HomePage()
{
    subscriptions_.clear();
}

QWidget* HomePage::currentView() const
{
    return views_->currentWidget();
}

HomePage::View HomePage::viewFor(const std::optional<CurrentUser>& session, bool backendUnreachable)
{
    if (backendUnreachable)
        return View::backendUnreachable;
    if (!session)
        return View::splash;
    if (session->state() == UserLoginState::unknown)
        return View::signIn;
    return session->isValid() ? View::shell : View::insufficientPermissions;
}

void HomePage::update()
{
    const View kind = viewFor(session_, unreachable_);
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
        next = new BackendUnreachablePage(this);
        break;
    }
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
