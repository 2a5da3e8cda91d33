#pragma once

// The project's reactive layer: streams, subjects, futures and their operators.
#include "core/rx/Future.h"
#include "core/rx/Scheduler.h"
#include "core/rx/Stream.h"
#include "core/rx/Subject.h"
#include "core/rx/Subscription.h"
