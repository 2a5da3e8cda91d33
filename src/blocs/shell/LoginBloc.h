#pragma once

#include <memory>
#include <optional>
#include <vector>

#include <QObject>
#include <QString>

#include "blocs/shell/SignInService.h"
#include "clients/CurrentUser.h"
#include "clients/VevazizArar.h"
#include "core/rx/Stream.h"
#include "core/rx/Subject.h"

namespace olp {

class StorageClient;

// The messages of the three form fields; a field is valid when its text is not empty.
struct Validators {
    static std::optional<QString> validateEmail(const QString& text);
    static std::optional<QString> validatePassword(const QString& text);
    static std::optional<QString> validateAccountCode(const QString& text);
};

// The sign-in form and the session: validates the form, signs in, restores a stored
// session at start, signs out, and publishes the session as CurrentUser records.
class LoginBloc : public QObject {
    Q_OBJECT
public:
    // The marker texts of the token subject.
    static QString unknownToken() { return QStringLiteral("unknown"); }
    static QString resetToken() { return QStringLiteral("reset"); }

    // Starts the stored-session check without waiting for it.
    explicit LoginBloc(std::shared_ptr<StorageClient> storage,
                       std::shared_ptr<SignInService> signIn = SignInService::vevazizArar(), QObject* parent = nullptr);
    ~LoginBloc() override;

    // Each field's latest text through its validator: a value when valid, an error event
    // with the field's message otherwise.
    rx::Stream<QString> email() const;
    rx::Stream<QString> password() const;
    rx::Stream<QString> accountCode() const;
    // The session's account code: typed at sign-in or restored with the stored session.
    QString sessionAccountCode() const { return accountCode_.valueOr(QString()); }
    // The e-mail in the form now ("" before any).
    QString currentEmail() const { return email_.valueOr(QString()); }
    void changeEmail(const QString& text);
    void changePassword(const QString& text);
    void changeAccountCode(const QString& text);

    // True whenever a field changes and all three are valid (the sign-in error under the
    // form is cleared first); an error event while any field is not valid.
    rx::Stream<bool> submitValid() const;
    // Signs in with the form's values. While a sign-in runs, another press starts none.
    rx::Future<rx::Unit> submit();
    // True while a sign-in (with the start of its session) runs.
    rx::ValueStream<bool> signingIn() const { return signingIn_; }

    // The sign-in's error lines.
    static QString signInFailedText() { return QStringLiteral("Login failed. Try again"); }
    static QString unreachableText() { return QStringLiteral("Cannot reach the server. Check the connection and try again."); }
    static QString noPermissionText() { return QStringLiteral("You do not have permissions to log in"); }

    // The session: a record whenever the token or the roles change and both are known.
    rx::Stream<CurrentUser> currentUser() const;

    // Restores a stored session, or publishes "unknown".
    rx::Future<bool> checkLocalStorage();
    // Ends the session: empties the e-mail and password, publishes "unknown", removes the
    // stored "email", "password" and "refreshToken", and checks the store again.
    rx::Future<bool> signOut();

    // True while a stored session could not be restored because the backend cannot be
    // reached; the stored refresh token is kept for another try.
    rx::Stream<bool> backendUnreachable() const { return backendUnreachable_; }
    bool isBackendUnreachable() const { return backendUnreachable_.valueOr(false); }
    // Tries the stored session again.
    rx::Future<bool> retryStoredSession();
    // The e-mail of the latest sign-in, as stored with the session ("" when none is).
    rx::Future<QString> storedEmail() const;

    // The account code of the current session (the stored one until a sign-in succeeds).
    const std::optional<QString>& currentAccountCode() const { return currentAccountCode_; }

    rx::ValueStream<QString> token() const { return token_; }
    rx::ValueStream<QString> pushToken() const { return pushToken_; }
    rx::ValueStream<std::optional<std::vector<UserRoles>>> roles() const { return roles_; }

    // True when the roles allow the application (admin, superadmin, sales or manager).
    static bool hasAllowedRole(const std::vector<UserRoles>& roles);

private:
    void publishSignedOut();

    std::shared_ptr<StorageClient> storage_;
    std::shared_ptr<SignInService> signIn_;
    std::optional<QString> currentAccountCode_;

    rx::BehaviorSubject<QString> email_;
    rx::BehaviorSubject<QString> password_;
    rx::BehaviorSubject<QString> accountCode_;
    rx::BehaviorSubject<QString> token_;
    rx::BehaviorSubject<QString> pushToken_;
    rx::BehaviorSubject<std::optional<std::vector<UserRoles>>> roles_;
    rx::BehaviorSubject<bool> backendUnreachable_ = rx::BehaviorSubject<bool>::seeded(false);
    rx::BehaviorSubject<bool> signingIn_ = rx::BehaviorSubject<bool>::seeded(false);
};

} // namespace olp
