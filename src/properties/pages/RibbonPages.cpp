// The pages of ribbon tabs and panels, and of the items of panels and quick access toolbars.

#include "controls/tree/CuiTreeItem.h"
#include "model/Commands.h"
#include "model/Ribbon.h"
#include "properties/PropertyEdits.h"
#include "properties/pages/CommonRows.h"
#include "rules/CommandImport.h"
#include "rules/RibbonItemAction.h"
#include "rules/RibbonPanelAction.h"
#include "tree/NodeLookup.h"

namespace {

using enum CuiNodeKind;

// Counted before blanks are trimmed, so a stored key tip can be shorter than this.
constexpr int kMaxKeyTipLength = 3;
// Stands in the cell for a width that is not set, which the model holds as a negative number.
constexpr QLatin1String kNoWidth("NaN");

template <class Element>
PropertyRow KeyTipRow(Element& element)
{
    // The text is cut first and trimmed second: " ABCD" becomes " AB" and is stored as "AB". Any
    // text is accepted, and a longer one is shortened without a message.
    return TextRow(kStrPropKeyTip, kPropKeyTip, element.GetKeyTip(), [&element](const QString& text) {
        element.SetKeyTip(text.left(kMaxKeyTipLength).trimmed());
        return true;
    });
}

// What the row calls a name is the text of the item. The rename goes through the item's rule, and
// `NameRow` finishes it with the tree item, so a refusal leaves the edit uncommitted.
PropertyRow ItemNameRow(const PageContext& context, CNyRibbonItem& item, const ResString& label = kStrPropName)
{
    const auto rename = [&item](const QString& name) { return GetRibbonItemAction(&item)->Rename(name); };
    return NameRow(context, item.GetText(), rename, label);
}

/// The name of an item that the host provides.
PropertyCategory FixedNameCategory(const CNyRibbonItem& item)
{
    // The row is read-only, so there is no rename rule behind it.
    return {kStrGroupDisplay, {ReadOnlyRow(kStrPropName, kPropName, item.GetText())}};
}

PropertyRow ButtonStyleRow(CNyRibbonButtonBase& button)
{
    return ChoiceRow(kStrPropButtonStyle, kPropButtonStyle, button.GetButtonStyle(),
                     WriteWith(button, &CNyRibbonButtonBase::SetButtonStyle));
}

PropertyRow ListStyleRow(CNyRibbonListButton& button)
{
    return ChoiceRow(kStrPropSplitButtonListStyle, kPropSplitButtonListStyle, button.GetListStyle(),
                     WriteWith(button, &CNyRibbonListButton::SetListStyle));
}

// The key tip is stored as typed, apart from being shortened, while the tooltip title also gets a
// translation id when it is first filled in.
PropertyCategory KeyTipAndTooltipCategory(CNyRibbonButtonBase& button)
{
    return {kStrGroupAccess,
            {KeyTipRow(button),
             TranslatableRow(kStrPropTooltipTitle, kPropTooltipTitle, button, &CNyRibbonButtonBase::GetTooltipTitle,
                             &CNyRibbonButtonBase::SetTooltipTitle, &CNyRibbonButtonBase::SetTooltipTitleXlsId)}};
}

PropertyRow WidthRow(const ResString& label, PropertyId id, int width, QWidget* window, PropertyWriter<int> write)
{
    // The number row is built even for an unset width, since its writer is needed either way. Only
    // the shown value is replaced: -1 appears as "NaN", while 0 counts as a set width.
    PropertyRow row = NumberRow(label, id, width, window, std::move(write));
    if (width < 0)
        row.value = kNoWidth;
    return row;
}

// A panel has both a name, changed through its rule, and a display text, stored directly. The text
// uses the id kPropDescription because kPropName already belongs to the row above it.
PropertyTable PanelTable(const PageContext& context, CNyRibbonPanelSource& panel)
{
    const auto rename = [&panel](const QString& name) {
        return GetRibbonPanelSourceAction(&panel, panel.GetCustSection(), nullptr)->Rename(name);
    };
    return {{kStrGroupGeneral,
             {NameRow(context, panel.GetName(), rename), TextRow(kStrPropDisplayText, kPropDescription, panel.GetText(),
                                                                 WriteWith(panel, &CNyRibbonSource::SetText))}},
            {kStrGroupAccess, {KeyTipRow(panel)}},
            {kStrGroupAdvanced, {AliasesRow(panel), ElementIdRow(panel.GetElementId())}}};
}

PropertyTable TabTable(const PageContext& context, CNyRibbonTabSource& tab)
{
    // The text of a tab is set through the edits, not directly as for a panel, and the result of
    // `SetTabText` decides whether it is accepted.
    const auto setText = [context, &tab](const QString& text) { return context.edits.SetTabText(tab, text); };
    // The tab has no separate name row, so its display text takes the id kPropName here.
    return {{kStrGroupGeneral,
             {TextRow(kStrPropDisplayText, kPropName, tab.GetText(), setText),
              ChoiceRow(kStrPropContextualDisplayType, kPropContextualDisplayType, tab.GetContextualDisplayType(),
                        WriteWith(tab, &CNyRibbonTabSource::SetContextualDisplayType))}},
            {kStrPropPartialFileBehavior,
             {ChoiceRow(kStrPropRibbonDefaultDisplay, kPropTabDefaultDisplay, tab.GetDefaultDisplay(),
                        WriteWith(tab, &CNyRibbonTabSource::SetDefaultDisplay)),
              ChoiceRow(kStrPropWorkspaceBehavior, kPropWorkspaceBehavior, tab.GetWorkspaceBehavior(),
                        WriteWith(tab, &CNyRibbonTabSource::SetWorkspaceBehavior))}},
            {kStrGroupAccess, {KeyTipRow(tab)}},
            {kStrGroupAdvanced, {AliasesRow(tab), ElementIdRow(tab.GetElementId())}}};
}

// The table edits only the resize style, which belongs to the reference. The panel it refers to is
// looked up in the element's file and goes to the preview, and nothing here writes to it.
PropertyPage PanelRefPage(const PageContext& context, CNyRibbonPanelSourceReference& reference)
{
    return {.kind = kPagePanelRef,
            .layout = PageLayout::kPanelPreview,
            .table = {{kStrGroupAppearance,
                       {ChoiceRow(kStrPropResizeStyle, kPropPanelRefResizeStyle, reference.GetResizeStyle(),
                                  WriteWith(reference, &CNyRibbonPanelSourceReference::SetResizeStyle))}}},
            .panel = reference.GetPanelSource(context.File())};
}

// The priority is typed as a number and so needs the window; the two choices beside it do not.
PropertyTable SubPanelTable(const PageContext& context, CNyRibbonRowPanel& subPanel)
{
    return {{kStrGroupAppearance,
             {NumberRow(kStrPropResizePriority, kPropResizePriority, subPanel.GetResizePriority(),
                        context.edits.GetWindow(), WriteWith(subPanel, &CNyRibbonRowPanel::SetResizePriority)),
              ChoiceRow(kStrPropTopJustify, kPropTopJustify, subPanel.GetTopJustify(),
                        WriteWith(subPanel, &CNyRibbonRowPanel::SetTopJustify)),
              ChoiceRow(kStrPropResizeStyle, kPropSubPanelResizeStyle, subPanel.GetResizeStyle(),
                        WriteWith(subPanel, &CNyRibbonRowPanel::SetResizeStyle))}},
            IdCategory(subPanel.GetElementId())};
}

/// Of a plain button and of a toggle button.
PropertyTable ButtonTable(const PageContext& context, CNyRibbonButtonBase& button)
{
    // These buttons have no command of their own to show, so the name row carries the label of the
    // display text and the id is the button's.
    return {{kStrGroupDisplay, {ItemNameRow(context, button, kStrPropDisplayText)}},
            {kStrGroupAppearance, {ButtonStyleRow(button)}},
            {kStrGroupAccess, {KeyTipRow(button)}},
            IdCategory(button.GetElementId())};
}

PropertyPage CommandButtonPage(const PageContext& context, CNyRibbonCommandButton& button)
{
    CNyMenuMacro* command = FindMacroById(context.File(), button.GetMacroId());
    // Without its command the button gets an empty table, which hides its own name, style and key
    // tip as well.
    if (!command)
        return {.kind = kPageCommandButton};
    // The rows edit two objects: name, style, key tip and tooltip belong to the button, the
    // command category and the images to the command. Both element ids are listed under the same
    // label, the command's first and the button's second, so only their order tells them apart.
    return {.kind = kPageCommandButton,
            .table = {{kStrGroupDisplay, {ItemNameRow(context, button)}},
                      {kStrGroupAppearance, {ButtonStyleRow(button)}},
                      EntryCommandCategory(context, *command),
                      KeyTipAndTooltipCategory(button),
                      {kStrGroupAdvanced, {ElementIdRow(command->GetElementId()), ElementIdRow(button.GetElementId())}},
                      CommandImagesCategory(*command, context.edits)},
            .command = command};
}

// Everything here belongs to the split button itself, images included, so the images are written
// directly to it. The command it runs has a page of its own, made by `PrimaryCommandPage`.
PropertyTable SplitButtonTable(const PageContext& context, CNyRibbonSplitButton& button)
{
    return {{kStrGroupDisplay, {ItemNameRow(context, button), DescriptionRow(button)}},
            {kStrGroupAppearance,
             {ChoiceRow(kStrPropBehavior, kPropBehavior, button.GetBehavior(),
                        WriteWith(button, &CNyRibbonSplitButton::SetBehavior)),
              ListStyleRow(button), ButtonStyleRow(button)}},
            KeyTipAndTooltipCategory(button),
            IdCategory(button.GetElementId()),
            ImagesCategory(button)};
}

// The holder is only read, for its macro id; each edit on this page changes the command found by
// that id.
PropertyPage PrimaryCommandPage(const PageContext& context, const CNyRibbonCommandHolder& holder)
{
    CNyMenuMacro* command = FindMacroById(context.File(), holder.GetMacroId());
    // Unlike a command button, a missing command still leaves the "Advanced" category, with a
    // blank id.
    if (!command)
        return {.kind = kPageSplitButtonCommand, .table = {IdCategory({})}};
    return {.kind = kPageSplitButtonCommand,
            .table = {EntryCommandCategory(context, *command), IdCategory(command->GetElementId()),
                      CommandImagesCategory(*command, context.edits)},
            .command = command};
}

PropertyTable SeparatorTable(CNyRibbonSeparator& separator)
{
    return {{kStrGroupAppearance,
             {ChoiceRow(kStrPropSeparatorStyle, kPropSeparatorStyle, separator.GetSeparatorStyle(),
                        WriteWith(separator, &CNyRibbonSeparator::SetSeparatorStyle))}}};
}

// The display group heads two categories, the fixed name at the top and the widths at the bottom.
// The name and the id are read-only, while key tip, images and widths are stored in the control.
PropertyTable ControlTable(const PageContext& context, CNyRibbonControl& control)
{
    QWidget* window = context.edits.GetWindow();
    return {FixedNameCategory(control),
            {kStrGroupAccess, {KeyTipRow(control)}},
            {kStrGroupAdvanced, {ReadOnlyRow(kStrPropId, kPropControlId, control.GetId())}},
            ImagesCategory(control),
            {kStrGroupDisplay,
             {WidthRow(kStrPropMinimumWidth, kPropMinimumWidth, control.GetMinWidth(), window,
                       WriteWith(control, &CNyRibbonControl::SetMinWidth)),
              WidthRow(kStrPropMaximumWidth, kPropMaximumWidth, control.GetMaxWidth(), window,
                       WriteWith(control, &CNyRibbonControl::SetMaxWidth))}}};
}

PropertyTable GalleryTable(const PageContext& context, CNyRibbonGalleryControl& gallery)
{
    // The row is made first and placed afterwards, since the rest of the table is that of an
    // ordinary control.
    const PropertyRow displayMode = ChoiceRow(kStrPropDisplayMode, kPropGalleryDisplayMode, gallery.GetDisplayMode(),
                                              WriteWith(gallery, &CNyRibbonGalleryControl::SetDisplayMode));
    PropertyTable table = ControlTable(context, gallery);
    // Puts the appearance right after the fixed name, giving display, appearance, access and so
    // on. `ControlTable` returns five categories, so there is a first one to step over; a change
    // to its order also moves this one.
    table.insert(std::next(table.begin()), PropertyCategory{kStrGroupAppearance, {displayMode}});
    return table;
}

// Like a control it has a fixed name, but it also has the list and button styles of a split
// button. Its key tip comes without a tooltip title.
PropertyTable DataBoundDropDownTable(CNyRibbonDataBoundDropDown& dropDown)
{
    return {FixedNameCategory(dropDown),
            {kStrGroupAppearance, {ListStyleRow(dropDown), ButtonStyleRow(dropDown)}},
            {kStrGroupAccess, {KeyTipRow(dropDown)}},
            IdCategory(dropDown.GetElementId()),
            ImagesCategory(dropDown)};
}

PropertyTable LauncherTable(CNyRibbonDialogBoxLauncher& launcher)
{
    // The shown id is the macro id that the launcher stores; no command is looked up, so it
    // appears even if the file lacks that command. A launcher without one shows a blank id and no
    // key tip.
    if (launcher.GetMacroId().isEmpty())
        return {IdCategory({})};
    return {{kStrGroupAccess, {KeyTipRow(launcher)}}, IdCategory(launcher.GetMacroId())};
}

/// Of a panel, or of anything in a panel or quick access toolbar. The caller sets the layout.
PropertyPage PanelContentPage(const PageContext& context)
{
    // Sets only kind and table. The table may be left out for kinds that have nothing to edit, and
    // `command` stays null unless a case returns a page of its own.
    const auto page = [](PropertyPageKind kind, PropertyTable table = {}) {
        return PropertyPage{.kind = kind, .table = std::move(table)};
    };
    // The kind decides the static cast made by `Element`, so each case must name the class that
    // its kind holds. `CommandButtonPage` and `PrimaryCommandPage` return whole pages because they
    // also set the command.
    switch (context.node.kind) {
    case kRibbonPanel:
        return page(kPageRibbonPanel, PanelTable(context, context.Element<CNyRibbonPanelSource>()));
    case kRibbonSubPanel:
        return page(kPageSubPanel, SubPanelTable(context, context.Element<CNyRibbonRowPanel>()));
    case kRibbonButton:
        return page(kPageRibbonButton, ButtonTable(context, context.Element<CNyRibbonButton>()));
    // Toggle buttons share the table of plain buttons through their common base class and differ
    // only in the kind of the page.
    case kRibbonToggleButton:
        return page(kPageToggleButton, ButtonTable(context, context.Element<CNyRibbonToggleButton>()));
    case kRibbonCommandButton:
        return CommandButtonPage(context, context.Element<CNyRibbonCommandButton>());
    case kRibbonSplitButton:
        return page(kPageSplitButton, SplitButtonTable(context, context.Element<CNyRibbonSplitButton>()));
    case kRibbonSplitButtonCommand:
        return PrimaryCommandPage(context, context.Element<CNyRibbonSplitButtonCommand>());
    case kRibbonSeparator:
        return page(kPageRibbonSeparator, SeparatorTable(context.Element<CNyRibbonSeparator>()));
    case kRibbonControl:
        return page(kPageRibbonControl, ControlTable(context, context.Element<CNyRibbonControl>()));
    case kRibbonGalleryControl:
        return page(kPageGallery, GalleryTable(context, context.Element<CNyRibbonGalleryControl>()));
    case kRibbonDataBoundDropDown:
        return page(kPageDataBoundDropDown, DataBoundDropDownTable(context.Element<CNyRibbonDataBoundDropDown>()));
    case kRibbonDialogBoxLauncher:
        return page(kPageDialogBoxLauncher, LauncherTable(context.Element<CNyRibbonDialogBoxLauncher>()));
    // A panel break has nothing to edit and gets an empty table.
    case kRibbonPanelBreak:
        return page(kPagePanelBreak);
    // Any other kind that reaches this function is shown as a row, with an empty table.
    default:
        return page(kPageRibbonRow);
    }
}

} // namespace

PropertyPage DescribeRibbonPage(const PageContext& context)
{
    // Tabs and panel references return early and skip the search for a panel below. A tab keeps
    // the default layout and shows no panel; a reference names its own panel and layout.
    if (context.node.kind == kRibbonTab)
        return {.kind = kPageRibbonTab, .table = TabTable(context, context.Element<CNyRibbonTabSource>())};
    if (context.node.kind == kRibbonPanelRef)
        return PanelRefPage(context, context.Element<CNyRibbonPanelSourceReference>());

    // The content is described first, and the pane above is filled in afterwards, since it depends
    // on where the item lies and not on its kind.
    PropertyPage page = PanelContentPage(context);
    // Without a panel above it the item lies on a quick access toolbar, which has no preview.
    const CuiTreeNode* panelNode = GetNode(FindAncestorOfKind(context.node.item, kRibbonPanel));
    // The preview shows the panel that contains the item, whatever the depth of the item inside
    // it.
    page.panel = panelNode ? panelNode->Object<CNyRibbonPanelSource>() : nullptr;
    // The layout follows from the pointer just set, so on this path a panel preview is not asked
    // for without a panel to show.
    page.layout = page.panel ? PageLayout::kPanelPreview : PageLayout::kAloneCollapsible;
    return page;
}
