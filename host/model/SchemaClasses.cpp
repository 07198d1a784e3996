// What each class stores, and under which names. This is the vocabulary of docs/file-format.md: renaming anything
// here, or changing a member's default value, changes how existing files are read.

#include "model/Model.h"
#include "model/Schema.h"

#include <concepts>
#include <type_traits>
#include <typeindex>
#include <unordered_map>

/// Fills in the description of the class T.
template <class T>
class CNySchema::Describer
{
public:
    // Keeps a reference into the registry's map, whose entries don't move when others are added,
    // so a chain of calls stays valid while further classes are entered.
    explicit Describer(CNyClass& description) : m_description(description) {}

    // Owner is deduced apart from T because a pointer to an inherited member carries the base's
    // type: `&T::m_strName` gives a member of the base that declares it. Value has to be QString,
    // int or bool, the alternatives of CNyField::member. The name is kept as a bare pointer, not
    // copied, so pass a literal. Call order becomes the order of `fields`.
    template <class Value, class Owner>
    Describer& Field(const char* name, Value Owner::*member, CNyField::Role role = CNyField::Role::Content)
    {
        m_description.fields.push_back({QLatin1String(name), Erase(member), role});
        return *this;
    }

    // Marked as bookkeeping, an id is still copied and still counts for AreEqual, but
    // HaveEqualContent passes over it.
    Describer& Id(const char* name, QString T::*member) { return Field(name, member, CNyField::Role::Bookkeeping); }

    Describer& Initial(const char* name, QString T::*member, QString T::*initialOf)
    {
        // Field() must come first: the next line takes the entry it has just pushed, through
        // back(), and links it to the field it is the initial value of. For "initialMacro" the
        // entry reads m_strInitialMacro and its initialOf points to m_strMacro.
        Field(name, member, CNyField::Role::Bookkeeping);
        m_description.fields.back().initialOf = Erase(initialOf);
        return *this;
    }

    Describer& Texts(const char* tag, QStringList T::*member)
    {
        m_description.textLists.push_back({QLatin1String(tag), Erase(member)});
        return *this;
    }

    // The member is a template argument rather than a parameter so that the lambda captures
    // nothing and converts to the plain function pointer that `parts` holds. It dereferences the
    // member without a test, and a copy asks a newly constructed target for its parts, so the
    // constructor of T has to have made them.
    template <auto member>
    Describer& Part()
    {
        m_description.parts.push_back(
            [](const CNyObject& owner) -> CNyObject& { return *(static_cast<const T&>(owner).*member); });
        return *this;
    }

private:
    // Turns a member of a derived class into a member of CNyObject, so that fields of all classes
    // fit one type. The result may only be applied to an object that really has the member;
    // callers ensure this by taking the description from the object's own class. The cast doesn't
    // compile through a virtual base.
    template <class Value, class Owner>
    static Value CNyObject::*Erase(Value Owner::*member)
    {
        // The cast alone would accept a member of any class below CNyObject. Without this check, a
        // line copied from one class's chain into that of an unrelated class would compile and
        // then reach into the wrong memory.
        static_assert(std::derived_from<T, Owner>);
        return static_cast<Value CNyObject::*>(member);
    }

    CNyClass& m_description;
};

/// Holds the descriptions of all classes.
class CNySchema::Registry
{
public:
    Registry();
    // Goes by the exact dynamic type: a subclass isn't found through its base, and a class without
    // an entry makes at() throw std::out_of_range. Each concrete class whose objects reach ClassOf
    // therefore needs its own Add().
    const CNyClass& Find(const CNyObject& object) const { return m_classes.at(typeid(object)); }

private:
    template <class T>
    Describer<T> Add(const char* tag);
    template <class T>
    static void AddCommonFields(Describer<T>& describer);
    template <class T>
    static void AddFamilyFields(Describer<T>& describer);
    // Appends to the owner's child classes and doesn't replace them. Every class named here also
    // needs an Add(), before or after; otherwise its entry exists but has a null `construct`.
    template <class Owner, class... Children>
    void Holds();

    void AddFile();
    void AddCommands();
    void AddMenus();
    void AddToolbars();
    void AddRibbonItems();
    void AddRibbon();
    void AddLegacy();
    void AddWorkspaces();
    void AddWorkspaceReferences();

    // Objects cache pointers to these entries, childClasses points at them, and Describer refers
    // to them while more are added. That works because an unordered_map leaves its elements in
    // place when it rehashes; a container that moves its elements would leave all of these
    // dangling. After the constructor the map is only read.
    std::unordered_map<std::type_index, CNyClass> m_classes;
};

// ClassOf comes here only for an object whose class isn't cached yet. The registry is built on the
// first call, and other threads arriving meanwhile wait for it. Building it constructs a prototype
// of each class, so no constructor of a described class may call ClassOf, or AppendChild, which
// uses it: that would re-enter the initialization of this static, which is undefined.
const CNyClass& CNySchema::LookUpClass(const CNyObject& object)
{
    static const Registry registry;
    return registry.Find(object);
}

CNySchema::Registry::Registry()
{
    // These groups may run in any order, since Holds() makes an entry for a class that hasn't been
    // added yet. Order matters only inside AddRibbonItems, where one list of child classes is
    // copied from another.
    AddFile();
    AddCommands();
    AddMenus();
    AddToolbars();
    AddRibbonItems();
    AddRibbon();
    AddLegacy();
    AddWorkspaces();
    AddWorkspaceReferences();
}

/// Starts the description of a class with the fields of its bases.
template <class T>
CNySchema::Describer<T> CNySchema::Registry::Add(const char* tag)
{
    // Finds the entry if a Holds() has already named the class, and makes it otherwise. Adding a
    // class twice would append its fields a second time.
    CNyClass& description = m_classes[typeid(T)];
    description.tag = QLatin1String(tag);
    description.construct = [] { return std::unique_ptr<CNyObject>(new T); };
    // Needs `construct`, set just above. Whatever the default constructor of T leaves in the
    // fields becomes the value that a file may omit.
    description.prototype = description.construct();
    description.isNamed = std::is_base_of_v<CNyNamedElement, T>;
    description.isAliased = std::is_base_of_v<CNyAliasedElement, T>;
    // An inherited kType counts too, so a subclass without one of its own gets its base's code.
    // Without any, typeCode stays 0.
    if constexpr (requires { T::kType; })
        description.typeCode = T::kType;
    // Having Items(), inherited or not, is what makes a class a container. For the others `list`
    // stays null, and ChildrenOf answers with an empty list.
    if constexpr (requires(T object) { object.Items(); }) {
        // One accessor serves both reading a source and filling a target, hence the const_cast.
        // Whoever passes an object that is const to them must only read the list they get.
        description.list = [](const CNyObject& owner) -> CNyChildList& {
            return static_cast<T&>(const_cast<CNyObject&>(owner)).Items();
        };
        // A list of several classes names them with Holds().
        using Child = typename std::remove_reference_t<decltype(std::declval<T>().Items())>::Element;
        // An abstract element class can't be constructed and so can't be a child class itself; its
        // concrete classes have to be named. A concrete one is entered here, and a later Holds()
        // adds to it.
        if constexpr (!std::is_abstract_v<Child>)
            Holds<T, Child>();
    }
    // The base fields go in before those that the caller chains onto the result, so they stand
    // first in `fields`.
    Describer<T> describer(description);
    AddCommonFields(describer);
    AddFamilyFields(describer);
    return describer;
}

template <class T>
void CNySchema::Registry::AddCommonFields(Describer<T>& describer)
{
    // Some fields are chosen by base class, others by the presence of a getter, for classes that
    // share the getter but no base tested here. A class that gains GetMacroId() thus starts to
    // store "command" without a line of its own, and must have m_strMacroId to compile. Branches
    // that don't apply are discarded, so their members needn't exist. A name given here must not
    // be repeated in the class's own chain, as an XML element can't have one attribute twice.
    if constexpr (std::derived_from<T, CNyElement>)
        describer.Id("id", &T::m_strElementId);
    if constexpr (std::derived_from<T, CNyNamedElement>)
        describer.Field("name", &T::m_strName).Id("nameId", &T::m_strNameXlsId);
    if constexpr (requires(T object) { object.GetDescription(); })
        describer.Field("description", &T::m_strDescription).Id("descriptionId", &T::m_strDescriptionXlsId);
    if constexpr (std::derived_from<T, CNyAliasedElement>)
        describer.Texts("alias", &T::m_aliases);
    if constexpr (requires(T object) { object.GetMacroId(); })
        describer.Field("command", &T::m_strMacroId);
    if constexpr (requires(T object) { object.GetSmallImage(); })
        describer.Field("smallImage", &T::m_strSmallImage).Field("largeImage", &T::m_strLargeImage);
}

template <class T>
void CNySchema::Registry::AddFamilyFields(Describer<T>& describer)
{
    // The families overlap: a class collects the fields of each one it derives from, in this
    // order. One that is both a CNyRibbonItem and a CNyRibbonButtonBase gets "control", "text" and
    // "keyTip", then "buttonStyle" and the tooltip title.
    if constexpr (std::derived_from<T, CNyRibbonItem>)
        describer.Field("control", &T::m_strId);
    if constexpr (std::derived_from<T, CNyRibbonItem> || std::derived_from<T, CNyRibbonSource>)
        describer.Field("text", &T::m_strText).Field("keyTip", &T::m_strKeyTip);
    if constexpr (std::derived_from<T, CNyRibbonButtonBase>)
        describer.Field("buttonStyle", &T::m_nButtonStyle)
            .Field("tooltipTitle", &T::m_strTooltipTitle)
            .Id("tooltipTitleId", &T::m_strTooltipTitleXlsId);
    if constexpr (std::derived_from<T, CNyRibbonListButton>)
        describer.Field("listStyle", &T::m_nListStyle);
    if constexpr (std::derived_from<T, CNyRibbonControl>)
        describer.Field("minWidth", &T::m_nMinWidth).Field("maxWidth", &T::m_nMaxWidth);
    if constexpr (std::derived_from<T, CNyRibbonCommandHolder>)
        describer.Field("commandKind", &T::m_nCommandKind);
    if constexpr (std::derived_from<T, CNyCommandSlot>)
        describer.Field("empty", &T::m_bEmpty);
    if constexpr (std::derived_from<T, CNyPopMenuItem>)
        describer.Field("auxFlag", &T::m_bAuxFlag);
    if constexpr (std::derived_from<T, CNyWSReference>)
        describer.Field("group", &T::m_strMenuGroupName).Field("target", &T::m_strTargetId);
    if constexpr (std::derived_from<T, CNyWSShownReference>)
        describer.Field("show", &T::m_bShow);
}

/// The children need not be described yet: the map keeps their places.
template <class Owner, class... Children>
void CNySchema::Registry::Holds()
{
    // This reference stays good while the next line adds entries to the same map. The classes are
    // pushed in the order they are named.
    std::vector<const CNyClass*>& childClasses = m_classes[typeid(Owner)].childClasses;
    (childClasses.push_back(&m_classes[typeid(Children)]), ...);
}

void CNySchema::Registry::AddFile()
{
    // The classes of parts aren't listed as child classes: a walk takes each part's class from the
    // object itself, so that class needs an Add() too.
    Add<CNyCustSection>("customization")
        .Texts("partialFile", &CNyCustSection::m_partialFiles)
        .Part<&CNyCustSection::m_pMenuGroup>()
        .Part<&CNyCustSection::m_pWorkspaceRoot>();
    Add<CNyMenuGroup>("menuGroup")
        .Field("name", &CNyMenuGroup::m_strName)
        .Field("displayName", &CNyMenuGroup::m_strDisplayName)
        .Part<&CNyMenuGroup::m_pMacroGroups>()
        .Part<&CNyMenuGroup::m_pAccelerators>()
        .Part<&CNyMenuGroup::m_pPopMenus>()
        .Part<&CNyMenuGroup::m_pToolbars>()
        .Part<&CNyMenuGroup::m_pRibbonRoot>()
        .Part<&CNyMenuGroup::m_pQuickAccessToolbars>()
        .Part<&CNyMenuGroup::m_pDoubleClickActions>()
        .Part<&CNyMenuGroup::m_pTabletMenus>()
        .Part<&CNyMenuGroup::m_pDigitizerButtons>()
        .Part<&CNyMenuGroup::m_pImageMenus>();
}

void CNySchema::Registry::AddCommands()
{
    Add<CNyMacroGroupRoot>("commands");
    Add<CNyMacroGroup>("commandGroup");
    // The initial values are bookkeeping. Two commands with the same macro but different initial
    // macros have equal content, yet AreEqual tells them apart. Three of the fields linked here,
    // the name, the description and the images, are entered by AddCommonFields.
    Add<CNyMenuMacro>("command")
        .Field("macro", &CNyMenuMacro::m_strMacro)
        .Field("displayName", &CNyMenuMacro::m_strDisplayName)
        .Id("displayNameId", &CNyMenuMacro::m_strDisplayNameXlsId)
        .Field("category", &CNyMenuMacro::m_nCategory)
        .Initial("initialName", &CNyMenuMacro::m_strInitialName, &CNyMenuMacro::m_strName)
        .Initial("initialMacro", &CNyMenuMacro::m_strInitialMacro, &CNyMenuMacro::m_strMacro)
        .Initial("initialDescription", &CNyMenuMacro::m_strInitialDescription, &CNyMenuMacro::m_strDescription)
        .Initial("initialSmallImage", &CNyMenuMacro::m_strInitialSmallImage, &CNyMenuMacro::m_strSmallImage)
        .Initial("initialLargeImage", &CNyMenuMacro::m_strInitialLargeImage, &CNyMenuMacro::m_strLargeImage)
        .Texts("tag", &CNyMenuMacro::m_tags);

    Add<CNyMenuAcceleratorRoot>("shortcuts");
    Add<CNyMenuAccelerator>("shortcut")
        .Field("modifiers", &CNyMenuAccelerator::m_strModifiers)
        .Field("key", &CNyMenuAccelerator::m_strKey)
        .Field("virtualKey", &CNyMenuAccelerator::m_strVirtualKey);

    Add<CNyDoubleClickRoot>("doubleClickActions");
    Add<CNyDoubleClickAction>("doubleClickAction").Field("object", &CNyDoubleClickAction::m_strObjectName);
}

void CNySchema::Registry::AddMenus()
{
    Add<CNyPopMenuRoot>("menus");
    Add<CNyPopMenu>("menu").Field("auxFlag", &CNyPopMenu::m_bAuxFlag);
    Holds<CNyPopMenu, CNyPopMenuItem, CNyPopMenuSeparator, CNyPopMenuRef>();
    // Its "auxFlag" comes from AddFamilyFields, while CNyPopMenu above names its own member.
    Add<CNyPopMenuItem>("item");
    Add<CNyPopMenuSeparator>("separator");
    // The menu is kept as a text, not as a child, so a copy of this object holds the same text and
    // copies no menu.
    Add<CNyPopMenuRef>("subMenu").Field("menu", &CNyPopMenuRef::m_strPopMenuId);
}

void CNySchema::Registry::AddToolbars()
{
    Add<CNyToolbarRoot>("toolbars");
    Add<CNyToolbar>("toolbar")
        .Field("defaultDisplay", &CNyToolbar::m_bDefaultDisplay)
        .Field("orientation", &CNyToolbar::m_nOrientation)
        .Field("x", &CNyToolbar::m_nDefaultX)
        .Field("y", &CNyToolbar::m_nDefaultY)
        .Field("rows", &CNyToolbar::m_nRows);
    Holds<CNyToolbar, CNyToolbarButton, CNyToolbarSeparator, CNyToolbarControl, CNyToolbarFlyout>();
    Add<CNyToolbarButton>("button");
    // Tags repeat between families: "separator" also stands for a class in menus and one in the
    // ribbon. A tag tells the class only together with the child classes of the owner, among which
    // it has to be unique.
    Add<CNyToolbarSeparator>("separator");
    Add<CNyToolbarControl>("control").Field("control", &CNyToolbarControl::m_strControlId);
    Add<CNyToolbarFlyout>("flyout")
        .Field("toolbar", &CNyToolbarFlyout::m_strToolbarRef)
        .Field("useOwnIcon", &CNyToolbarFlyout::m_bUseOwnIcon)
        .Field("auxText", &CNyToolbarFlyout::m_strAuxText)
        .Id("auxTextId", &CNyToolbarFlyout::m_strAuxTextXlsId);
}

void CNySchema::Registry::AddRibbonItems()
{
    Add<CNyRibbonButton>("button");
    Add<CNyRibbonToggleButton>("toggleButton");
    Add<CNyRibbonCommandButton>("commandButton")
        .Field("groupName", &CNyRibbonCommandButton::m_strGroupName)
        .Id("groupNameId", &CNyRibbonCommandButton::m_strGroupNameXlsId);
    Add<CNyRibbonDataBoundDropDown>("dataBoundDropDown");
    // Has both a part and a list. The copying and comparing functions handle the primary command
    // as a part, before the children in the list.
    Add<CNyRibbonSplitButton>("splitButton")
        .Field("behavior", &CNyRibbonSplitButton::m_nBehavior)
        .Field("grouped", &CNyRibbonSplitButton::m_bGrouped)
        .Part<&CNyRibbonSplitButton::m_pPrimaryCommand>();
    Holds<CNyRibbonSplitButton, CNyRibbonCommandButton, CNyRibbonSeparator>();
    Add<CNyRibbonSplitButtonCommand>("primaryCommand");
    Add<CNyRibbonSeparator>("separator").Field("separatorStyle", &CNyRibbonSeparator::m_nSeparatorStyle);
    Add<CNyRibbonControl>("control");
    Add<CNyRibbonGalleryControl>("gallery").Field("displayMode", &CNyRibbonGalleryControl::m_nDisplayMode);
    Add<CNyQuickAccessToolbarStandardItem>("standardItem");
    Add<CNyRibbonPanelBreak>("panelBreak");
    Add<CNyRibbonRowPanel>("subPanel")
        .Field("resizePriority", &CNyRibbonRowPanel::m_nResizePriority)
        .Field("resizeStyle", &CNyRibbonRowPanel::m_nResizeStyle)
        .Field("topJustify", &CNyRibbonRowPanel::m_bTopJustify);
    // Names CNyRibbonRow before its Add() below. Rows hold sub-panels and sub-panels hold rows, so
    // childClasses forms a cycle, and a walk over the classes must remember where it has been.
    Holds<CNyRibbonRowPanel, CNyRibbonRow>();

    Add<CNyQuickAccessToolbarRoot>("quickAccessToolbars");
    Add<CNyQuickAccessToolbar>("quickAccessToolbar");
    Holds<CNyQuickAccessToolbar, CNyRibbonButton, CNyRibbonToggleButton, CNyRibbonCommandButton,
          CNyRibbonDataBoundDropDown, CNyRibbonSplitButton, CNyRibbonSeparator, CNyRibbonControl,
          CNyRibbonGalleryControl, CNyQuickAccessToolbarStandardItem>();

    // A row holds what a quick access toolbar holds, and sub-panels.
    Add<CNyRibbonRow>("row");
    // The assignment replaces the row's list, so it has to follow the toolbar's Holds() and
    // precede the row's own, whose sub-panel it would otherwise drop. It copies once: a class
    // added to the toolbar later doesn't reach the row.
    m_classes[typeid(CNyRibbonRow)].childClasses = m_classes[typeid(CNyQuickAccessToolbar)].childClasses;
    Holds<CNyRibbonRow, CNyRibbonRowPanel>();
}

void CNySchema::Registry::AddRibbon()
{
    Add<CNyRibbonRoot>("ribbon")
        .Part<&CNyRibbonRoot::m_pPanels>()
        .Part<&CNyRibbonRoot::m_pTabs>()
        .Part<&CNyRibbonRoot::m_pTabSelectors>();

    Add<CNyRibbonPanelSourceCollection>("panels");
    Add<CNyRibbonPanelSource>("panel").Part<&CNyRibbonPanelSource::m_pLauncher>();
    Holds<CNyRibbonPanelSource, CNyRibbonRow, CNyRibbonPanelBreak>();
    Add<CNyRibbonDialogBoxLauncher>("launcher").Field("keyTip", &CNyRibbonDialogBoxLauncher::m_strKeyTip);

    Add<CNyRibbonTabSourceCollection>("tabs");
    Add<CNyRibbonTabSource>("tab")
        .Field("contextualDisplayType", &CNyRibbonTabSource::m_nContextualDisplayType)
        .Field("defaultDisplay", &CNyRibbonTabSource::m_nDefaultDisplay)
        .Field("workspaceBehavior", &CNyRibbonTabSource::m_nWorkspaceBehavior);
    Add<CNyRibbonPanelSourceReference>("panelRef")
        .Field("panel", &CNyRibbonPanelSourceReference::m_strPanelId)
        .Field("resizeStyle", &CNyRibbonPanelSourceReference::m_nResizeStyle);

    Add<CNyRibbonTabSelectorCollection>("tabStates");
    Add<CNyRibbonTabSelector>("tabState").Texts("tabId", &CNyRibbonTabSelector::m_tabIds);
}

void CNySchema::Registry::AddLegacy()
{
    Add<CNyTabletMenuRoot>("tabletMenus");
    Add<CNyTabletMenu>("tabletMenu")
        .Field("rows", &CNyTabletMenu::m_nRowCount)
        .Field("columns", &CNyTabletMenu::m_nColumnCount);
    Add<CNyTabletMenuItem>("cell");

    Add<CNyDigitizerButtonRoot>("digitizerButtons");
    Add<CNyDigitizerButtonGroup>("buttonGroup");
    Add<CNyDigitizerButtonItem>("button");

    Add<CNyImageMenuRoot>("imageMenus");
    Add<CNyImageMenu>("imageMenu");
    Add<CNyImageMenuItem>("tile")
        .Field("slideLibrary", &CNyImageMenuItem::m_strSlideLibrary)
        .Field("slideLabel", &CNyImageMenuItem::m_strSlideLabel);

    // These two store nothing and never appear in a file.
    Add<CNyLegacyRoot>("");
    // Both are described all the same, because ClassOf on an object without an entry would throw.
    Add<CNyTabletMenuRow>("");
}

void CNySchema::Registry::AddWorkspaces()
{
    Add<CNyWorkspaceRoot>("workspaces");
    // "current" and "default" are content, so two workspaces that differ only in one of these
    // flags don't have equal content.
    Add<CNyWorkspace>("workspace")
        .Field("current", &CNyWorkspace::m_bCurrent)
        .Field("default", &CNyWorkspace::m_bDefault)
        .Field("startOn", &CNyWorkspace::m_nStartOn)
        .Field("menuBar", &CNyWorkspace::m_nMenuBar)
        .Field("statusBar", &CNyWorkspace::m_nStatusBar)
        .Field("navigationBar", &CNyWorkspace::m_nNavigationBar)
        .Field("modelLayoutTabs", &CNyWorkspace::m_nModelLayoutTabs)
        .Field("screenMenus", &CNyWorkspace::m_nScreenMenus)
        .Field("scrollBars", &CNyWorkspace::m_nScrollBars)
        .Field("resetToolbars", &CNyWorkspace::m_bToolbarResetFlag)
        .Field("auxFlag", &CNyWorkspace::m_bAuxFlag)
        .Id("auxId", &CNyWorkspace::m_strAuxXlsId)
        .Part<&CNyWorkspace::m_pQuickAccessToolbar>()
        .Part<&CNyWorkspace::m_pToolbars>()
        .Part<&CNyWorkspace::m_pMenus>()
        .Part<&CNyWorkspace::m_pPalettes>()
        .Part<&CNyWorkspace::m_pRibbonTabs>();

    Add<CNyWSPaletteRoot>("palettes");
    // A member without a line here is neither copied by Clone nor moved by Transfer, and no
    // comparison sees it. Settings such as "show" are int here, so values other than 0 and 1 are
    // copied and compared as they are.
    Add<CNyWSPalette>("palette")
        .Field("guid", &CNyWSPalette::m_strGuid)
        .Field("command", &CNyWSPalette::m_strCommand)
        .Field("displayName", &CNyWSPalette::m_strDisplayName)
        .Id("displayNameId", &CNyWSPalette::m_strDisplayNameXlsId)
        .Field("show", &CNyWSPalette::m_nShow)
        .Field("orientation", &CNyWSPalette::m_nOrientation)
        .Field("allowDocking", &CNyWSPalette::m_nAllowDocking)
        .Field("autoHide", &CNyWSPalette::m_nAutoHide)
        .Field("useTransparency", &CNyWSPalette::m_nUseTransparency)
        .Field("width", &CNyWSPalette::m_nWidth)
        .Field("height", &CNyWSPalette::m_nHeight)
        .Field("auxMode", &CNyWSPalette::m_nAuxMode)
        .Field("auxText1", &CNyWSPalette::m_strAuxText1)
        .Field("auxText2", &CNyWSPalette::m_strAuxText2)
        .Field("auxValue1", &CNyWSPalette::m_nAuxValue1)
        .Field("auxValue2", &CNyWSPalette::m_nAuxValue2)
        .Field("auxValue3", &CNyWSPalette::m_nAuxValue3)
        .Field("auxValue4", &CNyWSPalette::m_nAuxValue4)
        .Field("auxValue5", &CNyWSPalette::m_nAuxValue5)
        .Field("auxValue6", &CNyWSPalette::m_nAuxValue6);
}

void CNySchema::Registry::AddWorkspaceReferences()
{
    Add<CNyWSQATRoot>("quickAccessToolbarRef").Field("orientation", &CNyWSQATRoot::m_nOrientation);

    Add<CNyWSToolbarRoot>("toolbarRefs");
    // Position and rows are members of this class, apart from those that CNyToolbar stores under
    // the same names.
    Add<CNyWSToolbar>("toolbarRef")
        .Field("orientation", &CNyWSToolbar::m_nOrientation)
        .Field("x", &CNyWSToolbar::m_nDefaultX)
        .Field("y", &CNyWSToolbar::m_nDefaultY)
        .Field("rows", &CNyWSToolbar::m_nRows)
        .Field("auxFlag1", &CNyWSToolbar::m_bAuxFlag1)
        .Field("auxFlag2", &CNyWSToolbar::m_bAuxFlag2);

    Add<CNyWSPopRoot>("menuRefs");
    Add<CNyWSPop>("menuRef");

    Add<CNyWSRibbonRoot>("tabRefs");
    Add<CNyWSRibbonTabSource>("tabRef").Field("auxFlag", &CNyWSRibbonTabSource::m_bAuxFlag);
    // Shares its tag with CNyRibbonPanelSourceReference, which has other fields. "show" is given
    // by hand here; a class derived from CNyWSShownReference gets it from AddFamilyFields and must
    // not name it again.
    Add<CNyWSRibbonPanelSource>("panelRef")
        .Field("panel", &CNyWSRibbonPanelSource::m_strPanelId)
        .Field("show", &CNyWSRibbonPanelSource::m_bShow)
        .Field("orientation", &CNyWSRibbonPanelSource::m_nOrientation)
        .Field("resizeOrder", &CNyWSRibbonPanelSource::m_nResizeOrder)
        .Field("auxFlag", &CNyWSRibbonPanelSource::m_bAuxFlag)
        .Field("auxValue1", &CNyWSRibbonPanelSource::m_nAuxValue1)
        .Field("auxValue2", &CNyWSRibbonPanelSource::m_nAuxValue2)
        .Field("auxValue3", &CNyWSRibbonPanelSource::m_nAuxValue3)
        .Field("auxValue4", &CNyWSRibbonPanelSource::m_nAuxValue4);
}
