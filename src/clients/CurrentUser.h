#pragma once

#include <vector>

#include <QString>

#include "models/UIEnums.h"

namespace olp {

enum class UserLoginState { unknown, loggedIn };

// The session as the sign-in bloc publishes it.
struct CurrentUser {
    std::vector<UserRoles> roles;
    QString token;

    // unknown exactly when the token text is "unknown".
    UserLoginState state() const
    {
        return token == QLatin1String("unknown") ? UserLoginState::unknown : UserLoginState::loggedIn;
    }
    // True when the roles allow the application: admin, superadmin, manager or sales.
    bool isValid() const
    {
        for (UserRoles r : roles)
            if (r == UserRoles::admin || r == UserRoles::superadmin || r == UserRoles::manager || r == UserRoles::sales)
                return true;
        return false;
    }
    bool operator==(const CurrentUser&) const = default;
};

} // namespace olp
