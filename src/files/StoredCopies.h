#pragma once

#include "model/Fwd.h"

#include <QString>

// The two copies on disk that a file can be taken back to: its backup, and the one installed with the host.

QString GetInstalledFilePath(const CNyCustSection& file);

/// Both are false for null.
bool BackupFileExists(const CNyCustSection* file);
bool InstalledFileExists(const CNyCustSection* file);
