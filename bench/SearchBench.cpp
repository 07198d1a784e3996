/*
 * Times Replace All in the search dialog on a file prepared with a known number of hits. PlantHits
 * writes the hits into the case's file before the editor loads it. A right click on the root of
 * the tree then leads through TrackPopupMenu to RunModal, where the measuring takes place.
 */
#include "Bench.h"
#include "BenchEditor.h"
#include "controls/tree/CuiTreeCtrl.h"
#include "model/Model.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QTest>

namespace {

/// 5,000 in the large file.
constexpr int kHitsPerScale = 500;

/// Chooses Replace from the tree's menu, and swaps a word back and forth in the dialog.
class ReplacingEditor final : public BenchEditor
{
public:
    explicit ReplacingEditor(BenchRun& run) : BenchEditor(run), m_run(run) {}

    QAction* TrackPopupMenu(QMenu& menu, QPoint) override { return menu.actions().last(); }

    bool RunModal(QDialog& dialog) override
    {
        // Shown without an event loop of its own, so the code below can work the dialog and return
        // when done.
        dialog.show();
        const auto type = [&](const char* combo, const QString& text) {
            QLineEdit* edit = dialog.findChild<QComboBox*>(combo)->lineEdit();
            // With the old text selected, typing replaces what the round before left.
            edit->selectAll();
            QTest::keyClicks(edit, text);
        };
        const auto press = [&](const char* button) {
            dialog.findChild<QAbstractButton*>(button)->click();
            Paint();
        };
        QString from = "Needle";
        QString to = "Thread";
        // The search is timed too, since there is no replacing without it.
        m_run.Measure(
            [&] {
                press("IDC_FIND_NEXT");
                press("IDC_REPLACE_ALL");
            },
            [&] {
                type("IDC_FIND_WHAT", from);
                type("IDC_REPLACE_WITH", to);
                // The next round turns "Thread" back into "Needle", so each round finds as many
                // hits as the first without reloading the file.
                std::swap(from, to);
            });
        const QString status = dialog.findChild<QLabel*>("IDC_FIND_STATUS")->text();
        // At scale 1 the text must contain "(Found 500)".
        Require(status.contains(QString("(Found %1)").arg(kHitsPerScale * m_run.Scale())), "every hit is replaced");
        return true;
    }

private:
    BenchRun& m_run;
};

/// Half of the hits are names of menu entries, and half names of new commands.
void PlantHits(const BenchRun& run)
{
    const auto file = run.LoadFile();
    const int half = kHitsPerScale * run.Scale() / 2;
    const auto plant = [](CNyNamedElement* element) { element->SetName("Needle " + element->GetName()); };
    CNyMacroGroup* commands = file->GetMenuGroup()->GetMacroGroups()->Add("Planted");
    for (int count = 0; count < half; ++count)
        plant(commands->CreateMacro("PLANTED_" + QString::number(count)));
    // Counts command entries across all menus, so the first `half` of them in file order are
    // renamed.
    int entries = 0;
    for (const CNyPopMenu* menu : *file->GetMenuGroup()->GetPopMenus()) {
        for (CNyPopMenuItemBase* entry : menu->Items()) {
            if (entry->GetType() == kMenuItemCommand && entries++ < half)
                plant(entry);
        }
    }
    Require(file->Save(), "the file is saved");
}

const BenchCase kReplaceAll("search: Replace All with 5,000 hits", 2, [](BenchRun& run) {
    PlantHits(run);
    ReplacingEditor editor(run);
    editor.Open();
    const auto& tree = editor.Control<CCuiTreeCtrl>("IDC_CUI_TREE");
    QTest::mouseClick(tree.viewport(), Qt::RightButton, {}, tree.GetLabelRect(tree.GetRootItem()).center());
    // Only RunModal measures, so a missing result means that the click never led to the dialog.
    Require(run.Result().has_value(), "the dialog opens");
});

} // namespace
