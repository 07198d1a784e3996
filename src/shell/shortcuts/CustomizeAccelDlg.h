#pragma once

#include "services/UiDialog.h"

class CCommandRowList;

/// The dialog of CUSTACC: adds, changes and deletes keyboard shortcuts. It has no working copies. Each change goes
/// into the host's live files at once, and OK writes those to disk.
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

    CCommandRowList* const m_pList;
    bool m_bChanged = false;
};
