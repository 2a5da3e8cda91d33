/*
 * Replaces the current UI time sources with factories that build fakes, and puts the earlier ones
 * back when the scope ends. Whoever asks for a timer or stopwatch owns it; the scope keeps only
 * raw pointers, which each fake adds on construction and removes on destruction. The scope must
 * therefore outlive the widgets that hold its fakes.
 */
#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

#include "ui/widgets/UiTimers.h"

namespace olp::test {

// Timers and stopwatches that move only when a test says so. Installed for the life of
// the scope; the widgets made meanwhile get these.
class FakeUiTimeSources {
public:
    class Timer : public UiTimer {
    public:
        explicit Timer(FakeUiTimeSources* owner) : owner_(owner) { owner_->timers.push_back(this); }
        ~Timer() override
        {
            auto& t = owner_->timers;
            t.erase(std::remove(t.begin(), t.end(), this), t.end());
        }
        void start(qint64 ms, bool repeating, std::function<void()> fired) override
        {
            intervalMs = ms;
            this->repeating = repeating;
            fired_ = std::move(fired);
            active_ = true;
            ++starts;
        }
        void stop() override { active_ = false; }
        bool isActive() const override { return active_; }
        // Runs the timer's action as if its time had come.
        void fire()
        {
            if (!active_)
                return;
            // A one-shot timer goes inactive before its action runs, so an action that starts it
            // again leaves it active.
            if (!repeating)
                active_ = false;
            // The call goes through a copy because the action may start this timer again,
            // replacing fired_, or destroy it.
            auto f = fired_;
            if (f)
                f();
        }
        qint64 intervalMs = 0;
        bool repeating = false;
        int starts = 0;

    private:
        FakeUiTimeSources* owner_;
        std::function<void()> fired_;
        bool active_ = false;
    };

    class Stopwatch : public UiStopwatch {
    public:
        explicit Stopwatch(FakeUiTimeSources* owner) : owner_(owner) { owner_->stopwatches.push_back(this); }
        ~Stopwatch() override
        {
            auto& s = owner_->stopwatches;
            s.erase(std::remove(s.begin(), s.end(), this), s.end());
        }
        void start() override { started = true; }
        // Reads 0 until started, whatever the test has put in elapsed; start() does not set
        // elapsed back.
        qint64 elapsedMs() const override { return started ? elapsed : 0; }
        qint64 elapsed = 0;
        bool started = false;

    private:
        FakeUiTimeSources* owner_;
    };

    FakeUiTimeSources() : previous_(UiTimeSources::current())
    {
        UiTimeSources::current() = UiTimeSources{
            [this]() -> std::unique_ptr<UiTimer> { return std::make_unique<Timer>(this); },
            [this]() -> std::unique_ptr<UiStopwatch> { return std::make_unique<Stopwatch>(this); }};
    }
    ~FakeUiTimeSources() { UiTimeSources::current() = previous_; }
    // Not copyable: the factories hold this object's address, and a copy would restore the earlier
    // sources a second time.
    FakeUiTimeSources(const FakeUiTimeSources&) = delete;
    FakeUiTimeSources& operator=(const FakeUiTimeSources&) = delete;

    std::vector<Timer*> timers;
    std::vector<Stopwatch*> stopwatches;

private:
    UiTimeSources previous_;
};

} // namespace olp::test
