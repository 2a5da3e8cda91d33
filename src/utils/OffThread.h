#pragma once

// Work that would hold the screen, done on a worker thread: the future completes on the
// application's thread with the work's value (an exception the work throws rejects it).
//
//     offThread<Summary>([list] { return summarize(list); }).then([](const Summary& s) { ... });
//
// The work must only read what the application's thread does not change meanwhile (copies,
// shared immutable data). A future whose application has gone never completes.

#include <exception>
#include <memory>
#include <vector>
#include <functional>
#include <optional>
#include <utility>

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

} // namespace olp
