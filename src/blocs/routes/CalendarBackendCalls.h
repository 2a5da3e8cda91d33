#pragma once

// The calendar helpers' backend calls read as success flags.

#include <functional>

#include "core/rx/Future.h"

namespace olp {

// A backend answer as a success flag: a failure, a throw or a missing call counts as false.
rx::Future<bool> calendarCallSucceeded(const std::function<rx::Future<bool>()>& call);

} // namespace olp
