#pragma once

// Work that would hold the screen, done on a worker thread: the future completes on the
// application's thread with the work's value (an exception the work throws rejects it).
//
//     offThread<Summary>([list] { return summarize(list); }).then([](const Summary& s) { ... });
//
// The work must only read what the application's thread does not change meanwhile (copies,
// shared immutable data). A future whose application has gone never completes.

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <utility>
#include <vector>

#include <QCoreApplication>
#include <QPointer>
#include <QThreadPool>

#include "core/rx/Future.h"

namespace olp {

template <class T>
rx::Future<T> offThread(std::function<T()> work)
{
    rx::Promise<T> promise;
    auto future = promise.future();
    QPointer<QCoreApplication> app(QCoreApplication::instance());
    QThreadPool::globalInstance()->start([promise, app, work = std::move(work)] {
        std::exception_ptr failed;
        std::optional<T> value;
        try {
            value.emplace(work());
        } catch (...) {
            failed = std::current_exception();
        }
        if (!app)
            return;
        QMetaObject::invokeMethod(
            app.data(),
            [promise, failed, value = std::move(value)]() mutable {
                if (failed)
                    promise.reject(failed);
                else
                    promise.resolve(std::move(*value));
            },
            Qt::QueuedConnection);
    });
    return future;
}

// The shared values of a long list, sharing one owner that frees them all on a worker
// thread once the last of them is let go of (whichever list or page that is): freeing
// thousands of them then costs the application's thread no frame. One kept keeps them all.
template <class T>
std::vector<std::shared_ptr<T>> freedTogetherOffThread(std::vector<std::shared_ptr<T>> list)
{
    auto batch = std::shared_ptr<std::vector<std::shared_ptr<T>>>(new std::vector<std::shared_ptr<T>>(list),
                                                                  [](std::vector<std::shared_ptr<T>>* doomed) {
                                                                      if (!QCoreApplication::instance()) {
                                                                          delete doomed;
                                                                          return;
                                                                      }
                                                                      QThreadPool::globalInstance()->start([doomed] { delete doomed; });
                                                                  });
    for (auto& v : list)
        v = std::shared_ptr<T>(batch, v.get());
    return list;
}

// A value let go of whose freeing would hold the screen (a long list, its groups), freed on
// a worker thread instead. It must share nothing the application's thread changes; without
// an application it is freed at once.
template <class T>
void freedOffThread(T value)
{
    auto* doomed = new T(std::move(value));
    if (!QCoreApplication::instance()) {
        delete doomed;
        return;
    }
    QThreadPool::globalInstance()->start([doomed] { delete doomed; });
}

// Calls work(begin, end) over [0, count) in chunks of at least minChunk, on this thread and
// at once on the workers that are free: a long loop whose steps are independent ends sooner.
// Returns once every chunk is done; the exception of the earliest chunk that threw is thrown
// here. work must be safe to run on several threads at once, and whatever lock the caller
// holds covers it. A worker that starts once every chunk is taken does nothing, and the
// caller waits only for chunks already running, so none waits for another.
inline void inChunksOnWorkers(std::size_t count, std::size_t minChunk, const std::function<void(std::size_t, std::size_t)>& work)
{
    const std::size_t helpers = static_cast<std::size_t>(std::max(1, std::min(QThreadPool::globalInstance()->maxThreadCount(), 8))) - 1;
    minChunk = std::max<std::size_t>(1, minChunk);
    if (helpers == 0 || count < 2 * minChunk) {
        if (count > 0)
            work(0, count);
        return;
    }
    // A few chunks per thread, so that a slow one does not leave the rest waiting.
    const std::size_t chunk = std::max(minChunk, count / ((helpers + 1) * 4) + 1);
    const std::size_t chunks = (count + chunk - 1) / chunk;
    struct Shared {
        std::atomic<std::size_t> next{0};
        std::size_t chunks = 0;
        std::size_t chunk = 0;
        std::size_t count = 0;
        const std::function<void(std::size_t, std::size_t)>* work = nullptr;
        std::mutex mutex;
        std::condition_variable done;
        std::size_t finished = 0;
        std::exception_ptr failed;
        std::size_t failedChunk = 0;

        // Takes chunks until none is left.
        void drain()
        {
            for (std::size_t i = next.fetch_add(1); i < chunks; i = next.fetch_add(1)) {
                std::exception_ptr error;
                try {
                    (*work)(i * chunk, std::min(count, (i + 1) * chunk));
                } catch (...) {
                    error = std::current_exception();
                }
                const std::lock_guard lock(mutex);
                if (error && (!failed || i < failedChunk)) {
                    failed = error;
                    failedChunk = i;
                }
                if (++finished == chunks)
                    done.notify_all();
            }
        }
    };
    auto shared = std::make_shared<Shared>();
    shared->chunks = chunks;
    shared->chunk = chunk;
    shared->count = count;
    shared->work = &work;
    for (std::size_t i = 0; i < std::min(helpers, chunks - 1); ++i)
        QThreadPool::globalInstance()->start([shared] { shared->drain(); });
    shared->drain();
    std::unique_lock lock(shared->mutex);
    shared->done.wait(lock, [&shared] { return shared->finished == shared->chunks; });
    if (shared->failed)
        std::rethrow_exception(shared->failed);
}

// Two pieces of work at once, for a worker thread: the second runs on another worker when
// one is free, else here after the first. Returns once both are done; an exception of the
// first, else of the second, is thrown here. Whatever lock the caller holds covers both.
template <class A, class B>
std::pair<A, B> sideBySide(const std::function<A()>& first, const std::function<B()>& second)
{
    std::optional<A> a;
    std::optional<B> b;
    inChunksOnWorkers(2, 1, [&](std::size_t begin, std::size_t end) {
        for (std::size_t i = begin; i < end; ++i) {
            if (i == 0)
                a.emplace(first());
            else
                b.emplace(second());
        }
    });
    return {std::move(*a), std::move(*b)};
}

} // namespace olp
