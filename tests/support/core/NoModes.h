#pragma once

/// Has every later change of a file's mode in this process fail with `code`, as a file system that keeps no modes
/// answers; for a process that a test forks, since it lasts as long as the process. False when the kernel refused.
bool FailModeChanges(int code);
/// The same for every later hard link, as FAT and exFAT, which have none, answer.
bool FailHardLinks(int code);
/// The same for every later lock of a whole file, as a file system that has none answers.
bool FailLocks(int code);
