#pragma once

#include <optional>
#include <vector>

#include <QString>

#include "core/Json.h"
#include "core/rx/Future.h"
#include "core/rx/Subject.h"
#include "models/UIEnums.h"

namespace olp {

// What a session token says, with the refresh token it came with.
struct DecodedToken {
    QString token;
    std::optional<QStringList> roles;
    std::optional<QString> refreshToken;
    std::optional<qint64> accountId;
    std::optional<qint64> userId;
    std::optional<QString> userName;
    std::optional<qint64> expireAt;
};

// The session user.
struct RedizavUser {
    QString token;
    std::optional<QString> userName;
    std::optional<QString> refreshToken;
    // The token's expiry minus 10 seconds (UTC seconds); none only for the placeholder.
    std::optional<qint64> expireAt;
    std::optional<int> userId;
    std::vector<UserRoles> roles;
    bool isSignedIn = false;

    // The user before any sign-in: no token, no expiry, no roles, not signed in.
    static RedizavUser placeholder() { return RedizavUser(); }
    static RedizavUser fromDecoded(const DecodedToken& decoded);
    // The user of a refresh that failed: only the refresh token, the role driver, and an
    // expiry in the past so that the next call tries again.
    static RedizavUser fallback(const QString& refreshToken);

    bool hasRole(UserRoles role) const;
    // A token valid now ("" when there is none), refreshed first when it has expired.
    rx::Future<QString> getIdToken() const;
};

// Why a sign-in or refresh failed.
struct SignInFailure {
    enum Kind { Rejected, Unreachable, BadToken } kind = Rejected;
    QString message;
};

// Sign-in and token refresh; the only caller of the backend besides the backend client.
// Its two calls carry no call metadata.
class VevazizArar {
public:
    static VevazizArar& instance();

    const RedizavUser& user() const { return user_; }
    // True from a sign-in (or a renewal from a stored refresh token) to the sign-out: the
    // only time the backend client may call the backend.
    bool sessionOpen() const { return user_.isSignedIn; }
    void setUser(RedizavUser user) { user_ = std::move(user); }

    // Signs in; the new session user, or none after any failure (the reason in *failure).
    rx::Future<std::optional<RedizavUser>> signInWithEmailAndPassword(const QString& accountCode, const QString& email,
                                                                      const QString& password, const QString& pushToken);
    // Renews the session from a refresh token. Never fails: after a failure it installs and
    // returns the fallback user; lastRefreshFailure() then tells why. A refresh the backend
    // refuses (UNAUTHENTICATED) during a session ends that session instead: the user is no
    // longer signed in, no call goes out, and sessionRefused() tells so.
    rx::Future<RedizavUser> signInWithRefreshToken(const QString& refreshToken);
    rx::Future<RedizavUser> refreshToken(const QString& refreshToken);

    // After a call the backend refused while its token looked valid (a revoked session, a
    // new signing key, a user made inactive): one refresh, shared by every call refused
    // meanwhile. True when the session is still open afterwards, so that the call may be
    // sent once more.
    rx::Future<bool> refreshAfterRefusal();
    // One event each time the backend refused the session that was open.
    rx::Stream<rx::Unit> sessionRefused() const { return sessionRefused_.stream(); }

    // The reason of the latest failed sign-in or refresh (none after a success).
    const std::optional<SignInFailure>& lastFailure() const { return lastFailure_; }

    // Decodes the payload of a session token. Throws std::runtime_error for a token that
    // cannot be read ("Base64url Encoding: invalid length", not JSON, no "claims").
    static DecodedToken decodeToken(const std::optional<QString>& refreshToken, const QString& token);

    // Ends the session: back to the placeholder user, and every refresh still running is
    // ignored when it completes.
    void signOut();

    // Tests only.
    void resetForTests();

private:
    VevazizArar() = default;
    rx::Future<RedizavUser> refresh(const QString& refreshToken);

    RedizavUser user_;
    std::optional<SignInFailure> lastFailure_;
    quint64 session_ = 0; // bumped at sign-out so that late answers are dropped
    std::optional<rx::Future<bool>> refusalRefresh_;
    rx::PublishSubject<rx::Unit> sessionRefused_;
};

} // namespace olp
