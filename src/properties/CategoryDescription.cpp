/*
 * Decides which tree nodes are explained by a text instead of a property page, and writes that
 * text into the information box with its first line as a title.
 */
#include "properties/CategoryDescription.h"

#include "base/strings/CategoryDescriptions.h"
#include "base/strings/Common.h"
#include "controls/tree/CuiTreeNode.h"

#include <QTextEdit>

#include <algorithm>

namespace {

using enum CuiNodeKind;

constexpr qreal kTitlePoints = 14;
constexpr qreal kBodyPoints = 9.5;

// Folders that have a description although they needn't be marked as categories.
constexpr NodeKindSet kFolders{kRibbonPanels, kRibbonTabs, kTabletMenus, kDigitizerButtons, kImageTileMenus};

struct Description
{
    CuiNodeKind kind;
    ResString text;
};

// Searched by kind, so the order doesn't matter. A kind that HasCategoryDescription accepts but
// that has no entry here shows an empty box.
constexpr Description kDescriptions[] = {
    {kToolbar, kStrAboutToolbars},
    {kMenu, kStrAboutMenus},
    {kShortcutMenu, kStrAboutShortcutMenus},
    {kKeyboardShortcut, kStrAboutKeyboardShortcuts},
    {kPartialFiles, kStrAboutPartialFiles},
    {kLegacy, kStrAboutLegacy},
    {kTabletMenus, kStrAboutTabletMenus},
    {kDigitizerButtons, kStrAboutDigitizerButtons},
    {kImageTileMenus, kStrAboutImageTileMenus},
    {kDoubleClickActions, kStrAboutDoubleClickActions},
    {kQuickAccessToolbars, kStrAboutQuickAccessToolbars},
    {kRibbon, kStrAboutRibbon},
    {kRibbonPanels, kStrAboutRibbonPanels},
    {kRibbonTabs, kStrAboutRibbonTabs},
};

QTextCharFormat MakeFormat(const QTextEdit& infoBox, QFont::Weight weight, qreal points)
{
    QTextCharFormat format;
    // Where the face isn't installed, the dialog's own is a better match than whatever the system would pick.
    format.setFontFamilies({LoadResString(kStrFontFace), infoBox.font().family()});
    format.setFontWeight(weight);
    format.setFontPointSize(points);
    return format;
}

} // namespace

bool HasCategoryDescription(const CuiNodeData& node)
{
    // A file node is ruled out first, so it gets its property page even if it is marked as a
    // category.
    return node.kind != kFile && (node.isCategory || kFolders.Contains(node.kind));
}

void ShowCategoryDescription(QTextEdit& infoBox, const CuiNodeData& node)
{
    // Cleared before the search, so that a node without a text doesn't keep the previous node's.
    infoBox.clear();
    const auto description = std::ranges::find(kDescriptions, node.kind, &Description::kind);
    if (description == std::end(kDescriptions))
        return;
    const QString text = LoadResString(description->text);
    const QString title = text.section(u'\n', 0, 0);
    QTextCursor cursor(infoBox.document());
    cursor.insertText(title, MakeFormat(infoBox, QFont::Bold, kTitlePoints));
    // The rest starts with the line break itself: for "Menus\nText" the title has 5 characters and
    // mid(5) gives "\nText". A text of one line is all title.
    cursor.insertText(text.mid(title.size()), MakeFormat(infoBox, QFont::Normal, kBodyPoints));
    // Inserting may leave the view further down; this brings the title back into sight.
    infoBox.moveCursor(QTextCursor::Start);
}
