#include "platform/Workers.h"

#include <QThreadPool>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstdlib>
#include <deque>
#include <exception>
#include <mutex>
#include <pthread.h>
#include <thread>
#include <utility>
#include <vector>

namespace {

/// A read or a copy takes at most five threads beside its own. Three read the large file in 48 ms and five in 38-41;
/// more gain little, for they wait on the memory they fill.
constexpr int kMaxWorkers = 5;
/// The tasks that may run beside those of reads and copies (CBesideTask): the start's read-ahead or a wait for a
/// save's lock, and the digest of a file that is being parsed, or of one that a save writes (CContentDigest).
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

/// About what a thread of the pool allocates in a read, or a copy, of a large file.
constexpr size_t kHeapGrowthBytes = 16 << 20;
/// Below the C library's least threshold for mapping a block on its own, 128 KB, so that each comes from the heap.
constexpr size_t kHeapGrowthBlock = 120 << 10;

/// The C library gives each thread but the first a heap of its own, and makes it writable a page further each time an
/// allocation goes past its end: a call to the system for every 4 KB, and each takes the process's lock on its memory
/// map, which the other threads of a read wait for. In the read of a large file that was a quarter of the helpers'
/// time. So a thread of the pool first grows its heap in large blocks, and frees them at once: the heap stays
/// writable that far, while the pages go back to the system, and no memory is kept.
void GrowHeapOnce()
{
    thread_local bool grown = false;
    if (std::exchange(grown, true))
        return;
    std::vector<void*> blocks;
    blocks.reserve(kHeapGrowthBytes / kHeapGrowthBlock);
    for (size_t bytes = 0; bytes < kHeapGrowthBytes; bytes += kHeapGrowthBlock) {
        void* const block = std::malloc(kHeapGrowthBlock);
        if (!block)
            break;
        blocks.push_back(block);
    }
    // In the order they were taken, each joins the one before, and the last joins them all to the heap's free end.
    for (void* const block : blocks)
        std::free(block);
}

/// Starts `work` on a free thread of the pool; false when every thread is busy.
bool TryStartOnPool(std::function<void()> work)
{
    return WorkerPool().tryStart([work = std::move(work)] {
        GrowHeapOnce();
        work();
    });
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
        const bool started = TryStartOnPool([&] {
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

void RunInPieces(size_t count, const std::function<void(size_t)>& piece, int threads)
{
    std::atomic<size_t> next = 0;
    RunWithWorkers(static_cast<int>(std::min<size_t>(count, static_cast<size_t>(std::max(threads, 1)))) - 1, [&] {
        for (size_t i = next++; i < count; i = next++)
            piece(i);
    });
}

struct CWorkQueue::Shared
{
    std::mutex mutex;
    std::condition_variable changed;
    std::deque<std::function<void()>> pieces;
    bool isFinishing = false;
    int helpers = 0;
    std::exception_ptr failure;

    /// Runs the piece, and keeps its exception if it is the first.
    void Run(const std::function<void()>& piece)
    {
        try {
            piece();
        } catch (...) {
            const std::lock_guard lock(mutex);
            if (!failure)
                failure = std::current_exception();
        }
    }

    /// A helper's loop: each piece as it comes, until the caller finishes and none is left.
    void Help()
    {
        std::unique_lock lock(mutex);
        while (true) {
            changed.wait(lock, [&] { return !pieces.empty() || isFinishing; });
            if (pieces.empty())
                break;
            const std::function<void()> piece = std::move(pieces.front());
            pieces.pop_front();
            lock.unlock();
            Run(piece);
            lock.lock();
        }
        --helpers;
        changed.notify_all();
    }
};

CWorkQueue::CWorkQueue(int helpers) : m_pShared(std::make_shared<Shared>())
{
    for (int helper = 0; helper < std::clamp(helpers, 0, kMaxWorkers); ++helper) {
        {
            const std::lock_guard lock(m_pShared->mutex);
            ++m_pShared->helpers;
        }
        if (!TryStartOnPool([shared = m_pShared] { shared->Help(); })) {
            const std::lock_guard lock(m_pShared->mutex);
            --m_pShared->helpers;
            break;
        }
    }
}

CWorkQueue::~CWorkQueue()
{
    std::unique_lock lock(m_pShared->mutex);
    m_pShared->pieces.clear();
    m_pShared->isFinishing = true;
    m_pShared->changed.notify_all();
    m_pShared->changed.wait(lock, [&] { return m_pShared->helpers == 0; });
}

void CWorkQueue::Add(std::function<void()> piece)
{
    const std::lock_guard lock(m_pShared->mutex);
    m_pShared->pieces.push_back(std::move(piece));
    m_pShared->changed.notify_one();
}

void CWorkQueue::Finish()
{
    Shared& shared = *m_pShared;
    std::unique_lock lock(shared.mutex);
    shared.isFinishing = true;
    shared.changed.notify_all();
    while (!shared.pieces.empty()) {
        const std::function<void()> piece = std::move(shared.pieces.front());
        shared.pieces.pop_front();
        lock.unlock();
        shared.Run(piece);
        lock.lock();
    }
    shared.changed.wait(lock, [&] { return shared.helpers == 0; });
    if (shared.failure)
        std::rethrow_exception(std::exchange(shared.failure, nullptr));
}

bool StartBeside(std::function<void()> work)
{
    return TryStartOnPool(std::move(work));
}
