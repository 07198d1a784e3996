#pragma once

#include "controls/tree/CuiNodeKind.h"
#include "model/Commands.h"
#include "model/CustSection.h"
#include "model/Ref.h"

#include <vector>

enum FindPropertyCode
{
    kFindName = 0, ///< The name or label of an element.
    kFindDescription = 2,
    kFindCommandName = 4,
    kFindMacro = 5,
    kFindCommandDescription = 7,
};

/// One hit of a search: a property that matched, and the place that shows it.
struct _findlist
{
    /// For the status line.
    QString message;
    FindPropertyCode property = kFindName;
    CNyRef<CNyCustSection> section;
    /// The category that holds the element's node.
    CuiNodeKind categoryKind = CuiNodeKind::kFile;
    /// Null for a hit in the command list.
    CNyRef<CNyObject> element;
    /// Set when the property is one of a command.
    CNyRef<CNyMenuMacro> command;

    bool IsInCommandList() const { return categoryKind == CuiNodeKind::kFile; }
};

using FindResults = std::vector<_findlist>;
