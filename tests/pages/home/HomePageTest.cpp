/*
 * Drives the home page from a stored session and a scripted sign-in answer to the view it shows,
 * and on through its buttons and sidebar. The fixture shares the navigator, the fake sign-in and
 * the stored credentials, so a test first stores a session and sets the answer or failure, and
 * only then opens the page, which starts the check. The sidebar takes its user from VevazizArar
 * and its pages from a registry by label, so those tests fill both beforehand. After a sign-out or
 * a sidebar press the route is replaced, and the tests go on from the navigator instead of the old
 * page.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include "blocs/BlocProvider.h"
#include "blocs/shell/SessionFakes.h"
#include "clients/StorageClient.h"
#include "pages/home/BackendUnreachablePage.h"
#include "pages/home/HomePage.h"
#include "pages/home/InsufficientPermissionsPage.h"
#include "pages/login/LoginPage.h"
#include "pages/visits/VisitsPage.h"
#include "pages/visits/VisitsPages.h"
#include "support/EventWaits.h"
#include "support/HomeFixtures.h"
#include "support/TestPlatform.h"
#include "support/WidgetSnapshot.h"
#include "ui/LeaveGuard.h"
#include "ui/Navigator.h"
#include "ui/ZizidAppBar.h"
#include "ui/shell/PageOpeners.h"
#include "ui/shell/ShellPage.h"
#include "ui/shell/SidebarPage.h"
#include "ui/widgets/RoundButton.h"

namespace OLP_TEST_FILE {

using namespace olp;
using namespace olp::test;

namespace {

// In the order the sidebar shows them; the tests compare whole lists, so the order counts as much
// as the labels.
const QStringList kAllEntries = {"Operations", "Schedule", "Manual Schedule", "Money Room", "Maintenance", "Reports", "Warehouses",
                                 "Remote DEX", "Accounts", "Products", "Taxes", "Commissions", "Actions Log", "Settings"};

} // namespace

class HomePageTest : public test::HomePagesFixture {};

TEST_F(HomePageTest, TheSplashStaysUntilTheStoredSessionIsKnown)
{
    storeSession();
    // Keeps the refresh pending, so the time between opening the page and the end of the check can
    // be looked at.
    signIn->holdRefresh = true;
    signIn->refreshAnswer = test::sessionUser({UserRoles::sales});
    auto* home = open();
    EXPECT_EQ(home->currentKind(), HomePage::View::splash);
    EXPECT_EQ(home->findChild<LoginPage*>(), nullptr) << "never the sign-in page before the check ends";
    // The held answer arrives here and the view changes within the call, so no wait is needed.
    signIn->releaseRefresh();
    EXPECT_EQ(home->currentKind(), HomePage::View::shell);
}

// Runs each way a session check can end through a real HomePage.
TEST_F(HomePageTest, TheSessionChoosesTheView)
{
    struct Case {
        const char* name;
        bool stored;
        std::vector<UserRoles> roles;
        std::optional<SignInFailure::Kind> failure;
        HomePage::View view;
    };
    // One allowed role is enough, as with driver and admin, while driver and service together
    // still are not. The two failures part ways: an unreachable backend gets its own page, a
    // refused session goes to the sign-in page.
    const Case cases[] = {
        {"no stored session", false, {}, std::nullopt, HomePage::View::signIn},
        {"sales", true, {UserRoles::sales}, std::nullopt, HomePage::View::shell},
        {"admin and driver", true, {UserRoles::driver, UserRoles::admin}, std::nullopt, HomePage::View::shell},
        {"driver and service", true, {UserRoles::driver, UserRoles::service}, std::nullopt, HomePage::View::insufficientPermissions},
        {"backend unreachable", true, {}, SignInFailure::Unreachable, HomePage::View::backendUnreachable},
        {"session refused", true, {}, SignInFailure::Rejected, HomePage::View::signIn},
    };
    for (const auto& c : cases) {
        // A new registry for each row gives a new login bloc; otherwise the session settled by the
        // row before could decide this one.
        BlocProviderDependencies deps;
        deps.signIn = [this]() { return signIn; };
        deps.helpBackend = [this]() { return help.backend(); };
        BlocProvider::resetForTests(deps);
        // Removes the token an earlier row may have stored, since storeSession() is skipped for a
        // row without a session.
        scope.credentials->secrets.clear();
        if (c.stored)
            storeSession();
        // Set for the failing rows too, with no roles. The failure has to win: for "session
        // refused" the answer alone would lead to insufficientPermissions, not to signIn.
        signIn->refreshAnswer = test::sessionUser(c.roles);
        // Assigned in every row, so a failure from the row before is cleared. The explicit
        // optional gives both branches of the conditional one type, which SignInFailure and
        // nullopt alone don't have.
        signIn->refreshFailure = c.failure ? std::optional<SignInFailure>(SignInFailure{*c.failure, QStringLiteral("x")}) : std::nullopt;
        // Built on the stack and read at once: the fake answers during construction.
        HomePage home(blocProvider().login());
        EXPECT_EQ(home.currentKind(), c.view) << c.name;
    }
}

TEST_F(HomePageTest, AnUnreachableBackendIsSaidPlainlyAndCanBeTriedAgain)
{
    storeSession();
    signIn->refreshFailure = SignInFailure{SignInFailure::Unreachable, QStringLiteral("UNAVAILABLE")};
    auto* home = open();
    ASSERT_EQ(home->currentKind(), HomePage::View::backendUnreachable);
    auto* page = home->findChild<BackendUnreachablePage*>();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->message()->text(), BackendUnreachablePage::messageText());
    EXPECT_EQ(page->button()->text(), QStringLiteral("Try Again"));
    // The token must outlive a failed connection, because "Try Again" needs it for the next check.
    EXPECT_EQ(scope.credentials->secrets.count(QStringLiteral("refreshToken")), 1u);
    test::saveWidgetPng(&nav, QStringLiteral("home_backend_unreachable"));

    // The failure has to be cleared and not just joined by an answer, as the fake lets a failure
    // win when both are set.
    signIn->refreshFailure.reset();
    signIn->refreshAnswer = test::sessionUser({UserRoles::admin});
    QTest::mouseClick(page->button(), Qt::LeftButton);
    EXPECT_EQ(home->currentKind(), HomePage::View::shell);
    // One refresh from opening the page and one from the button.
    EXPECT_EQ(signIn->refreshes.size(), 2);
}

TEST_F(HomePageTest, AnUnreachableBackendAlsoLetsTheUserSignOut)
{
    storeSession();
    signIn->refreshFailure = SignInFailure{SignInFailure::Unreachable, QStringLiteral("UNAVAILABLE")};
    auto* home = open();
    ASSERT_EQ(home->currentKind(), HomePage::View::backendUnreachable);
    // Found by object name, since the page's button() is the "Try Again" one.
    auto* signOut = home->findChild<QPushButton*>(QStringLiteral("unreachableSignOut"));
    ASSERT_TRUE(signOut);
    EXPECT_EQ(signOut->text(), QStringLiteral("Sign Out"));
    QTest::mouseClick(signOut, Qt::LeftButton);
    // Searched from the navigator and not from home, which the sign-out may already have replaced.
    ASSERT_TRUE(olp::test::waitUntil([&]() { return nav.findChild<LoginPage*>() != nullptr; }, 5000)) << "the sign-in page opens";
    EXPECT_EQ(scope.credentials->secrets.count(QStringLiteral("refreshToken")), 0u) << "the stored session is left";
}

TEST_F(HomePageTest, TheRealClientTellsAnUnreachableBackendFromARefusal)
{
    // Called without dependencies, this drops the fixture's fakes, so what is set on signIn has no
    // effect here.
    BlocProvider::resetForTests(); // the application's own sign-in service, on a port where nothing listens
    storeSession();
    auto* home = open();
    // A real connection attempt ends later in the event loop, unlike the fake, hence the wait.
    ASSERT_TRUE(olp::test::waitUntil([&]() { return home->currentKind() == HomePage::View::backendUnreachable; }, 10000));
    // A failed connection is no refusal, so the stored token has to be unchanged. Were it gone,
    // operator[] would give an empty text and the check would still fail as it should.
    EXPECT_EQ(scope.credentials->secrets[QStringLiteral("refreshToken")], QStringLiteral("r-1"));
}

TEST_F(HomePageTest, SignOutFromInsufficientPermissionsOpensTheSignInPage)
{
    storeSession();
    signIn->refreshAnswer = test::sessionUser({UserRoles::driver});
    auto* home = open();
    ASSERT_EQ(home->currentKind(), HomePage::View::insufficientPermissions);
    auto* page = home->findChild<InsufficientPermissionsPage*>();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->message()->text(), QStringLiteral("You do not have permissions to use Olp"));
    test::saveWidgetPng(&nav, QStringLiteral("home_insufficient_permissions"));

    QTest::mouseClick(page->button(), Qt::LeftButton);
    // A new home page takes the place of the old one. homeOf() is checked for null first, as there
    // may be a moment without one, and home is only compared as an address from here on because
    // the page may be deleted.
    ASSERT_TRUE(olp::test::waitUntil([&]() { return homeOf(nav) && homeOf(nav) != home; }, 2000));
    // Replaced and not pushed: there is no way back to the page of the session that was left.
    EXPECT_EQ(nav.depth(), 1);
    auto* next = homeOf(nav);
    EXPECT_EQ(next->currentKind(), HomePage::View::signIn);
    auto* login = next->findChild<LoginPage*>();
    ASSERT_NE(login, nullptr);
    // The account code is filled in again for the next sign-in although the stored secrets are
    // gone.
    EXPECT_EQ(login->accountCodeField()->text(), QStringLiteral("ACME"));
    EXPECT_EQ(login->emailError(), QStringLiteral("Enter a valid email"));
    // Signing out empties the credentials altogether, not just the refresh token.
    EXPECT_TRUE(scope.credentials->secrets.empty());
    EXPECT_EQ(blocProvider().generation(), 2);
}

TEST_F(HomePageTest, ASignedInAdminLandsOnTheOperationsPageWithItsAppBarAndSidebar)
{
    storeSession();
    signIn->refreshAnswer = test::sessionUser({UserRoles::admin});
    // The sidebar reads its user from here, not from the sign-in answer, so both get the same
    // role.
    VevazizArar::instance().setUser(test::sessionUser({UserRoles::admin}));
    auto* home = open();
    auto* shell = home->findChild<VisitsPage*>();
    ASSERT_NE(shell, nullptr);
    EXPECT_NE(shell->bar()->pinsButton(), nullptr);
    test::saveWidgetPng(&nav, QStringLiteral("home_shell"));

    auto* menu = shell->findChild<SideBarButton*>(QStringLiteral("sideBarMenu"));
    ASSERT_NE(menu, nullptr);
    QTest::mouseClick(menu, Qt::LeftButton);
    ASSERT_TRUE(shell->isDrawerOpen());
    // The drawer's content exists once the drawer is open, so it is fetched after the click.
    auto* sidebar = qobject_cast<SidebarPage*>(shell->drawer());
    ASSERT_NE(sidebar, nullptr);
    // An entry without a registered page is left out. No test page is registered here, so one
    // label remains, against the fourteen of the next test.
    EXPECT_EQ(sidebar->labels(), QStringList{QStringLiteral("Operations")}) << "the only feature page so far";
    test::saveWidgetPng(&nav, QStringLiteral("home_shell_sidebar"));
}

// Being a manager takes two entries away, and another role does not bring them back.
TEST_F(HomePageTest, ManagersDoNotSeeMoneyRoomOrReports)
{
    for (const QString& label : kAllEntries)
        SidebarPage::setPageForTests(label, [label]() {
            auto* w = new QLabel(label);
            w->setObjectName(QStringLiteral("page:") + label);
            return static_cast<QWidget*>(w);
        });
    // Derived from the full list, so 14 - 2 = 12 labels stay in their order.
    QStringList withoutTwo = kAllEntries;
    withoutTwo.removeAll(QStringLiteral("Money Room"));
    withoutTwo.removeAll(QStringLiteral("Reports"));
    struct Case {
        std::vector<UserRoles> roles;
        QStringList labels;
    };
    // The third case is the telling one: admin alone sees everything, but admin and manager
    // together see only the twelve.
    for (const Case& c : {Case{{UserRoles::admin}, kAllEntries}, Case{{UserRoles::manager}, withoutTwo},
                          Case{{UserRoles::admin, UserRoles::manager}, withoutTwo}, Case{{UserRoles::sales}, kAllEntries}}) {
        VevazizArar::instance().setUser(test::sessionUser(c.roles));
        // Built after the user is set, so that its entries are made for the roles of this case.
        SidebarPage sidebar;
        EXPECT_EQ(sidebar.labels(), c.labels);
    }
}

TEST_F(HomePageTest, ASidebarEntryReplacesTheRouteWithAFreshPage)
{
    // Counts how often the page is made, to show that one press builds exactly one page.
    int made = 0;
    SidebarPage::setPageForTests(QStringLiteral("Operations"), [&made]() {
        ++made;
        return new QLabel(QStringLiteral("operations"));
    });
    VevazizArar::instance().setUser(test::sessionUser({UserRoles::admin}));
    storeSession();
    signIn->refreshAnswer = test::sessionUser({UserRoles::admin});
    auto* home = open();
    auto* shell = home->findChild<VisitsPage*>();
    ASSERT_NE(shell, nullptr);
    shell->openDrawer();
    auto* sidebar = qobject_cast<SidebarPage*>(shell->drawer());
    ASSERT_EQ(sidebar->labels(), QStringList{QStringLiteral("Operations")});
    ASSERT_TRUE(sidebar->press(QStringLiteral("Operations")));
    // The new page takes the place of the home page, so the depth stays 1. Home, shell and sidebar
    // are not touched after the press, as they may be gone with the old route.
    EXPECT_EQ(nav.depth(), 1);
    EXPECT_EQ(qobject_cast<QLabel*>(nav.top())->text(), QStringLiteral("operations"));
    EXPECT_EQ(made, 1);
}

// A press on an entry only asks; the guard holds the continuation and the route changes when that
// is called with true.
TEST_F(HomePageTest, ASidebarEntryLeavesThePageShownThroughItsGuardFirst)
{
    int made = 0;
    SidebarPage::setPageForTests(QStringLiteral("Operations"), [&made]() {
        ++made;
        return new QLabel(QStringLiteral("operations"));
    });
    VevazizArar::instance().setUser(test::sessionUser({UserRoles::admin}));
    storeSession();
    signIn->refreshAnswer = test::sessionUser({UserRoles::admin});
    auto* home = open();
    auto* shell = home->findChild<VisitsPage*>();
    ASSERT_NE(shell, nullptr);
    std::function<void(bool)> answer;
    // Keeps the continuation without calling it, as a dialog still waiting for the user would.
    setLeaveGuard(shell, [&answer](std::function<void(bool)> proceed) { answer = std::move(proceed); });
    shell->openDrawer();
    auto* sidebar = qobject_cast<SidebarPage*>(shell->drawer());
    ASSERT_TRUE(sidebar->press(QStringLiteral("Operations")));
    ASSERT_TRUE(answer) << "the page with unsaved edits is asked before another replaces it";
    // The new page is not even built while the question is open, so a refusal leaves nothing to
    // clean up.
    EXPECT_EQ(made, 0);
    answer(false); // "Keep Editing"
    // The refusal keeps the very same home page, and with it the shell and sidebar used again
    // below.
    EXPECT_EQ(nav.top(), home);
    shell->openDrawer();
    // Emptied so that the check after the next press proves the guard was asked a second time,
    // rather than finding the old continuation.
    answer = {};
    ASSERT_TRUE(sidebar->press(QStringLiteral("Operations")));
    ASSERT_TRUE(answer);
    answer(true);
    // One page after two presses: the refused one made none.
    EXPECT_EQ(made, 1);
    EXPECT_EQ(qobject_cast<QLabel*>(nav.top())->text(), QStringLiteral("operations"));
}

} // namespace OLP_TEST_FILE
