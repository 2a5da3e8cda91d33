#pragma once

#include <deque>
#include <memory>

#include <QWidget>

#include "clients/GrpcError.h"
#include "core/rx/Subscription.h"

namespace olp {

class AppStateTracking;
class ErrorHandler;
class Navigator;

// The root window: the one navigator with its route "/" (the home page inside the
// lifecycle tracker), the window title, and the dialogs for the backend client's errors.
class VarnelApp : public QWidget {
    Q_OBJECT
public:
    explicit VarnelApp(QWidget* parent = nullptr);
    ~VarnelApp() override;

    static QString titlePrefix() { return QStringLiteral("Zizid Olp "); }

    // The application's one navigator (null before the root window exists).
    static Navigator* navigator();
    Navigator* nav() const { return navigator_; }
    // The tracker of the root route while it is in place.
    AppStateTracking* rootRoute() const;
    ErrorHandler* errorHandler() const { return errorHandler_.get(); }

protected:
    // Closing the window leaves every route as the back arrow would: each is asked, the
    // topmost first, and the window stays open when one of them keeps the user there.
    void closeEvent(QCloseEvent* event) override;

private:
    void onFirstFrame();
    void showCollapsed(const GrpcError& error);
    // The backend refused the session: the user is told over what the pages still show,
    // and the sign-in page opens once the box is closed.
    void onSessionRefused();
    // The first route: the home page, tracking the application's state.
    QWidget* makeRootRoute();

    Navigator* navigator_ = nullptr;
    std::unique_ptr<ErrorHandler> errorHandler_;
    std::deque<GrpcError> earlyCollapsed_;
    rx::SubscriptionBag subscriptions_;
    bool closeAsking_ = false;
    bool closeAgreed_ = false;
    bool sessionEndedShown_ = false;
};

} // namespace olp
