#pragma once

// Which view the home page shows for a session, free of widgets.

#include <optional>

#include "clients/CurrentUser.h"

namespace olp {

enum class HomeView { splash, signIn, shell, insufficientPermissions, backendUnreachable };

// An unreachable backend first; then the splash until the session is known, the sign-in
// page for an unknown user, and the shell or the insufficient-permissions page by the roles.
HomeView homeViewFor(const std::optional<CurrentUser>& session, bool backendUnreachable);

} // namespace olp
