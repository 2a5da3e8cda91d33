#pragma once

#include <optional>
#include <vector>

#include <QString>
#include <QStringList>

#include "blocs/shell/SignInService.h"
#include "clients/DeploymentSettings.h"
#include "clients/Ridozudo.h"
#include "clients/ZizidGrpcChannel.h"

namespace olp::test {

// A session user whose token stays valid for the tests' fixed clock.
inline RedizavUser sessionUser(std::vector<UserRoles> roles, const QString& token = QStringLiteral("tok.en-42"),
                               const QString& refreshToken = QStringLiteral("refresh-secret-7"))
{
    RedizavUser u;
    u.token = token;
    u.refreshToken = refreshToken;
    u.expireAt = QDateTime(QDate(2030, 1, 1), QTime(0, 0), Qt::UTC).toSecsSinceEpoch();
    u.roles = std::move(roles);
    u.userName = QStringLiteral("jo");
    u.isSignedIn = true;
    return u;
}

// Answers sign-ins and refreshes as told, at once, and records what was asked.
class FakeSignIn : public SignInService {
public:
    struct SignInCall {
        QString accountCode, email, password, pushToken;
    };

    rx::Future<std::optional<RedizavUser>> signInWithEmailAndPassword(const QString& accountCode, const QString& email,
                                                                      const QString& password, const QString& pushToken) override
    {
        signIns.push_back({accountCode, email, password, pushToken});
        failure = signInAnswer ? std::nullopt : std::optional<SignInFailure>(SignInFailure{signInFailureKind, QStringLiteral("denied")});
        if (holdSignIn) {
            heldSignIn = rx::Promise<std::optional<RedizavUser>>();
            return heldSignIn->future();
        }
        return rx::Future<std::optional<RedizavUser>>::ready(signInAnswer);
    }
    void dropSession() override { ++dropped; }
    rx::Future<RedizavUser> signInWithRefreshToken(const QString& refreshToken) override
    {
        refreshes.append(refreshToken);
        if (holdRefresh) {
            held = rx::Promise<RedizavUser>();
            return held->future();
        }
        failure = refreshFailure;
        if (refreshFailure)
            return rx::Future<RedizavUser>::ready(RedizavUser::fallback(refreshToken));
        return rx::Future<RedizavUser>::ready(refreshAnswer);
    }
    std::optional<SignInFailure> lastFailure() const override { return failure; }
    // Answers the held refresh with refreshAnswer.
    void releaseRefresh()
    {
        failure.reset();
        if (held)
            held->resolve(refreshAnswer);
    }

    std::optional<RedizavUser> signInAnswer;
    SignInFailure::Kind signInFailureKind = SignInFailure::Rejected;
    bool holdSignIn = false;
    std::optional<rx::Promise<std::optional<RedizavUser>>> heldSignIn;
    int dropped = 0;
    RedizavUser refreshAnswer = sessionUser({UserRoles::admin});
    std::optional<SignInFailure> refreshFailure;
    std::optional<SignInFailure> failure;
    bool holdRefresh = false;
    std::optional<rx::Promise<RedizavUser>> held;
    std::vector<SignInCall> signIns;
    QStringList refreshes;
};

// Points the backend channel at a loopback port where nothing listens, so that calls a
// test sets off fail at once with UNAVAILABLE instead of going anywhere; puts everything
// back (and drops what is still on its way) at the end.
class OfflineBackend {
public:
    OfflineBackend() : saved_(DeploymentSettings::current())
    {
        DeploymentSettings::current().host = QStringLiteral("127.0.0.1");
        DeploymentSettings::current().port = 1;
        ZizidGrpcChannel::resetForTests();
        Ridozudo::instance().resetForTests();
        VevazizArar::instance().resetForTests();
    }
    ~OfflineBackend()
    {
        Ridozudo::instance().resetForTests();
        VevazizArar::instance().resetForTests();
        DeploymentSettings::current() = saved_;
        ZizidGrpcChannel::resetForTests();
    }

private:
    DeploymentSettings saved_;
};

} // namespace olp::test
