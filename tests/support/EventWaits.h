#pragma once

// Waiting in a test for what it needs, rather than for a while: a wait ends as soon as what
// it waits for happens, under one generous ceiling for the whole test, so a loaded machine
// or the sanitizers (slower by many times) pass as a quiet one does.

#include <algorithm>
#include <cstddef>
#include <functional>

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QThread>
#include <QThreadPool>

#include "clients/GrpcCall.h"
#include "core/rx/Scheduler.h"

namespace olp::test {

// How long one test may wait in all, its waits together (OLP_TEST_CEILING_SECONDS; two
// minutes unless set). The ceiling only decides how long a failing test takes.
inline qint64 testCeilingMs()
{
    static const qint64 ceiling = [] {
        bool ok = false;
        const int seconds = qEnvironmentVariableIntValue("OLP_TEST_CEILING_SECONDS", &ok);
        return ok && seconds > 0 ? qint64(seconds) * 1000 : qint64(120000);
    }();
    return ceiling;
}

// The time the running test has left of its ceiling, counted from its first wait.
inline qint64 testTimeLeftMs()
{
    static const ::testing::TestInfo* test = nullptr;
    static QElapsedTimer since;
    const auto* current = ::testing::UnitTest::GetInstance()->current_test_info();
    if (current != test || !since.isValid()) {
        test = current;
        since.start();
    }
    return std::max<qint64>(0, testCeilingMs() - since.elapsed());
}

// Runs the event loop until the condition holds (true) or the time is up (false): the
// test's ceiling, or the given time where that is longer.
inline bool waitUntil(const std::function<bool()>& condition, int timeoutMs = 10000)
{
    const qint64 limit = std::max<qint64>(timeoutMs, testTimeLeftMs());
    QElapsedTimer timer;
    timer.start();
    while (!condition()) {
        if (timer.elapsed() > limit)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(1);
    }
    return true;
}

// Runs the event loop until nothing more is on its way: no queued stream work, no work on
// the shared worker threads, no backend call whose outcome is still to reach this thread,
// and a few turns of the loop in a row after that (posted events, answers handed over,
// deferred deletions done). What a test then finds is all that will come of what it did;
// it stands in for "wait a while and see that nothing more happened". A timer still to
// fire is not waited for: a test that needs it waits for what it does. False: still busy
// at the test's ceiling. `heldCalls`: backend calls a test holds unanswered on purpose.
inline bool drainEvents(std::size_t heldCalls = 0, int quietRounds = 5)
{
    int quiet = 0;
    return waitUntil([&] {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        const bool busy = rx::Scheduler::hasPending() || QThreadPool::globalInstance()->activeThreadCount() > 0 ||
                          grpcCallsInFlight() > heldCalls;
        quiet = busy ? 0 : quiet + 1;
        return quiet >= quietRounds;
    });
}

// Lets a timer that what the test did has armed (a debounce, a delayed reload) run out, and
// what it starts finish: the loop is drained (so that the timer is armed), runs on for at
// least `ms` more, and is drained again. A busy machine makes the timer late, never early,
// so what the test then finds is all that came of it. (For a timer that arms another one,
// once per link.)
inline bool drainPast(int ms, std::size_t heldCalls = 0)
{
    if (!drainEvents(heldCalls))
        return false;
    QElapsedTimer timer;
    timer.start();
    // A coarse timer may fire up to a twentieth of its interval late.
    const qint64 until = ms + ms / 20 + 2;
    while (timer.elapsed() < until) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        QThread::msleep(1);
    }
    return drainEvents(heldCalls);
}

} // namespace olp::test
