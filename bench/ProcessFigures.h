#pragma once

#include <chrono>
#include <cstddef>

#include <QObject>

namespace olp::bench {

// CPU time the calling thread has used, in milliseconds.
double threadCpuMs();
// The resident memory of the process, in bytes.
std::size_t residentBytes();
// Hands the heap's free pages back to the system, so that a later residentBytes() counts
// only what is in use (and what is used again after it).
void trimHeap();
// The bytes the heap has handed out and not had back (its own blocks and its mapped ones).
std::size_t heapInUseBytes();

// How long the main thread's event loop sat waiting between start() and stop(): from the
// moment it was about to block until the next event for the application object (where the
// answers of the backend client's calls arrive) or the loop's wake-up, whichever is first.
class EventLoopWaitMeter : public QObject {
public:
    EventLoopWaitMeter() = default;
    ~EventLoopWaitMeter() override { stop(); }
    EventLoopWaitMeter(const EventLoopWaitMeter&) = delete;
    EventLoopWaitMeter& operator=(const EventLoopWaitMeter&) = delete;

    void start();
    void stop();
    double waitedMs() const { return waitedMs_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void woke();

    using Clock = std::chrono::steady_clock;
    QMetaObject::Connection blocking_;
    QMetaObject::Connection awake_;
    Clock::time_point blockedAt_{};
    bool blocked_ = false;
    double waitedMs_ = 0;
};

} // namespace olp::bench
