// The application's calls and the session, through its root window against the stand-in
// backend: before anyone signs in and after the sign-out nothing but the sign-in reaches the
// backend; the blocs that load for a session start their loads when it opens.
#include <set>

#include <QApplication>

#include "app/PageFamilies.h"
#include "app/VarnelApp.h"
#include "blocs/BlocProvider.h"
#include "integration/support/ClientFixture.h"
#include "integration/support/SignInThroughPage.h"
#include "ui/shell/PageOpeners.h"
#include "utils/Logger.h"

namespace OLP_TEST_FILE {

using namespace olp;
using namespace olp::test;

namespace {

// The test compares the set of backend methods called at three moments: with the sign-in page
// open, during the session and after the sign-out. Its fixture resets the shared bloc provider and
// the page registrations before and after, so one test's window leaves nothing for the next. The
// last set starts from a call log cleared after the sign-out has settled, so the session's own
// calls are not counted in it.
const std::string kSignIn = "/users.UsersService/GetAuthToken";

} // namespace

class SessionCallsTest : public ClientFixture {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(ClientFixture::SetUp());
        setConsoleEnabled(false);
        BlocProvider::resetForTests();
        resetPageRegistrationsForTests();
    }
    void TearDown() override
    {
        // The window is destroyed while the bloc provider still has its blocs. Objects given to
        // `deleteLater` are then deleted by hand, as no event loop runs here to do it, and the
        // provider is reset after that.
        root_.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        BlocProvider::resetForTests();
        resetPageRegistrationsForTests();
        setConsoleEnabled(true);
        ClientFixture::TearDown();
    }
    static std::set<std::string> methodsCalled()
    {
        // A set drops order and repeats: three ListVisits calls leave one name. An empty set
        // therefore means that no call arrived at all.
        std::set<std::string> out;
        for (const auto& c : server().calls())
            out.insert(c.method);
        return out;
    }

    std::unique_ptr<VarnelApp> root_;
};

TEST_F(SessionCallsTest, NothingButTheSignInIsCalledOutsideASessionAndTheBlocsLoadOnceItOpens)
{
    root_ = std::make_unique<VarnelApp>();
    root_->show();
    ASSERT_TRUE(waitUntil([&] { return root_->findChild<QLineEdit*>(QStringLiteral("emailField")) != nullptr; }, 15000));
    // A check for no calls proves something only after late calls have had time to arrive, hence
    // the settling first.
    settle();
    EXPECT_EQ(methodsCalled(), std::set<std::string>{}) << "no call before the sign-in";

    ASSERT_NO_FATAL_FAILURE(typeDemoSignIn(root_.get(), "admin"));
    ASSERT_TRUE(waitUntil([] {
        const auto m = methodsCalled();
        return m.count("/visits.VisitsService/AbandonedCountOperations") && m.count("/commissions_subsidies.CommissionsSubsidiesService/ListPayTos");
    }, 20000)) << "the money room and the pay-to list load once the session opens";
    const auto signedIn = methodsCalled();
    EXPECT_TRUE(signedIn.count(kSignIn));
    EXPECT_TRUE(signedIn.count("/visits.VisitsService/ListVisits"));

    bool signedOut = false;
    blocProvider().signOut().then([&](const rx::Unit&) { signedOut = true; });
    ASSERT_TRUE(waitUntil([&] { return signedOut; }));
    settle();
    server().clearCalls();
    ASSERT_TRUE(waitUntil([&] {
        auto* email = root_->findChild<QLineEdit*>(QStringLiteral("emailField"));
        return email && email->isVisible();
    }, 15000)) << "the sign-in page shows again";
    settle();
    EXPECT_EQ(methodsCalled(), std::set<std::string>{}) << "no call after the sign-out";
}

} // namespace OLP_TEST_FILE
