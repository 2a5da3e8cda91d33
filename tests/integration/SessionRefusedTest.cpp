// A session the backend no longer takes (it restarted with a new signing key, revoked the
// session, made the user inactive): a refused call refreshes once and is sent again; a
// refused refresh ends the session, nothing more goes out, and in the window the user is
// told over what the pages still show, then signs in again with the account code and
// e-mail already filled.
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "app/PageFamilies.h"
#include "app/VarnelApp.h"
#include "blocs/BlocProvider.h"
#include "integration/support/ClientFixture.h"
#include "integration/support/SignInThroughPage.h"
#include "taxes.grpc.pb.h"
#include "users.grpc.pb.h"
#include "ui/Alerts.h"
#include "ui/shell/PageOpeners.h"
#include "utils/Logger.h"

namespace OLP_TEST_FILE {

using namespace olp;
using namespace olp::test;

namespace {

// The tests send one simple call, ListTaxes, while its token is refused or no session is open, and
// count how often it and the token refresh reach the backend. `failMethod` refuses a call while
// the session can still be refreshed; `rotateSigningKey` makes the refresh fail too, which ends
// the session. The first fixture works on the clients alone, the second puts the application
// window around them and follows the user from the alert back to the sign-in form.
const std::string kListTaxes = "/taxes.TaxesService/ListTaxes";
const std::string kRefresh = "/users.UsersService/RefreshToken";

// The outcome of a call: its answer, or the code it failed with.
struct Outcome {
    bool answered = false;
    // -1 means no failure so far. An error that is not a gRPC error is stored as 0, so `done()`
    // counts it as a failure too, while UNAUTHENTICATED is stored as 16.
    int code = -1;
    bool done() const { return answered || code >= 0; }
};

// Waits up to 10 seconds for either outcome. After a timeout `answered` is false and `code` still
// -1, so a caller's message reads "failed with -1".
Outcome listTaxes()
{
    Outcome out;
    Ridozudo::instance().call(OLP_RPC(taxes::TaxesService, ListTaxes), taxes::Empty())
        .then([&out](const auto&) { out.answered = true; },
              [&out](const rx::Error& e) { out.code = GrpcError::from(e) ? GrpcError::from(e)->code() : 0; });
    waitUntil([&] { return out.done(); }, 10000);
    return out;
}

} // namespace

class SessionRefusedTest : public ClientFixture {};

TEST_F(SessionRefusedTest, ACallRefusedWhileItsTokenLookedValidIsSentOnceMoreAfterARefresh)
{
    ASSERT_NO_FATAL_FAILURE(signIn());
    // The last argument limits the refusal to one call. The first ListTaxes is refused, one
    // refresh follows and the second ListTaxes is answered, which gives the counts of 2 and 1
    // below.
    server().failMethod(kListTaxes, grpc::StatusCode::UNAUTHENTICATED, "token revoked", 1);
    const Outcome out = listTaxes();
    EXPECT_TRUE(out.answered) << "failed with " << out.code;
    EXPECT_EQ(callsOf(kListTaxes).size(), 2u);
    EXPECT_EQ(callsOf(kRefresh).size(), 1u);
    EXPECT_TRUE(VevazizArar::instance().sessionOpen());
}

TEST_F(SessionRefusedTest, ARefusedRefreshEndsTheSessionAndNothingMoreGoesOut)
{
    ASSERT_NO_FATAL_FAILURE(signIn());
    int refusals = 0;
    auto sub = VevazizArar::instance().sessionRefused().listen([&](const rx::Unit&) { ++refusals; });
    server().rotateSigningKey();
    // Two calls at once: one refresh for both, and each is told the session is refused.
    Outcome first, second;
    for (Outcome* o : {&first, &second})
        Ridozudo::instance().call(OLP_RPC(taxes::TaxesService, ListTaxes), taxes::Empty())
            .then([o](const auto&) { o->answered = true; },
                  [o](const rx::Error& e) { o->code = GrpcError::from(e) ? GrpcError::from(e)->code() : 0; });
    ASSERT_TRUE(waitUntil([&] { return first.done() && second.done(); }, 10000));
    EXPECT_EQ(first.code, static_cast<int>(grpc::StatusCode::UNAUTHENTICATED));
    EXPECT_EQ(second.code, static_cast<int>(grpc::StatusCode::UNAUTHENTICATED));
    EXPECT_EQ(callsOf(kRefresh).size(), 1u);
    // Both calls fail with their own error, but the end of the session is announced once, so a
    // listener that tells the user does so a single time.
    EXPECT_EQ(refusals, 1);
    EXPECT_FALSE(VevazizArar::instance().sessionOpen());
    EXPECT_TRUE(VevazizArar::instance().user().roles.empty()) << "no fallback user with fewer rights";

    // Drops the sign-in, the two refused calls and the refresh from the log, so that the empty log
    // below speaks for the next call alone.
    server().clearCalls();
    bool answered = false;
    Ridozudo::instance().call(OLP_RPC(taxes::TaxesService, ListTaxes), taxes::Empty()).then([&](const auto&) { answered = true; });
    settle();
    EXPECT_TRUE(server().calls().empty()) << "no call after the refusal";
    EXPECT_FALSE(answered);
}

TEST_F(SessionRefusedTest, AUserWithAVeryLongNameStillSignsInAndIsAnswered)
{
    // The session token rides on every call's metadata; a display name in it would make
    // every call too large to be taken once the name is long.
    ASSERT_NO_FATAL_FAILURE(signIn());
    // 20000 characters are well above gRPC's usual metadata limit of 8 KB, so a token that carried
    // the name would fail on the first call. In the body of the create request the same name fits
    // easily.
    const std::string name(20000, 'n');
    users::CreateUserRequest create;
    create.set_name(name);
    create.add_roles("admin");
    create.set_password("long-name-pass");
    bool created = false;
    Ridozudo::instance().call(OLP_RPC(users::UsersService, CreateUser), create)
        .then([&](const auto&) { created = true; }, [](const rx::Error&) {});
    ASSERT_TRUE(waitUntil([&] { return created; }, 10000));
    VevazizArar::instance().signOut();

    // The create request set no e-mail, so the new user signs in by name, passed where the e-mail
    // otherwise goes.
    const auto user = await(VevazizArar::instance().signInWithEmailAndPassword(
        QString::fromStdString(sim::demoLogins().front().accountCode), QString::fromStdString(name),
        QStringLiteral("long-name-pass"), QString()));
    ASSERT_TRUE(user.has_value());
    const Outcome out = listTaxes();
    EXPECT_TRUE(out.answered) << "failed with " << out.code;
}

TEST_F(SessionRefusedTest, ALoadAskedForBeforeTheSessionGoesOutWhenItOpensAndOneOfAnEndedSessionNever)
{
    bool answered = false;
    Ridozudo::instance().call(OLP_RPC(taxes::TaxesService, ListTaxes), taxes::Empty()).then([&](const auto&) { answered = true; });
    settle();
    EXPECT_TRUE(callsOf(kListTaxes).empty()) << "nothing goes out before the session";

    RedizavUser user;
    ASSERT_NO_FATAL_FAILURE(user = signIn());
    CurrentUser session;
    session.token = user.token;
    session.roles = user.roles;
    Ridozudo::instance().inCurrentUser(session);
    EXPECT_TRUE(waitUntil([&] { return answered; })) << "the load waited for the session and went out with it";
    // One call in all: the held request is sent when the session opens and is not sent a second
    // time.
    EXPECT_EQ(callsOf(kListTaxes).size(), 1u);

    // Asked for after the sign-out: it would belong to the next session's blocs, never to this.
    VevazizArar::instance().signOut();
    Ridozudo::instance().signOut();
    bool late = false;
    Ridozudo::instance().call(OLP_RPC(taxes::TaxesService, ListTaxes), taxes::Empty()).then([&](const auto&) { late = true; });
    // The call above was made with no session open, just like the first one in this test. This
    // second sign-out is what sets them apart: it ends the wait, so the sign-in that follows must
    // not release the call.
    Ridozudo::instance().signOut();
    ASSERT_NO_FATAL_FAILURE(signIn());
    Ridozudo::instance().inCurrentUser(session);
    settle();
    EXPECT_FALSE(late) << "a call held in an ended session is dropped";
}

// Runs the application window on freshly reset blocs and page registrations, with console logging
// off until the end of the test. The test creates `root_` itself; `TearDown` destroys it before
// the provider is reset, because pages in the window may still use the blocs.
class SessionRefusedWindowTest : public ClientFixture {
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
        // These alerts hang under the application object, so destroying the window would not
        // remove one that a failed test left open. `findChildren` returns its own list, which
        // stays valid while the alerts are deleted.
        for (CupertinoAlert* alert : QApplication::instance()->findChildren<CupertinoAlert*>())
            delete alert;
        root_.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        BlocProvider::resetForTests();
        resetPageRegistrationsForTests();
        setConsoleEnabled(true);
        ClientFixture::TearDown();
    }
    // Searches the top-level windows, as the alert is a window of its own. It skips hidden alerts
    // and gives null when none is visible, so it can serve as the condition of a wait.
    static CupertinoAlert* shownAlert()
    {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* alert = qobject_cast<CupertinoAlert*>(w); alert && alert->isVisible())
                return alert;
        return nullptr;
    }
    // Returns one entry per label. `contains` on the list matches whole entries, so the caller's
    // check needs a label with exactly the expected text, not one that merely includes it.
    static QStringList textsOf(QWidget* w)
    {
        QStringList out;
        for (auto* label : w->findChildren<QLabel*>())
            out << label->text();
        return out;
    }

    std::unique_ptr<VarnelApp> root_;
};

TEST_F(SessionRefusedWindowTest, TheUserIsToldOverTheTypedTextAndSignsInAgainWithTheFormFilled)
{
    root_ = std::make_unique<VarnelApp>();
    root_->show();
    ASSERT_NO_FATAL_FAILURE(typeDemoSignIn(root_.get(), "admin"));
    ASSERT_TRUE(waitUntil([&] { return root_->findChild<QWidget*>(QStringLiteral("sideBarMenu")) != nullptr; }, 30000));

    // Something typed and not saved, in a field of the page on screen.
    auto* typed = new QLineEdit(root_->nav()->top());
    typed->setObjectName(QStringLiteral("typedByTheUser"));
    typed->setText(QStringLiteral("half a note"));
    typed->show();

    // The key changes only after the window is signed in, so the token in use and its refresh are
    // both refused. The call below just sets this off; its result is not looked at.
    server().rotateSigningKey();
    Ridozudo::instance().call(OLP_RPC(taxes::TaxesService, ListTaxes), taxes::Empty());
    ASSERT_TRUE(waitUntil([] { return shownAlert() != nullptr; }, 15000)) << "the user is told";
    CupertinoAlert* alert = shownAlert();
    EXPECT_TRUE(textsOf(alert).contains(QStringLiteral("Your session has ended. Sign in again to go on.")));
    ASSERT_TRUE(root_->findChild<QLineEdit*>(QStringLiteral("typedByTheUser"))) << "the page stays while the box is up";
    EXPECT_EQ(root_->findChild<QLineEdit*>(QStringLiteral("typedByTheUser"))->text(), QStringLiteral("half a note"));
    EXPECT_FALSE(VevazizArar::instance().sessionOpen());

    server().clearCalls();
    QPushButton* ok = nullptr;
    for (auto* b : alert->findChildren<QPushButton*>())
        if (b->text() == QLatin1String("OK"))
            ok = b;
    ASSERT_TRUE(ok);
    QTest::mouseClick(ok, Qt::LeftButton);
    ASSERT_TRUE(waitUntil([&] {
        auto* email = root_->findChild<QLineEdit*>(QStringLiteral("emailField"));
        return email && email->isVisible();
    }, 15000)) << "the sign-in page opens";
    const sim::DemoLogin* admin = nullptr;
    for (const auto& l : sim::demoLogins())
        if (l.role == "admin")
            admin = &l;
    ASSERT_TRUE(admin);
    EXPECT_EQ(root_->findChild<QLineEdit*>(QStringLiteral("emailField"))->text(), QString::fromStdString(admin->email));
    EXPECT_EQ(root_->findChild<QLineEdit*>(QStringLiteral("accountCodeField"))->text(), QString::fromStdString(admin->accountCode));
    EXPECT_FALSE(root_->findChild<QLineEdit*>(QStringLiteral("typedByTheUser")));
    settle();
    EXPECT_TRUE(server().calls().empty()) << "nothing goes out between the box and the next sign-in";
}

} // namespace OLP_TEST_FILE
