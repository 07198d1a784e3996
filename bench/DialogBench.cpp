#include "Bench.h"
#include "BenchEditor.h"
#include "controls/list/CuiListCtrl.h"

#include <QFile>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTest>

#include <malloc.h>

namespace {

/// Gives back what earlier cases have freed, and has the kernel count the peak from here.
void ResetPeakMemory()
{
    malloc_trim(0);
    QFile file("/proc/self/clear_refs");
    Require(file.open(QIODevice::WriteOnly | QIODevice::Unbuffered) && file.write("5") == 1, "the peak is reset");
}

double ReadPeakMegabytes()
{
    constexpr double kKilobytesPerMegabyte = 1024;
    QFile file("/proc/self/status");
    Require(file.open(QIODevice::ReadOnly), "the status of the process is readable");
    const QRegularExpressionMatch peak = QRegularExpression(R"(VmHWM:\s*(\d+) kB)").match(file.readAll());
    Require(peak.hasMatch(), "the status tells the peak");
    return peak.captured(1).toDouble() / kKilobytesPerMegabyte;
}

const BenchCase kOpen("dialog: CUI to first paint", 1.5, [](BenchRun& run) {
    BenchEditor editor(run);
    run.Measure([&] { editor.Open(); }, [&] { editor.Close(); });
});

// The worst keystroke: every name matches before and after it.
const BenchCase kSearch("dialog: a keystroke in the search box", 0.1, [](BenchRun& run) {
    BenchEditor editor(run);
    editor.Open();
    auto& search = editor.Control<QLineEdit>("IDC_COMMAND_SEARCH");
    const auto& list = editor.Control<CCuiListCtrl>("IDC_COMMAND_LIST");
    const int commands = list.GetItemCount();
    run.Measure(
        [&] {
            QTest::keyClick(&search, 'm');
            editor.Paint();
        },
        [&] {
            search.clear();
            editor.Paint();
        });
    Require(search.text() == "m" && list.GetItemCount() == commands, "every command matches");
});

const BenchCase kMemory(
    "dialog: peak memory", 400,
    [](BenchRun& run) {
        ResetPeakMemory();
        BenchEditor editor(run);
        editor.Open();
        run.Report(ReadPeakMegabytes());
    },
    BenchCase::Unit::Megabytes);

} // namespace
