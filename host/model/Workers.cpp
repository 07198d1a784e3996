#include "model/Workers.h"

#include <QThreadPool>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <pthread.h>
#include <thread>

namespace {

/// A read or a copy takes at most three threads beside its own: more gain little, for they share the allocator.
constexpr int kMaxWorkers = 3;
/// The tasks that may run beside those of reads and copies (CBesideTask): the start's read-ahead or a wait for a
/// save's lock, and the digest of a file that is being parsed.
constexpr int kBesideThreads = 2;

/// The pool of this process. A child that fork() made has none of the pool's threads, and perhaps a lock that one of
/// them held at the fork, so it forgets the pool and makes its own.
std::atomic<QThreadPool*> g_pWorkerPool{nullptr};

QThreadPool& WorkerPool()
{
    static const int forgotInChild = ::pthread_atfork(nullptr, nullptr, [] { g_pWorkerPool = nullptr; });
    Q_UNUSED(forgotInChild);
    if (QThreadPool* const pool = g_pWorkerPool)
        return *pool;
    // Never destroyed: its threads may still be asked for while static objects are destroyed, and end with the process.
    auto* workers = new QThreadPool;
    workers->setMaxThreadCount(kMaxWorkers + kBesideThreads);
    workers->setExpiryTimeout(-1);
    QThreadPool* expected = nullptr;
    if (!g_pWorkerPool.compare_exchange_strong(expected, workers)) {
        delete workers;
        return *expected;
    }
    return *workers;
}

} // namespace

int WorkerThreadCount()
{
    static const int threads = std::clamp(static_cast<int>(std::thread::hardware_concurrency()), 1, 1 + kMaxWorkers);
    return threads;
}

void RunWithWorkers(int helpers, const std::function<void()>& work)
{
    // Guarded by the mutex, which a helper holds until it has said that it is done: once the caller sees all done,
    // no helper touches any of this again.
    std::mutex mutex;
    std::condition_variable allDone;
    int running = 0;
    std::exception_ptr failure;
    const auto run = [&] {
        try {
            work();
        } catch (...) {
            const std::lock_guard lock(mutex);
            if (!failure)
                failure = std::current_exception();
        }
    };
    for (int helper = 0; helper < std::clamp(helpers, 0, kMaxWorkers); ++helper) {
        {
            const std::lock_guard lock(mutex);
            ++running;
        }
        const bool started = WorkerPool().tryStart([&] {
            run();
            const std::lock_guard lock(mutex);
            if (--running == 0)
                allDone.notify_all();
        });
        if (!started) {
            const std::lock_guard lock(mutex);
            --running;
            break;
        }
    }
    run();
    std::unique_lock lock(mutex);
    allDone.wait(lock, [&] { return running == 0; });
    if (failure)
        std::rethrow_exception(failure);
}

bool StartBeside(std::function<void()> work)
{
    return WorkerPool().tryStart(std::move(work));
}
