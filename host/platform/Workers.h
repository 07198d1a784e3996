#pragma once

#include <chrono>
#include <functional>
#include <future>
#include <memory>
#include <type_traits>
#include <utility>

/// Runs `work` on the calling thread and, at the same time, on up to `helpers` threads of the program's own pool, and
/// returns once every one of them has returned; rethrows the first exception that one of them threw. `work` takes its
/// share from state that they share, for a helper may start late, when there is nothing left, or not at all: a pool
/// that is busy, with another read or copy, gives fewer helpers and never makes a caller wait for a thread.
///
/// The pool's threads live as long as the process. Each thread allocates from a heap of its own, and what it frees
/// stays there for that thread; threads made anew for each read or copy would leave the memory of the last ones to
/// lie unused beside their own, a tenth more for a large file that is read, copied and read again.
void RunWithWorkers(int helpers, const std::function<void()>& work);

/// Runs `piece(i)` once for each i below `count`: the calling thread and up to `threads` - 1 helpers of the pool take
/// the next one as each is done, so that pieces of any size spread evenly. Returns once every one has returned;
/// rethrows the first exception that one threw.
void RunInPieces(size_t count, const std::function<void(size_t)>& piece, int threads);

/// How many threads a read or a copy may share its work among: its own and the pool's, and no more than the
/// processors. Asked of the system once, for it reads a file to answer, and files come by the thousand.
int WorkerThreadCount();

/// Pieces of work that a caller hands out while it goes on with its own: up to `helpers` threads of the program's pool
/// take each piece as it comes, and the caller runs what is left once it has handed out the last (Finish). A busy pool
/// gives fewer helpers, or none, and never makes the caller wait for a thread. While no piece waits, the helpers
/// wait, holding their threads, so the queue is for work that comes in a few moments.
class CWorkQueue
{
public:
    explicit CWorkQueue(int helpers);
    /// Waits for the pieces that are running; those that no thread took are dropped.
    ~CWorkQueue();
    CWorkQueue(const CWorkQueue&) = delete;
    CWorkQueue& operator=(const CWorkQueue&) = delete;

    void Add(std::function<void()> piece);
    /// Runs the pieces that are left on this thread, and returns once every piece has returned; rethrows the first
    /// exception that one of them threw. Nothing may be added after it.
    void Finish();

private:
    struct Shared;
    /// Until it has said that it is done, a helper holds this. When a helper can't start, the pool drops the lambda.
    std::shared_ptr<Shared> m_pShared;
};

/// Starts `work` on a free thread of the pool, and returns at once. False when every thread is busy.
bool StartBeside(std::function<void()> work);

/// What a task that runs beside the caller will give (StartBeside). Where no thread of the pool was free, the task runs
/// on the thread that asks for its answer. Destroying it waits for a task that runs elsewhere, for the task may use
/// what its caller holds.
template <typename Answer>
class CBesideTask
{
public:
    explicit CBesideTask(std::function<Answer()> task)
    {
        auto work = std::make_shared<std::packaged_task<Answer()>>(std::move(task));
        m_answer = work->get_future();
        if (!StartBeside([work] { (*work)(); }))
            m_pLater = std::move(work);
    }
    ~CBesideTask()
    {
        if (!m_pLater && m_answer.valid())
            m_answer.wait();
    }
    CBesideTask(const CBesideTask&) = delete;
    CBesideTask& operator=(const CBesideTask&) = delete;

    /// True once Answer() needn't wait for another thread: the task has ended, or it never started and Answer() runs
    /// it. Waits up to `patience` for that.
    bool IsDone(std::chrono::milliseconds patience) const
    {
        return m_pLater || m_answer.wait_for(patience) == std::future_status::ready;
    }
    /// Until the task has ended; one that never started runs here.
    void Wait()
    {
        if (const auto later = std::exchange(m_pLater, nullptr))
            (*later)();
        m_answer.wait();
    }
    /// Once only. Rethrows what the task threw.
    Answer TakeAnswer()
    {
        Wait();
        return m_answer.get();
    }

private:
    std::future<Answer> m_answer;
    /// The task, while no thread has taken it.
    std::shared_ptr<std::packaged_task<Answer()>> m_pLater;
};
