#pragma once

/// Has every later change of a file's mode in this process fail with `code`, as a file system that keeps no modes
/// answers; for a process that a test forks, since it lasts as long as the process. False when the kernel refused.
bool FailModeChanges(int code);
/// The same for every later hard link, as FAT and exFAT, which have none, answer.
bool FailHardLinks(int code);
/// The same for every later lock of a whole file, as a file system that has none answers.
bool FailLocks(int code);
/// Has every later lock of a whole file be taken at once, and the first of the file at `path` be taken only after
/// `act`, as another process could act between the opening of a file and its lock. False where that can't be done.
bool ActBeforeLocking(const char* path, void (*act)());
