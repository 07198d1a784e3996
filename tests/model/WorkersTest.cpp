#include "model/Workers.h"

#include <gmock/gmock.h>

#include <atomic>
#include <stdexcept>
#include <thread>
#include <vector>

namespace {

/// Work of many small pieces, taken from a shared counter as the reader and the copy take theirs.
struct SharedWork
{
    static constexpr int kPieces = 2000;
    std::atomic<int> next{0};
    std::vector<std::atomic<int>> done = std::vector<std::atomic<int>>(kPieces);

    void operator()()
    {
        for (int piece; (piece = next.fetch_add(1)) < kPieces;) {
            ++done[piece];
            std::this_thread::yield();
        }
    }
    bool EachDoneOnce() const
    {
        return std::ranges::all_of(done, [](const std::atomic<int>& count) { return count == 1; });
    }
};

// Callers on several threads at once, and a caller within a helper, find the pool busy: they get fewer helpers or
// none, and still neither wait for a thread nor return before their work is done.
TEST(Workers, EachCallerReturnsWithItsWorkDoneWhateverThePoolIsDoing)
{
    std::vector<SharedWork> works(6);
    {
        std::vector<std::jthread> callers;
        for (SharedWork& work : works)
            callers.emplace_back([&work] { RunWithWorkers(3, std::ref(work)); });
    }
    for (const SharedWork& work : works)
        EXPECT_TRUE(work.EachDoneOnce());

    SharedWork outer;
    std::atomic<int> innerDone{0};
    RunWithWorkers(3, [&] {
        SharedWork inner;
        RunWithWorkers(3, std::ref(inner));
        innerDone += inner.EachDoneOnce() ? 1 : 0;
        outer();
    });
    EXPECT_TRUE(outer.EachDoneOnce());
    EXPECT_GE(innerDone, 1);
}

TEST(Workers, AnExceptionOfAnyThreadReachesTheCallerOnceAllHaveReturned)
{
    std::atomic<int> returned{0};
    std::atomic<bool> thrown{false};
    const auto work = [&] {
        // Whoever comes first throws; the others go on.
        if (!thrown.exchange(true))
            throw std::runtime_error("no room");
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        ++returned;
    };
    for (int attempt = 0; attempt < 20; ++attempt) {
        thrown = false;
        returned = 0;
        int helpersRan = -1;
        try {
            RunWithWorkers(3, work);
        } catch (const std::runtime_error& error) {
            EXPECT_STREQ(error.what(), "no room");
            helpersRan = returned;
        }
        // Nothing is still running once the exception arrives.
        EXPECT_GE(helpersRan, 0);
        std::this_thread::sleep_for(std::chrono::milliseconds(30));
        EXPECT_EQ(returned, helpersRan);
    }
}

} // namespace
