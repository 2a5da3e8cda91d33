/*
 * Keeps the sign-in form's texts and the session state in subjects, and turns storage and backend
 * answers into events on them. A session begins either in checkLocalStorage(), which the
 * constructor starts from the stored refresh token, or in submit(), which uses the typed values.
 * Both paths publish the roles first and the token last, and currentUser() joins the two into
 * records. The token subject also carries the marker texts "unknown" and "reset" and the sign-in
 * errors, so its readers must tell these from a real token. Callbacks can outlive the bloc, so
 * they reach it through a QPointer and still resolve their promise when it is gone.
 */
#include "blocs/shell/LoginBloc.h"

#include <QPointer>

#include "clients/StorageClient.h"
#include "utils/Logger.h"

namespace olp {

namespace {

const QString kEmailKey = QStringLiteral("email");
// signOut() removes this key; submit() writes the e-mail, account code, push token and refresh
// token, but no password.
const QString kPasswordKey = QStringLiteral("password");
const QString kPushTokenKey = QStringLiteral("push_token");

// A form field's message, carried as the error event of its validated stream.
class ValidationError : public std::runtime_error {
public:
    explicit ValidationError(const QString& message) : std::runtime_error(message.toStdString()) {}
};

// Builds the error for token_.addError(), where a failed sign-in is sent as an event and not
// thrown.
rx::Error errorText(const QString& text)
{
    return rx::makeError(std::runtime_error(text.toStdString()));
}

// The subject keeps the raw text and the check runs in the mapping, so an invalid text is still
// what submit() would read. The validator is a plain function pointer copied into the lambda,
// which therefore holds no reference to the bloc.
rx::Stream<QString> validated(const rx::BehaviorSubject<QString>& subject, std::optional<QString> (*validate)(const QString&))
{
    return subject.map([validate](const QString& text) {
        if (auto message = validate(text))
            throw ValidationError(*message);
        return text;
    });
}

// Adapter without state of its own: each call goes to VevazizArar::instance(), so the session and
// the last failure live there and not in the adapter.
class VevazizArarSignIn : public SignInService {
public:
    rx::Future<std::optional<RedizavUser>> signInWithEmailAndPassword(const QString& accountCode, const QString& email,
                                                                      const QString& password, const QString& pushToken) override
    {
        return VevazizArar::instance().signInWithEmailAndPassword(accountCode, email, password, pushToken);
    }
    rx::Future<RedizavUser> signInWithRefreshToken(const QString& refreshToken) override
    {
        return VevazizArar::instance().signInWithRefreshToken(refreshToken);
    }
    std::optional<SignInFailure> lastFailure() const override { return VevazizArar::instance().lastFailure(); }
    rx::Stream<rx::Unit> sessionRefused() const override { return VevazizArar::instance().sessionRefused(); }
    // This ends the session at the client only; the bloc's subjects and stored keys are left to
    // the caller.
    void dropSession() override { VevazizArar::instance().signOut(); }
};

} // namespace

std::shared_ptr<SignInService> SignInService::vevazizArar()
{
    return std::make_shared<VevazizArarSignIn>();
}

// Only the empty text is refused. The form of the address is not checked, so "abc" or a single
// space passes and is left for the backend to judge.
std::optional<QString> Validators::validateEmail(const QString& text)
{
    if (text.isEmpty())
        return QStringLiteral("Enter a valid email");
    return std::nullopt;
}

std::optional<QString> Validators::validatePassword(const QString& text)
{
    if (text.isEmpty())
        return QStringLiteral("Enter a password");
    return std::nullopt;
}

std::optional<QString> Validators::validateAccountCode(const QString& text)
{
    if (text.isEmpty())
        return QStringLiteral("Enter account code");
    return std::nullopt;
}

LoginBloc::LoginBloc(std::shared_ptr<StorageClient> storage, std::shared_ptr<SignInService> signIn, QObject* parent)
    : QObject(parent), storage_(std::move(storage)), signIn_(std::move(signIn))
{
    // Runs last because it uses storage_ and signIn_. The returned future is dropped: the outcome
    // shows in token_, roles_ and backendUnreachable_.
    checkLocalStorage();
}

LoginBloc::~LoginBloc() = default;

rx::Stream<QString> LoginBloc::email() const
{
    return validated(email_, &Validators::validateEmail);
}

rx::Stream<QString> LoginBloc::password() const
{
    return validated(password_, &Validators::validatePassword);
}

rx::Stream<QString> LoginBloc::accountCode() const
{
    return validated(accountCode_, &Validators::validateAccountCode);
}

void LoginBloc::changeEmail(const QString& text)
{
    email_.add(text);
}

void LoginBloc::changePassword(const QString& text)
{
    password_.add(text);
}

void LoginBloc::changeAccountCode(const QString& text)
{
    accountCode_.add(text);
}

rx::Stream<bool> LoginBloc::submitValid() const
{
    // The three texts themselves, not their validated streams: a field that became empty
    // must keep the button disabled even when another field changes afterwards.
    auto token = token_;
    // A valid set of fields has a side effect: "reset" goes to the token subject before true is
    // returned, which replaces an earlier sign-in error. currentUser() filters that marker out, so
    // typing in the form does not produce a session record.
    return rx::combineLatest(email_.stream(), password_.stream(), accountCode_.stream(),
                             [token](const QString& email, const QString& password, const QString& code) mutable {
                                 // The checks are listed as e-mail, password, account code, and
                                 // the first message found is thrown. With e-mail "a@b", an empty
                                 // password and an empty code, the event is "Enter a password" and
                                 // the missing code is not mentioned yet.
                                 for (const auto& message : {Validators::validateEmail(email), Validators::validatePassword(password),
                                                             Validators::validateAccountCode(code)})
                                     if (message)
                                         throw ValidationError(*message);
                                 token.add(LoginBloc::resetToken());
                                 return true;
                             });
}

bool LoginBloc::hasAllowedRole(const std::vector<UserRoles>& roles)
{
    // The role rule itself is in CurrentUser::isValid(). The probe gets roles and nothing else, so
    // its other members keep their defaults.
    CurrentUser probe;
    probe.roles = roles;
    return probe.isValid();
}

// Runs in two asynchronous steps, the sign-in and then the ID token, and publishes the session
// after both. The future resolves on failure as well, so its completion means "the attempt is
// over"; success has to be read from the token stream.
rx::Future<rx::Unit> LoginBloc::submit()
{
    rx::Promise<rx::Unit> done;
    // A second press while the first sign-in runs would sign in, and load, twice.
    if (signingIn_.value()) {
        // This future resolves at once and does not wait for the sign-in already running.
        done.resolve(rx::Unit{});
        return done.future();
    }
    // The values are copied before the request starts. What the user types meanwhile does not
    // change what is sent or what is stored afterwards. A field without any text yet counts as
    // empty; validation is submitValid()'s part and is not repeated here.
    const QString email = email_.valueOr(QString());
    const QString password = password_.valueOr(QString());
    const QString pushToken = pushToken_.valueOr(QString());
    const QString code = accountCode_.valueOr(QString());

    // Raised before the request, so that a second call sees it even if the answer takes long.
    signingIn_.add(true);
    QPointer<LoginBloc> self(this);
    // Each path out of the sign-in ends here. A path that skipped it would leave signingIn_ true,
    // and submit() would then ignore all later presses.
    const auto finish = [self, done]() {
        if (self)
            self->signingIn_.add(false);
        done.resolve(rx::Unit{});
    };
    auto fail = [finish](const rx::Error& e) {
        consolePrint(rx::errorMessage(e));
        finish();
    };
    // The account code comes first and all four arguments are QString, so the compiler cannot
    // catch a swapped order.
    signIn_->signInWithEmailAndPassword(code, email, password, pushToken)
        .then(
            [self, finish, fail, email, code, pushToken](const std::optional<RedizavUser>& user) {
                if (!self) {
                    finish();
                    return;
                }
                // An empty user is the backend client's way to report a failed sign-in without an
                // error event; lastFailure() then tells the reason. When it has none, the failed
                // sign-in text is used.
                if (!user) {
                    consolePrint(QStringLiteral("Login failed"));
                    // A backend out of reach is not a wrong password.
                    const auto failure = self->signIn_->lastFailure();
                    const bool unreachable = failure && failure->kind == SignInFailure::Unreachable;
                    self->token_.addError(errorText(unreachable ? unreachableText() : signInFailedText()));
                    finish();
                    return;
                }
                // Copied because the ID token may arrive after this callback has returned, when
                // the reference is no longer valid.
                const RedizavUser signedIn = *user;
                signedIn.getIdToken().then(
                    [self, finish, signedIn, email, code, pushToken](const QString& token) {
                        if (!self) {
                            finish();
                            return;
                        }
                        // Checked before anything is published or stored, so a refused user leaves
                        // neither roles nor a refresh token behind.
                        if (!hasAllowedRole(signedIn.roles)) {
                            const QString text = noPermissionText();
                            consolePrint(text);
                            // The user may not use the application: the session goes at once.
                            self->signIn_->dropSession();
                            self->token_.addError(errorText(text));
                            finish();
                            return;
                        }
                        // Roles go out before the token. currentUser() pairs the latest of each,
                        // so with the opposite order it could emit the new token together with the
                        // roles of an earlier session.
                        self->roles_.add(signedIn.roles);
                        self->currentAccountCode_ = code;
                        // Not waited for: the session starts while the store writes.
                        self->storage_->setKey(kEmailKey, email);
                        self->storage_->setKey(StorageClient::accountCodeKey(), code);
                        self->storage_->setKey(kPushTokenKey, pushToken);
                        // A missing refresh token is stored as an empty text, which
                        // checkLocalStorage() treats the same as no token. It also overwrites a
                        // token from an earlier session.
                        self->storage_->setKey(StorageClient::refreshTokenKey(), signedIn.refreshToken.value_or(QString()));
                        self->token_.add(token);
                        finish();
                    },
                    fail);
            },
            fail);
    return done.future();
}

rx::Stream<CurrentUser> LoginBloc::currentUser() const
{
    // "reset" is form housekeeping and is dropped here, while "unknown" passes and yields the
    // signed-out record. The empty error handler is for the sign-in errors that submit() puts on
    // the same subject; they concern the form and not the session.
    auto tokens = token_.where([](const QString& t) { return t != resetToken(); }).handleError({});
    return rx::combineLatest(tokens, roles_.stream(),
                             [](const QString& token, const std::optional<std::vector<UserRoles>>& roles) {
                                 CurrentUser user;
                                 // Roles are nullopt after publishSignedOut(), so the signed-out
                                 // record has token "unknown" and an empty role list.
                                 user.roles = roles.value_or(std::vector<UserRoles>{});
                                 user.token = token;
                                 return user;
                             });
}

// Two separate events: after a session, currentUser() can emit "unknown" with the old roles before
// the record with empty ones. At first start roles_ holds nothing, so no record appears until the
// second line has run.
void LoginBloc::publishSignedOut()
{
    token_.add(unknownToken());
    roles_.add(std::nullopt);
}

// Reads the account code, then the refresh token, then signs in with it and asks for an ID token.
// The future resolves to true on each path, also on failure, so it says that the check has ended
// and not that a session exists.
rx::Future<bool> LoginBloc::checkLocalStorage()
{
    rx::Promise<bool> done;
    QPointer<LoginBloc> self(this);
    // A store that cannot be read leaves the user at the sign-in page, not on the splash.
    auto fail = [self, done](const rx::Error& e) {
        consolePrint(rx::errorMessage(e));
        if (self)
            self->publishSignedOut();
        done.resolve(true);
    };
    storage_->getKey(StorageClient::accountCodeKey())
        .then(
            [self, done, fail](const std::optional<QString>& code) {
                if (!self) {
                    done.resolve(true);
                    return;
                }
                // Done before the refresh token is looked at, so the account code is back in the
                // form even when there is no session to restore.
                if (code) {
                    self->currentAccountCode_ = code;
                    self->accountCode_.add(*code);
                }
                self->storage_->getKey(StorageClient::refreshTokenKey())
                    .then(
                        [self, done, fail](const std::optional<QString>& refreshToken) {
                            if (!self) {
                                done.resolve(true);
                                return;
                            }
                            if (!refreshToken || refreshToken->isEmpty()) {
                                self->publishSignedOut();
                                done.resolve(true);
                                return;
                            }
                            self->signIn_->signInWithRefreshToken(*refreshToken)
                                .then(
                                    [self, done, fail](const RedizavUser& user) {
                                        if (!self) {
                                            done.resolve(true);
                                            return;
                                        }
                                        // Asked although the future succeeded: this sign-in
                                        // reports its failures through lastFailure(), and the user
                                        // must not be used before that is ruled out.
                                        const auto failure = self->signIn_->lastFailure();
                                        if (failure && failure->kind == SignInFailure::Unreachable) {
                                            // Not a permissions problem: keep the stored session
                                            // and let the user try again.
                                            logger().addToLog(QStringLiteral("Stored session not restored: the backend cannot be reached"));
                                            // Nothing goes to token_ here, so the state is neither
                                            // signed in nor signed out until retryStoredSession()
                                            // or signOut() is called.
                                            self->backendUnreachable_.add(true);
                                            done.resolve(true);
                                            return;
                                        }
                                        if (failure) {
                                            // The backend refused the stored session: it is over.
                                            logger().addToLog(QStringLiteral("Stored session refused by the backend"));
                                            // The refused token is removed before the signed-out
                                            // state is published, so the next check does not offer
                                            // it again. If the removal fails, fail publishes the
                                            // signed-out state too.
                                            self->storage_->removeKey(StorageClient::refreshTokenKey())
                                                .then([self, done](bool) {
                                                    if (self)
                                                        self->publishSignedOut();
                                                    done.resolve(true);
                                                }, fail);
                                            return;
                                        }
                                        user.getIdToken().then(
                                            [self, done, user](const QString& token) {
                                                if (self) {
                                                    // Roles before token, for the same reason as in
                                                    // submit().
                                                    self->roles_.add(user.roles);
                                                    self->token_.add(token);
                                                }
                                                done.resolve(true);
                                            },
                                            fail);
                                    },
                                    fail);
                        },
                        fail);
            },
            fail);
    return done.future();
}

rx::Future<QString> LoginBloc::storedEmail() const
{
    // The key is removed on sign-out, so the result is an empty text from then until the next
    // successful sign-in.
    return storage_->getKey(kEmailKey).map([](const std::optional<QString>& email) { return email.value_or(QString()); });
}

rx::Future<bool> LoginBloc::retryStoredSession()
{
    // Lowered before the new check, which raises it again if the backend is still out of reach;
    // listeners then see false followed by true.
    backendUnreachable_.add(false);
    return checkLocalStorage();
}

rx::Future<bool> LoginBloc::signOut()
{
    // The visible state changes at once, before the slower removals. accountCode_ and its stored
    // key are left alone, so the next sign-in starts with the same account code.
    email_.add(QString());
    password_.add(QString());
    backendUnreachable_.add(false);
    publishSignedOut();

    rx::Promise<bool> done;
    QPointer<LoginBloc> self(this);
    auto fail = [done](const rx::Error& e) {
        consolePrint(rx::errorMessage(e));
        done.resolve(true);
    };
    // The callbacks hold the storage themselves, so the chain of removals goes on even if the bloc
    // is destroyed after the first one.
    auto storage = storage_;
    storage->removeKey(kEmailKey).then(
        [self, storage, done, fail](bool) {
            storage->removeKey(kPasswordKey).then(
                [self, storage, done, fail](bool) {
                    storage->removeKey(StorageClient::refreshTokenKey())
                        .then(
                            [self, done, fail](bool) {
                                if (!self) {
                                    done.resolve(true);
                                    return;
                                }
                                // With the refresh token gone, this check publishes the signed-out
                                // state once more and reads the account code back from the store.
                                self->checkLocalStorage().then([done](bool) { done.resolve(true); }, fail);
                            },
                            fail);
                },
                fail);
        },
        fail);
    return done.future();
}

} // namespace olp
