#pragma once

// A periodic reload's answer against the records already published: an answer that did not
// change publishes nothing, and one that did keeps the unchanged records as they were, so
// that what was derived from them is reused. The comparison runs on a worker thread: the
// records are shared and never changed in place, and reading them (sizes included) is safe
// from any thread.

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include <QCoreApplication>
#include <QPointer>
#include <QThreadPool>

#include "clients/Caches.h"
#include "core/rx/Future.h"

namespace olp {

// A fresh answer set against the records already held: each fresh record that has a held
// record of its id with the same bytes is replaced by that held record, so what did not
// change keeps its identity (and whatever was derived from it can be reused). `same` when
// every record was kept, in the same order.
template <class M>
struct KeptRecords {
    std::shared_ptr<std::vector<Shared<M>>> list;
    bool same = false;
    std::size_t kept = 0;
};

template <class M>
KeptRecords<M> keepUnchangedRecords(const std::vector<Shared<M>>& held, const std::vector<Shared<M>>& fresh)
{
    std::unordered_map<std::int64_t, std::size_t> heldById;
    heldById.reserve(held.size());
    for (std::size_t i = 0; i < held.size(); ++i)
        if (held[i])
            heldById.emplace(static_cast<std::int64_t>(held[i]->id()), i);
    auto out = std::make_shared<std::vector<Shared<M>>>();
    out->reserve(fresh.size());
    KeptRecords<M> result;
    bool inOrder = held.size() == fresh.size();
    std::string left;
    std::string right;
    for (std::size_t i = 0; i < fresh.size(); ++i) {
        const auto& record = fresh[i];
        const auto it = record ? heldById.find(static_cast<std::int64_t>(record->id())) : heldById.end();
        bool keep = false;
        if (it != heldById.end()) {
            const auto& old = held[it->second];
            if (old == record) {
                keep = true;
            } else if (old->ByteSizeLong() == record->ByteSizeLong()) {
                left.clear();
                right.clear();
                keep = old->SerializeToString(&left) && record->SerializeToString(&right) && left == right;
            }
        }
        if (keep) {
            out->push_back(held[it->second]);
            ++result.kept;
            inOrder = inOrder && it->second == i;
        } else {
            out->push_back(record);
            inOrder = false;
        }
    }
    result.same = inOrder && result.kept == fresh.size();
    result.list = std::move(out);
    return result;
}

// keepUnchangedRecords on a worker thread; the future completes on the application's thread.
template <class M>
rx::Future<KeptRecords<M>> keepUnchangedRecordsOffThread(SharedList<M> held, SharedList<M> fresh)
{
    rx::Promise<KeptRecords<M>> promise;
    auto future = promise.future();
    QPointer<QCoreApplication> app(QCoreApplication::instance());
    QThreadPool::globalInstance()->start([promise, app, held = std::move(held), fresh = std::move(fresh)] {
        auto kept = keepUnchangedRecords<M>(held ? *held : std::vector<Shared<M>>(), fresh ? *fresh : std::vector<Shared<M>>());
        if (!app)
            return;
        QMetaObject::invokeMethod(
            app.data(), [promise, kept] { promise.resolve(kept); }, Qt::QueuedConnection);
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
