/*
 * Sets up the model and the tree that the tree tests share. The builders create the files, the
 * section list takes them over and the synchronizer shows them in the tree. The builders stay in
 * use afterwards to edit the same files. The tree is filled only when a test calls Build or shows
 * a root itself.
 */
#pragma once

#include "controls/tree/CuiTreeCtrl.h"
#include "files/CustSectionList.h"
#include "support/host/TestHost.h"
#include "support/model/FileBuilder.h"
#include "support/tree/TreeChecks.h"
#include "tree/FileCombo.h"
#include "tree/NodeLookup.h"
#include "tree/TreeSynchronizer.h"

#include <gmock/gmock.h>

/// The empty working copies "MAIN" and its partial file "EXTRA", and a tree for them.
class TreeFixture : public testing::Test
{
protected:
    TreeFixture()
    {
        main.File()->SetFilePath(host.Path("main.cuix"));
        extra.File()->SetFilePath(host.Path("extra.cuix"));
        sections.Append(main.Take());
        sections.AddPartial(extra.Take());
    }

    void Build() { sync.BuildCustomizationTree(kAllFilesEntry); }

    /// Paths start below the root.
    QTreeWidgetItem* Item(const QString& path) const
    {
        return FindItem(tree, tree.GetRootItem()->text(0) + '/' + path);
    }
    QString Below(const QString& path) const { return Outline(Item(path)); }
    int ImageOf(const QString& path) const { return CCuiTreeItem::From(Item(path))->GetImage(); }
    static int Image(int iconId) { return CCuiTreeCtrl::GetImageIndex(iconId); }

    void Refresh(const QString& path, const RefreshOptions& options = {})
    {
        // A failed assertion ends this helper but not the calling test.
        ASSERT_NE(Item(path), nullptr) << path.toStdString();
        sync.ClearReport();
        sync.RefreshTreeItem(Item(path), options);
    }

    TestHost host;
    FileBuilder main{"MAIN"};
    FileBuilder extra{"EXTRA"};
    CCustSectionList sections;
    CCuiTreeCtrl tree;
    // Declared last because it works on the tree and the sections, which must exist before it and
    // outlive it.
    CTreeSynchronizer sync{tree, sections};
};
