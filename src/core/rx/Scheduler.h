#pragma once

#include <functional>

namespace olp::rx {

// A queue of small tasks that run after the current action has returned, before the
// event loop handles anything posted later (like a microtask queue). Tasks posted while
// the queue drains run in the same drain, in order.
class Scheduler {
public:
    static void post(std::function<void()> task);
    // Runs every queued task now (tests, and code that must settle before it goes on).
    static void flush();
    static bool hasPending();
};

} // namespace olp::rx
