/*
 * Checks the installed main customization file and its one partial file. ReferenceCheck walks the
 * menus, toolbars, ribbon and workspaces of a loaded file and collects each reference that finds
 * no target. The test then saves each file into the test host's folder and compares the bytes with
 * the installed one. Both files are loaded before either is checked, because a workspace may name
 * elements of the other.
 */
#include "model/Model.h"
#include "platform/Paths.h"
#include "services/BuiltInButtons.h"
#include "services/Images.h"
#include "support/host/TestHost.h"

#include <QFile>
#include <gmock/gmock.h>

#include <algorithm>

namespace {

// A file that can't be opened reads as empty.
QByteArray ReadBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

/// Follows every reference and image name of one file, and keeps those that lead nowhere.
class ReferenceCheck
{
public:
    explicit ReferenceCheck(const CNyCustSection& file) : m_file(file), m_group(*file.GetMenuGroup()) {}

    /// Workspaces may refer to the elements of any of `files`.
    QStringList FindBroken(const QList<const CNyCustSection*>& files)
    {
        CheckCommands();
        CheckMenus();
        CheckToolbars();
        CheckRibbon();
        CheckItemCommands(*m_group.GetTabletMenus());
        CheckItemCommands(*m_group.GetDigitizerButtons());
        CheckItemCommands(*m_group.GetImageMenus());
        for (const CNyWorkspace* workspace : *m_file.GetWorkspaceRoot())
            CheckWorkspace(*workspace, files);
        // The list is filled by all the checks and never cleared, so an object is meant for one
        // call; the test makes a new one for each file.
        return m_broken;
    }

private:
    // Records the reference and goes on, so one run reports every broken one and not just the
    // first.
    void Expect(bool found, const QString& reference)
    {
        if (!found)
            m_broken.append(reference);
    }

    // Works for any collection with a FindById; the pointer it gives counts as found when it is
    // not null.
    void ExpectIn(const auto* list, const QString& id) { Expect(list->FindById(id), id); }

    // An empty id means that the element has no command, which is allowed, and is not looked up.
    // Any other id must be a macro of the same file, since only m_group is searched.
    void CheckCommand(const QString& id) { Expect(id.isEmpty() || m_group.GetMacroGroups()->FindMacroById(id), id); }

    // Names are looked up from the place of the checked file. Unlike an empty command id, an empty
    // name is not skipped: it too must give an image. The small size serves for both names, as
    // only the success of the load counts.
    void CheckImages(const auto& element)
    {
        for (const QString& name : {element.GetSmallImage(), element.GetLargeImage()})
            Expect(static_cast<bool>(zelkLoadImage(m_file.GetFilePath(), name, kImageSmall)), "image " + name);
    }

    // Serves the tablet menus, digitizer buttons and image menus, whose items carry nothing to
    // check but a command.
    void CheckItemCommands(const auto& containers)
    {
        for (const auto* container : containers) {
            for (const auto* item : container->Items())
                CheckCommand(item->GetMacroId());
        }
    }

    void CheckCommands()
    {
        for (const CNyMacroGroup* group : *m_group.GetMacroGroups()) {
            for (const CNyMenuMacro* command : group->Items())
                CheckImages(*command);
        }
        for (const CNyMenuAccelerator* shortcut : *m_group.GetAccelerators())
            CheckCommand(shortcut->GetMacroId());
        for (const CNyDoubleClickAction* action : *m_group.GetDoubleClickActions())
            CheckCommand(action->GetMacroId());
    }

    void CheckMenus()
    {
        for (const CNyPopMenu* menu : *m_group.GetPopMenus()) {
            for (const CNyPopMenuItemBase* item : menu->Items()) {
                // An item of neither kind has no reference that is checked here.
                if (const auto* entry = dynamic_cast<const CNyPopMenuItem*>(item))
                    CheckCommand(entry->GetMacroId());
                else if (const auto* subMenu = dynamic_cast<const CNyPopMenuRef*>(item))
                    ExpectIn(m_group.GetPopMenus(), subMenu->GetPopMenuId());
            }
        }
    }

    void CheckToolbars()
    {
        for (const CNyToolbar* toolbar : *m_group.GetToolbars()) {
            for (const CNyToolbarItemBase* item : toolbar->Items()) {
                if (const auto* button = dynamic_cast<const CNyToolbarButton*>(item)) {
                    CheckCommand(button->GetMacroId());
                } else if (const auto* flyout = dynamic_cast<const CNyToolbarFlyout*>(item)) {
                    // A flyout names its toolbar by alias, not by id, so ExpectIn can't be used.
                    Expect(m_group.GetToolbars()->FindByAlias(flyout->GetToolbarRef()), flyout->GetToolbarRef());
                    CheckImages(*flyout);
                }
            }
        }
    }

    // Follows the ribbon level by level: panels hold the items, tabs refer to panels by id, and
    // tab selectors refer to tabs by id. Quick access toolbars hold ribbon items too and share the
    // same check.
    void CheckRibbon()
    {
        const CNyRibbonRoot& ribbon = *m_group.GetRibbonRoot();
        for (const CNyQuickAccessToolbar* toolbar : *m_group.GetQuickAccessToolbars())
            CheckRibbonItems(toolbar->Items());
        for (const CNyRibbonPanelSource* panel : *ribbon.GetPanelSourceCollection()) {
            CheckCommand(panel->GetDialogBoxLauncher()->GetMacroId());
            CheckRibbonItems(panel->Items());
        }
        for (const CNyRibbonTabSource* tab : *ribbon.GetTabSourceCollection()) {
            for (const CNyRibbonPanelSourceReference* panel : tab->Items())
                ExpectIn(ribbon.GetPanelSourceCollection(), panel->GetPanelId());
        }
        for (const CNyRibbonTabSelector* state : *ribbon.GetTabSelectorCollection()) {
            for (const QString& id : state->GetTabIds())
                ExpectIn(ribbon.GetTabSourceCollection(), id);
        }
    }

    // Calls itself for split buttons, rows and row panels, so items are reached at any depth.
    void CheckRibbonItems(const CNyList<CNyRibbonItem>& items)
    {
        for (const CNyRibbonItem* item : items) {
            // Stands outside the chain below, so an item whose images are checked here still gets
            // its commands checked there.
            if (const auto* listButton = dynamic_cast<const CNyRibbonListButton*>(item))
                CheckImages(*listButton);
            for (const QString& id : GetBuiltInChoiceIds(*item))
                CheckCommand(id);

            // A standard item has no separate macro id to check; its own id is taken as the
            // command. The type is asked before the casts, so this rule wins over them.
            if (item->GetType() == kRibbonItemStandardItem) {
                CheckCommand(item->GetId());
            } else if (const auto* button = dynamic_cast<const CNyRibbonCommandButton*>(item)) {
                CheckCommand(button->GetMacroId());
            } else if (const auto* splitButton = dynamic_cast<const CNyRibbonSplitButton*>(item)) {
                // The primary command is checked apart from the items in the drop-down list.
                CheckCommand(splitButton->GetPrimaryCommand()->GetMacroId());
                CheckRibbonItems(splitButton->Items());
            } else if (const auto* row = dynamic_cast<const CNyRibbonRow*>(item)) {
                CheckRibbonItems(row->Items());
            } else if (const auto* subPanel = dynamic_cast<const CNyRibbonRowPanel*>(item)) {
                CheckRibbonItems(subPanel->Items());
            }
        }
    }

    void CheckWorkspace(const CNyWorkspace& workspace, const QList<const CNyCustSection*>& files)
    {
        // An unknown group finds nothing, like an empty file.
        const CNyMenuGroup none;
        // Workspaces refer to a group by name. The first file with that name wins, so a workspace
        // of the main file that names the partial file's group is checked against the partial
        // file. The result points into `files` or at `none`, and both outlive the calls below.
        const auto groupOf = [&](const CNyWSReference* reference) -> const CNyMenuGroup* {
            const auto file =
                std::ranges::find(files, reference->GetMenuGroupName(), &CNyCustSection::GetMenuGroupName);
            return file == files.end() ? &none : (*file)->GetMenuGroup();
        };
        // A workspace without a quick access toolbar has no id to look up.
        if (const CNyWSQATRoot* toolbar = workspace.GetWSQATRoot(); toolbar->HasQuickAccessToolbar())
            ExpectIn(groupOf(toolbar)->GetQuickAccessToolbars(), toolbar->GetQatId());
        for (const CNyWSPop* menu : *workspace.GetWSPopRoot())
            ExpectIn(groupOf(menu)->GetPopMenus(), menu->GetMenuId());
        for (const CNyWSToolbar* toolbar : *workspace.GetWSToolbarRoot())
            ExpectIn(groupOf(toolbar)->GetToolbars(), toolbar->GetToolbarId());
        for (const CNyWSRibbonTabSource* tab : *workspace.GetWSRibbonRoot()) {
            // The panels of a tab are looked up in the same group as the tab itself. If that group
            // is unknown, the tab and each of its panels are reported.
            const CNyRibbonRoot& ribbon = *groupOf(tab)->GetRibbonRoot();
            ExpectIn(ribbon.GetTabSourceCollection(), tab->GetTabId());
            for (const CNyWSRibbonPanelSource* panel : tab->Items())
                ExpectIn(ribbon.GetPanelSourceCollection(), panel->GetPanelId());
        }
    }

    // Both are references, so the section must outlive the check.
    const CNyCustSection& m_file;
    const CNyMenuGroup& m_group;
    QStringList m_broken;
};

} // namespace

TEST(InstalledFiles, AreSoundAndInTheFormThatSavingGives)
{
    const TestHost host;
    const QString folder = qvutGetZelkAppDir() + "/UserDataCache/Support/";
    CNyCustSection main;
    CNyCustSection partial;
    // The main file comes first because it gives the path of the partial file, which is joined to
    // the folder. ASSERT stops the test here, as everything below needs both files.
    ASSERT_TRUE(main.Load(folder + "main.cuix")) << qPrintable(main.GetLastError());
    ASSERT_EQ(main.GetPartialFileCount(), 1);
    ASSERT_TRUE(partial.Load(folder + main.GetPartialFilePath(0))) << qPrintable(partial.GetLastError());

    for (CNyCustSection* file : {&main, &partial}) {
        // Kept as a copy from before SaveAs, so the installed file can still be read for the
        // comparison at the end.
        const QString path = file->GetFilePath();
        SCOPED_TRACE(qPrintable(path));
        // Done before SaveAs, because the image check looks names up from the file's current path.
        EXPECT_THAT(ReferenceCheck(*file).FindBroken({&main, &partial}), testing::IsEmpty());

        ASSERT_TRUE(file->SaveAs(host.Path(FileNameOf(path))));
        // Comparing inside EXPECT_TRUE keeps the whole content of both files out of a failure
        // message.
        EXPECT_TRUE(ReadBytes(file->GetFilePath()) == ReadBytes(path));
    }
}
