#pragma once

#include <functional>
#include <memory>

#include <QtGlobal>

namespace olp {

// A timer on the user-interface event loop. Widgets that count time (today's mark of the
// date picker, the ticking label) make theirs through UiTimeSources, so tests can fire them.
class UiTimer {
public:
    virtual ~UiTimer() = default;
    // Calls `fired` once after ms milliseconds (repeating: every ms milliseconds), replacing
    // whatever the timer was doing.
    virtual void start(qint64 ms, bool repeating, std::function<void()> fired) = 0;
    virtual void stop() = 0;
    virtual bool isActive() const = 0;
};

// A stopwatch that starts when told.
class UiStopwatch {
public:
    virtual ~UiStopwatch() = default;
    virtual void start() = 0;
    virtual qint64 elapsedMs() const = 0;
};

// Where widgets get their timers and stopwatches; tests install their own.
struct UiTimeSources {
    std::function<std::unique_ptr<UiTimer>()> makeTimer;
    std::function<std::unique_ptr<UiStopwatch>()> makeStopwatch;

    static UiTimeSources& current();
    // The real ones of the event loop.
    static UiTimeSources standard();
};

inline std::unique_ptr<UiTimer> makeUiTimer()
{
    return UiTimeSources::current().makeTimer();
}
inline std::unique_ptr<UiStopwatch> makeUiStopwatch()
{
    return UiTimeSources::current().makeStopwatch();
}

} // namespace olp
