/*
 * Builds the whole registry of blocs over a fake sign-in and a fake help backend, and follows a
 * session through it. The login bloc publishes session records, the registry pipes them to the
 * backend client, and the fixture records what arrives there. A sign-out replaces the blocs by a
 * new generation, which must start without the old session while the account code and the stored
 * pins remain. The registry is made by the first call of blocProvider(), so whatever a bloc reads
 * at its creation has to be stored before that call.
 */
#include <gtest/gtest.h>

#include <QTest>

#include "blocs/BlocProvider.h"
#include "blocs/shell/HelpBloc.h"
#include "blocs/shell/HelpFakes.h"
#include "blocs/shell/LoginBloc.h"
#include "blocs/shell/PinsBloc.h"
#include "blocs/shell/CountOperationUploadBloc.h"
#include "blocs/shell/SessionFakes.h"
#include "clients/Ridozudo.h"
#include "clients/StorageClient.h"
#include "clients/VevazizArar.h"
#include "models/UIDiruvurReport.h"
#include "support/EventWaits.h"
#include "support/TestPlatform.h"

namespace OLP_TEST_FILE {

using namespace olp;

namespace {

// The smallest thing that can be pinned: the id and title vary, and the group is fixed because no
// test here depends on it.
class Thing : public Pinable {
public:
    Thing(int id, QString title) : id_(id), title_(std::move(title)) {}
    int pinId() const override { return id_; }
    QString groupTitle() const override { return QStringLiteral("customers"); }
    QString pinTitle() const override { return title_; }

private:
    int id_;
    QString title_;
};

// A timer that only records what it was asked to do.
class RecordingTimer : public BlocTimer {
public:
    explicit RecordingTimer(std::vector<qint64>* starts) : starts_(starts) {}
    void start(qint64 ms, bool, std::function<void()>) override
    {
        // The callback is dropped, so a wait that was started never ends and the work behind it
        // never runs. The vector belongs to the test and must outlive the timer.
        starts_->push_back(ms);
        active_ = true;
    }
    void stop() override { active_ = false; }
    bool isActive() const override { return active_; }

private:
    std::vector<qint64>* starts_;
    bool active_ = false;
};

} // namespace

class BlocProviderTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        BlocProviderDependencies deps;
        // The lambda reads the member when it is called, and the fake is shared with the test, so
        // a test can still set the answers after SetUp.
        deps.signIn = [this]() { return signIn; };
        deps.helpBackend = [this]() { return help.backend(); };
        BlocProvider::resetForTests(deps);
        // Listening starts before the registry exists; otherwise the first record, sent while the
        // blocs are being created, would be missed.
        subs += Ridozudo::instance().currentUser.listen([this](const CurrentUser& u) { backendSessions.push_back(u); });
    }
    void TearDown() override
    {
        // The listener goes first, so that nothing published during the reset is recorded. The
        // reset has to happen here because the dependencies hold a pointer to this fixture.
        subs.clear();
        BlocProvider::resetForTests();
    }
    void signInAs(const QString& account, std::vector<UserRoles> roles)
    {
        // The answer must be in place before submit: the callers read the outcome straight after
        // this method, without waiting.
        signIn->signInAnswer = test::sessionUser(std::move(roles));
        auto login = blocProvider().login();
        login->changeAccountCode(account);
        login->changeEmail(QStringLiteral("jo"));
        login->changePassword(QStringLiteral("pw"));
        login->submit();
    }

    test::TestPlatformScope scope;
    test::OfflineBackend offline;
    std::shared_ptr<test::FakeSignIn> signIn = std::make_shared<test::FakeSignIn>();
    test::FakeHelpBackend help;
    std::vector<CurrentUser> backendSessions;
    rx::SubscriptionBag subs;
};

TEST_F(BlocProviderTest, CreatesItsBlocsOnceInTheirOrderAndPipesTheSession)
{
    auto& registry = blocProvider();
    EXPECT_EQ(&blocProvider(), &registry);
    // The whole order is compared, so a bloc that is added, removed or moved in the registry has
    // to be changed here too.
    EXPECT_EQ(registry.creationOrder(),
              (QStringList{QStringLiteral("ble"), QStringLiteral("ridozudo"), QStringLiteral("login"), QStringLiteral("visits"),
                           QStringLiteral("routes"), QStringLiteral("users"), QStringLiteral("locationInfo"), QStringLiteral("customers"),
                           QStringLiteral("serviceCalls"), QStringLiteral("serviceCallDetails"), QStringLiteral("trucks"),
                           QStringLiteral("products"), QStringLiteral("poses"), QStringLiteral("vendors"), QStringLiteral("taxes"), QStringLiteral("schedules"),
                           QStringLiteral("planogram"), QStringLiteral("pickOrders"), QStringLiteral("reports"), QStringLiteral("inventory"),
                           QStringLiteral("moneyRoom"), QStringLiteral("settings"), QStringLiteral("equipment"),
                           QStringLiteral("commissionsSubsidies"), QStringLiteral("warehouses"), QStringLiteral("calendarSchedule"),
                           QStringLiteral("maintenance"), QStringLiteral("auditLogs"), QStringLiteral("invoice"), QStringLiteral("help"), QStringLiteral("manualSchedule"),
                           QStringLiteral("remoteDex"), QStringLiteral("productHistory"), QStringLiteral("recalculateBloc"), QStringLiteral("productPriceAdjustmentBloc"),
                           QStringLiteral("pinsBloc"), QStringLiteral("countOperationUpload")}));
    EXPECT_EQ(&registry.ridozudo(), &Ridozudo::instance());
    EXPECT_EQ(registry.generation(), 1);

    // The first session record of the sign-in bloc reaches the backend client.
    ASSERT_EQ(backendSessions.size(), 1u);
    // No refresh token is stored in this test, so the record says unknown. It is passed on all the
    // same, and the backend client hears of a session even when nobody is signed in.
    EXPECT_EQ(backendSessions[0].state(), UserLoginState::unknown);
}

TEST_F(BlocProviderTest, ARestoredSessionReachesTheBackendClient)
{
    scope.credentials->secrets[QStringLiteral("refreshToken")] = QStringLiteral("r-1");
    signIn->refreshAnswer = test::sessionUser({UserRoles::driver});
    blocProvider();
    // One record only: the restore is finished when blocProvider() returns, and no unknown record
    // reaches the client ahead of the restored one.
    ASSERT_EQ(backendSessions.size(), 1u);
    EXPECT_EQ(backendSessions[0].state(), UserLoginState::loggedIn);
    // Logged in and valid are separate answers, and this restored user has the first without the
    // second.
    EXPECT_FALSE(backendSessions[0].isValid());
}

TEST_F(BlocProviderTest, SignOutLeavesNothingOfTheSessionBehind)
{
    StorageClient().setKey(QStringLiteral("accountCode"), QStringLiteral("ACME"));
    scope.credentials->secrets[QStringLiteral("refreshToken")] = QStringLiteral("r-1");
    signIn->refreshAnswer = test::sessionUser({UserRoles::driver});
    help.texts[QStringLiteral("visits_page")] = QStringLiteral("# Visits");
    auto& registry = blocProvider();
    // These pointers keep the old blocs alive through the sign-out. Without them a new bloc could
    // be given the address of a freed one, and the comparisons below would mean nothing.
    auto oldLogin = registry.login();
    auto oldHelp = registry.help();
    auto oldPins = registry.pinsBloc();
    oldHelp->inHelpPath(QStringLiteral("visits_page"));
    // Makes sure there is an entry to lose; otherwise the empty help after the sign-out would
    // prove nothing.
    ASSERT_TRUE(oldHelp->currentEntry());
    oldPins->addPin(Thing(3, QStringLiteral("Deli (D)")));
    VevazizArar::instance().setUser(test::sessionUser({UserRoles::driver}));
    auto users = std::make_shared<IdMap<users::User>>();
    users->insert(1, std::make_shared<users::User>());
    // The cache is filled directly, without a request, so that the sign-out has a user list to
    // empty.
    Ridozudo::instance().cachesForTests().users.add(users);

    bool done = false;
    registry.signOut().then([&](const rx::Unit&) { done = true; });
    // The sign-out answers through a future, so the test waits up to two seconds for it. Nothing
    // below holds before that, hence the assertion that ends the test.
    ASSERT_TRUE(olp::test::waitUntil([&]() { return done; }, 2000));

    // New blocs with new state.
    EXPECT_EQ(registry.generation(), 2);
    EXPECT_NE(registry.login(), oldLogin);
    EXPECT_NE(registry.help(), oldHelp);
    EXPECT_NE(registry.pinsBloc(), oldPins);
    EXPECT_FALSE(registry.help()->currentEntry());
    EXPECT_TRUE(registry.help()->entries().value()->empty());
    // The session is over everywhere.
    EXPECT_EQ(VevazizArar::instance().user().token, QString());
    EXPECT_TRUE(Ridozudo::instance().users.value()->empty());
    EXPECT_FALSE(Ridozudo::instance().refreshTimerActive());
    EXPECT_TRUE(scope.credentials->secrets.empty());
    // The last record comes from the new login bloc. The refresh token was removed with the other
    // secrets, so it has no session to restore.
    EXPECT_EQ(backendSessions.back().state(), UserLoginState::unknown);
    // The form opens as after a sign-out, with the account code kept.
    QString emailError;
    auto sub = registry.login()->email().listen([](const QString&) {}, [&](const rx::Error& e) { emailError = rx::errorMessage(e); });
    // The error arrives on listening, before anything is typed into the new form.
    EXPECT_EQ(emailError, QStringLiteral("Enter a valid email"));
    EXPECT_EQ(registry.login()->currentAccountCode(), QStringLiteral("ACME"));
    // The pins stay stored for their account.
    EXPECT_EQ(registry.pinsBloc()->heldPins().size(), 1u);

    // The old blocs are cut off: what they publish goes nowhere.
    const auto seen = backendSessions.size();
    // Makes the old bloc look for a session again. Were its pipe still attached, the count taken
    // just above would grow by one.
    oldLogin->checkLocalStorage();
    EXPECT_EQ(backendSessions.size(), seen);
}

TEST_F(BlocProviderTest, TheNextAccountGetsItsOwnPins)
{
    StorageClient store;
    store.setKey(QStringLiteral("accountCode"), QStringLiteral("ACME"));
    // Pins are stored under the account code followed by "_pins". This one is written before the
    // registry is made, since the pins bloc loads at its creation.
    store.setKey(QStringLiteral("ACME_pins"), QStringLiteral("{\"id\":3,\"group_title\":\"customers\",\"pin_title\":\"Acme pin\",\"parameters\":{}}"));
    auto& registry = blocProvider();
    ASSERT_EQ(registry.pinsBloc()->heldPins().size(), 1u) << "loaded for the stored account";

    signInAs(QStringLiteral("GLOBEX"), {UserRoles::admin});
    ASSERT_EQ(registry.login()->currentAccountCode(), QStringLiteral("GLOBEX"));
    EXPECT_EQ(registry.pinsBloc()->pinsAccount(), QStringLiteral("GLOBEX"));
    // The change of account drops the Acme pin from memory without a sign-out, so the blocs are
    // not replaced in between.
    EXPECT_TRUE(registry.pinsBloc()->heldPins().empty());

    registry.pinsBloc()->addPin(Thing(4, QStringLiteral("Globex pin")));
    // A pin written under the old account would show here: added to the list it would make the
    // count 2, and written over it the title would be Globex.
    EXPECT_EQ(store.getKey(QStringLiteral("ACME_pins")).value()->count(QStringLiteral("pin_title")), 1);
    EXPECT_FALSE(store.getKey(QStringLiteral("ACME_pins")).value()->contains(QStringLiteral("Globex")));
    EXPECT_TRUE(store.getKey(QStringLiteral("GLOBEX_pins")).value()->contains(QStringLiteral("Globex pin")));
}

// The counted bags' upload queue waits on the timers the registry is given (the crawler holds
// them, so that no retry of the queue starts a write inside a save it watches), made anew
// with the queue after a sign-out.
TEST(BlocProviderTimers, TheUploadQueueWaitsOnTheRegistrysTimers)
{
    test::TestPlatformScope scope; // the queue's files go to a folder of this test
    int made = 0;
    std::vector<qint64> starts;
    BlocProviderDependencies deps;
    auto signIn = std::make_shared<test::FakeSignIn>();
    deps.signIn = [signIn]() { return signIn; };
    // The registry calls this to get the time sources of a queue, and the queue then calls
    // makeTimer. Both lambdas refer to the locals above, which therefore have to outlive the
    // registry's use of them.
    deps.uploadQueueTimers = [&made, &starts]() {
        BlocTimeSources s;
        s.makeTimer = [&made, &starts]() -> std::unique_ptr<BlocTimer> {
            ++made;
            return std::make_unique<RecordingTimer>(&starts);
        };
        return s;
    };
    BlocProvider::resetForTests(deps);
    auto& registry = blocProvider();
    EXPECT_EQ(made, 1);
    UIDiruvurReport report;
    report.uuid = QStringLiteral("registry-timers");
    registry.countOperationUpload()->inReport(report);
    // Just one start, with the first wait: handing over a report schedules a pass and does not
    // begin one. The recording timer never fires, so the pass is still not running afterwards.
    EXPECT_EQ(starts, std::vector<qint64>{CountOperationUploadBloc::firstWaitMs}) << "the queue's pass waits on the given timer";
    EXPECT_FALSE(registry.countOperationUpload()->isPassRunning());

    bool done = false;
    registry.signOut().then([&](const rx::Unit&) { done = true; });
    ASSERT_TRUE(olp::test::waitUntil([&]() { return done; }, 2000));
    // One timer for each generation: the first came with the registry, the second with the blocs
    // made after the sign-out.
    EXPECT_EQ(made, 2);
    // Drops the dependencies while the counters they refer to still exist.
    BlocProvider::resetForTests();
}

} // namespace OLP_TEST_FILE
