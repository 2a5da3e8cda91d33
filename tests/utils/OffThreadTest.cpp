#include <atomic>
#include <memory>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QThreadPool>

#include "utils/OffThread.h"

namespace OLP_TEST_FILE {

using olp::freedOffThread;

// Records the thread it is destroyed on.
struct Doomed {
    std::atomic<bool>* freed;
    std::thread::id* freedOn;
    ~Doomed()
    {
        *freedOn = std::this_thread::get_id();
        freed->store(true);
    }
};

TEST(FreedOffThread, TheLastReferenceLetGoOfIsFreedOnAWorker)
{
    std::atomic<bool> freed{false};
    std::thread::id freedOn;
    std::vector<std::shared_ptr<Doomed>> list;
    list.push_back(std::make_shared<Doomed>(Doomed{&freed, &freedOn}));
    // The temporary's destructor above ran on this thread; only the one in the list counts.
    freed.store(false);
    freedOn = {};

    freedOffThread(std::move(list));
    QThreadPool::globalInstance()->waitForDone(5000);

    ASSERT_TRUE(freed.load());
    EXPECT_NE(freedOn, std::this_thread::get_id());
}

TEST(FreedOffThread, AValueStillSharedElsewhereIsKept)
{
    std::atomic<bool> freed{false};
    std::thread::id freedOn;
    auto kept = std::make_shared<Doomed>(Doomed{&freed, &freedOn});
    freed.store(false);

    freedOffThread(std::vector<std::shared_ptr<Doomed>>{kept});
    QThreadPool::globalInstance()->waitForDone(5000);

    EXPECT_FALSE(freed.load());
    EXPECT_EQ(kept.use_count(), 1);
}

} // namespace OLP_TEST_FILE
