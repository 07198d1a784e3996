#pragma once

#include "model/Fwd.h"
#include "properties/PropertyPageKind.h"
#include "properties/PropertyTable.h"

#include <optional>

class CPropertyEdits;
struct CuiTreeNode;

/// What lies above the Properties pane.
enum class PageLayout
{
    kAlone,
    kAloneCollapsible,
    kToolbarPreview,
    kPanelPreview,
    kShortcutList,
};

/// All that the right column shows for one element. Like its table, a page is made for one use and never kept.
struct PropertyPage
{
    PropertyPageKind kind = kPageFile;
    PageLayout layout = PageLayout::kAlone;
    /// Empty also for an entry whose command, menu or toolbar is missing.
    PropertyTable table = {};
    /// The command whose values the table shows.
    CNyMenuMacro* command = nullptr;

    // What the pane above shows.
    CNyMenuAccelerator* shortcut = nullptr;
    CNyRibbonPanelSource* panel = nullptr;
    CNyToolbar* toolbar = nullptr;
    /// The node whose children are the items of `toolbar`.
    const CuiTreeNode* toolbarNode = nullptr;
};

/// The page of a file's or an element's node; nothing when what it stands for is gone.
std::optional<PropertyPage> DescribeNodePage(const CuiTreeNode& node, CPropertyEdits& edits);

// The pages of the rows of the two lists.

PropertyPage DescribeCommandPage(CNyMenuMacro& command, CPropertyEdits& edits);
PropertyPage DescribeControlElementPage(const QString& displayName);
PropertyPage DescribeShortcutListPage(CNyMenuAccelerator& shortcut, CPropertyEdits& edits);
