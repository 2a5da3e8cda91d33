// Which view the home page shows for a session.
#include <gtest/gtest.h>

#include "pages/home/HomePageRules.h"

namespace OLP_TEST_FILE {

using namespace olp;

// A pure rule, checked without a page: the reachability flag is weighed first, then whether a
// session is known, then whether it is signed in, and the roles last.
TEST(HomePageRulesTest, TheSessionAndTheBackendChooseTheView)
{
    // Has the admin role on purpose: the text "unknown" in place of a token marks the user as
    // signed out, and no role may outweigh that.
    const CurrentUser unknown{{UserRoles::admin}, QStringLiteral("unknown")};
    const CurrentUser sales{{UserRoles::sales}, QStringLiteral("tok")};
    const CurrentUser service{{UserRoles::service}, QStringLiteral("tok")};
    const CurrentUser noRoles{{}, QStringLiteral("tok")};
    struct Case {
        const char* what;
        std::optional<CurrentUser> session;
        bool unreachable;
        HomeView expected;
    };
    // The last three rows repeat the first three sessions with the flag set, though in another
    // order, so splash, shell and sign-in page each give way to the unreachable view.
    const Case cases[] = {
        {"not known yet", std::nullopt, false, HomeView::splash},
        {"signed out", unknown, false, HomeView::signIn},
        {"an allowed role", sales, false, HomeView::shell},
        {"only a service role", service, false, HomeView::insufficientPermissions},
        {"no roles", noRoles, false, HomeView::insufficientPermissions},
        {"unreachable before the session is known", std::nullopt, true, HomeView::backendUnreachable},
        {"unreachable wins over a signed-in user", sales, true, HomeView::backendUnreachable},
        {"unreachable wins over the sign-in page", unknown, true, HomeView::backendUnreachable},
    };
    for (const Case& c : cases)
        EXPECT_EQ(homeViewFor(c.session, c.unreachable), c.expected) << c.what;
}

} // namespace OLP_TEST_FILE
