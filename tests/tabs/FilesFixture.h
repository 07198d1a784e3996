/*
 * Provides a dialog with two files to work on: a main file with the toolbar "Draw" and a partial
 * file with "Build". The constructor only fills the builders, so a derived fixture can add to them
 * until Open hands their files to the driver. Path, Write, Protect and the others take short names
 * and work in the host's folder, beside those two files.
 */
#pragma once

#include "controls/edits/CuiEdit.h"
#include "shell/CUIDlg.h"
#include "support/editor/EditorDriver.h"
#include "support/model/FileBuilder.h"

#include <QFile>
#include <gmock/gmock.h>

/// The dialog on a main file and a partial file, with means to put more files beside them.
struct FilesFixture : testing::Test
{
    FilesFixture()
    {
        main.Toolbar("Draw", {"Line"});
        extra.Toolbar("Build", {"Wall"});
    }

    void Open(const QString& command = "CUI") { editor.Open(main.File(), {extra.File()}, command); }

    QString Path(const QString& name) const { return editor.host.Path(name); }

    /// Writes a file with one toolbar, and gives its path.
    QString Write(const QString& name, const QString& group, const QString& toolbar = "Stored")
    {
        FileBuilder file(group);
        file.Toolbar(toolbar, {"Door"});
        return editor.host.Save(*file.File(), name);
    }

    QString WriteBroken(const QString& name)
    {
        QFile file(Path(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("<nonsense");
        return file.fileName();
    }

    void Protect(const QString& name) { QFile::setPermissions(Path(name), QFile::ReadOwner); }
    void Unprotect(const QString& name) { QFile::setPermissions(Path(name), QFile::ReadOwner | QFile::WriteOwner); }

    // The toolbar goes straight into the model, past the dialog's own commands, so the Apply
    // button has to be brought up to date here.
    void AddToolbar(CNyCustSection* file, const QString& name)
    {
        FileBuilder(*file).Toolbar(name);
        editor.Dialog().UpdateApplyButton();
    }

    static std::vector<QString> ToolbarsOf(const CNyCustSection* file)
    {
        return NamesOf(*file->GetMenuGroup()->GetToolbars());
    }

    // Reads the file from disk at each call, so it shows what was written and not what the dialog
    // holds.
    std::vector<QString> SavedToolbars(const QString& name) const { return ToolbarsOf(editor.Saved(name).get()); }

    EditorDriver editor;
    // Refers into the editor, which must therefore be declared before it: members are initialized
    // in the order of their declaration.
    ScriptedPrompts& prompts = editor.prompts;
    FileBuilder main{"MAIN"};
    FileBuilder extra{"EXTRA"};
};
