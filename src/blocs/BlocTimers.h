#pragma once

// Timers of the blocs, made through one seam so that tests drive periodic refreshes,
// debounces and back-offs without waiting.

#include <functional>
#include <memory>

#include <QtGlobal>

namespace olp {

class BlocTimer {
public:
    virtual ~BlocTimer() = default;
    // Calls `fired` after ms milliseconds (repeating: every ms), replacing what it did.
    virtual void start(qint64 ms, bool repeating, std::function<void()> fired) = 0;
    virtual void stop() = 0;
    virtual bool isActive() const = 0;
};

struct BlocTimeSources {
    std::function<std::unique_ptr<BlocTimer>()> makeTimer;
    // Timers of the event loop.
    static BlocTimeSources standard();
};

} // namespace olp
