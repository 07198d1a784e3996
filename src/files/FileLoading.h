#pragma once

#include "model/Fwd.h"
#include "platform/Workers.h"

#include <QString>

#include <memory>
#include <vector>

class CNyLoadedSectionList;

// Every file that the editor shows has its tablet menus and digitizer buttons normalised first. That doesn't count as
// a change, so each of these gives an unmodified file.

/// Null when the file can't be read; the reason then appears on the host's command line.
std::unique_ptr<CNyCustSection> LoadForEditing(const QString& path);

std::unique_ptr<CNyCustSection> CopyForEditing(const CNyCustSection& liveSection);

/// The copies that CopyForEditing makes of the host's loaded files, made on a thread of the pool while the caller goes
/// on: copying a large file takes a while. They are normalised on the thread that takes them, for the rules keep
/// state of their own. Until then the caller must touch neither the loaded files nor anything that it means to put
/// the copies into.
class CEditingCopies
{
public:
    explicit CEditingCopies(const CNyLoadedSectionList& liveSections);

    /// In the order of the loaded files; once only. Rethrows what a copy threw.
    std::vector<std::unique_ptr<CNyCustSection>> Take();

private:
    CBesideTask<std::vector<std::unique_ptr<CNyCustSection>>> m_copies;
};
