// What a user waits for, as a user meets it: the real program, or the real dialog on the host's window, with all
// the painting that follows.

#include "Bench.h"
#include "BenchEditor.h"
#include "GeneratedFile.h"
#include "app/MainWindow.h"
#include "base/ResString.h"
#include "base/strings/Dialogs.h"
#include "controls/grid/PropertiesCells.h"
#include "controls/grid/PropertiesList.h"
#include "controls/tree/CuiTreeCtrl.h"
#include "model/Model.h"
#include "platform/Paths.h"
#include "services/LoadedSections.h"
#include "services/Profile.h"
#include "services/System.h"
#include "shell/CUIDlg.h"
#include "shell/Launcher.h"
#include "support/model/FileBuilder.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QPushButton>
#include <QSettings>
#include <QTest>

namespace {

// Per typical file; the large one has ten times as many.
constexpr int kPartialFilesPerScale = 200;
constexpr int kRecentFilesPerScale = 2000;

/// Starts the real program on the case's file, and times it from the start of its process until the first window of
/// the class `painted` has been painted.
void MeasureStart(BenchRun& run, const char* painted, const QStringList& options = {})
{
    constexpr int kPaintedWithinMs = 300'000;
    const QTemporaryDir profile;
    const QString folder = QApplication::applicationDirPath();
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("LD_PRELOAD", folder + "/libbench_watch.so");
    environment.insert("BENCH_PAINTED", painted);
    const QStringList arguments = QStringList{"--profile", profile.path()} << options << run.Path();
    run.Measure([&] {
        QProcess velmora;
        velmora.setProcessEnvironment(environment);
        velmora.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        velmora.start(folder + "/velmora", arguments);
        Require(velmora.waitForReadyRead(kPaintedWithinMs) && velmora.readLine().trimmed() == "painted",
                "the program paints its window");
        velmora.waitForFinished(-1);
    });
}

const BenchCase kStart("user: Velmora start with the file and its window", 1.5,
                       [](BenchRun& run) { MeasureStart(run, "QMainWindow"); });
const BenchCase kStartCui("user: Velmora start to the dialog painted", 2, [](BenchRun& run) {
    MeasureStart(run, "CCUIDlg", {"--command", "CUI"});
});

QPushButton& Button(const ResString& text)
{
    const QList<QPushButton*> buttons = GetOpenCuiDialog()->findChildren<QPushButton*>();
    const auto found = std::ranges::find(buttons, LoadResString(text), &QPushButton::text);
    Require(found != buttons.end(), "the dialog has the button");
    return **found;
}

/// Renames the first toolbar in the open dialog as a user does, in the properties, and lets the dialog catch up.
class EditingEditor : public BenchEditor
{
public:
    using BenchEditor::BenchEditor;

    /// The dialog must be open.
    void Edit()
    {
        auto& tree = Control<CCuiTreeCtrl>("IDC_CUI_TREE");
        tree.m_bQuiet = false;
        tree.SelectItem(FindCategory(tree, CuiNodeKind::kToolbar)->child(0));
        Paint();
        m_strName = "Edited" + QString::number(++m_nEdits);
        PropertiesEdit* cell = Control<PropertiesList>("IDC_PROPERTIES").FindValueCell(kPropName);
        Require(cell && cell->CommitValue(m_strName), "the toolbar takes the new name");
        Paint();
    }

    /// The last name that Edit() gave.
    QString EditedName() const { return m_strName; }

    /// A first save in a profile writes the backups too, and a user meets that each time a new file is saved.
    static void RemoveBackups()
    {
        const CNyLoadedSectionList& sections = GetLoadedSections();
        for (int index = 0; index < sections.GetCount(); ++index)
            QFile::remove(sections.GetAt(index)->GetBackupFilePath());
    }

    static void Press(const ResString& button)
    {
        QPushButton& pressed = Button(button);
        QTest::mouseClick(&pressed, Qt::LeftButton, {}, pressed.rect().center());
        Paint();
    }

private:
    QString m_strName;
    int m_nEdits = 0;
};

QString FirstLiveToolbarName()
{
    return GetLoadedSections().GetAt(0)->GetMenuGroup()->GetToolbars()->GetAt(0)->GetName();
}

const BenchCase kOk("user: OK with backups, save and the host's reload", 2, [](BenchRun& run) {
    EditingEditor editor(run);
    run.Measure([&] { editor.Press(kStrButtonOk); },
                [&] {
                    editor.Open();
                    editor.Edit();
                    editor.RemoveBackups();
                });
    Require(!GetOpenCuiDialog() && FirstLiveToolbarName() == editor.EditedName(), "the host shows the saved file");
});

const BenchCase kApply("user: Apply", 1, [](BenchRun& run) {
    EditingEditor editor(run);
    editor.Open();
    run.Measure([&] { editor.Press(kStrButtonApply); }, [&] { editor.Edit(); });
    Require(!Button(kStrButtonApply).isEnabled(), "everything is saved");
});

const BenchCase kMemory(
    "user: peak memory through OK", 1000,
    [](BenchRun& run) {
        EditingEditor editor(run);
        editor.Open();
        editor.Edit();
        editor.Press(kStrButtonOk);
        Require(FirstLiveToolbarName() == editor.EditedName(), "the host shows the saved file");
        run.Report(ReadPeakMegabytes());
    },
    BenchCase::Unit::Megabytes, 10);

/// Gives the case's file partial files, each with a few elements of its own, listed in the file itself.
void AddPartialFiles(const BenchRun& run, int count)
{
    FileBuilder builder("PART");
    builder.Toolbar("PartTools", {"PartLine", "PartCircle", "-", "PartArc"});
    builder.Menu("PartMenu", "POP1", {"PartLine", "PartArc"});
    const QString templatePath = run.Path() + ".part.cuix";
    Require(builder.Take()->SaveAs(templatePath), "the partial file is saved");
    QFile templateFile(templatePath);
    Require(templateFile.open(QIODevice::ReadOnly), "the partial file reads");
    const QString content = QString::fromUtf8(templateFile.readAll());

    const QDir folder(FolderOf(run.Path()));
    Require(folder.mkpath("parts"), "there is a folder for the partial files");
    QString listed;
    for (int number = 1; number <= count; ++number) {
        const QString name = "parts/Part" + QString::number(number) + ".cuix";
        QFile part(folder.filePath(name));
        const QString group = "PART" + QString::number(number);
        Require(part.open(QIODevice::WriteOnly) &&
                    part.write(QString(content).replace("\"PART\"", '"' + group + '"').toUtf8()) > 0,
                "a partial file is written");
        listed += "  <partialFile value=\"" + name + "\"/>\n";
    }

    // Listed by hand: the model checks each new one against all others.
    QFile main(run.Path());
    Require(main.open(QIODevice::ReadOnly), "the file reads");
    QString text = QString::fromUtf8(main.readAll());
    main.close();
    const QString root = "<customization version=\"1\">\n";
    const qsizetype rootAt = text.indexOf(root);
    Require(rootAt >= 0, "the file has its root");
    text.insert(rootAt + root.size(), listed);
    Require(main.open(QIODevice::WriteOnly | QIODevice::Truncate) && main.write(text.toUtf8()) > 0,
            "the file is written");
}

const BenchCase kPartialFiles(
    "user: CUI to first paint with 2,000 partial files", 2,
    [](BenchRun& run) {
        const int count = kPartialFilesPerScale * run.Scale();
        AddPartialFiles(run, count);
        BenchEditor editor(run);
        Require(GetLoadedSections().GetCount() == count + 1, "the host loads every partial file");
        run.Measure([&] { editor.Open(); }, [&] { editor.Close(); });
    },
    BenchCase::Unit::Seconds);

/// Fills the profile's list of recent files, as years of use do.
void AddRecentFiles(const QString& profileFolder, int count)
{
    QString settingsPath;
    QString key;
    {
        CNySystem host(profileFolder);
        settingsPath = host.GetProfileManager().GetSettingsFilePath();
        key = GetProfileKey("Dialogs/CustomizeDialog/MRUFiles");
    }
    // Written at once: the host writes its settings file again for each value.
    QSettings settings(settingsPath, QSettings::IniFormat);
    settings.beginGroup(WithForwardSlashes(key));
    for (int number = 1; number <= count; ++number) {
        const QString name = QString::number(number);
        settings.setValue("MRUFile" + name, profileFolder + "/Projects/Project" + name + "/Custom" + name + ".cuix");
    }
    settings.endGroup();
    settings.sync();
    Require(settings.status() == QSettings::NoError, "the settings are written");
}

// The panels read the list when the dialog opens. The main file is a typical one, since the list is what grows.
const BenchCase kRecentFiles(
    "user: CUI to the Transfer tab with 20,000 recent files", 0.2,
    [](BenchRun& run) {
        const int count = kRecentFilesPerScale * run.Scale();
        Require(GenerateFile(1)->SaveAs(run.Path()), "the typical file is saved");
        BenchEditor editor(run, [count](const QString& profile) { AddRecentFiles(profile, count); });
        run.Measure(
            [&] {
                editor.Open();
                editor.ShowPage(CCUIDlg::kPageTransfer);
            },
            [&] { editor.Close(); });
        const QList<QComboBox*> combos = GetOpenCuiDialog()->findChildren<QComboBox*>();
        Require(std::ranges::any_of(combos, [count](const QComboBox* combo) { return combo->count() > count; }),
                "the Transfer tab lists the recent files");
    },
    BenchCase::Unit::Seconds);

} // namespace
