/*
 * Runs posted tasks in order from one shared queue. The first post asks Qt for a single queued
 * call to drain, which then empties the queue, including tasks added meanwhile.
 */
#include "core/rx/Scheduler.h"

#include <deque>

#include <QCoreApplication>
#include <QMetaObject>

#include "core/rx/Subscription.h"

namespace olp::rx {

namespace {
struct Queue {
    std::deque<std::function<void()>> tasks;
    bool drainPosted = false;
    bool draining = false;
};

Queue& queue()
{
    static Queue q;
    return q;
}

void drain()
{
    auto& q = queue();
    q.drainPosted = false;
    // A flush from inside a task ends here; the outer loop runs the rest.
    if (q.draining)
        return;
    q.draining = true;
    while (!q.tasks.empty()) {
        auto task = std::move(q.tasks.front());
        q.tasks.pop_front();
        try {
            task();
        } catch (...) {
            reportUncaught(std::current_exception());
        }
    }
    q.draining = false;
}
} // namespace

void Scheduler::post(std::function<void()> task)
{
    auto& q = queue();
    q.tasks.push_back(std::move(task));
    if (q.drainPosted || q.draining)
        return;
    // Without an application object the task just stays queued.
    if (auto* app = QCoreApplication::instance()) {
        q.drainPosted = true;
        QMetaObject::invokeMethod(app, &drain, Qt::QueuedConnection);
    }
}

void Scheduler::flush()
{
    drain();
}

bool Scheduler::hasPending()
{
    return !queue().tasks.empty();
}

} // namespace olp::rx
