/*
 * Turns a ribbon item into the commands behind it by scanning one constant table for rows that
 * match its type and id. The lookup of a single command takes the first result of the list lookup,
 * so the order of the rows matters to both.
 */
#include "services/BuiltInButtons.h"

#include "model/RibbonItems.h"

namespace {

struct BuiltInCommand
{
    RibbonItemType type;
    QStringView id;
    QStringView commandId;
};

// An id may stand on several rows, one for each choice: ZkUCSICONDataBoundDropDown has three,
// offered in this order.
constexpr BuiltInCommand kBuiltInCommands[] = {
    {kRibbonItemButton, u"ZkBlockVisibilityStatesButton", u"ID_BE_VISABLESTATE"},
    {kRibbonItemButton, u"ZkBlockVisibilityModeButton", u"MMU_BE_VISABLEMODE"},
    {kRibbonItemButton, u"ZkBlockVisibilityShowButton", u"MMU_BE_MACKEVISABLE"},
    {kRibbonItemButton, u"ZkBlockVisibilityHideButton", u"MMU_BE_MACKEINVISABLE"},
    {kRibbonItemToggleButton, u"ZkPropertiesCommandToggleButton", u"ID_Modify"},
    {kRibbonItemToggleButton, u"ZkDesignCenterCommandToggleButton", u"ID_Content"},
    {kRibbonItemToggleButton, u"ZkCommandLineCommandToggleButton", u"ID_CmdLine"},
    {kRibbonItemToggleButton, u"ZkToolPaletteCommandToggleButton", u"ID_TPalette"},
    {kRibbonItemToggleButton, u"ZkQuickCalcCommandToggleButton", u"ID_QCalc"},
    {kRibbonItemToggleButton, u"ZkRibbonCommandButtonViewportJoin", u"ID_VportsJoi"},
    {kRibbonItemToggleButton, u"ZkExternalReferencesCommandToggleButton", u"ID_ExtReferences"},
    {kRibbonItemToggleButton, u"ZkMaterialsBrowserCommandToggleButton", u"ID_Materials"},
    {kRibbonItemToggleButton, u"ZkVisualStylesCommandToggleButton", u"ID_VisualStyles"},
    {kRibbonItemDataBoundDropDown, u"ZkUCSICONDataBoundDropDown", u"ID_UCSIconAtOrigin"},
    {kRibbonItemDataBoundDropDown, u"ZkUCSICONDataBoundDropDown", u"ID_ShowUCSIcon"},
    {kRibbonItemDataBoundDropDown, u"ZkUCSICONDataBoundDropDown", u"ID_HideUCSIcon"},
    {kRibbonItemDataBoundDropDown, u"ZkATTMODEDataBoundDropDown", u"ID_RetainAttributeDisplay"},
    {kRibbonItemDataBoundDropDown, u"ZkATTMODEDataBoundDropDown", u"ID_ShowAllAttributes"},
    {kRibbonItemDataBoundDropDown, u"ZkATTMODEDataBoundDropDown", u"ID_HideAllAttributes"},
};

} // namespace

QString GetBuiltInCommandId(const CNyRibbonItem& item)
{
    // An unknown item gives an empty list, for which value(0) returns an empty string. A drop-down
    // gives its first row: ID_RetainAttributeDisplay for ZkATTMODEDataBoundDropDown.
    return GetBuiltInChoiceIds(item).value(0);
}

QStringList GetBuiltInChoiceIds(const CNyRibbonItem& item)
{
    QStringList ids;
    for (const BuiltInCommand& row : kBuiltInCommands) {
        // The id must match exactly, case included. The scan goes on after a match, to gather a
        // drop-down's other rows.
        if (row.type == item.GetType() && row.id == item.GetId())
            ids.append(row.commandId.toString());
    }
    return ids;
}
