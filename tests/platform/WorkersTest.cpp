#include "platform/Workers.h"

#include <gmock/gmock.h>

#include <memory>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <mutex>
#include <set>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

/// How long a caller holds its first piece for a helper to join it. A helper that the pool started comes within
/// milliseconds; only one that never starts makes the caller wait this long.
constexpr std::chrono::seconds kHelperPatience{10};

/// The pool's threads go back to it a moment after the work that they ran has returned; until then a caller finds
/// them busy.
void LetThePoolSettle()
{
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
}

/// Set once a helper has run a piece of any caller's work.
struct HelperSeen
{
    std::atomic<bool> seen{false};
    Clock::time_point giveUp = Clock::now() + kHelperPatience;
};

/// Work of many small pieces, taken from a shared counter as the reader and the copy take theirs. Each piece notes
/// the thread that ran it. With `helperSeen`, the caller holds its first piece until a helper has run one, so that a
/// helper that starts late still finds work.
struct SharedWork
{
    static constexpr int kPieces = 2000;
    HelperSeen* helperSeen = nullptr;
    std::thread::id caller;
    std::atomic<int> next{0};
    std::vector<std::atomic<int>> done = std::vector<std::atomic<int>>(kPieces);
    /// Each written by the one thread that took the piece.
    std::vector<std::thread::id> ranBy = std::vector<std::thread::id>(kPieces);

    /// Shares the work with up to three helpers from the calling thread.
    void Run()
    {
        caller = std::this_thread::get_id();
        RunWithWorkers(3, std::ref(*this));
    }
    void operator()()
    {
        for (int piece; (piece = next.fetch_add(1)) < kPieces;) {
            ++done[piece];
            ranBy[piece] = std::this_thread::get_id();
            if (helperSeen && ranBy[piece] != caller)
                helperSeen->seen = true;
            while (helperSeen && !helperSeen->seen && Clock::now() < helperSeen->giveUp)
                std::this_thread::sleep_for(std::chrono::microseconds(100));
            std::this_thread::yield();
        }
    }
    bool EachDoneOnce() const
    {
        return std::ranges::all_of(done, [](const std::atomic<int>& count) { return count == 1; });
    }
    bool HelperRanSome() const
    {
        return std::ranges::any_of(ranBy, [&](std::thread::id thread) { return thread != caller; });
    }
};

// Callers on several threads at once, and a caller within a helper, find the pool busy: they get fewer helpers or
// none, and still neither wait for a thread nor return before their work is done. Those that find a thread free
// share their work with it.
TEST(Workers, EachCallerReturnsWithItsWorkDoneWhateverThePoolIsDoing)
{
    LetThePoolSettle();
    HelperSeen helperSeen;
    std::vector<SharedWork> works(6);
    {
        std::vector<std::jthread> callers;
        for (SharedWork& work : works) {
            work.helperSeen = &helperSeen;
            callers.emplace_back([&work] { work.Run(); });
        }
    }
    for (const SharedWork& work : works)
        EXPECT_TRUE(work.EachDoneOnce());
    EXPECT_TRUE(std::ranges::any_of(works, &SharedWork::HelperRanSome));

    LetThePoolSettle();
    HelperSeen outerHelperSeen;
    SharedWork outer;
    outer.helperSeen = &outerHelperSeen;
    outer.caller = std::this_thread::get_id();
    std::atomic<int> innerDone{0};
    RunWithWorkers(3, [&] {
        SharedWork inner;
        inner.Run();
        innerDone += inner.EachDoneOnce() ? 1 : 0;
        outer();
    });
    EXPECT_TRUE(outer.EachDoneOnce());
    EXPECT_TRUE(outer.HelperRanSome());
    EXPECT_GE(innerDone, 1);
}

TEST(Workers, AnExceptionOfAnyThreadReachesTheCallerOnceAllHaveReturned)
{
    std::atomic<int> returned{0};
    std::atomic<bool> thrown{false};
    std::mutex mutex;
    std::set<std::thread::id> ran;
    const auto work = [&] {
        {
            const std::lock_guard lock(mutex);
            ran.insert(std::this_thread::get_id());
        }
        // Whoever comes first throws; the others go on.
        if (!thrown.exchange(true))
            throw std::runtime_error("no room");
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        ++returned;
    };
    // Each attempt that finds the pool settled has helpers; one at least must.
    int shared = 0;
    LetThePoolSettle();
    for (int attempt = 0; attempt < 20; ++attempt) {
        thrown = false;
        returned = 0;
        ran.clear();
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
        shared += ran.size() > 1 ? 1 : 0;
    }
    EXPECT_GT(shared, 0);
}

// A task beside the caller runs on a thread of the pool while one is free, and where none is, on the caller's own
// thread once it asks for the answer; it never waits for a thread, and nothing makes one anew.
TEST(Workers, ATaskBesideRunsOnThePoolOrWhereItsAnswerIsAskedFor)
{
    LetThePoolSettle();
    std::atomic<bool> release{false};
    const auto holdThePool = [&] {
        while (!release)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        return std::this_thread::get_id();
    };
    constexpr int kTasks = 12;
    std::vector<std::unique_ptr<CBesideTask<std::thread::id>>> tasks;
    for (int i = 0; i < kTasks; ++i)
        tasks.push_back(std::make_unique<CBesideTask<std::thread::id>>(holdThePool));
    const int waiting =
        static_cast<int>(std::ranges::count_if(tasks, [](const auto& task) { return task->IsDone({}); }));
    release = true;
    int here = 0;
    for (const auto& task : tasks)
        here += task->TakeAnswer() == std::this_thread::get_id() ? 1 : 0;
    EXPECT_EQ(here, waiting);
    EXPECT_GT(here, 0);
    EXPECT_LT(here, kTasks);

    CBesideTask<int> failing([]() -> int { throw std::runtime_error("no room"); });
    EXPECT_THROW(failing.TakeAnswer(), std::runtime_error);
}

// A task may use what its caller holds, so an answer that nobody asked for is still waited for; the sanitizers see
// the task read freed memory otherwise.
TEST(Workers, ATaskBesideEndsBeforeItsAnswerIsDestroyed)
{
    LetThePoolSettle();
    auto held = std::make_unique<std::vector<int>>(1000, 7);
    std::atomic<int> sum{0};
    {
        CBesideTask<void> reading([&] {
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            for (const int value : *held)
                sum += value;
        });
    }
    held.reset();
    EXPECT_EQ(sum, 7000);
}

// A queue's helpers take its pieces as they come, while the caller goes on handing out more; Finish runs what is
// left and returns once every piece has, with the first exception that one threw.
TEST(Workers, AQueueRunsEachPieceOnceAndFinishesWithItsFirstException)
{
    LetThePoolSettle();
    constexpr int kPieces = 300;
    std::vector<std::atomic<int>> done(kPieces);
    std::atomic<int> beforeFinish{0};
    std::atomic<bool> finishing{false};
    const std::thread::id caller = std::this_thread::get_id();
    std::atomic<int> elsewhere{0};
    {
        CWorkQueue queue(3);
        for (int piece = 0; piece < kPieces; ++piece) {
            queue.Add([&, piece] {
                ++done[piece];
                beforeFinish += finishing ? 0 : 1;
                elsewhere += std::this_thread::get_id() == caller ? 0 : 1;
                std::this_thread::sleep_for(std::chrono::microseconds(200));
                if (piece == 7 || piece == 200)
                    throw std::runtime_error("piece " + std::to_string(piece));
            });
            std::this_thread::sleep_for(std::chrono::microseconds(100));
        }
        finishing = true;
        try {
            queue.Finish();
            ADD_FAILURE() << "no exception";
        } catch (const std::runtime_error& error) {
            EXPECT_STREQ(error.what(), "piece 7");
        }
    }
    EXPECT_TRUE(std::ranges::all_of(done, [](const std::atomic<int>& count) { return count == 1; }));
    EXPECT_GT(beforeFinish, 0);
    EXPECT_GT(elsewhere, 0);

    // A queue dropped without Finish waits for the piece that runs, and runs no other.
    std::atomic<int> ran{0};
    {
        CWorkQueue queue(1);
        std::atomic<bool> started{false};
        queue.Add([&] {
            started = true;
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            ++ran;
        });
        const Clock::time_point giveUp = Clock::now() + kHelperPatience;
        while (!started && Clock::now() < giveUp)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        queue.Add([&] { ++ran; });
    }
    EXPECT_EQ(ran, 1);
}

} // namespace

TEST(Workers, RunInPiecesRunsEachPieceOnceAndRethrowsAFailure)
{
    for (const size_t count : {size_t{0}, size_t{1}, size_t{5000}}) {
        std::vector<std::atomic<int>> runs(count);
        RunInPieces(
            count, [&](size_t piece) { ++runs[piece]; }, WorkerThreadCount());
        EXPECT_TRUE(std::ranges::all_of(runs, [](const std::atomic<int>& ran) { return ran == 1; })) << count;
    }
    LetThePoolSettle();
    EXPECT_THROW(RunInPieces(
                     100,
                     [](size_t piece) {
                         if (piece == 57)
                             throw std::runtime_error("piece");
                     },
                     WorkerThreadCount()),
                 std::runtime_error);
}
