#pragma once

#include <functional>

/// Runs `work` on the calling thread and, at the same time, on up to `helpers` threads of the model's own pool, and
/// returns once every one of them has returned; rethrows the first exception that one of them threw. `work` takes its
/// share from state that they share, for a helper may start late, when there is nothing left, or not at all: a pool
/// that is busy, with another read or copy, gives fewer helpers and never makes a caller wait for a thread.
///
/// The pool's threads live as long as the process. Each thread allocates from a heap of its own, and what it frees
/// stays there for that thread; threads made anew for each read or copy would leave the memory of the last ones to
/// lie unused beside their own, a tenth more for a large file that is read, copied and read again.
void RunWithWorkers(int helpers, const std::function<void()>& work);

/// How many threads a read or a copy may share its work among: its own and the pool's, and no more than the
/// processors. Asked of the system once, for it reads a file to answer, and files come by the thousand.
int WorkerThreadCount();
