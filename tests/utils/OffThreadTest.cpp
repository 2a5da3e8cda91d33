/*
 * Tests three helpers that use the global QThreadPool: destroying a value on a worker, looping
 * over an index range in chunks, and running two functions side by side. Callbacks report through
 * atomics that live on the test's stack, so a test waits for the helper or for the pool before it
 * reads them or returns. The pool is shared by all the tests here, and waiting also keeps one
 * test's work out of the next.
 */
#include <atomic>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QThreadPool>

#include "utils/OffThread.h"

namespace OLP_TEST_FILE {

using olp::freedOffThread;
using olp::inChunksOnWorkers;
using olp::sideBySide;

// Records the thread it is destroyed on.
struct Doomed {
    // Both pointers refer to locals of the test, which must outlive the object.
    std::atomic<bool>* freed;
    std::thread::id* freedOn;
    ~Doomed()
    {
        *freedOn = std::this_thread::get_id();
        // Stored after the plain thread id, so whoever sees true here can also read the id without
        // a race.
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

    // Moved in, so this thread keeps no reference and the worker's is the last.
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
    // The count was 2 while the temporary vector held its copy; back at 1, the worker has let go
    // of it.
    EXPECT_EQ(kept.use_count(), 1);
}

TEST(InChunksOnWorkers, EveryIndexIsDoneOnceWhateverTheCount)
{
    // The sizes surround 512, two chunks of 256, and add the empty range and 10007, which leaves a
    // partial chunk of 23.
    for (const std::size_t count : {std::size_t(0), std::size_t(1), std::size_t(511), std::size_t(512), std::size_t(513),
                                    std::size_t(10007)}) {
        std::vector<std::atomic<int>> done(count);
        std::atomic<int> calls{0};
        inChunksOnWorkers(count, 256, [&](std::size_t begin, std::size_t end) {
            // A failed ASSERT leaves only this call of the lambda; the indexes it skips then show
            // up as 0 below.
            ASSERT_LE(begin, end);
            ASSERT_LE(end, count);
            ++calls;
            for (std::size_t i = begin; i < end; ++i)
                ++done[i];
        });
        for (std::size_t i = 0; i < count; ++i)
            ASSERT_EQ(done[i].load(), 1) << "index " << i << " of " << count;
        if (count < 512) {
            EXPECT_LE(calls.load(), 1) << "a short loop stays on the calling thread, in one piece";
        }
    }
}

TEST(InChunksOnWorkers, AChunksExceptionIsThrownToTheCallerOnceEveryChunkEnded)
{
    std::atomic<int> running{0};
    EXPECT_THROW(inChunksOnWorkers(5000, 100,
                                   [&](std::size_t begin, std::size_t end) {
                                       ++running;
                                       // Exactly one chunk contains index 1000, wherever the
                                       // boundaries fall, so there is one throw.
                                       if (begin <= 1000 && 1000 < end)
                                           throw std::runtime_error("bad chunk");
                                       --running;
                                   }),
                 std::runtime_error);
    // Only the failed chunk never got to count itself down: no chunk was still running.
    EXPECT_EQ(running.load(), 1);
    QThreadPool::globalInstance()->waitForDone(5000);
}

// Many callers at once, each itself on a worker, with more of them than the pool has
// threads: none waits for a helper that cannot start.
TEST(InChunksOnWorkers, CallersThatFillThePoolAllFinish)
{
    const int callers = QThreadPool::globalInstance()->maxThreadCount() * 3;
    std::atomic<int> finished{0};
    std::atomic<long long> sum{0};
    for (int c = 0; c < callers; ++c)
        QThreadPool::globalInstance()->start([&] {
            const auto [a, b] = sideBySide<int, int>(
                [&] {
                    inChunksOnWorkers(4096, 64, [&](std::size_t begin, std::size_t end) {
                        // Adds chunk lengths, so each caller contributes 4096 in total.
                        sum += static_cast<long long>(end - begin);
                    });
                    return 1;
                },
                [] { return 2; });
            if (a == 1 && b == 2)
                ++finished;
        });
    // The time limit turns a deadlock into a failed test instead of a hang.
    ASSERT_TRUE(QThreadPool::globalInstance()->waitForDone(30000));
    EXPECT_EQ(finished.load(), callers);
    EXPECT_EQ(sum.load(), 4096LL * callers);
}

TEST(SideBySide, BothValuesComeBackAndTheFirstsExceptionWins)
{
    const auto [text, number] = sideBySide<std::string, int>([] { return std::string("stops"); }, [] { return 42; });
    EXPECT_EQ(text, "stops");
    EXPECT_EQ(number, 42);
    try {
        // Both functions throw, and the first one's exception must arrive whichever finishes
        // earlier. A logic_error would pass the catch below and fail the test.
        sideBySide<int, int>([]() -> int { throw std::runtime_error("first"); }, []() -> int { throw std::logic_error("second"); });
        ADD_FAILURE() << "nothing thrown";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "first");
    }
    // Wrapped in a lambda because the comma in <int, int> would split the macro's arguments.
    const auto secondFails = [] { return sideBySide<int, int>([] { return 1; }, []() -> int { throw std::logic_error("second"); }); };
    EXPECT_THROW(secondFails(), std::logic_error);
    QThreadPool::globalInstance()->waitForDone(5000);
}

} // namespace OLP_TEST_FILE
