#pragma once

#include <memory>
#include <optional>

#include <QWidget>

#include "clients/CurrentUser.h"
#include "pages/home/HomePageRules.h"

class QStackedLayout;

namespace olp {

class LoginBloc;

// The page of the root route: it follows the session and shows, in place, the splash
// until the session is known, the sign-in page, the signed-in shell, the insufficient-
// permissions page, or the notice that the backend cannot be reached.
class HomePage : public QWidget {
    Q_OBJECT
public:
    using View = HomeView;

    explicit HomePage(std::shared_ptr<LoginBloc> login, QWidget* parent = nullptr);

    QWidget* currentView() const;
    View currentKind() const { return kind_; }

private:
    void update();

    QStackedLayout* views_ = nullptr;
    QWidget* view_ = nullptr;
    View kind_ = View::splash;
    std::shared_ptr<LoginBloc> login_;
    std::optional<CurrentUser> session_;
    bool unreachable_ = false;
};

} // namespace olp
