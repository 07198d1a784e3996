/*
 * Chooses the function that describes a tree node and returns the page it makes. File nodes are
 * handled first because they may have no object, only a loaded section or the index of a partial
 * file. Any other node is matched by its kind against a table of ranges, and the function found
 * there gets a context made for this one call. A node that matches nothing, or whose object is
 * gone, gives no page at all, which differs from a page with an empty table.
 */
#include "properties/pages/PropertyPage.h"

#include "base/strings/PropertyLabels.h"
#include "files/CustSectionList.h"
#include "properties/PropertyEdits.h"
#include "properties/pages/NodePages.h"
#include "rules/CustSectionAction.h"
#include "tree/Labels.h"

namespace {

using enum CuiNodeKind;

/// A run of node kinds whose pages one function describes.
struct Family
{
    // Both ends belong to the run, so a family of one kind names it twice.
    CuiNodeKind first;
    CuiNodeKind last;
    PropertyPage (*describe)(const PageContext&);
};

// The runs rely on the order of the values in CuiNodeKind. A kind inserted between the ends of a
// run goes to that run's function, and one outside all runs gets no page.
constexpr Family kFamilies[] = {
    {kToolbar, kToolbar, DescribeToolbarPage},
    {kMenu, kShortcutSubMenu, DescribeMenuPage},
    {kKeyboardShortcut, kKeyboardShortcut, DescribeShortcutPage},
    {kTabletMenu, kImageTileMenuItem, DescribeLegacyPage},
    {kDoubleClickAction, kDoubleClickActionItem, DescribeDoubleClickPage},
    {kQuickAccessToolbar, kQuickAccessToolbarStandardItem, DescribeQuickAccessToolbarPage},
    {kRibbonPanel, kRibbonSplitButtonCommand, DescribeRibbonPage},
};

// The group name needs the tree item and goes through the edits, whereas the display name goes to
// the file's rule and is accepted only on kActionOk. The path cannot be edited.
PropertyPage DescribeFilePage(QTreeWidgetItem* item, CNyCustSection& file, CPropertyEdits& edits)
{
    const auto rename = [item, &file, &edits](const QString& name) { return edits.SetGroupName(item, file, name); };
    const auto setDisplayName = [&file](const QString& name) {
        return GetCustSectionAction(&file)->SetDisplayName(name) == kActionOk;
    };
    return {.kind = kPageFile,
            .table = {{kStrGroupGeneral,
                       {TextRow(kStrPropName, kPropName, file.GetMenuGroupName(), rename),
                        TextRow(kStrPropDisplayName, kPropDisplayName, file.GetDisplayName(), setDisplayName),
                        ReadOnlyRow(kStrPropFilename, kPropFileName, file.GetFilePath())}}}};
}

// For a partial file that is listed but has no section. All rows are read-only, as there is
// nothing to write to; the title is derived from the stored path and the display name is left
// blank.
PropertyPage DescribeUnresolvedFilePage(const QString& storedPath)
{
    return {.kind = kPageFile,
            .table = {{kStrGroupGeneral,
                       {ReadOnlyRow(kStrPropName, kPropName, GetUnresolvedFileTitle(storedPath)),
                        ReadOnlyRow(kStrPropDisplayName, kPropDisplayName, {}),
                        ReadOnlyRow(kStrPropFilename, kPropFileName, storedPath)}}}};
}

} // namespace

std::optional<PropertyPage> DescribeNodePage(const CuiTreeNode& node, CPropertyEdits& edits)
{
    if (node.kind == kFile) {
        if (node.section)
            return DescribeFilePage(node.item, *node.section, edits);
        // The path of a partial file without a section is known only to the main file, so both the
        // main file and a valid index are needed. Otherwise there is nothing to describe.
        const CNyCustSection* main = edits.GetSections().GetMainSection();
        if (main && node.partialIndex >= 0)
            return DescribeUnresolvedFilePage(main->GetPartialFilePath(node.partialIndex));
        return std::nullopt;
    }
    for (const Family& family : kFamilies) {
        // The object is tested here because the describing functions dereference it unchecked
        // through the context.
        if (node.object && node.kind >= family.first && node.kind <= family.last)
            return family.describe({node, edits});
    }
    return std::nullopt;
}
