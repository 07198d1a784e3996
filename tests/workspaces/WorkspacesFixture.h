#pragma once

#include "support/editor/EditorDriver.h"
#include "support/model/FileBuilder.h"

#include <gmock/gmock.h>

/// A main and a partial file whose elements partly share their ids, and the workspaces Home (current and default),
/// Plain and Spare, of which only Home refers to anything.
struct WorkspacesFixture : testing::Test
{
    WorkspacesFixture();

    /// Opens the dialog on its Workspaces tab.
    void Open();
    CNyWorkspace& Workspace(const QString& name) const;
    QStringList Right(const QString& path) const { return editor.Children(OnRight(path)); }

    static inline const QString kTab = "Workspace Customization";
    static inline const QString kHome = "Workspaces/Home Default(current)";
    static inline const QString kExtra = "MAIN/Partial Customization Files/EXTRA";

    EditorDriver editor;
    FileBuilder main{"MAIN"};
    FileBuilder extra{"EXTRA"};
    CNyWorkspace* home = main.Workspace("Home");
    CNyWorkspace* plain = main.Workspace("Plain");
};
