/*
 * Checks the login form and the life of a session on fakes: field messages, sign-in, restoring a
 * stored session, retry and sign-out. The fixture's makeBloc builds a LoginBloc over shared
 * storage and a FakeSignIn and collects the session records it publishes. Tests set the fake's
 * answer, fill the form through the change methods and call submit; unless the answer is held
 * back, the outcome can be read as soon as submit returns. What was stored is then checked in the
 * preferences and in the fake credential store. The bloc looks for a stored refresh token while it
 * is being built, so a test that needs one plants it before makeBloc.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QSettings>

#include "blocs/shell/LoginBloc.h"
#include "blocs/shell/SessionFakes.h"
#include "clients/StorageClient.h"
#include "support/TestPlatform.h"
#include "utils/Logger.h"

namespace OLP_TEST_FILE {

using namespace olp;

namespace {

QString lastError(const rx::Stream<QString>& stream)
{
    QString error = QStringLiteral("<none>");
    auto sub = stream.listen([&](const QString&) { error.clear(); }, [&](const rx::Error& e) { error = rx::errorMessage(e); });
    return error;
}

// The latest event of submitValid: "true", an error message, or "<none>".
QString submitState(LoginBloc& bloc)
{
    QString state = QStringLiteral("<none>");
    auto sub = bloc.submitValid().listen([&](bool) { state = QStringLiteral("true"); },
                                         [&](const rx::Error& e) { state = rx::errorMessage(e); });
    return state;
}

} // namespace

class LoginBlocTest : public ::testing::Test {
protected:
    std::shared_ptr<LoginBloc> makeBloc()
    {
        auto bloc = std::make_shared<LoginBloc>(storage, signIn);
        // Tests that build one bloc per case start each case with an empty list. The bloc has
        // already dealt with a stored session when listen is called, so the outcome of the start
        // is seen as one replayed record.
        sessions.clear();
        subs += bloc->currentUser().listen([this](const CurrentUser& u) { sessions.push_back(u); });
        return bloc;
    }
    // nullopt means that the key is absent, which the tests keep apart from a stored empty string
    // such as push_token.
    std::optional<QString> pref(const QString& key) { return storage->getKey(key).value(); }
    // Reads the raw text, so a secret is noticed even when it stands under a key that no test asks
    // for.
    QString prefsFileText()
    {
        QFile f(scope.preferencesFile);
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
    }

    // Declared first so that the fake platform is in place before StorageClient is created and is
    // still there when it is destroyed.
    test::TestPlatformScope scope;
    std::shared_ptr<StorageClient> storage = std::make_shared<StorageClient>();
    std::shared_ptr<test::FakeSignIn> signIn = std::make_shared<test::FakeSignIn>();
    std::vector<CurrentUser> sessions;
    // Declared last so that the subscriptions, whose handler writes to sessions, are dropped
    // before sessions is destroyed.
    rx::SubscriptionBag subs;
};

TEST_F(LoginBlocTest, FieldsShowTheirMessageOnlyWhenEmpty)
{
    auto bloc = makeBloc();
    // Member pointers let one loop cover the three fields: change puts the text in, and stream is
    // the output on which the message appears.
    struct Case {
        void (LoginBloc::*change)(const QString&);
        rx::Stream<QString> (LoginBloc::*stream)() const;
        const char* message;
    };
    for (const Case& c : {Case{&LoginBloc::changeEmail, &LoginBloc::email, "Enter a valid email"},
                          Case{&LoginBloc::changePassword, &LoginBloc::password, "Enter a password"},
                          Case{&LoginBloc::changeAccountCode, &LoginBloc::accountCode, "Enter account code"}}) {
        ((*bloc).*c.change)(QString());
        EXPECT_EQ(lastError(((*bloc).*c.stream)()), QString::fromLatin1(c.message));
        ((*bloc).*c.change)(QStringLiteral(" x"));
        // Even the email field takes " x" without an error, so its message stands for an empty
        // field and not for a malformed address.
        EXPECT_EQ(lastError(((*bloc).*c.stream)()), QString()) << c.message;
    }
}

TEST_F(LoginBlocTest, SubmitIsValidOnlyWhileAllThreeFieldsAreFilled)
{
    auto bloc = makeBloc();
    EXPECT_EQ(submitState(*bloc), QStringLiteral("<none>")); // nothing typed yet
    bloc->changeAccountCode(QStringLiteral("ACME"));
    bloc->changeEmail(QStringLiteral("jo@acme.test"));
    // Two filled fields out of three give neither a value nor an error: a field that was never
    // typed in holds the combined stream back.
    EXPECT_EQ(submitState(*bloc), QStringLiteral("<none>"));
    bloc->changePassword(QStringLiteral("pw"));
    EXPECT_EQ(submitState(*bloc), QStringLiteral("true"));

    // A field emptied stays a reason to disable, whatever changes afterwards.
    QString state;
    auto sub = bloc->submitValid().listen([&](bool) { state = QStringLiteral("true"); },
                                          [&](const rx::Error& e) { state = rx::errorMessage(e); });
    bloc->changeEmail(QString());
    EXPECT_EQ(state, QStringLiteral("Enter a valid email"));
    bloc->changePassword(QStringLiteral("pw2"));
    EXPECT_EQ(state, QStringLiteral("Enter a valid email"));
    bloc->changeEmail(QStringLiteral("jo"));
    EXPECT_EQ(state, QStringLiteral("true"));
}

TEST_F(LoginBlocTest, AValidFormClearsTheSignInError)
{
    auto bloc = makeBloc();
    bloc->changeAccountCode(QStringLiteral("ACME"));
    bloc->changeEmail(QStringLiteral("jo"));
    bloc->changePassword(QStringLiteral("pw"));
    // The test looks only at token; the empty handlers just keep submitValid listened to while the
    // form changes.
    auto sub = bloc->submitValid().listen([](bool) {}, [](const rx::Error&) {});
    bloc->submit(); // no user comes back
    EXPECT_TRUE(bloc->token().hasError());
    bloc->changePassword(QString()); // not valid: the error stays
    EXPECT_TRUE(bloc->token().hasError());
    bloc->changePassword(QStringLiteral("pw"));
    EXPECT_FALSE(bloc->token().hasError());
    // The complete form has replaced the error with the reset value, so token holds a value again
    // and no longer an error.
    EXPECT_EQ(bloc->token().value(), LoginBloc::resetToken());
}

TEST_F(LoginBlocTest, RefusedAndRoleLessSignInsShowTheirErrorAndStoreNothing)
{
    struct Case {
        std::optional<RedizavUser> answer;
        const char* error;
    };
    // The first case gets no user at all, the second a user with only the driver and service
    // roles. Neither may leave an email, an account code or a refresh token behind.
    for (const Case& c : {Case{std::nullopt, "Login failed. Try again"},
                          Case{test::sessionUser({UserRoles::driver, UserRoles::service}), "You do not have permissions to log in"}}) {
        auto bloc = makeBloc();
        signIn->signInAnswer = c.answer;
        bloc->changeAccountCode(QStringLiteral("ACME"));
        bloc->changeEmail(QStringLiteral("jo"));
        bloc->changePassword(QStringLiteral("pw"));
        bloc->submit();
        EXPECT_EQ(lastError(bloc->token()), QString::fromLatin1(c.error));
        EXPECT_FALSE(pref(QStringLiteral("email")));
        EXPECT_FALSE(pref(QStringLiteral("accountCode")));
        EXPECT_TRUE(scope.credentials->secrets.empty());
        ASSERT_FALSE(sessions.empty());
        EXPECT_EQ(sessions.back().state(), UserLoginState::unknown);
        EXPECT_FALSE(bloc->roles().value()) << "the roles subject is not changed";
    }
}

TEST_F(LoginBlocTest, ABackendOutOfReachIsNotAWrongPasswordAndARoleLessSessionIsDropped)
{
    struct Case {
        std::optional<RedizavUser> answer;
        SignInFailure::Kind kind;
        QString error;
        // Expected number of sessions given up again: 1 where a user came back whose roles do not
        // allow a login, 0 where no user came back and there is nothing to drop.
        int dropped;
    };
    const Case cases[] = {{std::nullopt, SignInFailure::Rejected, QStringLiteral("Login failed. Try again"), 0},
                          {std::nullopt, SignInFailure::Unreachable,
                           QStringLiteral("Cannot reach the server. Check the connection and try again."), 0},
                          {test::sessionUser({UserRoles::driver}), SignInFailure::Rejected,
                           QStringLiteral("You do not have permissions to log in"), 1}};
    for (const Case& c : cases) {
        auto bloc = makeBloc();
        // One fake serves all three cases, so its counter starts again from 0 for each.
        signIn->dropped = 0;
        signIn->signInAnswer = c.answer;
        signIn->signInFailureKind = c.kind;
        bloc->changeAccountCode(QStringLiteral("ACME"));
        bloc->changeEmail(QStringLiteral("jo"));
        bloc->changePassword(QStringLiteral("pw"));
        bloc->submit();
        EXPECT_EQ(lastError(bloc->token()), c.error);
        EXPECT_EQ(signIn->dropped, c.dropped) << c.error.toStdString();
        // The flag must be down after each kind of failure, because a submit while it is up is
        // ignored as a second press.
        EXPECT_FALSE(bloc->signingIn().value());
    }
}

TEST_F(LoginBlocTest, ASecondPressWhileTheSignInRunsStartsNoSecondOne)
{
    auto bloc = makeBloc();
    // The fake now leaves its answer open in heldSignIn, so the time between the press and the
    // answer can be examined.
    signIn->holdSignIn = true;
    signIn->signInAnswer = test::sessionUser({UserRoles::admin});
    bloc->changeAccountCode(QStringLiteral("ACME"));
    bloc->changeEmail(QStringLiteral("jo"));
    bloc->changePassword(QStringLiteral("pw"));
    bloc->submit();
    EXPECT_TRUE(bloc->signingIn().value());
    bloc->submit();
    EXPECT_EQ(signIn->signIns.size(), 1u);
    ASSERT_TRUE(signIn->heldSignIn);
    // Resolving the promise runs the rest of the login within this call, so the flag and the
    // session records can be checked right after it.
    signIn->heldSignIn->resolve(signIn->signInAnswer);
    EXPECT_FALSE(bloc->signingIn().value());
    ASSERT_FALSE(sessions.empty());
    EXPECT_NE(sessions.back().state(), UserLoginState::unknown);
    bloc->submit();
    EXPECT_EQ(signIn->signIns.size(), 2u) << "once it has ended, a press signs in again";
}

TEST_F(LoginBlocTest, SignInStoresTheSessionKeysAndThenLogsIn)
{
    auto bloc = makeBloc();
    signIn->signInAnswer = test::sessionUser({UserRoles::manager});
    bloc->changeAccountCode(QStringLiteral("ACME"));
    bloc->changeEmail(QStringLiteral("jo@acme.test"));
    bloc->changePassword(QStringLiteral("pw"));
    bloc->submit();

    ASSERT_EQ(signIn->signIns.size(), 1u);
    EXPECT_EQ(signIn->signIns[0].accountCode, QStringLiteral("ACME"));
    EXPECT_EQ(signIn->signIns[0].pushToken, QString()); // no push token: sent as ""

    // unknown, the passing unknown record with the new roles, then the session.
    ASSERT_EQ(sessions.size(), 3u);
    EXPECT_EQ(sessions[1].state(), UserLoginState::unknown);
    EXPECT_EQ(sessions[1].roles, std::vector<UserRoles>{UserRoles::manager});
    EXPECT_EQ(sessions[2].state(), UserLoginState::loggedIn);
    EXPECT_EQ(sessions[2].token, QStringLiteral("tok.en-42"));
    EXPECT_EQ(bloc->currentAccountCode(), QStringLiteral("ACME"));

    EXPECT_EQ(pref(QStringLiteral("email")), QStringLiteral("jo@acme.test"));
    EXPECT_EQ(pref(QStringLiteral("accountCode")), QStringLiteral("ACME"));
    // Stored as an empty string and not left out: an absent key would give nullopt, which does not
    // equal an empty QString.
    EXPECT_EQ(pref(QStringLiteral("push_token")), QString());
    // The refresh token belongs in the credential store alone; the next check makes sure that the
    // preferences file does not contain it.
    EXPECT_EQ(scope.credentials->secrets[QStringLiteral("refreshToken")], QStringLiteral("refresh-secret-7"));
    EXPECT_FALSE(prefsFileText().contains(QStringLiteral("refresh-secret-7")));
    EXPECT_FALSE(pref(QStringLiteral("password")));
}

TEST_F(LoginBlocTest, StartUpRestoresTheStoredSessionOrSignsOut)
{
    struct Case {
        const char* name;
        std::optional<QString> storedRefreshToken;
        std::optional<SignInFailure::Kind> failure;
        std::optional<UserLoginState> session; // none: no record
        bool unreachable;
        bool tokenKept;
    };
    // Only Unreachable leaves the session undecided: the token is kept for another try and no
    // record is published. A refused or unreadable answer settles it, so the token is removed and
    // an unknown record goes out, the same result as with nothing stored.
    const Case cases[] = {
        {"nothing stored", std::nullopt, std::nullopt, UserLoginState::unknown, false, false},
        {"restored", QStringLiteral("r-1"), std::nullopt, UserLoginState::loggedIn, false, true},
        {"backend unreachable", QStringLiteral("r-1"), SignInFailure::Unreachable, std::nullopt, true, true},
        {"refused", QStringLiteral("r-1"), SignInFailure::Rejected, UserLoginState::unknown, false, false},
        {"unreadable answer", QStringLiteral("r-1"), SignInFailure::BadToken, UserLoginState::unknown, false, false},
    };
    for (const auto& c : cases) {
        // Credential store and fake are shared by all cases, so the token and the failure are set
        // anew before makeBloc, which already acts on them.
        scope.credentials->secrets.clear();
        if (c.storedRefreshToken)
            scope.credentials->secrets[QStringLiteral("refreshToken")] = *c.storedRefreshToken;
        signIn->refreshFailure = c.failure ? std::optional<SignInFailure>(SignInFailure{*c.failure, QStringLiteral("x")}) : std::nullopt;
        storage->setKey(QStringLiteral("accountCode"), QStringLiteral("ACME"));
        auto bloc = makeBloc();

        EXPECT_EQ(bloc->currentAccountCode(), QStringLiteral("ACME")) << c.name;
        EXPECT_EQ(bloc->isBackendUnreachable(), c.unreachable) << c.name;
        // count looks without changing the map; operator[] would insert the key that is being
        // asked for.
        EXPECT_EQ(scope.credentials->secrets.count(QStringLiteral("refreshToken")) == 1, c.tokenKept) << c.name;
        if (c.session) {
            ASSERT_EQ(sessions.size(), 1u) << c.name;
            EXPECT_EQ(sessions[0].state(), *c.session) << c.name;
        } else {
            EXPECT_TRUE(sessions.empty()) << c.name << ": not a permissions problem";
        }
    }
}

TEST_F(LoginBlocTest, TryingAgainRestoresTheKeptSession)
{
    scope.credentials->secrets[QStringLiteral("refreshToken")] = QStringLiteral("r-1");
    signIn->refreshFailure = SignInFailure{SignInFailure::Unreachable, QStringLiteral("UNAVAILABLE")};
    auto bloc = makeBloc();
    ASSERT_TRUE(bloc->isBackendUnreachable());

    signIn->refreshFailure.reset();
    signIn->refreshAnswer = test::sessionUser({UserRoles::sales});
    bloc->retryStoredSession();
    EXPECT_FALSE(bloc->isBackendUnreachable());
    // The same token goes out twice, once at the start and once on the retry, so the failed start
    // has neither removed nor replaced it. The unreachable start published no record, which is why
    // just one is expected below.
    EXPECT_EQ(signIn->refreshes, (QStringList{QStringLiteral("r-1"), QStringLiteral("r-1")}));
    ASSERT_EQ(sessions.size(), 1u);
    EXPECT_EQ(sessions[0].state(), UserLoginState::loggedIn);
    EXPECT_TRUE(sessions[0].isValid());
}

TEST_F(LoginBlocTest, SignOutRemovesTheSessionKeysAndKeepsTheAccountCode)
{
    // Everything that sign-out has to deal with is planted before the bloc is built. The refresh
    // token makes it start logged in, which the ASSERT below confirms.
    scope.credentials->secrets[QStringLiteral("refreshToken")] = QStringLiteral("r-1");
    storage->setKey(QStringLiteral("accountCode"), QStringLiteral("ACME"));
    storage->setKey(QStringLiteral("email"), QStringLiteral("jo"));
    // A value is planted under this key to show that sign-out removes it from the preferences as
    // well.
    storage->setKey(QStringLiteral("password"), QStringLiteral("never-written"));
    storage->setKey(QStringLiteral("push_token"), QString());
    auto bloc = makeBloc();
    ASSERT_EQ(sessions.back().state(), UserLoginState::loggedIn);

    EXPECT_TRUE(bloc->signOut().value());
    EXPECT_EQ(sessions.back().state(), UserLoginState::unknown);
    EXPECT_FALSE(pref(QStringLiteral("email")));
    EXPECT_FALSE(pref(QStringLiteral("password")));
    EXPECT_TRUE(scope.credentials->secrets.empty());
    EXPECT_EQ(pref(QStringLiteral("accountCode")), QStringLiteral("ACME"));
    EXPECT_EQ(pref(QStringLiteral("push_token")), QString());
    // Email and password go back to their empty-field errors, while the account code stays filled
    // in for the next login.
    EXPECT_EQ(lastError(bloc->email()), QStringLiteral("Enter a valid email"));
    EXPECT_EQ(lastError(bloc->password()), QStringLiteral("Enter a password"));
    EXPECT_EQ(bloc->accountCode().first().value(), QStringLiteral("ACME"));
}

TEST_F(LoginBlocTest, PasswordAndTokensNeverReachTheLogTheConsoleOrTheFile)
{
    const QString password = QStringLiteral("Pa55-w0rd-!x");
    setConsoleEnabled(true);
    // Capturing begins before the bloc is built, so what it prints during its construction is
    // searched too.
    testing::internal::CaptureStdout();
    {
        auto bloc = makeBloc();
        bloc->changeAccountCode(QStringLiteral("ACME"));
        bloc->changeEmail(QStringLiteral("jo"));
        bloc->changePassword(password);
        bloc->submit(); // refused
        signIn->signInAnswer = test::sessionUser({UserRoles::admin}, QStringLiteral("tok.SECRET.sig"));
        bloc->submit();
        bloc->signOut();
        // Sign-out has emptied the store, so a token is planted again. checkLocalStorage then
        // takes the path on which the backend refuses it, and what that path logs is covered as
        // well.
        scope.credentials->secrets[QStringLiteral("refreshToken")] = QStringLiteral("refresh-secret-7");
        signIn->refreshFailure = SignInFailure{SignInFailure::Rejected, QStringLiteral("UNAUTHENTICATED")};
        bloc->checkLocalStorage();
    }
    const QString console = QString::fromStdString(testing::internal::GetCapturedStdout());
    setConsoleEnabled(false);
    for (const QString& secret : {password, QStringLiteral("tok.SECRET.sig"), QStringLiteral("refresh-secret-7")}) {
        EXPECT_FALSE(console.contains(secret)) << secret.toStdString();
        EXPECT_FALSE(logger().getLog().contains(secret)) << secret.toStdString();
        EXPECT_FALSE(prefsFileText().contains(secret)) << secret.toStdString();
    }
    // Shows that the capture did receive the log output; with an empty console text the searches
    // above would pass without having tested anything.
    EXPECT_TRUE(console.contains(QStringLiteral("Login failed")));
}

} // namespace OLP_TEST_FILE
