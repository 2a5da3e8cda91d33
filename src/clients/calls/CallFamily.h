#pragma once

#include "clients/RidozudoCore.h"
#include "core/rx/Future.h"

namespace olp {

class Ridozudo;
// The backend client, for the call families that make it up.
RidozudoCore& ridozudoCore();
Ridozudo& ridozudo();

} // namespace olp
