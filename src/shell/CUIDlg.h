#pragma once

#include "base/DialogMode.h"
#include "files/ApplyButton.h"
#include "files/CustSectionList.h"
#include "files/FileSaver.h"
#include "model/Ref.h"

#include <QDialog>

#include <functional>
#include <vector>

class CEditingCopies;
class CIconButton;
class CNyLoadedSectionList;
class CTabCuiDef;
class CTabPage;
class CTabTranslate;
class CTabWorkSpace;
class QPushButton;
class QTabWidget;

/// How many dialogs that edit the files are open, that of CUSTACC included. There is at most one.
extern int g_nOpenCuiDialogs;

/// The modeless customization dialog. It owns the working copies and the three pages that edit them, decides what
/// Apply, OK, Cancel and the close box do, and deletes itself when it has ended.
class CCUIDlg final : public QDialog, public CApplyButtonOwner
{
    Q_OBJECT

public:
    /// Has the host load its files again, after deleting the stored toolbar layout if the argument says so.
    using ReloadCallback = std::function<void(bool)>;

    enum Page
    {
        kPageElements,
        kPageWorkspaces,
        kPageTransfer
    };

    /// Makes a working copy of each live file; there must be at least one.
    CCUIDlg(QWidget* parent, const CNyLoadedSectionList& liveSections, CuiDialogMode mode, ReloadCallback reload);
    ~CCUIDlg() override;

    const CCustSectionList& GetSections() const { return m_sections; }

    /// Shows the page and has it catch up with the working copies, also when it shows already.
    void OnSelectPage(Page page);
    void UpdateApplyButton() override;

private:
    void CreatePages(CEditingCopies& copies, const CNyLoadedSectionList& liveSections);
    void CreateButtons();
    void LayoutButtons();
    void ShowFullLayout();
    void ShowCompactLayout();
    void SwitchLayout(bool full);
    void OnToggleExpand();
    void OnTabBarClicked(int page);
    void OnTabSelChange(int page);
    void FocusCurrentPage();

    void OnApply();
    void OnOkClicked();
    void OnCancelClicked();
    void PrepareToSave();
    /// Also remembers the files that it writes, so that the host can take them from memory when it reloads.
    bool SaveWorkingCopies(bool panelFiles = false);
    void CommitPendingEdit();
    void End();
    void OnDestroy();

    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

    CCustSectionList m_sections;
    CFileSaver m_saver{m_sections};

    QTabWidget* m_tabCtrl = nullptr;
    CTabCuiDef* m_tabCuiDef = nullptr;
    CTabWorkSpace* m_tabWorkSpace = nullptr;
    CTabTranslate* m_tabTranslate = nullptr;
    QPushButton* m_btnApply = nullptr;
    QPushButton* m_btnOk = nullptr;
    QPushButton* m_btnCancel = nullptr;
    CIconButton* m_btnExpand = nullptr;

    /// The working copies that this dialog has saved.
    std::vector<CNyRef<CNyCustSection>> m_savedFiles;

    ReloadCallback m_pfnReload;
    CuiDialogMode m_nMode;
    bool m_bApplied = false;
    bool m_bDeleteToolbarsKey = false;
    bool m_bFullLayout = true;
    bool m_bOpen = true;
    int m_nSavedUiState = 0;
};
