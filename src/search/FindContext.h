#pragma once

#include "model/Fwd.h"
#include "search/Search.h"

class CCommandList;
class CElementProperties;
class CShortcutList;
class CTreeSynchronizer;

/// What a page hands to the find dialog: the file to search, and the controls that show hits and replacements.
struct FindContext
{
    CTreeSynchronizer& synchronizer;
    /// Searched first; the partial files are the synchroniser's other working copies.
    CNyCustSection* mainSection = nullptr;
    SearchOptions options = {};

    // Null when the dialog only finds.
    CCommandList* commandList = nullptr;
    CShortcutList* shortcutList = nullptr;
    CElementProperties* properties = nullptr;
};
