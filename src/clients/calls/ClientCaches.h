#pragma once

#include "clients/RidozudoCore.h"

namespace olp {

// The client's caches as the call families fill them. Only the client's own sources include
// this header; everyone else reads the client's read-only views of the caches.
RidozudoCore::Caches& clientCaches();

} // namespace olp
