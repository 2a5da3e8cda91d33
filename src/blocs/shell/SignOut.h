#pragma once

// Signing out, for the pages that offer it (Settings → General, the home page's notices):
// the registry ends the session and creates its blocs anew (BlocProvider::signOut). The
// future completes when the new blocs are in place, a failed sign-out included.

#include "core/rx/Future.h"

namespace olp {

rx::Future<rx::Unit> signOutOfSession();

} // namespace olp
