#pragma once

#include "model/Fwd.h"

#include <QString>

#include <memory>

// Every file that the editor shows has its tablet menus and digitizer buttons normalised first. That doesn't count as
// a change, so both functions give an unmodified file.

/// Null when the file can't be read; the reason then appears on the host's command line.
std::unique_ptr<CNyCustSection> LoadForEditing(const QString& path);

std::unique_ptr<CNyCustSection> CopyForEditing(const CNyCustSection& liveSection);
