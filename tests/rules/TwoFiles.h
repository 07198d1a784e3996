#pragma once

#include "rules/Clipboard.h"
#include "rules/Collections.h"
#include "rules/CommandImport.h"
#include "support/model/FileBuilder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

/// Two empty files. The clipboard starts empty, because it forgets the files of earlier tests.
class TwoFiles : public testing::Test
{
protected:
    /// The name of the command that an element runs in its own file, or "".
    static QString CommandName(const auto* element)
    {
        const CNyMenuMacro* command = FindMacroById(element->GetCustSection(), element->GetMacroId());
        return command ? command->GetName() : QString();
    }

    static void CopyAll(ElementClipboardKind kind, std::initializer_list<CNyObject*> elements)
    {
        ClearElementClipboard();
        for (CNyObject* element : elements)
            PutElementOnClipboard(kind, element, GetClipboardKind() == kClipNone);
    }

    /// Whether both files are still as they were before `operation`.
    bool ChangesNothing(const std::function<void()>& operation) const
    {
        file->SetModified(false);
        otherFile->SetModified(false);
        operation();
        return !file->IsModified() && !otherFile->IsModified();
    }

    FileBuilder main{"MAIN"};
    FileBuilder other{"OTHER"};
    CNyCustSection* const file = main.File();
    CNyCustSection* const otherFile = other.File();
    CNyWorkspaceRoot* const workspaces = file->GetWorkspaceRoot();
};
