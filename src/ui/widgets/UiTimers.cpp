/*
 * Backs the UiTimer and UiStopwatch interfaces with QTimer and QElapsedTimer, and holds the shared
 * pair of factories that widgets draw from. The factories are looked up at each creation, so
 * replacing one through current() affects only the timers made afterwards.
 */
#include "ui/widgets/UiTimers.h"

#include <algorithm>
#include <limits>

#include <QElapsedTimer>
#include <QTimer>

namespace olp {

namespace {

class QtUiTimer : public UiTimer {
public:
    QtUiTimer()
    {
        // Connected once for the object's life; start() only swaps fired_, so a restart never adds
        // a second call per timeout.
        QObject::connect(&timer_, &QTimer::timeout, [this]() {
            if (fired_)
                fired_();
        });
    }
    void start(qint64 ms, bool repeating, std::function<void()> fired) override
    {
        fired_ = std::move(fired);
        timer_.setSingleShot(!repeating);
        timer_.setTimerType(Qt::PreciseTimer);
        // QTimer counts in an int; the waits here are a day at most, far below its limit.
        timer_.start(static_cast<int>(std::min<qint64>(ms, std::numeric_limits<int>::max())));
    }
    void stop() override { timer_.stop(); }
    bool isActive() const override { return timer_.isActive(); }

private:
    QTimer timer_;
    std::function<void()> fired_;
};

class QtUiStopwatch : public UiStopwatch {
public:
    void start() override { timer_.start(); }
    // A QElapsedTimer has no defined elapsed time before it is started, so an unstarted stopwatch
    // reads 0.
    qint64 elapsedMs() const override { return timer_.isValid() ? timer_.elapsed() : 0; }

private:
    QElapsedTimer timer_;
};

} // namespace

UiTimeSources UiTimeSources::standard()
{
    return UiTimeSources{[]() -> std::unique_ptr<UiTimer> { return std::make_unique<QtUiTimer>(); },
                         []() -> std::unique_ptr<UiStopwatch> { return std::make_unique<QtUiStopwatch>(); }};
}

UiTimeSources& UiTimeSources::current()
{
    static UiTimeSources sources = standard();
    return sources;
}

} // namespace olp
