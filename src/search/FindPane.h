#pragma once

#include "search/FindContext.h"
#include "search/FindControls.h"
#include "search/Replacer.h"

#include <QWidget>

/// Both pages of the find dialog. The first press of a find button searches, and each further one steps to the next
/// result, which is shown in the status line and in the tree or the command list of the page behind the dialog.
class CFindPane final : public QWidget
{
public:
    CFindPane(QWidget* parent, const FindContext& context);

    void SetReplaceMode(bool replace);
    QPushButton* GetCloseButton() const { return m_controls.close; }

private:
    void FillFileScope();
    void ConnectControls();
    void keyPressEvent(QKeyEvent* event) override;

    void OnOK();
    void OnFindTextChange();
    void OnFindNext();
    void OnFindUsages();
    void OnReplace();
    void OnReplaceAll();

    QString GetSearchText() const;
    std::vector<CNyCustSection*> GetFilesInScope() const;
    FindResults Search(void (CSearch::*searchFile)(CNyCustSection&));
    void ClearResults();
    /// Moves the index on. At the end of the list it reports the count, falls back to kNoResult and answers false.
    bool Step(int& index, const FindResults& results);
    QTreeWidgetItem* SelectFoundItem(const _findlist& result, bool select) const;
    void ShowResult(bool select);
    void ShowCompleted(const FindResults& results);

    /// False when a text is missing; else the replacement goes into its history.
    bool BeginReplace();
    void Replace(std::span<const _findlist> results);
    void EnableReplacing(bool enable);

    static constexpr int kNoResult = -1;

    const FindContext m_context;
    const FindControls m_controls{*this};
    bool m_bReplaceMode = false;
    /// As the box was ticked when the results were found.
    Qt::CaseSensitivity m_sensitivity = Qt::CaseInsensitive;

    FindResults m_results;
    int m_nResultIndex = kNoResult;
    CReplacer m_replacer;
    /// The results of the usage search.
    FindResults m_commandResults;
    int m_nUsageIndex = kNoResult;
};
