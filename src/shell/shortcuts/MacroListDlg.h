#pragma once

#include "model/Commands.h"
#include "model/Ref.h"
#include "services/UiDialog.h"

class CMacroFilterComboBox;
class CMacroListCtrl;
class CMacroPropertyGridCtrl;
class QGroupBox;
class QLineEdit;

/// The command picker: lists the commands of the host's live files by filter and search text, shows the selected one,
/// and hands it back. It changes nothing.
class CMacroListDlg final : public CQvUiDialog
{
public:
    explicit CMacroListDlg(QWidget* parent);

    /// Set by OK; null when no row was selected.
    CNyRef<CNyMenuMacro> m_pSelectedCommand;

private:
    void LayOut();
    void ApplyFilter();
    void OnOK() override;
    /// Down in the search box goes on into the list.
    bool eventFilter(QObject* watched, QEvent* event) override;

    QGroupBox* const m_pCommandsBox;
    QGroupBox* const m_pPropertiesBox;
    QLineEdit* const m_pSearch;
    CMacroFilterComboBox* const m_pFilter;
    CMacroListCtrl* const m_pList;
    CMacroPropertyGridCtrl* const m_pGrid;
};
