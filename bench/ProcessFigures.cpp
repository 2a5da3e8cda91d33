/*
 * Takes CPU time, resident memory and heap figures from Linux and glibc, and times how long a Qt
 * event loop sleeps. For the latter, aboutToBlock stamps the clock, and the first event or awake
 * signal after it adds the gap to a running total. Call start() on the thread to be measured, once
 * the application object exists; otherwise the total stays zero.
 */
#include "ProcessFigures.h"

#include <cstdio>
#include <ctime>

#include <malloc.h>
#include <unistd.h>

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QThread>

namespace olp::bench {

double threadCpuMs()
{
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return static_cast<double>(ts.tv_sec) * 1e3 + static_cast<double>(ts.tv_nsec) / 1e6;
}

std::size_t residentBytes()
{
    std::FILE* f = std::fopen("/proc/self/statm", "r");
    if (!f)
        return 0;
    unsigned long total = 0, resident = 0;
    const int read = std::fscanf(f, "%lu %lu", &total, &resident);
    std::fclose(f);
    if (read != 2)
        return 0;
    // statm counts pages: 1,000 resident pages of 4,096 bytes give 4,096,000.
    return static_cast<std::size_t>(resident) * static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
}

void trimHeap()
{
    malloc_trim(0);
}

std::size_t heapInUseBytes()
{
    const struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;
}

void EventLoopWaitMeter::start()
{
    // A repeated start() would otherwise overwrite the handles of connections still live.
    stop();
    waitedMs_ = 0;
    blocked_ = false;
    auto* dispatcher = QAbstractEventDispatcher::instance(QThread::currentThread());
    auto* app = QCoreApplication::instance();
    if (!dispatcher || !app)
        return;
    // The glib dispatcher signals aboutToBlock before it waits and dispatches in one step,
    // and awake only before steps that do not wait: the first event ends the wait.
    app->installEventFilter(this);
    blocking_ = QObject::connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, this, [this]() {
        blockedAt_ = Clock::now();
        blocked_ = true;
    });
    awake_ = QObject::connect(dispatcher, &QAbstractEventDispatcher::awake, this, [this]() { woke(); });
}

void EventLoopWaitMeter::stop()
{
    if (auto* app = QCoreApplication::instance())
        app->removeEventFilter(this);
    // Disconnecting an empty handle does nothing, so stop() may run without a start().
    QObject::disconnect(blocking_);
    QObject::disconnect(awake_);
    blocking_ = {};
    awake_ = {};
    blocked_ = false;
}

bool EventLoopWaitMeter::eventFilter(QObject* watched, QEvent* event)
{
    woke();
    return QObject::eventFilter(watched, event);
}

void EventLoopWaitMeter::woke()
{
    // Blocked at 10 ms, an event at 14 adds 4; an awake at 15 adds nothing.
    if (!blocked_)
        return;
    blocked_ = false;
    waitedMs_ += std::chrono::duration<double, std::milli>(Clock::now() - blockedAt_).count();
}

} // namespace olp::bench
