/*
 * Builds the two files that the workspace tests share and opens them in the editor. The member
 * initialisers have already made Home and Plain when the constructor body runs, so Spare comes
 * third, and some tests address workspaces by these positions.
 */
#include "WorkspacesFixture.h"

#include <stdexcept>

WorkspacesFixture::WorkspacesFixture()
{
    main.Workspace("Spare");
    main.Show(home, main.QuickAccessToolbar("Quick", {"Line"}));
    main.QuickAccessToolbar("Slow");
    main.Show(home, main.Toolbar("Draw", {"Line"}));
    main.Toolbar("Modify");
    main.Show(home, main.Toolbar("View"));
    main.Show(home, main.Menu("&File", "POP1"));
    main.Menu("Edit(&E)", "POP2");
    main.Menu("Context", "POP500");
    main.Panel("Lines");
    main.Panel("Arcs");
    main.Show(home, main.Tab("Start", {"Lines", "Arcs"}));
    main.Tab("Insert");
    home->GetWSPaletteRoot()->Insert(kAppend)->SetDisplayName("Layers");

    // Quick, Draw, Start and POP1 also occur in main, so these names alone do not tell which file
    // an element belongs to.
    extra.QuickAccessToolbar("Quick");
    extra.Toolbar("Draw");
    extra.Toolbar("Walls");
    extra.Menu("Build", "POP1");
    extra.Panel("Doors");
    extra.Tab("Start", {"Doors"});
}

void WorkspacesFixture::Open()
{
    editor.Open(main.File(), {extra.File()});
    editor.ShowTab(kTab);
}

CNyWorkspace& WorkspacesFixture::Workspace(const QString& name) const
{
    // Looks in the file the editor holds now, so call it again after the working copies are
    // replaced; an unknown name fails the test by throwing.
    CNyWorkspace* workspace = editor.File()->GetWorkspaceRoot()->FindByName(name);
    if (!workspace)
        throw std::runtime_error("There is no workspace " + name.toStdString());
    return *workspace;
}
