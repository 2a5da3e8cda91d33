#pragma once

// Whether a fresh answer holds the same records as the one already published, so that a
// periodic reload whose answer did not change publishes nothing (and nothing downstream is
// rebuilt). The comparison of large lists runs on a worker thread: the records are shared
// and never changed in place, and reading them (sizes included) is safe from any thread.

#include <memory>
#include <string>
#include <vector>

#include <QCoreApplication>
#include <QPointer>
#include <QThreadPool>

#include "clients/Caches.h"
#include "core/rx/Future.h"

namespace olp {

// The same records in the same order: the same pointers, or the same bytes.
template <class M>
bool sameRecords(const std::vector<Shared<M>>& a, const std::vector<Shared<M>>& b)
{
    if (a.size() != b.size())
        return false;
    std::string left;
    std::string right;
    for (std::size_t i = 0; i < a.size(); ++i) {
        const auto& x = a[i];
        const auto& y = b[i];
        if (x == y)
            continue;
        if (!x || !y || x->ByteSizeLong() != y->ByteSizeLong())
            return false;
        left.clear();
        right.clear();
        if (!x->SerializeToString(&left) || !y->SerializeToString(&right) || left != right)
            return false;
    }
    return true;
}

// sameRecords on a worker thread; the future completes on the application's thread. Two
// absent lists are the same; one absent list is not.
template <class M>
rx::Future<bool> sameRecordsOffThread(SharedList<M> a, SharedList<M> b)
{
    rx::Promise<bool> promise;
    auto future = promise.future();
    if (!a || !b || a == b) {
        promise.resolve(a == b);
        return future;
    }
    QPointer<QCoreApplication> app(QCoreApplication::instance());
    QThreadPool::globalInstance()->start([promise, app, a = std::move(a), b = std::move(b)] {
        const bool same = sameRecords<M>(*a, *b);
        if (!app)
            return;
        QMetaObject::invokeMethod(
            app.data(), [promise, same] { promise.resolve(same); }, Qt::QueuedConnection);
    });
    return future;
}

// A list of many records that frees them on a worker thread once its last holder lets go of
// it, so that dropping thousands of records (an answer that was not needed, the list a new
// one replaced) costs the application's thread no frame. Smaller lists are kept as they are.
template <class M>
SharedList<M> freedOffThreadWhenLarge(std::shared_ptr<std::vector<Shared<M>>> list, std::size_t atLeast = 1000)
{
    if (!list || list->size() < atLeast)
        return list;
    auto* owned = new std::vector<Shared<M>>(std::move(*list));
    return SharedList<M>(owned, [](const std::vector<Shared<M>>* doomed) {
        if (!QCoreApplication::instance()) {
            delete doomed;
            return;
        }
        QThreadPool::globalInstance()->start([doomed] { delete doomed; });
    });
}

} // namespace olp
