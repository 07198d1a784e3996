#pragma once

#include <functional>

/// Has every later change of a file's mode in this process fail with `code`, as a file system that keeps no modes
/// answers; for a process that a test forks, since it lasts as long as the process. False when the kernel refused.
bool FailModeChanges(int code);
/// Has every later change of a file's mode answer that it was done and change nothing, as exFAT mounted without a
/// private umask answers.
bool IgnoreModeChanges();
/// The same for every later hard link, as FAT and exFAT, which have none, answer.
bool FailHardLinks(int code);
/// Has every later rename that must not replace a file fail as a file system that can't refuse to replace answers, as
/// some in user space do.
bool FailRenamesWithoutReplacing();
/// Has the first later call of the system call `number` in this process wait while `meanwhile` runs on a thread of its
/// own, and then go on as it would have; every later one goes on at once. For a process that a test forks, to put
/// something on disk at the very moment between two steps of the code under test.
bool RunAtFirstCall(long number, std::function<void()> meanwhile);
/// The same for every later lock of a whole file, as a file system that has none answers.
bool FailLocks(int code);
/// Has every later lock of a whole file be taken at once, and the first of the file at `path` be taken only after
/// `act`, as another process could act between the opening of a file and its lock. False where that can't be done.
bool ActBeforeLocking(const char* path, void (*act)());
