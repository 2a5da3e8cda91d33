/*
 * Puts the bloc timer on a Qt event-loop timer that holds one callback at a time, and hands out a
 * factory for it as the standard time source.
 */
#include "blocs/BlocTimers.h"

#include <QTimer>

namespace olp {

namespace {

class QtBlocTimer final : public BlocTimer {
public:
    QtBlocTimer()
    {
        QObject::connect(&timer_, &QTimer::timeout, [this]() {
            if (fired_) {
                // The copy stays alive while it runs, even if the callback calls start() and so
                // replaces fired_.
                auto f = fired_;
                f();
            }
        });
    }
    void start(qint64 ms, bool repeating, std::function<void()> fired) override
    {
        fired_ = std::move(fired);
        timer_.setSingleShot(!repeating);
        timer_.start(static_cast<int>(ms));
    }
    void stop() override { timer_.stop(); }
    bool isActive() const override { return timer_.isActive(); }

private:
    QTimer timer_;
    std::function<void()> fired_;
};

} // namespace

BlocTimeSources BlocTimeSources::standard()
{
    BlocTimeSources s;
    s.makeTimer = []() -> std::unique_ptr<BlocTimer> { return std::make_unique<QtBlocTimer>(); };
    return s;
}

} // namespace olp
