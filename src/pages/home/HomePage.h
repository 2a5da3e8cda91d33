#pragma once

#include <memory>
#include <optional>

#include <QWidget>

#include "clients/CurrentUser.h"
#include "core/rx/Subscription.h"

class QStackedLayout;

namespace olp {

class LoginBloc;

// The page of the root route: it follows the session and shows, in place, the splash
// until the session is known, the sign-in page, the signed-in shell, the insufficient-
// permissions page, or the notice that the backend cannot be reached.
class HomePage : public QWidget {
    Q_OBJECT
public:
    enum class View { splash, signIn, shell, insufficientPermissions, backendUnreachable };

    explicit HomePage(QWidget* parent = nullptr);
    ~HomePage() override;

    QWidget* currentView() const;
    View currentKind() const { return kind_; }

    // Which view a session shows.
    static View viewFor(const std::optional<CurrentUser>& session, bool backendUnreachable);

private:
    void update();

    QStackedLayout* views_ = nullptr;
    QWidget* view_ = nullptr;
    View kind_ = View::splash;
    std::shared_ptr<LoginBloc> login_;
    std::optional<CurrentUser> session_;
    bool unreachable_ = false;
    rx::SubscriptionBag subscriptions_;
};

} // namespace olp
