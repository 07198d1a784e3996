/*
 * Builds the pair of files that the properties tests open in the dialog, and offers helpers to
 * look up commands and to answer the text prompt. The constructor only fills the builders, so a
 * test can still alter main, extra, panel or gallery until it calls Open. Tests address items by
 * position, so the order in which they are added here matters.
 */
#pragma once

#include "controls/grid/PropertiesCells.h"
#include "controls/grid/PropertiesList.h"
#include "support/editor/EditorDriver.h"
#include "support/model/FileBuilder.h"

#include <QDialog>
#include <QPlainTextEdit>
#include <gmock/gmock.h>

/// A main file with one element of every kind, and a partial file whose toolbar a flyout of the main file shows. Both
/// files have a command "ID_Line".
struct PropertiesFixture : testing::Test
{
    PropertiesFixture()
    {
        // Repeated calls with the same name return the same command, so these settings add up.
        main.Command("Line")->SetTags({"draw", "segment"});
        main.Command("Line")->SetSmallImage("C:\\Icons\\line.bmp");
        main.Command("Line")->MakeDefault();
        // "-" makes a separator, "#" a control and ">" a reference to another toolbar, with a
        // group name in front when that toolbar is in the partial file.
        main.Toolbar("Draw", {"Line", "-", "#LayerControl", ">Arcs", ">EXTRA.Tools"});
        main.Toolbar("Arcs", {"Arc", "#LayerControl"});
        main.Menu("File", "POP1", {"Line", "-", ">Recent"});
        main.Menu("Recent", {}, {"Arc"});
        main.Menu("Edit", "POP500", {">Recent"});
        main.Shortcut("Line", "CTRL", "L");
        main.Shortcut("Arc", "NONE", "F5");
        main.DoubleClick("HATCH", "Line");
        main.TabletMenu("TABLET1", 3, 3, {"Line"});
        main.DigitizerGroup("BUTTONS1", {"Line", ""});
        main.ImageMenu("Slides", {"Line"});

        CNyQuickAccessToolbar* quick = main.QuickAccessToolbar("Quick", {"Line"});
        quick->InsertItem<CNyQuickAccessToolbarStandardItem>(kAppend)->SetId("ID_Arc");
        quick->InsertItem<CNyRibbonToggleButton>(kAppend)->SetText("Snap");

        // These four items take positions 0 to 3 of Row 1; Help, Views, Styles and the sub-panel
        // follow as 4 to 7.
        panel = main.Panel("Shapes", {{"Line", ">Arc", "-", "#Layers"}});
        auto& row = dynamic_cast<CNyRibbonRow&>(*panel->GetRowAt(0));
        row.InsertItem<CNyRibbonButton>(kAppend)->SetText("Help");
        row.InsertItem<CNyRibbonDataBoundDropDown>(kAppend)->SetText("Views");
        gallery = row.InsertItem<CNyRibbonGalleryControl>(kAppend);
        gallery->SetText("Styles");
        main.SubPanel(&row, {{"Arc"}});
        main.Tab("Home", {"Shapes"});

        extra.Toolbar("Tools", {"Line"});
        // The macro tells this command apart from the main file's, which has the same ID.
        extra.Command("Line")->SetMacro("extra");
        extra.Shortcut("Wipe", "CTRL", "W");
    }

    void Open() { editor.Open(main.File(), {extra.File()}); }

    CNyMenuMacro& Command(const QString& name, const QString& group = {}) const
    {
        // The lookup is dereferenced unchecked, so the dialog must be open and the command must
        // exist; "Line" is sought as "ID_Line".
        return *editor.File(group)->GetMenuGroup()->GetMacroGroups()->FindMacroById("ID_" + name);
    }

    /// Has the user type the text into the next editor and press OK.
    void WillEnter(const QString& text)
    {
        editor.prompts.WillWorkDialog([text](QDialog& dialog) {
            auto* edit = dialog.findChild<QPlainTextEdit*>();
            edit->selectAll();
            edit->insertPlainText(text);
            user::Press(dialog, "OK");
        });
    }

    void EditInDialog(const QString& label, const QString& text)
    {
        // The answer has to be registered before the button opens the dialog.
        WillEnter(text);
        editor.PressEditButton(label);
    }

    static inline const QString kRow = "MAIN/Ribbon/Panels/Shapes/Row 1/";
    static inline const QString kTablet = "MAIN/Legacy/Tablet Menus/Tablet Menu 1";
    static inline const QString kExtra = "MAIN/Partial Customization Files/EXTRA";

    EditorDriver editor;
    FileBuilder main{"MAIN"};
    FileBuilder extra{"EXTRA"};
    CNyRibbonPanelSource* panel = nullptr;
    CNyRibbonGalleryControl* gallery = nullptr;
};
