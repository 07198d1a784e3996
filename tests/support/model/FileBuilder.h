#pragma once

#include "model/Model.h"

#include <QHash>
#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

/// Fills a customization file in a few lines:
///
///     FileBuilder main("MAIN");
///     main.Toolbar("Draw", {"Line", "-", ">Arcs", "#LayerControl"});
///
/// In a list of entries a plain name is a command, which is added if the file lacks it; "-" is a separator; "#Id" is
/// a built-in control; and ">Name" is a flyout to that alias, that sub-menu or, on the ribbon, a split button with
/// that one command. An element's id is a prefix and its name ("ID_Line", "TB_Draw"); entries get "E_" and a number.
class FileBuilder
{
public:
    /// Starts a new file.
    explicit FileBuilder(const QString& groupName);
    /// Adds to an existing file.
    explicit FileBuilder(CNyCustSection& file) : m_file(file) {}

    CNyCustSection* File() const { return &m_file; }
    CNyMenuGroup* Group() const { return m_file.GetMenuGroup(); }
    /// Hands over a new file, marked unmodified.
    std::unique_ptr<CNyCustSection> Take();

    /// "ID_"; the existing command if there is one.
    CNyMenuMacro* Command(const QString& name, const QString& group = "Standard");
    /// A new command, without looking for one with that id first, which in a file of many takes long.
    CNyMenuMacro* NewCommand(const QString& name, const QString& group = "Standard");
    /// "MAU_"
    CNyMenuAccelerator* Shortcut(const QString& command, const QString& modifiers, const QString& key);
    /// "DC_"; named after the object.
    CNyDoubleClickAction* DoubleClick(const QString& object, const QString& command);
    /// "TB_"; its name is its alias too.
    CNyToolbar* Toolbar(const QString& name, const QStringList& entries = {});
    /// "PM_"; the alias "POP1" makes a pull-down menu, "POP500" a shortcut menu and none a sub-menu.
    CNyPopMenu* Menu(const QString& name, const QString& alias, const QStringList& entries = {});
    /// "QAT_"
    CNyQuickAccessToolbar* QuickAccessToolbar(const QString& name, const QStringList& entries = {});
    /// "PANEL_"; the rows, then a break.
    CNyRibbonPanelSource* Panel(const QString& name, const QList<QStringList>& rows = {});
    /// Appends a sub-panel to a row.
    CNyRibbonRowPanel* SubPanel(CNyRibbonItem* row, const QList<QStringList>& rows = {});
    /// "TAB_"; refers to the panels with those names.
    CNyRibbonTabSource* Tab(const QString& name, const QStringList& panels = {});
    /// "TM_"; the commands fill the first cells. Here and for the buttons an empty name leaves the place empty.
    CNyTabletMenu* TabletMenu(const QString& alias, int rows, int columns, const QStringList& commands = {});
    /// "DG_"
    CNyDigitizerButtonGroup* DigitizerGroup(const QString& alias, const QStringList& commands = {});
    /// "IM_"
    CNyImageMenu* ImageMenu(const QString& name, const QStringList& commands = {});
    /// "WS_"; the first one is current and default.
    CNyWorkspace* Workspace(const QString& name);

    // Each makes the workspace refer to an element of any file.
    CNyWSPop* Show(CNyWorkspace* workspace, const CNyPopMenu* menu);
    CNyWSToolbar* Show(CNyWorkspace* workspace, const CNyToolbar* toolbar);
    CNyWSQATRoot* Show(CNyWorkspace* workspace, const CNyQuickAccessToolbar* toolbar);
    CNyWSRibbonTabSource* Show(CNyWorkspace* workspace, const CNyRibbonTabSource* tab);

private:
    template <class T>
    T* AddNamed(CNyList<T>& list, const QString& prefix, const QString& name);
    template <class T, class Item>
    T* AddEntry(CNyList<Item>& list);
    template <class T>
    void Run(T* element, const QString& command);
    template <class T>
    T* Refer(T* reference, const CNyNamedElement* target);
    void Name(CNyNamedElement* element, const QString& name);
    void AddRibbonItems(CNyList<CNyRibbonItem>& list, const QStringList& entries);
    void AddRows(CNyList<CNyRibbonItem>& list, const QList<QStringList>& rows);
    void Fill(CNyCommandSlot* slot, const QString& command);
    QString NextEntryId() { return "E_" + QString::number(++m_nEntries); }
    QString NextTextId() { return QString::asprintf("XLS_%04d", ++m_nTexts); }

    std::unique_ptr<CNyCustSection> m_pOwnedFile;
    CNyCustSection& m_file;
    /// The commands that Command() gave, by id, so that a file of a hundred thousand is built in linear time. Each is
    /// checked, since the file may have changed in between.
    QHash<QString, CNyRef<CNyMenuMacro>> m_commands;
    int m_nEntries = 0;
    int m_nTexts = 0;
    int m_nShortcuts = 0;
};

/// What one getter gives for each child: `EXPECT_THAT(Each(menu->Items(), &CNyElement::GetElementId), ...)`.
template <class T, class Getter>
auto Each(const CNyList<T>& list, Getter getter)
{
    std::vector<std::invoke_result_t<Getter, T*>> values;
    for (T* element : list)
        values.push_back(std::invoke(getter, element));
    return values;
}

template <class T>
std::vector<QString> NamesOf(const CNyList<T>& list)
{
    return Each(list, &T::GetName);
}

template <class T>
std::vector<QString> IdsOf(const CNyList<T>& list)
{
    return Each(list, &T::GetElementId);
}
