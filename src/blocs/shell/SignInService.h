#pragma once

#include <memory>
#include <optional>

#include <QString>

#include "clients/VevazizArar.h"
#include "core/rx/Future.h"
#include "core/rx/Stream.h"

namespace olp {

// What the sign-in bloc asks of the sign-in service. The application uses VevazizArar;
// tests give their own answers.
class SignInService {
public:
    virtual ~SignInService() = default;
    virtual rx::Future<std::optional<RedizavUser>> signInWithEmailAndPassword(const QString& accountCode, const QString& email,
                                                                              const QString& password, const QString& pushToken) = 0;
    // Never fails: after a failure it gives the fallback user, and lastFailure() tells why.
    virtual rx::Future<RedizavUser> signInWithRefreshToken(const QString& refreshToken) = 0;
    virtual std::optional<SignInFailure> lastFailure() const = 0;
    // One event each time the backend refused the open session (none from a service that
    // never refuses one).
    virtual rx::Stream<rx::Unit> sessionRefused() const { return {}; }
    // Drops a session that signed in but may not use the application (its role allows none
    // of it): the backend client then sends nothing for it.
    virtual void dropSession() {}

    // The service of the application: VevazizArar::instance().
    static std::shared_ptr<SignInService> vevazizArar();
};

} // namespace olp
