/*
 * Translates between the codes stored for drop-down properties and the texts shown for them. Each
 * property with a fixed list has a row in kValueTables, which names its choices and, for some, a
 * code that stands in for unlisted ones. The three public functions find that row through TableOf:
 * one lists the texts, one goes from code to text and one goes back. The tables hold resource
 * identifiers, and the texts are loaded during each call. The entries of kPropControl come from
 * GetControlElements instead.
 */
#include "controls/grid/PropertyValues.h"

#include "base/Text.h"
#include "base/strings/PropertyValues.h"
#include "controls/ControlElements.h"
#include "model/Codes.h"

#include <algorithm>
#include <span>

namespace {

// Pairs a text resource with the code to store. The code is independent of the position in the
// array, so reordering entries changes the drop-down list but no stored value.
struct Choice
{
    ResString text;
    int code = 0;
};

// A small view: the span points into one of the constexpr arrays below, which last as long as the
// program, so copies of a table stay valid.
struct ValueTable
{
    PropertyId propertyId;
    std::span<const Choice> choices;
    /// The code whose text stands for every code that isn't listed; without one they show no text.
    std::optional<int> otherCodes;
};

// The booleans convert to the int codes 1 and 0, listed with Yes first.
constexpr Choice kYesNo[] = {{kStrValueYes, true}, {kStrValueNo, false}};
constexpr Choice kToolbarDisplays[] = {{kStrValueAddToWorkspaces, true}, {kStrValueDoNotAddToWorkspaces, false}};
constexpr Choice kOrientations[] = {
    {kStrValueFloating, kOrientationFloating}, {kStrValueLeft, kOrientationLeft},
    {kStrValueRight, kOrientationRight},       {kStrValueTop, kOrientationTop},
    {kStrValueBottom, kOrientationBottom},
};

// Ribbon elements.
constexpr Choice kContextualDisplays[] = {
    {kStrValueFull, kContextualDisplayFull},
    {kStrValueMerged, kContextualDisplayMerged},
};
constexpr Choice kTabDisplays[] = {
    {kStrValueTabAddToWorkspaces, kTabAddedToWorkspaces},
    {kStrValueTabDoNotAddToWorkspaces, kTabNotAddedToWorkspaces},
};
constexpr Choice kTabBehaviors[] = {
    {kStrValueMergeOrAddTab, kTabMergeOrAdd},
    {kStrValueAddTabOnly, kTabAddOnly},
    {kStrValueMergeTabOnly, kTabMergeOnly},
};
constexpr Choice kSplitBehaviors[] = {
    {kStrValueDropDownMenuWithRecent, kBehaviorDropDownWithRecent},
    {kStrValueDropDownMenu, kBehaviorDropDown},
    {kStrValueSplitWithRecent, kBehaviorSplitWithRecent},
    {kStrValueSplit, kBehaviorSplit},
    {kStrValueSplitWithRecentStaticText, kBehaviorSplitWithRecentStaticText},
};
constexpr Choice kListStyles[] = {
    {kStrValueIcon, kListStyleIcon},
    {kStrValueIconText, kListStyleIconText},
    {kStrValueDescriptive, kListStyleDescriptive},
};
constexpr Choice kButtonStyles[] = {
    {kStrValueLargeWithTextVertical, kButtonStyleLargeVertical},
    {kStrValueLargeWithTextHorizontal, kButtonStyleLargeHorizontal},
    {kStrValueSmallWithText, kButtonStyleSmallWithText},
    {kStrValueSmallWithoutText, kButtonStyleSmallWithoutText},
};
constexpr Choice kSubPanelResizeStyles[] = {
    {kStrValueResizeAsNeeded, kResizeAsNeeded}, {kStrValueNeverHideText, kResizeNeverHideText},
    {kStrValueNeverWrap, kResizeNeverWrap},     {kStrValueNeverShrink, kResizeNeverShrink},
    {kStrValueDoNotResize, kResizeNever},
};
constexpr Choice kGalleryModes[] = {
    {kStrValueWindow, kGalleryWindow},
    {kStrValueComboBox, kGalleryComboBox},
    {kStrValueLargeButton, kGalleryLargeButton},
    {kStrValueStandardButton, kGalleryStandardButton},
};
constexpr Choice kSeparatorStyles[] = {{kStrValueLine, kSeparatorStyleLine}, {kStrValueSpacer, kSeparatorStyleSpacer}};
constexpr Choice kPanelResizeStyles[] = {
    {kStrValueCollapseAsNeeded, kCollapseAsNeeded},
    {kStrValueNeverCollapse, kCollapseNever},
    {kStrValueCollapseLast, kCollapseLast},
};

// Workspaces and their references.
constexpr Choice kStartOns[] = {
    {kStrValueModel, kStartOnModel},
    {kStrValueLayout, kStartOnLayout},
    {kStrValueDoNotChange, kStartOnUnchanged},
};
constexpr Choice kMenuBars[] = {{kStrValueOn, kMenuBarOn}, {kStrValueOff, kMenuBarOff}};
constexpr Choice kStatusBars[] = {
    {kStrValueApplicationOnly, kStatusBarApplicationOnly},
    {kStrValueAllOff, kStatusBarAllOff},
    {kStrValueAllOn, kStatusBarAllOn},
    {kStrValueDrawingStatusBarOnly, kStatusBarDrawingOnly},
};
// Shared by several rows of kValueTables, so a change to an entry here reaches all the properties
// that name this array.
constexpr Choice kSwitches[] = {
    {kStrValueOn, kSwitchOn},
    {kStrValueOff, kSwitchOff},
    {kStrValueDoNotChange, kSwitchUnchanged},
};
constexpr Choice kYesNoUnchanged[] = {
    {kStrValueYes, kChoiceYes},
    {kStrValueNo, kChoiceNo},
    {kStrValueDoNotChange, kChoiceUnchanged},
};
constexpr Choice kQatOrientations[] = {{kStrValueAboveRibbon, kQatAboveRibbon},
                                       {kStrValueBelowRibbon, kQatBelowRibbon}};
constexpr Choice kPanelOrientations[] = {{kStrValueDocked, kPanelDocked}, {kStrValueFloating, kPanelFloating}};
// Unlike kOrientations, this list offers an entry for leaving the orientation unchanged, which is
// also what palettes show for an unlisted code.
constexpr Choice kPaletteOrientations[] = {
    {kStrValueFloating, kOrientationFloating}, {kStrValueDoNotChange, kOrientationUnchanged},
    {kStrValueLeft, kOrientationLeft},         {kStrValueRight, kOrientationRight},
    {kStrValueTop, kOrientationTop},           {kStrValueBottom, kOrientationBottom},
};

// One row per property, since TableOf stops at the first match. The last column must be a code
// from the row's own choices, or the second search in PropertyCodeToText finds nothing either.
// Rows may share choices and still differ there: an unlisted code shows no text for
// kPropOrientation, but the floating text for kPropWsToolbarOrientation.
constexpr ValueTable kValueTables[] = {
    {kPropToolbarDefaultDisplay, kToolbarDisplays, true},
    {kPropOrientation, kOrientations, std::nullopt},
    {kPropUseOwnIcon, kYesNo, true},
    {kPropContextualDisplayType, kContextualDisplays, kContextualDisplayMerged},
    {kPropTabDefaultDisplay, kTabDisplays, kTabNotAddedToWorkspaces},
    {kPropWorkspaceBehavior, kTabBehaviors, kTabAddOnly},
    {kPropBehavior, kSplitBehaviors, kBehaviorDropDownWithRecent},
    {kPropSplitButtonListStyle, kListStyles, kListStyleIcon},
    {kPropButtonStyle, kButtonStyles, kButtonStyleLargeVertical},
    {kPropTopJustify, kYesNo, true},
    {kPropSubPanelResizeStyle, kSubPanelResizeStyles, kResizeAsNeeded},
    {kPropGalleryDisplayMode, kGalleryModes, std::nullopt},
    {kPropSeparatorStyle, kSeparatorStyles, kSeparatorStyleLine},
    {kPropPanelRefResizeStyle, kPanelResizeStyles, kCollapseAsNeeded},
    {kPropGrouped, kYesNo, true},

    {kPropWsStartOn, kStartOns, kStartOnUnchanged},
    {kPropWsMenuBar, kMenuBars, kMenuBarOn},
    {kPropWsStatusBar, kStatusBars, kStatusBarApplicationOnly},
    {kPropWsNavigationBar, kSwitches, kSwitchUnchanged},
    {kPropWsModelLayoutTabs, kSwitches, kSwitchUnchanged},
    {kPropWsScreenMenus, kSwitches, kSwitchUnchanged},
    {kPropWsScrollBars, kSwitches, kSwitchUnchanged},
    {kPropWsQatOrientation, kQatOrientations, kQatBelowRibbon},
    {kPropWsToolbarOrientation, kOrientations, kOrientationFloating},
    {kPropWsTabShow, kYesNo, true},
    {kPropWsPanelShow, kYesNo, true},
    {kPropWsPanelOrientation, kPanelOrientations, kPanelDocked},
    {kPropWsPaletteShow, kYesNoUnchanged, kChoiceUnchanged},
    {kPropWsPaletteOrientation, kPaletteOrientations, kOrientationUnchanged},
    {kPropWsPaletteAllowDocking, kYesNoUnchanged, kChoiceUnchanged},
    {kPropWsPaletteAutoHide, kSwitches, kSwitchUnchanged},
    {kPropWsPaletteUseTransparency, kYesNoUnchanged, kChoiceUnchanged},
};

/// An empty table for a property that has none.
ValueTable TableOf(PropertyId propertyId)
{
    const auto table = std::ranges::find(kValueTables, propertyId, &ValueTable::propertyId);
    return table != std::end(kValueTables) ? *table : ValueTable{propertyId};
}

} // namespace

QStringList GetPropertyChoices(PropertyId propertyId)
{
    QStringList texts;
    // The elements marked as offered make up this list. kPropControl has no row in kValueTables,
    // so the loop after this block adds nothing to it.
    if (propertyId == kPropControl) {
        for (const ControlElement& control : GetControlElements()) {
            if (control.offered)
                texts.append(LoadResString(control.displayName));
        }
    }
    // The range reference binds to a member of the temporary table, which keeps that table alive
    // until the loop ends.
    for (const Choice& choice : TableOf(propertyId).choices)
        texts.append(LoadResString(choice.text));
    return texts;
}

QString PropertyCodeToText(PropertyId propertyId, int code)
{
    const ValueTable table = TableOf(propertyId);
    auto choice = std::ranges::find(table.choices, code, &Choice::code);
    if (choice == table.choices.end() && table.otherCodes)
        choice = std::ranges::find(table.choices, *table.otherCodes, &Choice::code);
    return choice != table.choices.end() ? LoadResString(choice->text) : QString();
}

std::optional<int> PropertyTextToCode(PropertyId propertyId, const QString& text)
{
    for (const Choice& choice : TableOf(propertyId).choices) {
        if (EqualsNoCase(text, LoadResString(choice.text)))
            return choice.code;
    }
    // An empty optional rather than 0, because 0 is a real code, such as that of No. kPropControl
    // ends here for any text, as it has no table.
    return std::nullopt;
}
