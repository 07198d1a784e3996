/*
 * Builds a customization file in which each list has a child of every class it can hold and each
 * listed field has a value other than its default, and checks that a given file holds just those
 * values. No expected values are stored: the same walk over the same structure works them out
 * again, so setting and checking can't drift apart. Values that the walk can't reach are set by
 * hand in one function and compared in the other, and those two must be kept in step.
 */
#include "CompleteFile.h"

#include "model/Model.h"
#include "model/Schema.h"

#include <gtest/gtest.h>

namespace {

/// Walks a file and either gives each field the next value of a series, or checks that it holds that value.
class FieldWalk
{
public:
    enum class Mode
    {
        Set,
        Check,
    };

    // Each file needs a new walk, because the series of values begins at 0 and runs on through all
    // its objects.
    explicit FieldWalk(Mode mode) : m_mode(mode) {}
    void Visit(CNyObject& object);

private:
    void VisitCommon();
    void VisitMenusAndToolbars();
    void VisitRibbon();
    void VisitLegacy();
    void VisitWorkspace();
    void VisitWorkspaceReferences();

    template <class T, class Value, class Setter>
    void Field(const char* name, Value (T::*get)() const, Setter set)
    {
        // Every field list is run on every object, and this cast picks the fields that the object
        // has, those of its base classes included. A field that doesn't fit takes no value from
        // the series.
        T* object = dynamic_cast<T*>(m_pObject);
        if (!object)
            return;
        const auto prototype = dynamic_cast<const T*>(CNySchema::ClassOf(*object).prototype.get());
        // The default matters only for a bool, which has to become its opposite. The other
        // overloads ignore it and take the next value of the series.
        const Value value = Other((prototype->*get)());
        if (m_mode == Mode::Set) {
            CNyCustSection* file = object->GetCustSection();
            // The first call changes the value and must mark the file as modified. The second sets
            // the same value again and must leave the mark off.
            for (const bool changes : {true, false}) {
                file->SetModified(false);
                std::invoke(set, object, value);
                EXPECT_EQ(file->IsModified(), changes) << name;
            }
        }
        EXPECT_EQ((object->*get)(), value) << name;
    }

    bool Other(bool value) { return !value; }
    // The remainder is taken before the sum, so numbers run from 101 to 300 and then repeat: 0
    // gives 101, 199 gives 300 and 200 gives 101 again.
    int Other(int) { return 101 + m_nSerial++ % 200; }
    QString Other(const QString&) { return "t" + QString::number(m_nSerial++); }
    // A braced list is evaluated from left to right, so at 7 this gives t7, an empty entry and t8.
    // The empty one shows whether a list keeps its gaps.
    QStringList Other(const QStringList&) { return {Other(QString()), "", Other(QString())}; }

    Mode m_mode;
    CNyObject* m_pObject = nullptr;
    // Counts on for numbers and strings but not for a bool. One object or field too many or too
    // few in the checked file shifts the values of everything after it, so the first mismatch is
    // the one to look at.
    int m_nSerial = 0;
};

// The class must be written without a comma, which the preprocessor would take for the start of
// the next argument.
#define FIELD(Class, Name) Field(#Class "::" #Name, &Class::Get##Name, &Class::Set##Name)
// For fields whose getter begins with Is.
#define FLAG(Class, Name) Field(#Class "::" #Name, &Class::Is##Name, &Class::Set##Name)

void FieldWalk::Visit(CNyObject& object)
{
    // The field lists read this pointer, and the recursion below overwrites it, so all of them
    // must run before the first part or child is visited.
    m_pObject = &object;
    VisitCommon();
    VisitMenusAndToolbars();
    VisitRibbon();
    VisitLegacy();
    VisitWorkspace();
    VisitWorkspaceReferences();
    // Parts belong to an object from the start, while children are the entries of its list; both
    // are walked, parts first.
    for (const auto part : CNySchema::ClassOf(object).parts)
        Visit(part(object));
    for (const auto& child : CNySchema::ChildrenOf(object))
        Visit(*child);
}

// A new field needs one line in one of these lists and is then both set and checked. It must be
// listed under a single class of a hierarchy: listed twice, a number or string would be
// overwritten by the second value and fail the check against the first. The order of the lines is
// free, as both modes follow it.
void FieldWalk::VisitCommon()
{
    FIELD(CNyMenuGroup, Name);
    FIELD(CNyMenuGroup, DisplayName);
    FIELD(CNyElement, ElementId);
    FIELD(CNyNamedElement, Name);
    FIELD(CNyNamedElement, NameXlsId);
    FIELD(CNyDescribedElement, Description);
    FIELD(CNyDescribedElement, DescriptionXlsId);
    FIELD(CNyAliasedElement, Aliases);
    FIELD(CNyMenuMacro, Macro);
    FIELD(CNyMenuMacro, DisplayName);
    FIELD(CNyMenuMacro, DisplayNameXlsId);
    FIELD(CNyMenuMacro, Category);
    FIELD(CNyMenuMacro, Tags);
    FIELD(CNyMenuMacro, SmallImage);
    FIELD(CNyMenuMacro, LargeImage);
    FIELD(CNyDoubleClickAction, ObjectName);
    FIELD(CNyDoubleClickAction, MacroId);
    FIELD(CNyWithCommand<CNyElement>, MacroId);
}

void FieldWalk::VisitMenusAndToolbars()
{
    FIELD(CNyPopMenu, AuxFlag);
    FIELD(CNyPopMenuItem, AuxFlag);
    FIELD(CNyPopMenuItem, MacroId);
    FIELD(CNyPopMenuRef, PopMenuId);
    FIELD(CNyToolbar, DefaultDisplay);
    FIELD(CNyToolbar, Orientation);
    FIELD(CNyToolbar, DefaultX);
    FIELD(CNyToolbar, DefaultY);
    FIELD(CNyToolbar, Rows);
    FIELD(CNyToolbarButton, MacroId);
    FIELD(CNyToolbarControl, ControlId);
    FIELD(CNyToolbarFlyout, ToolbarRef);
    FIELD(CNyToolbarFlyout, UseOwnIcon);
    FIELD(CNyToolbarFlyout, AuxText);
    FIELD(CNyToolbarFlyout, AuxTextXlsId);
    FIELD(CNyToolbarFlyout, SmallImage);
    FIELD(CNyToolbarFlyout, LargeImage);
}

void FieldWalk::VisitRibbon()
{
    FIELD(CNyRibbonItem, Id);
    FIELD(CNyRibbonItem, Text);
    FIELD(CNyRibbonItem, KeyTip);
    FIELD(CNyRibbonCommandHolder, CommandKind);
    FIELD(CNyRibbonDialogBoxLauncher, KeyTip);
    FIELD(CNyRibbonButtonBase, ButtonStyle);
    FIELD(CNyRibbonButtonBase, TooltipTitle);
    FIELD(CNyRibbonButtonBase, TooltipTitleXlsId);
    FIELD(CNyRibbonCommandButton, MacroId);
    FIELD(CNyRibbonCommandButton, GroupName);
    FIELD(CNyRibbonCommandButton, GroupNameXlsId);
    FIELD(CNyRibbonListButton, ListStyle);
    FIELD(CNyRibbonListButton, SmallImage);
    FIELD(CNyRibbonListButton, LargeImage);
    FIELD(CNyRibbonSplitButton, Description);
    FIELD(CNyRibbonSplitButton, DescriptionXlsId);
    FIELD(CNyRibbonSplitButton, Behavior);
    FIELD(CNyRibbonSplitButton, Grouped);
    FIELD(CNyRibbonSeparator, SeparatorStyle);
    FIELD(CNyRibbonControl, MinWidth);
    FIELD(CNyRibbonControl, MaxWidth);
    FIELD(CNyRibbonControl, SmallImage);
    FIELD(CNyRibbonControl, LargeImage);
    FIELD(CNyRibbonGalleryControl, DisplayMode);
    FIELD(CNyRibbonRowPanel, ResizePriority);
    FIELD(CNyRibbonRowPanel, ResizeStyle);
    FIELD(CNyRibbonRowPanel, TopJustify);
    FIELD(CNyRibbonSource, Text);
    FIELD(CNyRibbonSource, KeyTip);
    FIELD(CNyRibbonPanelSourceReference, PanelId);
    FIELD(CNyRibbonPanelSourceReference, ResizeStyle);
    FIELD(CNyRibbonTabSource, ContextualDisplayType);
    FIELD(CNyRibbonTabSource, DefaultDisplay);
    FIELD(CNyRibbonTabSource, WorkspaceBehavior);
}

void FieldWalk::VisitLegacy()
{
    FLAG(CNyCommandSlot, Empty);
    FIELD(CNyTabletMenu, RowCount);
    FIELD(CNyTabletMenu, ColumnCount);
    FIELD(CNyImageMenuItem, MacroId);
    FIELD(CNyImageMenuItem, SlideLibrary);
    FIELD(CNyImageMenuItem, SlideLabel);
}

// These lists are split by subject only; each of them is still run on every object.
void FieldWalk::VisitWorkspace()
{
    FLAG(CNyWorkspace, Current);
    FLAG(CNyWorkspace, Default);
    FIELD(CNyWorkspace, StartOn);
    FIELD(CNyWorkspace, MenuBar);
    FIELD(CNyWorkspace, StatusBar);
    FIELD(CNyWorkspace, NavigationBar);
    FIELD(CNyWorkspace, ModelLayoutTabs);
    FIELD(CNyWorkspace, ScreenMenus);
    FIELD(CNyWorkspace, ScrollBars);
    FIELD(CNyWorkspace, AuxFlag);
    FIELD(CNyWorkspace, AuxXlsId);
    FIELD(CNyWSPalette, Guid);
    FIELD(CNyWSPalette, Command);
    FIELD(CNyWSPalette, DisplayName);
    FIELD(CNyWSPalette, DisplayNameXlsId);
    FIELD(CNyWSPalette, Orientation);
    FIELD(CNyWSPalette, AutoHide);
    FIELD(CNyWSPalette, Show);
    FIELD(CNyWSPalette, AllowDocking);
    FIELD(CNyWSPalette, UseTransparency);
    FIELD(CNyWSPalette, Width);
    FIELD(CNyWSPalette, Height);
    FIELD(CNyWSPalette, AuxMode);
    FIELD(CNyWSPalette, AuxText1);
    FIELD(CNyWSPalette, AuxText2);
    FIELD(CNyWSPalette, AuxValue1);
    FIELD(CNyWSPalette, AuxValue2);
    FIELD(CNyWSPalette, AuxValue3);
    FIELD(CNyWSPalette, AuxValue4);
    FIELD(CNyWSPalette, AuxValue5);
    FIELD(CNyWSPalette, AuxValue6);
}

void FieldWalk::VisitWorkspaceReferences()
{
    FIELD(CNyWSReference, MenuGroupName);
    FIELD(CNyWSReference, TargetId);
    FIELD(CNyWSShownReference, Show);
    FIELD(CNyWSToolbar, Orientation);
    FIELD(CNyWSToolbar, DefaultX);
    FIELD(CNyWSToolbar, DefaultY);
    FIELD(CNyWSToolbar, Rows);
    FIELD(CNyWSToolbar, AuxFlag1);
    FIELD(CNyWSToolbar, AuxFlag2);
    FIELD(CNyWSQATRoot, Orientation);
    FIELD(CNyWSRibbonTabSource, AuxFlag);
    FIELD(CNyWSRibbonPanelSource, PanelId);
    FIELD(CNyWSRibbonPanelSource, Show);
    FIELD(CNyWSRibbonPanelSource, Orientation);
    FIELD(CNyWSRibbonPanelSource, ResizeOrder);
    FIELD(CNyWSRibbonPanelSource, AuxFlag);
    FIELD(CNyWSRibbonPanelSource, AuxValue1);
    FIELD(CNyWSRibbonPanelSource, AuxValue2);
    FIELD(CNyWSRibbonPanelSource, AuxValue3);
    FIELD(CNyWSRibbonPanelSource, AuxValue4);
}

/// Gives every list one child of each class that it can hold. A sub-panel's row stays empty, or this wouldn't end.
void AddEveryKind(CNyObject& object)
{
    const CNyClass& description = CNySchema::ClassOf(object);
    for (const auto part : description.parts)
        AddEveryKind(part(object));
    // The schema says which classes fit, so a class added there gets into the complete file
    // without a change here.
    for (const CNyClass* childClass : description.childClasses) {
        CNyObject& child = CNySchema::AppendChild(object, *childClass);
        // The children of a row are still appended, but they get none of their own.
        if (!dynamic_cast<CNyRibbonRowPanel*>(&object))
            AddEveryKind(child);
    }
}

// This and the next two helpers go straight to the first entry, so they need a file in which those
// lists aren't empty.
CNyMenuMacro* Command(const CNyCustSection& file)
{
    return file.GetMenuGroup()->GetMacroGroups()->GetAt(0)->GetMacroAt(0);
}

CNyMenuAccelerator* Shortcut(const CNyCustSection& file)
{
    return file.GetMenuGroup()->GetAccelerators()->GetAt(0);
}

CNyRibbonTabSelector* TabState(const CNyCustSection& file)
{
    return file.GetMenuGroup()->GetRibbonRoot()->GetTabSelectorCollection()->GetAt(0);
}

} // namespace

std::unique_ptr<CNyCustSection> MakeCompleteFile()
{
    auto file = CNyCustSection::CreateCustSection();
    // The objects must all exist before the walk, which gives values only to what it finds.
    AddEveryKind(*file);
    FieldWalk(FieldWalk::Mode::Set).Visit(*file);
    // From here on come the values that have no getter and setter of matching names, such as the
    // three strings that SetKeys takes at once.
    file->AddPartialFile("more\\tools.cuix");
    Command(*file)->SetInitialName("first name");
    Shortcut(*file)->SetKeys("shift+Ctrl", "F5", "true");
    TabState(*file)->InsertTabId(kAppend, "TAB_1");
    return file;
}

void ExpectCompleteFile(CNyCustSection& file)
{
    FieldWalk(FieldWalk::Mode::Check).Visit(file);
    EXPECT_EQ(file.GetPartialFilePath(0), "more\\tools.cuix");
    EXPECT_EQ(Shortcut(file)->GetModifiers(), "shift+Ctrl");
    EXPECT_EQ(Shortcut(file)->GetKey(), "F5");
    EXPECT_EQ(Shortcut(file)->GetVirtualKey(), "true");
    EXPECT_EQ(TabState(file)->GetTabIdAt(0), "TAB_1");

    // The initial name shows only after a reset, which also empties the macro. A copy is reset, so
    // the file under test stays as it was.
    CNyMenuMacro command;
    command.CopyFrom(Command(file));
    command.ResetDefaults();
    EXPECT_EQ(command.GetName(), "first name");
    EXPECT_EQ(command.GetMacro(), "");
}
