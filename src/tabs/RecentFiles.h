#pragma once

#include <QStringList>

// The files that were opened or saved in a Transfer panel, kept in the profile's settings as MRUFile1, MRUFile2 and
// so on. Entries are never removed or renumbered.

/// The full paths, up to the first number that is missing.
QStringList LoadRecentFiles();

/// Stores the path under the first number that is free, even when it is listed already.
void AddRecentFile(const QString& path);
