#pragma once

#include "support/editor/EditorDriver.h"
#include "support/model/FileBuilder.h"

#include <gmock/gmock.h>

/// The dialog on two files that each have elements of every family. No name occurs in both.
class DropFixture : public testing::Test
{
protected:
    static constexpr char kInPartial[] = "MAIN/Partial Customization Files/OTHER/";

    DropFixture();
    /// Every test ends with its trees as a build would make them.
    void TearDown() override;

    /// With OTHER as a partial file.
    void OpenElements();
    /// With MAIN on the left and OTHER on the right.
    void OpenTransfer();

    /// The labels below the node, with those of each child's children in brackets.
    QString Below(const Node& node) const;
    /// The same without the children's children.
    QString Labels(const Node& node) const { return editor.Children(node).join(", "); }
    /// Whether or not its pane shows.
    const CCuiListCtrl& ShortcutList() const;
    void ExpectFreshTrees() const;

    FileBuilder main{"MAIN"};
    FileBuilder other{"OTHER"};
    EditorDriver editor;
};

/// A fixture for the rows of a table, which are named after their first member.
template <class Row>
class DropTable : public DropFixture, public testing::WithParamInterface<Row>
{};

inline constexpr auto kRowName = [](const auto& info) { return std::string(info.param.name); };
