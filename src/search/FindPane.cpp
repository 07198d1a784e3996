/*
 * Runs the find and replace page: it turns button presses into searches, steps through the hits
 * and shows each one. Text hits and usage hits are kept in two lists, each with its own index, and
 * a list is filled only when it is empty, so whatever makes the hits stale has to go through
 * ClearResults. Replacing works on the text hits with the letter case setting stored by the last
 * search, and afterwards refreshes the tree, the lists and the property grid.
 */
#include "search/FindPane.h"

#include "base/strings/Common.h"
#include "base/strings/Search.h"
#include "controls/Input.h"
#include "controls/tree/CuiTreeCtrl.h"
#include "files/CustSectionList.h"
#include "lists/CommandList.h"
#include "lists/ShortcutList.h"
#include "properties/ElementProperties.h"
#include "search/FoundNodes.h"
#include "tree/FileCombo.h"
#include "tree/NodeLookup.h"
#include "tree/TreeSynchronizer.h"

#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

// The values are the indexes of the entries in the file scope box, so they must keep the order in
// which FillFileScope adds them.
enum FileScope
{
    kScopeMainFile,
    kScopePartialFiles,
};

// The comparison ignores letter case: with "LINE" in the list, "line" is not added. A text already
// listed keeps its position.
void AddToHistory(QComboBox& combo)
{
    if (const QString text = combo.currentText(); combo.findText(text, Qt::MatchFixedString) < 0)
        combo.insertItem(0, text);
}

} // namespace

CFindPane::CFindPane(QWidget* parent, const FindContext& context) : QWidget(parent), m_context(context)
{
    m_controls.ignoreCase->setChecked(true);
    // Restricting makes sense only where partial files are searched as well, and a find-only
    // dialog leaves them out.
    m_controls.restrictFiles->setEnabled(context.options.searchElements && !context.options.findOnly);
    FillFileScope();

    const CNyMenuMacro* command = context.properties ? context.properties->GetCurrentCommand() : nullptr;
    if (command)
        m_controls.findWhat->addItem(command->GetName());
    else
        m_controls.status->setText(LoadResString(kStrSpecifySearchString));
    // The name of the current command becomes the first entry and so the current text, which lets
    // both searches start at once. Nothing enables Find Usages later: it serves the command the
    // dialog was opened with, until the text is edited or Find Next is pressed.
    m_controls.findNext->setEnabled(command);
    m_controls.findUsages->setEnabled(command);

    ConnectControls();
    m_controls.findWhat->lineEdit()->selectAll();
    setFocusProxy(m_controls.findWhat);
}

void CFindPane::FillFileScope()
{
    // A find-only dialog gets the general caption even when there is a main file.
    const bool namesFile = m_context.mainSection && !m_context.options.findOnly;
    m_controls.fileScope->addItems(
        {namesFile ? GetMainFileEntry(*m_context.mainSection) : LoadResString(kStrMainCustomizationFile),
         LoadResString(kStrPartialCuiFiles)});
    // Matches the unticked restrict box, whose toggled signal drives this state from then on.
    m_controls.fileScope->setEnabled(false);
}

void CFindPane::ConnectControls()
{
    // Unlike textChanged, textEdited is not sent when code sets the text, so filling the box or
    // adding to its history does not discard the hits.
    connect(m_controls.findWhat->lineEdit(), &QLineEdit::textEdited, this, &CFindPane::OnFindTextChange);
    connect(m_controls.findWhat, &QComboBox::textActivated, this, [this](const QString& text) {
        // Picking from the history is no edit, but it may fill a box that was empty.
        if (!text.isEmpty() && m_commandResults.empty())
            m_controls.findNext->setEnabled(true);
    });
    connect(m_controls.replaceWith->lineEdit(), &QLineEdit::textEdited, this,
            [this] { m_controls.findNext->setEnabled(true); });
    connect(m_controls.ignoreCase, &QCheckBox::clicked, this, &CFindPane::ClearResults);
    connect(m_controls.restrictFiles, &QCheckBox::toggled, m_controls.fileScope, &QWidget::setEnabled);
    connect(m_controls.findNext, &QPushButton::clicked, this, &CFindPane::OnFindNext);
    connect(m_controls.findUsages, &QPushButton::clicked, this, &CFindPane::OnFindUsages);
    connect(m_controls.replace, &QPushButton::clicked, this, &CFindPane::OnReplace);
    connect(m_controls.replaceAll, &QPushButton::clicked, this, &CFindPane::OnReplaceAll);
}

void CFindPane::SetReplaceMode(bool replace)
{
    m_bReplaceMode = replace;
    m_controls.replaceLabel->setVisible(replace);
    m_controls.replaceWith->setVisible(replace);
    m_controls.replace->setVisible(replace);
    m_controls.replaceAll->setVisible(replace);
    m_controls.findUsages->setVisible(!replace);
    // A usage search may have left Find Next disabled, and this page has no Find Usages button, so
    // the state is worked out afresh from the text and the hits.
    if (replace) {
        EnableReplacing(!m_results.empty());
        m_controls.findNext->setEnabled(!GetSearchText().isEmpty());
    }
}

void CFindPane::keyPressEvent(QKeyEvent* event)
{
    // Enter is not passed on to the base class, so it goes no further than this pane, even on the
    // replace page, where OnOK does nothing.
    if (IsEnter(*event))
        OnOK();
    else
        QWidget::keyPressEvent(event);
}

// Finding

void CFindPane::OnOK()
{
    if (m_bReplaceMode)
        return;
    m_controls.findWhat->insertItem(0, GetSearchText());
    OnFindNext();
}

void CFindPane::OnFindTextChange()
{
    m_controls.findUsages->setEnabled(false);
    m_controls.findNext->setEnabled(!GetSearchText().isEmpty());
    ClearResults();
}

void CFindPane::OnFindNext()
{
    m_controls.findUsages->setEnabled(false);
    // An empty list means that no search has run since the last change, or that it found nothing.
    // Either way the press searches again.
    if (m_results.empty()) {
        if (GetSearchText().isEmpty())
            return;
        AddToHistory(*m_controls.findWhat);
        m_results = Search(&CSearch::SearchSection);
        EnableReplacing(!m_results.empty());
    }
    // The index starts at -1, so the first press shows hit 0 as number 1. With three hits the
    // fourth press reports the end, and the fifth starts over with the same list.
    if (Step(m_nResultIndex, m_results))
        ShowResult(false);
}

void CFindPane::OnFindUsages()
{
    // The two searches exclude each other: each disables the button of the other until the text is
    // edited or the page changes.
    m_controls.findNext->setEnabled(false);
    if (m_commandResults.empty() && !GetSearchText().isEmpty())
        m_commandResults = Search(&CSearch::CollectCommandUsage);
    if (!Step(m_nUsageIndex, m_commandResults))
        return;
    if (const QTreeWidgetItem* item = SelectFoundItem(m_commandResults[m_nUsageIndex], true)) {
        m_controls.status->setText(
            FormatResString(kStrCommandFoundInNode, item->text(0), m_nUsageIndex + 1, std::ssize(m_commandResults)));
    }
}

QString CFindPane::GetSearchText() const
{
    return m_controls.findWhat->currentText();
}

// With the box unticked both scopes are covered; ticked, only the one chosen. The main file comes
// first, so its hits lead the list.
std::vector<CNyCustSection*> CFindPane::GetFilesInScope() const
{
    const auto covers = [this](FileScope scope) {
        return !m_controls.restrictFiles->isChecked() || m_controls.fileScope->currentIndex() == scope;
    };
    std::vector<CNyCustSection*> files;
    if (m_context.mainSection && covers(kScopeMainFile))
        files.push_back(m_context.mainSection);
    if (!m_context.options.findOnly && covers(kScopePartialFiles)) {
        const CCustSectionList& sections = m_context.synchronizer.GetSections();
        // Starts at 1, so the section at index 0 is not added here. The main file enters through
        // the branch above.
        for (int index = 1; index < sections.GetCount(); ++index)
            files.push_back(sections.GetAt(index));
    }
    return files;
}

// The argument picks the text search or the usage search. One CSearch goes through all files, so
// their hits end up in a single list.
FindResults CFindPane::Search(void (CSearch::*searchFile)(CNyCustSection&))
{
    // Kept for Replace, which must match in the same way as the search that produced the hits.
    m_sensitivity = m_controls.ignoreCase->isChecked() ? Qt::CaseInsensitive : Qt::CaseSensitive;
    CSearch search(m_context.synchronizer.GetSections(), m_context.options, GetSearchText(), m_sensitivity);
    for (CNyCustSection* file : GetFilesInScope())
        (search.*searchFile)(*file);
    return search.TakeResults();
}

void CFindPane::ClearResults()
{
    m_results.clear();
    m_commandResults.clear();
    m_nResultIndex = m_nUsageIndex = kNoResult;
    // The replacer remembers which properties it has rewritten. Kept past this point, that record
    // would make it skip the same properties in the next search.
    m_replacer.Reset();
}

bool CFindPane::Step(int& index, const FindResults& results)
{
    if (++index < std::ssize(results))
        return true;
    // An empty list ends here on the first step and reports a count of 0.
    index = kNoResult;
    ShowCompleted(results);
    return false;
}

QTreeWidgetItem* CFindPane::SelectFoundItem(const _findlist& result, bool select) const
{
    CCuiTreeCtrl& tree = m_context.synchronizer.GetTree();
    // The index is built for this one call, because the tree may be refreshed between two hits.
    const CTreeItemRef item = CFoundNodes(tree.GetRootItem()).Find(result);
    if (item && select) {
        // The page is to hear of it as of a click, and show the node's properties.
        tree.m_bQuiet = false;
        tree.SelectItem(item);
    }
    return item;
}

void CFindPane::ShowResult(bool select)
{
    const _findlist& result = m_results[m_nResultIndex];
    // Command list hits have no node, so they are selected in the list. If the tree has no node
    // for any other hit, the status line keeps its former text.
    if (result.IsInCommandList())
        m_context.commandList->SelectCommandInList(result.command);
    else if (!SelectFoundItem(result, select))
        return;
    m_controls.status->setText(FormatText(
        u"%s(%d/%d)", {result.message, FormatArgument(m_nResultIndex + 1), FormatArgument(std::ssize(m_results))}));
}

void CFindPane::ShowCompleted(const FindResults& results)
{
    m_controls.status->setText(FormatResString(kStrSearchCompleted, std::ssize(results)));
}

// Replacing

void CFindPane::OnReplace()
{
    if (!BeginReplace() || m_results.empty())
        return;
    // The index is -1 before the first step and after the end of the list; the first hit is then
    // replaced.
    m_nResultIndex = std::max(m_nResultIndex, 0);
    // A span of one hit, so that single and complete replacement share the same path.
    Replace({&m_results[m_nResultIndex], 1});
    if (Step(m_nResultIndex, m_results))
        ShowResult(true);
    else
        EnableReplacing(false);
}

void CFindPane::OnReplaceAll()
{
    if (!BeginReplace())
        return;
    Replace(m_results);
    // The hits stay listed, so a later Find Next steps through them from the first again.
    m_nResultIndex = kNoResult;
    EnableReplacing(false);
    ShowCompleted(m_results);
}

bool CFindPane::BeginReplace()
{
    if (GetSearchText().isEmpty() || m_controls.replaceWith->currentText().isEmpty())
        return false;
    AddToHistory(*m_controls.replaceWith);
    return true;
}

void CFindPane::Replace(std::span<const _findlist> results)
{
    CTreeSynchronizer& synchronizer = m_context.synchronizer;
    // Must come before the refreshes: the replacer looks up nodes in the present tree and changes
    // only the model.
    m_replacer.Replace(results, {GetSearchText(), m_controls.replaceWith->currentText(), m_sensitivity},
                       synchronizer.GetRootItem());

    // One name can show in many places: below flyouts, on shortcuts and buttons, in both lists and in the grid.
    synchronizer.RefreshAll({.repair = false, .exactLabels = true});
    m_context.commandList->RefreshNames();
    m_context.shortcutList->RefreshTexts();
    m_context.properties->RefreshPage();
}

void CFindPane::EnableReplacing(bool enable)
{
    m_controls.replace->setEnabled(enable);
    m_controls.replaceAll->setEnabled(enable);
}
