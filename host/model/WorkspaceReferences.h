/*
 * Holds the records with which a workspace says which menus, toolbars, tabs, panels and palettes
 * it shows, and how. Menus, toolbars, tabs and the quick access toolbar share one base that keeps
 * a group name and an element id as text, not a pointer, so a record can name an element that
 * isn't loaded, and whoever reads it has to look the element up. The derived types give that one
 * id a name of their own. The root collections at the end gather the records by kind, and each
 * CNyWorkspace owns one of each.
 */
#pragma once

#include "model/Codes.h"
#include "model/List.h"

/// Names an element of any file by group name and element id. Both are plain texts that nothing validates.
class CNyWSReference : public CNyElement
{
public:
    QString GetMenuGroupName() const { return m_strMenuGroupName; }
    void SetMenuGroupName(const QString& name) { Assign(m_strMenuGroupName, name); }
    /// The element id of the menu, toolbar, quick access toolbar or tab.
    QString GetTargetId() const { return m_strTargetId; }
    // Leaves the group name as it is. To point a reference at an element of another group takes
    // both setters, and between the two calls it names the new id in the old group, or the
    // reverse.
    void SetTargetId(const QString& id) { Assign(m_strTargetId, id); }

private:
    // Friendship isn't inherited in C++, so each class here that declares fields of its own
    // repeats this line; a new subclass with fields needs it too before CNySchema can reach them.
    friend class CNySchema;
    QString m_strMenuGroupName;
    QString m_strTargetId;
};

/// A reference that can be hidden without being removed.
class CNyWSShownReference : public CNyWSReference
{
public:
    bool GetShow() const { return m_bShow; }
    void SetShow(bool value) { Assign(m_bShow, value); }

private:
    friend class CNySchema;
    // A new reference is shown. Hiding it changes this flag alone, so the group name and id are
    // still there when it is shown again.
    bool m_bShow = true;
};

/// Puts a menu on the workspace's menu bar.
class CNyWSPop final : public CNyWSShownReference
{
public:
    // An alias of the inherited target id, not a second field: SetMenuId("A") makes both
    // GetMenuId() and GetTargetId() return "A".
    QString GetMenuId() const { return GetTargetId(); }
    void SetMenuId(const QString& id) { SetTargetId(id); }
};

/// Places a toolbar in the workspace.
class CNyWSToolbar final : public CNyWSShownReference
{
public:
    // Shares its storage with GetTargetId(), as the menu id does in CNyWSPop.
    QString GetToolbarId() const { return GetTargetId(); }
    void SetToolbarId(const QString& id) { SetTargetId(id); }
    /// A DockOrientation.
    int GetOrientation() const { return m_nOrientation; }
    void SetOrientation(int value) { Assign(m_nOrientation, value); }
    int GetDefaultX() const { return m_nDefaultX; }
    void SetDefaultX(int value) { Assign(m_nDefaultX, value); }
    int GetDefaultY() const { return m_nDefaultY; }
    void SetDefaultY(int value) { Assign(m_nDefaultY, value); }
    int GetRows() const { return m_nRows; }
    void SetRows(int value) { Assign(m_nRows, value); }
    bool GetAuxFlag1() const { return m_bAuxFlag1; }
    void SetAuxFlag1(bool value) { Assign(m_bAuxFlag1, value); }
    bool GetAuxFlag2() const { return m_bAuxFlag2; }
    void SetAuxFlag2(bool value) { Assign(m_bAuxFlag2, value); }

private:
    friend class CNySchema;
    // The same starting values as those of CNyToolbar: floating, at 0,0, in one row. They are
    // separate fields, and nothing here copies a toolbar's own placement into the reference.
    int m_nOrientation = kOrientationFloating;
    int m_nDefaultX = 0;
    int m_nDefaultY = 0;
    int m_nRows = 1;
    bool m_bAuxFlag1 = false;
    bool m_bAuxFlag2 = false;
};

/// The workspace's one quick access toolbar. The holder is always there; an empty id means that there is none.
class CNyWSQATRoot final : public CNyWSReference
{
public:
    // Looks at the id alone. A holder with a group name or an orientation but no id still counts
    // as having no toolbar, and a null QString counts as empty.
    bool HasQuickAccessToolbar() const { return !GetTargetId().isEmpty(); }
    QString GetQatId() const { return GetTargetId(); }
    // An empty id takes the quick access toolbar away, while the group name and orientation keep
    // their values and apply again once an id is set.
    void SetQatId(const QString& id) { SetTargetId(id); }
    /// A QuickAccessOrientation.
    int GetOrientation() const { return m_nOrientation; }
    void SetOrientation(int value) { Assign(m_nOrientation, value); }

private:
    friend class CNySchema;
    int m_nOrientation = kQatAboveRibbon;
};

/// How the workspace shows one panel of a tab. The panel lies in the file that the tab reference names.
class CNyWSRibbonPanelSource final : public CNyElement
{
public:
    // What a panel that nobody has set reports as its resize order, by way of the initializer of
    // m_nResizeOrder.
    static constexpr int kDefaultResizeOrder = 100;

    // Only an id, without a group name: this class isn't a CNyWSReference, so a panel can't be
    // looked up without the tab source that holds it.
    QString GetPanelId() const { return m_strPanelId; }
    void SetPanelId(const QString& id) { Assign(m_strPanelId, id); }
    bool GetShow() const { return m_bShow; }
    void SetShow(bool value) { Assign(m_bShow, value); }
    /// A PanelOrientation.
    int GetOrientation() const { return m_nOrientation; }
    void SetOrientation(int value) { Assign(m_nOrientation, value); }
    int GetResizeOrder() const { return m_nResizeOrder; }
    void SetResizeOrder(int value) { Assign(m_nResizeOrder, value); }
    bool GetAuxFlag() const { return m_bAuxFlag; }
    void SetAuxFlag(bool value) { Assign(m_bAuxFlag, value); }
    int GetAuxValue1() const { return m_nAuxValue1; }
    void SetAuxValue1(int value) { Assign(m_nAuxValue1, value); }
    int GetAuxValue2() const { return m_nAuxValue2; }
    void SetAuxValue2(int value) { Assign(m_nAuxValue2, value); }
    int GetAuxValue3() const { return m_nAuxValue3; }
    void SetAuxValue3(int value) { Assign(m_nAuxValue3, value); }
    int GetAuxValue4() const { return m_nAuxValue4; }
    void SetAuxValue4(int value) { Assign(m_nAuxValue4, value); }

private:
    friend class CNySchema;
    QString m_strPanelId;
    // Separate from the tab's own flag: hiding the tab source doesn't change this one, so each
    // panel's choice outlasts it.
    bool m_bShow = true;
    int m_nOrientation = kPanelDocked;
    int m_nResizeOrder = kDefaultResizeOrder;
    bool m_bAuxFlag = false;
    int m_nAuxValue1 = 0;
    int m_nAuxValue2 = 0;
    int m_nAuxValue3 = 0;
    int m_nAuxValue4 = 0;
};

/// Puts a tab on the workspace's ribbon.
class CNyWSRibbonTabSource final : public CNyPanelRefContainer<CNyWSShownReference, CNyWSRibbonPanelSource>
{
public:
    // The inherited target id again. Together with the inherited group name it also tells where
    // the panels of this source are to be found.
    QString GetTabId() const { return GetTargetId(); }
    void SetTabId(const QString& id) { SetTargetId(id); }
    bool GetAuxFlag() const { return m_bAuxFlag; }
    void SetAuxFlag(bool value) { Assign(m_bAuxFlag, value); }

private:
    friend class CNySchema;
    bool m_bAuxFlag = false;
};

/// How the workspace shows one of the host's dockable windows.
class CNyWSPalette final : public CNyElement
{
public:
    // Kept as text and not parsed here, so two spellings of one GUID, such as with and without
    // braces, are different strings.
    QString GetGuid() const { return m_strGuid; }
    void SetGuid(const QString& text) { Assign(m_strGuid, text); }
    QString GetCommand() const { return m_strCommand; }
    void SetCommand(const QString& text) { Assign(m_strCommand, text); }
    QString GetDisplayName() const { return m_strDisplayName; }
    void SetDisplayName(const QString& name) { Assign(m_strDisplayName, name); }
    // Returns a reference to the field, not a copy as GetDisplayName() does. It must not be used
    // after the palette is gone, and it shows later changes made by the setter.
    const QString& GetDisplayNameXlsId() const { return m_strDisplayNameXlsId; }
    void SetDisplayNameXlsId(const QString& id) { Assign(m_strDisplayNameXlsId, id); }
    /// A DockOrientation.
    int GetOrientation() const { return m_nOrientation; }
    void SetOrientation(int value) { Assign(m_nOrientation, value); }
    /// A WorkspaceSwitch.
    int GetAutoHide() const { return m_nAutoHide; }
    void SetAutoHide(int value) { Assign(m_nAutoHide, value); }

    /// Each a WorkspaceChoice.
    int GetShow() const { return m_nShow; }
    // Takes an int where references take a bool, because "unchanged" is a third state. Compare the
    // value with the WorkspaceChoice enumerators rather than testing it as true or false.
    void SetShow(int value) { Assign(m_nShow, value); }
    int GetAllowDocking() const { return m_nAllowDocking; }
    void SetAllowDocking(int value) { Assign(m_nAllowDocking, value); }
    int GetUseTransparency() const { return m_nUseTransparency; }
    void SetUseTransparency(int value) { Assign(m_nUseTransparency, value); }

    /// 0 leaves the size unchanged.
    int GetWidth() const { return m_nWidth; }
    void SetWidth(int value) { Assign(m_nWidth, value); }
    int GetHeight() const { return m_nHeight; }
    void SetHeight(int value) { Assign(m_nHeight, value); }

    int GetAuxMode() const { return m_nAuxMode; }
    void SetAuxMode(int value) { Assign(m_nAuxMode, value); }
    QString GetAuxText1() const { return m_strAuxText1; }
    void SetAuxText1(const QString& text) { Assign(m_strAuxText1, text); }
    QString GetAuxText2() const { return m_strAuxText2; }
    void SetAuxText2(const QString& text) { Assign(m_strAuxText2, text); }
    int GetAuxValue1() const { return m_nAuxValue1; }
    void SetAuxValue1(int value) { Assign(m_nAuxValue1, value); }
    int GetAuxValue2() const { return m_nAuxValue2; }
    void SetAuxValue2(int value) { Assign(m_nAuxValue2, value); }
    int GetAuxValue3() const { return m_nAuxValue3; }
    void SetAuxValue3(int value) { Assign(m_nAuxValue3, value); }
    int GetAuxValue4() const { return m_nAuxValue4; }
    void SetAuxValue4(int value) { Assign(m_nAuxValue4, value); }
    int GetAuxValue5() const { return m_nAuxValue5; }
    void SetAuxValue5(int value) { Assign(m_nAuxValue5, value); }
    int GetAuxValue6() const { return m_nAuxValue6; }
    void SetAuxValue6(int value) { Assign(m_nAuxValue6, value); }

private:
    friend class CNySchema;
    QString m_strGuid;
    QString m_strCommand;
    QString m_strDisplayName;
    QString m_strDisplayNameXlsId;
    // Together with the defaults below, this makes a new palette record ask for no change: docking
    // side, hiding, visibility, transparency and size stay as they are until a setter says
    // otherwise.
    int m_nOrientation = kOrientationUnchanged;
    int m_nAutoHide = kSwitchUnchanged;
    int m_nShow = kChoiceUnchanged;
    int m_nAllowDocking = kChoiceUnchanged;
    int m_nUseTransparency = kChoiceUnchanged;
    int m_nWidth = 0;
    int m_nHeight = 0;
    int m_nAuxMode = 0;
    QString m_strAuxText1;
    QString m_strAuxText2;
    int m_nAuxValue1 = 0;
    int m_nAuxValue2 = 0;
    int m_nAuxValue3 = 0;
    int m_nAuxValue4 = 0;
    int m_nAuxValue5 = 0;
    int m_nAuxValue6 = 0;
};

// Adds nothing to its base, but gives the menus a type of their own. CNyWorkspace makes it along
// with itself, so an empty menu bar is an empty collection, not a null one.
class CNyWSPopRoot final : public CNyCollection<CNyWSPop>
{};

class CNyWSToolbarRoot final : public CNyCollection<CNyWSToolbar>
{};

// The one root with a second level: its elements are tab sources, and each of those holds its
// panel sources.
class CNyWSRibbonRoot final : public CNyCollection<CNyWSRibbonTabSource>
{};

// Belongs to a single workspace, so the same window can have a record with other settings in
// another workspace.
class CNyWSPaletteRoot final : public CNyCollection<CNyWSPalette>
{};
