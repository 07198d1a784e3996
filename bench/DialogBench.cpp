/*
 * Times the customization dialog from the outside: how long it takes to open, how long the command
 * list takes to follow one key in the search box, and the peak memory once it is open. Each row
 * drives a BenchEditor of its own. The timed rows give Measure a second step, untimed, which sets
 * the state that the next timed step starts from.
 */
#include "Bench.h"
#include "BenchEditor.h"
#include "controls/list/CuiListCtrl.h"

#include <QLineEdit>
#include <QTest>

namespace {

const BenchCase kOpen("dialog: CUI to first paint", 1.5, [](BenchRun& run) {
    BenchEditor editor(run);
    run.Measure([&] { editor.Open(); }, [&] { editor.Close(); });
});

/// Times one key after `typed` in the search box. Every command's name holds an "m", and none an "x".
void MeasureKeystroke(BenchRun& run, const QString& typed, Qt::Key key)
{
    BenchEditor editor(run);
    editor.Open();
    auto& search = editor.Control<QLineEdit>("IDC_COMMAND_SEARCH");
    const auto& list = editor.Control<CCuiListCtrl>("IDC_COMMAND_LIST");
    const int commands = list.GetItemCount();
    run.Measure(
        [&] {
            QTest::keyClick(&search, key);
            editor.Paint();
        },
        [&] {
            // This leaves the cursor behind the text, so Backspace on "mx" removes the "x" and
            // leaves "m".
            search.setText(typed);
            editor.Paint();
        });
    // A key that never reached the box would leave `typed` in place, so the text is checked along
    // with the count.
    Require(search.text() != typed && list.GetItemCount() == (search.text().contains(u'x') ? 0 : commands),
            "the list follows the search box");
}

const BenchCase kKeepAll("dialog: a keystroke that keeps all commands", 0.1,
                         [](BenchRun& run) { MeasureKeystroke(run, "", Qt::Key_M); });
const BenchCase kKeepNone("dialog: a keystroke that leaves no command", 0.1,
                          [](BenchRun& run) { MeasureKeystroke(run, "m", Qt::Key_X); });
const BenchCase kBackspace("dialog: a Backspace from no command to all", 0.1,
                           [](BenchRun& run) { MeasureKeystroke(run, "mx", Qt::Key_Backspace); });

const BenchCase kMemory(
    "dialog: peak memory", 400,
    [](BenchRun& run) {
        BenchEditor editor(run);
        editor.Open();
        run.Report(ReadPeakMegabytes());
    },
    BenchCase::Unit::Megabytes);

} // namespace
