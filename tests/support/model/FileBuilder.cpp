#include "support/model/FileBuilder.h"

FileBuilder::FileBuilder(const QString& groupName)
    : m_pOwnedFile(CNyCustSection::CreateCustSection()), m_file(*m_pOwnedFile)
{
    Group()->SetName(groupName);
}

std::unique_ptr<CNyCustSection> FileBuilder::Take()
{
    m_file.SetModified(false);
    return std::move(m_pOwnedFile);
}

template <class T>
T* FileBuilder::AddNamed(CNyList<T>& list, const QString& prefix, const QString& name)
{
    T* element = list.Insert(kAppend, prefix + name);
    Name(element, name);
    return element;
}

template <class T, class Item>
T* FileBuilder::AddEntry(CNyList<Item>& list)
{
    Item* entry = nullptr;
    if constexpr (requires { T::kType; })
        entry = list.InsertOfType(kAppend, T::kType);
    else
        entry = list.Insert(kAppend);
    entry->SetElementId(NextEntryId());
    return static_cast<T*>(entry);
}

template <class T>
void FileBuilder::Run(T* element, const QString& command)
{
    element->SetMacroId(Command(command)->GetElementId());
    if constexpr (std::derived_from<T, CNyNamedElement>)
        Name(element, command);
}

template <class T>
T* FileBuilder::Refer(T* reference, const CNyNamedElement* target)
{
    reference->SetElementId(NextEntryId());
    reference->SetMenuGroupName(target->GetMenuGroupName());
    reference->SetTargetId(target->GetElementId());
    return reference;
}

void FileBuilder::Name(CNyNamedElement* element, const QString& name)
{
    element->SetName(name);
    element->SetNameXlsId(NextTextId());
}

CNyMenuMacro* FileBuilder::Command(const QString& name, const QString& group)
{
    const QString id = "ID_" + name;
    if (CNyMenuMacro* known = m_commands.value(id); known && known->GetElementId() == id)
        return known;
    CNyMenuMacro* command = Group()->GetMacroGroups()->FindMacroById(id);
    if (!command)
        return NewCommand(name, group);
    m_commands.insert(id, command);
    return command;
}

CNyMenuMacro* FileBuilder::NewCommand(const QString& name, const QString& group)
{
    CNyMacroGroupRoot* groups = Group()->GetMacroGroups();
    CNyMacroGroup* holder = groups->FindByName(group);
    CNyMenuMacro* command = AddNamed((holder ? holder : groups->Add(group))->Items(), "ID_", name);
    command->SetMacro("^C^C_" + name.toLower() + ' ');
    command->MakeDefault();
    m_commands.insert(command->GetElementId(), command);
    return command;
}

CNyMenuAccelerator* FileBuilder::Shortcut(const QString& command, const QString& modifiers, const QString& key)
{
    // The file's first free id takes a pass over the shortcuts for each number that it tries. The next one of this
    // builder is free unless the file was changed in between.
    CNyMenuAcceleratorRoot* shortcuts = Group()->GetAccelerators();
    const QString id = QString::asprintf("MAU_%04d", ++m_nShortcuts);
    CNyMenuAccelerator* shortcut =
        shortcuts->FindById(id) ? shortcuts->Insert(kAppend) : shortcuts->Insert(kAppend, id);
    Run(shortcut, command);
    shortcut->SetKeys(modifiers, key, key.size() > 1 ? "true" : "false");
    return shortcut;
}

CNyDoubleClickAction* FileBuilder::DoubleClick(const QString& object, const QString& command)
{
    CNyDoubleClickAction* action = AddNamed(*Group()->GetDoubleClickActions(), "DC_", object);
    action->SetObjectName(object);
    action->SetMacroId(Command(command)->GetElementId());
    return action;
}

CNyToolbar* FileBuilder::Toolbar(const QString& name, const QStringList& entries)
{
    CNyToolbar* toolbar = AddNamed(*Group()->GetToolbars(), "TB_", name);
    toolbar->AddAlias(name);
    for (const QString& entry : entries) {
        if (entry == "-") {
            AddEntry<CNyToolbarSeparator>(toolbar->Items());
        } else if (entry.startsWith('#')) {
            AddEntry<CNyToolbarControl>(toolbar->Items())->SetControlId(entry.mid(1));
        } else if (entry.startsWith('>')) {
            auto* flyout = AddEntry<CNyToolbarFlyout>(toolbar->Items());
            Name(flyout, entry.mid(1));
            flyout->SetToolbarRef(entry.mid(1));
        } else {
            Run(AddEntry<CNyToolbarButton>(toolbar->Items()), entry);
        }
    }
    return toolbar;
}

CNyPopMenu* FileBuilder::Menu(const QString& name, const QString& alias, const QStringList& entries)
{
    CNyPopMenu* menu = AddNamed(*Group()->GetPopMenus(), "PM_", name);
    if (!alias.isEmpty())
        menu->AddAlias(alias);
    for (const QString& entry : entries) {
        if (entry == "-")
            AddEntry<CNyPopMenuSeparator>(menu->Items());
        else if (entry.startsWith('>'))
            AddEntry<CNyPopMenuRef>(menu->Items())->SetPopMenuId("PM_" + entry.mid(1));
        else
            Run(AddEntry<CNyPopMenuItem>(menu->Items()), entry);
    }
    return menu;
}

void FileBuilder::AddRibbonItems(CNyList<CNyRibbonItem>& list, const QStringList& entries)
{
    for (const QString& entry : entries) {
        if (entry == "-") {
            AddEntry<CNyRibbonSeparator>(list);
        } else if (entry.startsWith('#')) {
            auto* control = AddEntry<CNyRibbonControl>(list);
            control->SetId(entry.mid(1));
            control->SetText(entry.mid(1));
        } else if (entry.startsWith('>')) {
            auto* splitButton = AddEntry<CNyRibbonSplitButton>(list);
            splitButton->SetText(entry.mid(1));
            AddRibbonItems(splitButton->Items(), {entry.mid(1)});
        } else {
            auto* button = AddEntry<CNyRibbonCommandButton>(list);
            button->SetText(entry);
            Run(button, entry);
        }
    }
}

void FileBuilder::AddRows(CNyList<CNyRibbonItem>& list, const QList<QStringList>& rows)
{
    for (const QStringList& entries : rows)
        AddRibbonItems(AddEntry<CNyRibbonRow>(list)->Items(), entries);
}

CNyQuickAccessToolbar* FileBuilder::QuickAccessToolbar(const QString& name, const QStringList& entries)
{
    CNyQuickAccessToolbar* toolbar = AddNamed(*Group()->GetQuickAccessToolbars(), "QAT_", name);
    AddRibbonItems(toolbar->Items(), entries);
    return toolbar;
}

CNyRibbonPanelSource* FileBuilder::Panel(const QString& name, const QList<QStringList>& rows)
{
    CNyRibbonPanelSource* panel = AddNamed(*Group()->GetRibbonRoot()->GetPanelSourceCollection(), "PANEL_", name);
    panel->SetText(name);
    AddRows(panel->Items(), rows);
    AddEntry<CNyRibbonPanelBreak>(panel->Items());
    return panel;
}

CNyRibbonRowPanel* FileBuilder::SubPanel(CNyRibbonItem* row, const QList<QStringList>& rows)
{
    auto* subPanel = AddEntry<CNyRibbonRowPanel>(dynamic_cast<CNyRibbonRow&>(*row).Items());
    AddRows(subPanel->Items(), rows);
    return subPanel;
}

CNyRibbonTabSource* FileBuilder::Tab(const QString& name, const QStringList& panels)
{
    CNyRibbonTabSource* tab = AddNamed(*Group()->GetRibbonRoot()->GetTabSourceCollection(), "TAB_", name);
    tab->SetText(name);
    for (const QString& panel : panels)
        AddEntry<CNyRibbonPanelSourceReference>(tab->Items())->SetPanelId("PANEL_" + panel);
    return tab;
}

void FileBuilder::Fill(CNyCommandSlot* slot, const QString& command)
{
    slot->SetEmpty(command.isEmpty());
    if (!command.isEmpty())
        Run(slot, command);
}

CNyTabletMenu* FileBuilder::TabletMenu(const QString& alias, int rows, int columns, const QStringList& commands)
{
    CNyTabletMenu* menu = Group()->GetTabletMenus()->Insert(kAppend, "TM_" + alias);
    menu->AddAlias(alias);
    menu->SetRowCount(rows);
    menu->SetColumnCount(columns);
    for (int index = 0; index < menu->GetCellCount(); ++index)
        Fill(AddEntry<CNyTabletMenuItem>(menu->Items()), commands.value(index));
    return menu;
}

CNyDigitizerButtonGroup* FileBuilder::DigitizerGroup(const QString& alias, const QStringList& commands)
{
    CNyDigitizerButtonGroup* group = Group()->GetDigitizerButtons()->Insert(kAppend, "DG_" + alias);
    group->AddAlias(alias);
    for (const QString& command : commands)
        Fill(AddEntry<CNyDigitizerButtonItem>(group->Items()), command);
    return group;
}

CNyImageMenu* FileBuilder::ImageMenu(const QString& name, const QStringList& commands)
{
    CNyImageMenu* menu = AddNamed(*Group()->GetImageMenus(), "IM_", name);
    for (const QString& command : commands)
        Run(AddEntry<CNyImageMenuItem>(menu->Items()), command);
    return menu;
}

CNyWorkspace* FileBuilder::Workspace(const QString& name)
{
    const bool isFirst = m_file.GetWorkspaceRoot()->GetCount() == 0;
    CNyWorkspace* workspace = AddNamed(*m_file.GetWorkspaceRoot(), "WS_", name);
    workspace->SetCurrent(isFirst);
    workspace->SetDefault(isFirst);
    return workspace;
}

CNyWSPop* FileBuilder::Show(CNyWorkspace* workspace, const CNyPopMenu* menu)
{
    return Refer(workspace->GetWSPopRoot()->Insert(kAppend), menu);
}

CNyWSToolbar* FileBuilder::Show(CNyWorkspace* workspace, const CNyToolbar* toolbar)
{
    return Refer(workspace->GetWSToolbarRoot()->Insert(kAppend), toolbar);
}

CNyWSQATRoot* FileBuilder::Show(CNyWorkspace* workspace, const CNyQuickAccessToolbar* toolbar)
{
    return Refer(workspace->GetWSQATRoot(), toolbar);
}

CNyWSRibbonTabSource* FileBuilder::Show(CNyWorkspace* workspace, const CNyRibbonTabSource* tab)
{
    CNyWSRibbonTabSource* reference = Refer(workspace->GetWSRibbonRoot()->Insert(kAppend), tab);
    for (const CNyRibbonPanelSourceReference* panel : tab->Items())
        AddEntry<CNyWSRibbonPanelSource>(reference->Items())->SetPanelId(panel->GetPanelId());
    return reference;
}
