/*
 * Builds the texts of tree rows from elements of the model. An element shows its own text where it
 * has one; others take the name of the command with their macro id, looked up through the file
 * that owns the element. Tablet and digitizer rows are numbered or lettered from a position. When
 * a lookup fails, the result is an empty text or a fixed substitute, so callers needn't test for
 * null.
 */
#include "tree/Labels.h"

#include "base/Text.h"
#include "base/strings/TreeLabels.h"
#include "controls/ControlElements.h"
#include "model/Model.h"
#include "platform/Paths.h"
#include "rules/CommandImport.h"
#include "services/LoadedSections.h"

#include <algorithm>

namespace {

constexpr int kLetterCount = 26;
/// The puck's first button picks, and can't be customized.
constexpr int kFirstDigitizerButton = 2;
// Indexed by the position of the button group, so the order matters.
constexpr ResString kClickGroupLabels[] = {kStrClick, kStrShiftClick, kStrCtrlClick, kStrShiftCtrlClick};

QString SeparatorLabel()
{
    return QStringLiteral("--");
}

// Cuts each group in one piece once its outermost bracket closes: "a(b(c))d" becomes "ad". A group
// that never closes stays, as in "a(b".
void RemoveBracketGroups(QString& text)
{
    // A stray ')' counts too, and so keeps the groups after it.
    qsizetype depth = 0;
    qsizetype start = -1;
    qsizetype depthAtStart = 0;
    for (qsizetype position = 0; position < text.size(); ++position) {
        if (text.at(position) == u'(') {
            if (start < 0) {
                start = position;
                depthAtStart = depth;
            }
            ++depth;
        } else if (text.at(position) == u')' && --depth == 0) {
            text.remove(start, position - start + 1);
            // Steps to just before the cut, so that the loop's increment lands on the character
            // that has moved into the gap.
            position = std::exchange(start, -1) - 1;
            // The depth before the group is below 0 after a stray ')', and has to be restored for
            // the groups that follow.
            depth = depthAtStart;
        }
    }
}

// The item's own text wins over the name of its command.
QString TextOrCommandName(const CNyRibbonItem& item, const QString& macroId)
{
    return item.GetText().isEmpty() ? GetCommandNameById(item.GetCustSection(), macroId) : item.GetText();
}

} // namespace

QString GetCommandNameById(const CNyCustSection* file, const QString& macroId)
{
    const CNyMenuMacro* command = FindMacroById(file, macroId);
    return command ? command->GetName() : QString();
}

QString StripMenuLabel(QString text)
{
    // Most labels hold nothing to take out, and are given back as they are in one look at each character.
    const auto marks = [](QChar character) { return character == u'(' || character == u'&' || character == u'$'; };
    if (std::ranges::none_of(QStringView(text), marks))
        return text;
    // The groups go first, so that a mark inside one doesn't use up the single removal: "A(&B)&C"
    // becomes "A&C" and then "AC".
    RemoveBracketGroups(text);
    RemoveFirst(text, u'&');
    RemoveFirst(text, u'$');
    return text;
}

CNyPopMenu* FindSubMenu(const CNyPopMenuRef& entry)
{
    return entry.GetCustSection()->GetMenuGroup()->GetPopMenus()->FindById(entry.GetPopMenuId());
}

QString GetMenuItemLabel(const CNyPopMenuItemBase& entry)
{
    if (entry.IsSeparator())
        return SeparatorLabel();
    if (!entry.IsPopMenuRef())
        return StripMenuLabel(entry.GetName());
    // The cast relies on the check above. The label is that of the menu referred to, and is empty
    // when the file lacks it.
    const CNyPopMenu* menu = FindSubMenu(static_cast<const CNyPopMenuRef&>(entry));
    return menu ? StripMenuLabel(menu->GetName()) : QString();
}

QString GetToolbarItemLabel(const CNyToolbarItemBase& item)
{
    switch (item.GetType()) {
    case kToolbarItemSeparator:
        return SeparatorLabel();
    case kToolbarItemControl:
        return ControlIdToDisplayName(static_cast<const CNyToolbarControl&>(item).GetControlId());
    default:
        return item.GetName();
    }
}

QString GetRibbonItemLabel(const CNyRibbonItem& item, int number)
{
    switch (item.GetType()) {
    case kRibbonItemCommandButton:
        return TextOrCommandName(item, static_cast<const CNyRibbonCommandButton&>(item).GetMacroId());
    case kRibbonItemSplitButton:
        return TextOrCommandName(item,
                                 static_cast<const CNyRibbonSplitButton&>(item).GetPrimaryCommand()->GetMacroId());
    case kRibbonItemSeparator:
        return SeparatorLabel();
    case kRibbonItemPanelBreak:
        return LoadResString(kStrSlideOut);
    case kRibbonItemRow:
        return FormatResString(kStrRibbonRowLabel, number);
    case kRibbonItemRowPanel:
        return FormatResString(kStrSubPanelLabel, number);
    case kRibbonItemStandardItem: {
        // These are the host's own commands, so its live files name them.
        const CNyMenuMacro* command = GetLoadedSections().FindMacroById(item.GetId());
        return command ? command->GetName() : QString();
    }
    default:
        return item.GetText();
    }
}

QString FormatTabletMenuName(int position)
{
    return FormatResString(kStrTabletMenuLabel, position + 1);
}

QString FormatTabletRowName(int position, int rowCount)
{
    QString letters;
    // The row count sets the number of letters, and the position fills them from the right. With
    // 26 rows, one letter is enough; with 27, position 0 gives "AA" and position 26 gives "BA".
    // The test for empty letters ensures one letter even for a single row, and 64 bits keep the
    // growing power from overflowing.
    for (qint64 reach = 1; letters.isEmpty() || reach < rowCount; reach *= kLetterCount) {
        letters.prepend(QChar(u'A' + position % kLetterCount));
        position /= kLetterCount;
    }
    return FormatResString(kStrTabletRowLabel, letters);
}

QString GetTabletCellLabel(const CNyTabletMenuItem& cell, int position)
{
    return FormatResString(kStrTabletCellLabel, position + 1,
                           GetCommandNameById(cell.GetCustSection(), cell.GetMacroId()));
}

QString GetDigitizerGroupLabel(const CNyDigitizerButtonRoot& groups, int position)
{
    const CNyDigitizerButtonGroup* group = groups.GetAt(position);
    if (!group)
        return {};
    // Groups after the fourth have no click label and show their first alias.
    if (position >= std::ssize(kClickGroupLabels))
        return group->GetAlias(0);
    // Position 0 needs an alias that ends in "BUTTONS1", in upper or lower case and with anything
    // before it. Without such an alias, the label is empty.
    const QString expected = QStringLiteral("BUTTONS") + QString::number(position + 1);
    const auto matches = [&](const QString& alias) { return alias.endsWith(expected, Qt::CaseInsensitive); };
    return std::ranges::any_of(group->GetAliases(), matches) ? LoadResString(kClickGroupLabels[position]) : QString();
}

QString GetDigitizerButtonLabel(const CNyDigitizerButtonItem& button, int position)
{
    const CNyMenuMacro* command = FindMacroById(button.GetCustSection(), button.GetMacroId());
    // Position 0 is shown as button 2.
    return FormatResString(kStrDigitizerButtonLabel, position + kFirstDigitizerButton,
                           command ? command->GetName() : LoadResString(kStrNoCommand));
}

QString GetWorkspaceDisplayText(const CNyWorkspace& workspace)
{
    QString marks;
    if (workspace.IsDefault())
        marks += LoadResString(kStrWorkspaceDefaultMark);
    // The default mark is used as its resource has it, while this one gets its brackets here. If
    // both apply, they follow each other without a space.
    if (workspace.IsCurrent())
        marks += u'(' + LoadResString(kStrWorkspaceCurrentMark) + u')';
    return marks.isEmpty() ? workspace.GetName() : workspace.GetName() + u' ' + marks;
}

QString GetUnresolvedFileTitle(const QString& storedPath)
{
    const QString name = FileNameOf(storedPath);
    // Only the last extension goes: "a.b.cuix" gives "a.b". Without a dot the index is -1, which
    // is raised to 0 and gives an empty title.
    return name.left(std::max<qsizetype>(name.lastIndexOf(u'.'), 0));
}

QString GetUnresolvedFileLabel(const QString& storedPath)
{
    return GetUnresolvedFileTitle(storedPath) + QStringLiteral(" (") + LoadResString(kStrUnresolved) + u')';
}
