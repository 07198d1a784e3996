#pragma once

#include "model/CustSection.h"
#include "model/Ref.h"
#include "services/UiDialog.h"

#include <memory>
#include <vector>

class CCommandRowList;

/// The dialog of CUSTACC: adds, changes and deletes keyboard shortcuts. It has no working copies. Each change goes
/// into the host's live files at once, and OK writes those to disk; Cancel gives them back the shortcuts they had.
class CCustomizeAccelDlg final : public CQvUiDialog
{
public:
    CCustomizeAccelDlg();

private:
    void LayOut();
    void FillList();
    void WidenColumns();
    void OnAdd();
    void OnModify();
    void OnDelete();
    /// False when a file could not be written.
    bool SaveIfChanged();
    void OnOK() override;
    void reject() override;

    struct Snapshot
    {
        CNyRef<CNyCustSection> file;
        /// Holds the file's shortcuts as they were when the dialog opened.
        std::unique_ptr<CNyCustSection> shortcuts;
        bool modified = false;
    };

    CCommandRowList* const m_pList;
    std::vector<Snapshot> m_snapshots;
    bool m_bChanged = false;
};
