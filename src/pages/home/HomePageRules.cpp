/*
 * Picks the home view by priority, with the first matching condition deciding.
 */
#include "pages/home/HomePageRules.h"

namespace olp {

HomeView homeViewFor(const std::optional<CurrentUser>& session, bool backendUnreachable)
{
    if (backendUnreachable)
        return HomeView::backendUnreachable;
    if (!session)
        return HomeView::splash;
    if (session->state() == UserLoginState::unknown)
        return HomeView::signIn;
    // Only a session that is present and not unknown gets here.
    return session->isValid() ? HomeView::shell : HomeView::insufficientPermissions;
}

} // namespace olp
