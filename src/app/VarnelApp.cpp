#include "app/VarnelApp.h"

#include <functional>
#include <memory>

#include <QCloseEvent>
#include <QPointer>
#include <QTimer>
#include <QVBoxLayout>

#include "app/AppStateTracking.h"
#include "app/PageFamilies.h"
#include "blocs/BlocProvider.h"
#include "clients/Ridozudo.h"
#include "pages/home/HomePage.h"
#include "ui/AlertInputBlock.h"
#include "ui/Alerts.h"
#include "ui/ErrorHandler.h"
#include "ui/LeaveGuard.h"
#include "ui/Navigator.h"
#include "utils/TextUtils.h"

namespace olp {

namespace {
QPointer<VarnelApp>& rootWindow()
{
    static QPointer<VarnelApp> root;
    return root;
}
} // namespace

VarnelApp::VarnelApp(QWidget* parent) : QWidget(parent)
{
    rootWindow() = this;
    setObjectName(QStringLiteral("varnelApp"));
    setWindowTitle(titlePrefix());
    resize(1280, 800);
    setMinimumSize(360, 480);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    navigator_ = new Navigator(this);
    navigator_->setObjectName(QStringLiteral("rootNavigator"));
    layout->addWidget(navigator_);
    registerPageFamilies();
    navigator_->push(makeRootRoute());

    // The title follows the build text once it is known; start-up does not wait for it.
    QTimer::singleShot(0, this, [this]() { setWindowTitle(titlePrefix() + getBuildInfo()); });
    // The collapsible error dialog is bound once the first frame is up.
    QTimer::singleShot(0, this, &VarnelApp::onFirstFrame);

    auto& client = Ridozudo::instance();
    subscriptions_ += client.uploadingError().listen([this](const QString& text) { showErrorDialog(text, this); });
    subscriptions_ += client.collapsedUploadingError().listen([this](const GrpcError& e) { showCollapsed(e); });
    subscriptions_ += blocProvider().sessionRefused().listen([this](const rx::Unit&) { onSessionRefused(); });
}

QWidget* VarnelApp::makeRootRoute()
{
    auto* root = new AppStateTracking(new HomePage(blocProvider().login()));
    connect(root, &AppStateTracking::resumed, this, []() { blocProvider().applicationResumed(); });
    return root;
}

void VarnelApp::onSessionRefused()
{
    if (sessionEndedShown_)
        return;
    sessionEndedShown_ = true;
    QPointer<VarnelApp> self(this);
    showErrorDialog(QStringLiteral("Your session has ended. Sign in again to go on."), this).then([self](const rx::Unit&) {
        if (!self)
            return;
        blocProvider().endRefusedSession().then([self](const rx::Unit&) {
            if (!self)
                return;
            self->sessionEndedShown_ = false;
            // What the ended session showed goes; the sign-in page of the new blocs opens.
            self->navigator_->popToFirst();
            self->navigator_->replace(self->makeRootRoute());
        });
    });
}

VarnelApp::~VarnelApp()
{
    subscriptions_.clear();
    // The pages go while the window is whole (a page's destructor may still reach it).
    delete navigator_;
    navigator_ = nullptr;
}

Navigator* VarnelApp::navigator()
{
    return rootWindow() ? rootWindow()->navigator_ : nullptr;
}

AppStateTracking* VarnelApp::rootRoute() const
{
    return qobject_cast<AppStateTracking*>(navigator_->widget(0));
}

namespace {

// Asks the routes from `at` on whether they may be left; then(false) at the first that stays.
// The first page (the drawer's pages, whose fields search and filter) is asked its guards
// only; the routes over it ask too when they hold typed text.
void askRoutesFrom(const std::shared_ptr<QList<QPointer<QWidget>>>& routes, int at, const std::function<void(bool)>& then)
{
    while (at < routes->size() && !(*routes)[at])
        ++at;
    if (at >= routes->size()) {
        then(true);
        return;
    }
    const bool first = at == routes->size() - 1;
    auto ask = first ? &askToLeave : &askBeforeLeaving;
    ask((*routes)[at], [routes, at, then](bool go) {
        if (!go) {
            then(false);
            return;
        }
        askRoutesFrom(routes, at + 1, then);
    });
}

} // namespace

void VarnelApp::closeEvent(QCloseEvent* event)
{
    if (closeAgreed_) {
        closeAgreed_ = false;
        QWidget::closeEvent(event);
        return;
    }
    event->ignore();
    if (closeAsking_)
        return;
    // A box that is up (an error, a question) goes first: the routes then ask as always.
    closeAlertsOver(this);
    closeAsking_ = true;
    auto routes = std::make_shared<QList<QPointer<QWidget>>>();
    for (QWidget* route : navigator_->routesTopmostFirst())
        routes->append(route);
    // Routes without a guard answer at once, and the event is then taken as it is; a guard
    // that asks or saves first answers later, and the window is closed again.
    auto inEvent = std::make_shared<bool>(true);
    auto agreedNow = std::make_shared<bool>(false);
    QPointer<VarnelApp> self(this);
    askRoutesFrom(routes, 0, [self, inEvent, agreedNow](bool go) {
        if (!self)
            return;
        self->closeAsking_ = false;
        if (!go)
            return;
        if (*inEvent) {
            *agreedNow = true;
            return;
        }
        self->closeAgreed_ = true;
        QTimer::singleShot(0, self, [self]() {
            if (self)
                self->close();
        });
    });
    *inEvent = false;
    if (*agreedNow) {
        QWidget::closeEvent(event);
        event->accept();
    }
}

void VarnelApp::onFirstFrame()
{
    errorHandler_ = std::make_unique<ErrorHandler>(this);
    while (!earlyCollapsed_.empty()) {
        errorHandler_->showCollapsedError(earlyCollapsed_.front());
        earlyCollapsed_.pop_front();
    }
}

void VarnelApp::showCollapsed(const GrpcError& error)
{
    // Errors that come before the first frame wait for the dialog's handler.
    if (!errorHandler_) {
        earlyCollapsed_.push_back(error);
        return;
    }
    errorHandler_->showCollapsedError(error);
}

} // namespace olp
