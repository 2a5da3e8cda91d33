/*
 * Signs a user in, turns session tokens into the session user and renews them, over two backend
 * calls. A response passes through decodeToken and fromDecoded before it becomes user_; getIdToken
 * hands out a token and starts a refresh once it has expired. Each call remembers session_ as it
 * starts and signOut raises it, so an answer that arrives after a sign-out installs no user. A
 * failed refresh leaves either a fallback user, who still counts as signed in, or the placeholder
 * when the backend refuses an open session.
 */
#include "clients/VevazizArar.h"

#include <cmath>
#include <limits>
#include <stdexcept>

#include "clients/GrpcCall.h"
#include "core/Base64Url.h"
#include "users.grpc.pb.h"
#include "utils/Logger.h"
#include "utils/platform/Platform.h"

namespace olp {

namespace {

double nowUtcSeconds()
{
    return static_cast<double>(platform().clock().now().toMSecsSinceEpoch()) / 1000.0;
}

// UNAVAILABLE and DEADLINE_EXCEEDED count as Unreachable, other gRPC codes as Rejected. An error
// that is no GrpcError is put down to the token.
SignInFailure failureOf(const rx::Error& error)
{
    if (auto g = GrpcError::from(error)) {
        const bool unreachable = g->code() == static_cast<int>(grpc::StatusCode::UNAVAILABLE) ||
                                 g->code() == static_cast<int>(grpc::StatusCode::DEADLINE_EXCEEDED);
        return SignInFailure{unreachable ? SignInFailure::Unreachable : SignInFailure::Rejected, g->toString()};
    }
    return SignInFailure{SignInFailure::BadToken, rx::errorMessage(error)};
}

// Decides in refresh() whether an open session ends. PERMISSION_DENIED, for instance, gives false
// and leads to the fallback user.
bool isRefusal(const rx::Error& error)
{
    const auto g = GrpcError::from(error);
    return g && g->code() == static_cast<int>(grpc::StatusCode::UNAUTHENTICATED);
}

QString errorText(const rx::Error& error)
{
    if (auto g = GrpcError::from(error))
        return g->toString();
    return rx::errorMessage(error);
}

} // namespace

RedizavUser RedizavUser::fromDecoded(const DecodedToken& d)
{
    RedizavUser u;
    u.token = d.token;
    u.userName = d.userName;
    u.refreshToken = d.refreshToken;
    // Saturating: an expiry at the very bottom of the range stays in the past.
    auto tenSecondsBefore = [](qint64 t) {
        constexpr qint64 lowest = std::numeric_limits<qint64>::min();
        return t < lowest + 10 ? lowest : t - 10;
    };
    // An expiry of 1000 is stored as 990. Without one the present second stands in: at 1000.7 the
    // result is 990, already past, so the next getIdToken() refreshes if there is a refresh token.
    u.expireAt = tenSecondsBefore(d.expireAt ? *d.expireAt : static_cast<qint64>(std::floor(nowUtcSeconds())));
    // decodeToken lets through only ids in the int range, so the narrowing keeps their value; a
    // DecodedToken filled in elsewhere has to keep to that range too.
    if (d.userId)
        u.userId = static_cast<int>(*d.userId);
    // A token without a roles claim gives driver; a list that is present, even an empty one, goes
    // through getRolesFromList.
    u.roles = d.roles ? UserRole::getRolesFromList(*d.roles) : std::vector<UserRoles>{UserRoles::driver};
    u.isSignedIn = true;
    return u;
}

RedizavUser RedizavUser::fallback(const QString& refreshToken)
{
    // fromDecoded also sets isSignedIn, so sessionOpen() stays true once this user is installed.
    DecodedToken d;
    d.refreshToken = refreshToken;
    return fromDecoded(d);
}

bool RedizavUser::hasRole(UserRoles role) const
{
    return std::find(roles.begin(), roles.end(), role) != roles.end();
}

rx::Future<QString> RedizavUser::getIdToken() const
{
    // The 10 seconds are already taken off: with 990 stored, 990.0 still returns the token and
    // 990.5 goes on to the refresh.
    if (expireAt && nowUtcSeconds() <= static_cast<double>(*expireAt))
        return rx::Future<QString>::ready(token);
    // With nothing to renew from, the token goes back as it is, even when expired.
    if (!refreshToken || refreshToken->isEmpty())
        return rx::Future<QString>::ready(token);
    // refresh() resolves after a failure too; the caller then gets the empty token of the fallback
    // or placeholder user.
    return VevazizArar::instance().refreshToken(*refreshToken).map([](const RedizavUser& u) { return u.token; });
}

VevazizArar& VevazizArar::instance()
{
    // The call callbacks capture a bare this, so the instance must outlive every running call.
    static VevazizArar* service = new VevazizArar(); // lives for the process
    return *service;
}

DecodedToken VevazizArar::decodeToken(const std::optional<QString>& refreshToken, const QString& token)
{
    const QStringList parts = token.split(QLatin1Char('.'));
    if (parts.size() < 2)
        throw std::runtime_error("Invalid token");
    QByteArray payload = parts[1].toLatin1();
    // Restores the padding that tokens leave out: 10 characters get "==", 11 get "=". A remainder
    // of 1 cannot come from whole bytes.
    switch (payload.size() % 4) {
    case 0:
        break;
    case 2:
        payload += "==";
        break;
    case 3:
        payload += "=";
        break;
    default:
        throw std::runtime_error("Base64url Encoding: invalid length");
    }
    const auto bytes = base64UrlDecode(payload);
    if (!bytes)
        throw std::runtime_error("Base64url Encoding: invalid characters");
    QString error;
    const auto json = Json::parse(QString::fromUtf8(*bytes), &error);
    if (!json || !json->isObject())
        throw std::runtime_error("Invalid token payload: " + error.toStdString());
    const Json& claims = (*json)[QStringLiteral("claims")];
    if (!claims.isObject())
        throw std::runtime_error("Invalid token payload: no claims");

    DecodedToken d;
    d.token = token;
    d.refreshToken = refreshToken;
    if (claims.contains(QStringLiteral("roles"))) {
        QStringList roles;
        for (const auto& r : claims[QStringLiteral("roles")].toArray())
            roles.append(r.toString());
        d.roles = roles;
    }
    const Json& accountId = claims[QStringLiteral("account_id")];
    if (!accountId.isNull()) {
        if (!accountId.isInt())
            throw std::runtime_error("Invalid token payload: account_id is not an integer");
        d.accountId = accountId.toInt();
    }
    // A user id that is no whole number of the int range is left out.
    if (const auto id = claims[QStringLiteral("id")].toInteger();
        id && *id >= std::numeric_limits<int>::min() && *id <= std::numeric_limits<int>::max())
        d.userId = *id;
    if ((*json)[QStringLiteral("uid")].isString())
        d.userName = (*json)[QStringLiteral("uid")].toString();
    const Json& exp = (*json)[QStringLiteral("exp")];
    // A missing or non-numeric exp leaves expireAt empty, which fromDecoded turns into an expiry
    // already past; a number that is no integer rejects the whole token.
    if (exp.isNumber()) {
        const auto seconds = exp.toInteger();
        if (!seconds)
            throw std::runtime_error("Invalid token payload: exp is not an integer");
        d.expireAt = *seconds;
    }
    return d;
}

rx::Future<std::optional<RedizavUser>> VevazizArar::signInWithEmailAndPassword(const QString& accountCode, const QString& email,
                                                                               const QString& password, const QString& pushToken)
{
    users::GetAuthTokenRequest request;
    request.set_email(email.toStdString());
    request.set_password(password.toStdString());
    request.set_push_token(pushToken.toStdString());
    request.set_account_code(accountCode.toStdString());

    rx::Promise<std::optional<RedizavUser>> result;
    const quint64 session = session_;
    grpcCall(OLP_RPC(users::UsersService, GetAuthToken), std::move(request), {})
        .then(
            [this, result, session](const std::shared_ptr<users::GetAuthTokenResponse>& response) {
                try {
                    // decodeToken may throw; the catch below then resolves with none and leaves
                    // user_ as it was.
                    auto user = RedizavUser::fromDecoded(decodeToken(QString::fromStdString(response->refresh_token()),
                                                                     QString::fromStdString(response->token())));
                    // After a sign-out during the call, the caller still receives the user, but
                    // the shared state stays signed out.
                    if (session == session_) {
                        user_ = user;
                        lastFailure_.reset();
                    }
                    result.resolve(user);
                } catch (const std::exception& e) {
                    consolePrint(QStringLiteral("SignInWithEmailAndPassword Error: ") + QString::fromUtf8(e.what()));
                    lastFailure_ = SignInFailure{SignInFailure::BadToken, QString::fromUtf8(e.what())};
                    result.resolve(std::nullopt);
                }
            },
            [this, result](const rx::Error& error) {
                consolePrint(QStringLiteral("SignInWithEmailAndPassword Error: ") + errorText(error));
                lastFailure_ = failureOf(error);
                result.resolve(std::nullopt);
            });
    return result.future();
}

rx::Future<RedizavUser> VevazizArar::refresh(const QString& refreshToken)
{
    users::RefreshTokenRequest request;
    request.set_refresh_token(refreshToken.toStdString());

    rx::Promise<RedizavUser> result;
    const quint64 session = session_;
    grpcCall(OLP_RPC(users::UsersService, RefreshToken), std::move(request), {})
        .then(
            [this, result, session, refreshToken](const std::shared_ptr<users::RefreshTokenResponse>& response) {
                RedizavUser user;
                try {
                    // The user keeps the refresh token that was passed in; only the session token
                    // is taken from the response.
                    user = RedizavUser::fromDecoded(decodeToken(refreshToken, QString::fromStdString(response->token())));
                    if (session == session_)
                        lastFailure_.reset();
                } catch (const std::exception& e) {
                    user = RedizavUser::fallback(refreshToken);
                    if (session == session_)
                        lastFailure_ = SignInFailure{SignInFailure::BadToken, QString::fromUtf8(e.what())};
                }
                if (session == session_)
                    user_ = user;
                result.resolve(user);
            },
            [this, result, session, refreshToken](const rx::Error& error) {
                // A late failure still has to resolve the waiting caller, but must not touch the
                // state left by the sign-out.
                if (session != session_) {
                    result.resolve(RedizavUser::fallback(refreshToken));
                    return;
                }
                lastFailure_ = failureOf(error);
                // Both conditions count: a refusal while nobody is signed in, as when renewing
                // from a stored token at the start, takes the fallback path below.
                if (isRefusal(error) && user_.isSignedIn) {
                    // The backend no longer takes this session: it is over, not a user with
                    // fewer rights. Nothing more goes out until the user signs in again.
                    logger().addToLog(QStringLiteral("[Network] The backend refused the session: ") + errorText(error));
                    // Replaced before the result and the event go out, so that whoever reacts to
                    // them finds sessionOpen() false. session_ is not raised here, so
                    // refreshAfterRefusal() still clears its shared future.
                    user_ = RedizavUser::placeholder();
                    result.resolve(user_);
                    sessionRefused_.add(rx::Unit{});
                    return;
                }
                user_ = RedizavUser::fallback(refreshToken);
                result.resolve(user_);
            });
    return result.future();
}

rx::Future<bool> VevazizArar::refreshAfterRefusal()
{
    // Calls refused while a refresh is running join it instead of sending their own.
    if (refusalRefresh_)
        return *refusalRefresh_;
    if (!user_.isSignedIn || !user_.refreshToken || user_.refreshToken->isEmpty())
        return rx::Future<bool>::ready(user_.isSignedIn);
    rx::Promise<bool> done;
    // Stored before refresh() starts, so that the completion below always finds it in place to
    // clear.
    refusalRefresh_ = done.future();
    const quint64 session = session_;
    refresh(*user_.refreshToken).then([this, done, session](const RedizavUser&) {
        // Cleared before done resolves, so a call refused again afterwards starts a new refresh.
        // After a sign-out the field may belong to the next session and is left alone.
        if (session == session_)
            refusalRefresh_.reset();
        // False after a sign-out or a refused refresh; true after other failures, since the
        // fallback user is signed in.
        done.resolve(session == session_ && user_.isSignedIn);
    });
    // Taken from the promise, as refusalRefresh_ may already be empty if the refresh completed at
    // once.
    return done.future();
}

rx::Future<RedizavUser> VevazizArar::signInWithRefreshToken(const QString& refreshToken)
{
    return refresh(refreshToken);
}

rx::Future<RedizavUser> VevazizArar::refreshToken(const QString& refreshToken)
{
    return refresh(refreshToken);
}

void VevazizArar::signOut()
{
    ++session_;
    // The next session must not join the old refresh; callers waiting on that one still get their
    // answer, false.
    refusalRefresh_.reset();
    user_ = RedizavUser::placeholder();
    lastFailure_.reset();
}

void VevazizArar::resetForTests()
{
    signOut();
}

} // namespace olp
