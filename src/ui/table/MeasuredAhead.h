#pragma once

// Values worked out ahead on worker threads and taken in by their owner on its own thread
// when it next needs one: takeIn never waits for a worker, a batch that is not done yet is
// left for a later call. The work must read only what it was given (copies).
//
//     ahead_.start([texts, fontName] { return widthsOf(texts, fontName); });
//     ...
//     ahead_.takeIn([this](QHash<QString, int> widths) { widths_.insert(widths); });

#include <atomic>
#include <functional>
#include <memory>
#include <vector>

#include <QFont>
#include <QString>
#include <QThreadPool>

namespace olp {

// What a worker makes its own copy of the font from (a font is not shared across threads):
// its description, or nothing for a font the description does not give back exactly (that
// one is only measured on its own thread).
inline QString fontForWorkers(const QFont& font)
{
    const QString description = font.toString();
    QFont same;
    return same.fromString(description) && same == font ? description : QString();
}

template <class Result>
class MeasuredAhead {
public:
    void start(std::function<Result()> work)
    {
        auto batch = std::make_shared<Batch>();
        batches_.push_back(batch);
        QThreadPool::globalInstance()->start([batch, work = std::move(work)] {
            try {
                batch->result = work();
            } catch (...) {
                // Nothing is taken in: the owner works the values out itself as before.
                batch->result = Result{};
            }
            batch->done.store(true, std::memory_order_release);
        });
    }

    // Hands `take` the result of every batch that is done, once each.
    template <class Take>
    void takeIn(Take&& take)
    {
        for (auto it = batches_.begin(); it != batches_.end();) {
            if (!(*it)->done.load(std::memory_order_acquire)) {
                ++it;
                continue;
            }
            take(std::move((*it)->result));
            it = batches_.erase(it);
        }
    }

    bool pending() const { return !batches_.empty(); }

private:
    struct Batch {
        std::atomic<bool> done{false};
        Result result;
    };
    std::vector<std::shared_ptr<Batch>> batches_;
};

} // namespace olp
