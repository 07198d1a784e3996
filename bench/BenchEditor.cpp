/*
 * Brings up the host's main window with the benchmark's generated file loaded, and drives the CUI
 * dialog on top of it. Construction prepares a temporary profile, loads the file and shows the
 * window; only then can Open() launch the dialog that FindControl() and ShowPage() work on. Steps
 * that show something end in Paint(), so that pending layout and painting are done when they
 * return.
 */
#include "BenchEditor.h"

#include "Bench.h"
#include "app/MainWindow.h"
#include "base/ResString.h"
#include "controls/tree/CuiTreeCtrl.h"
#include "platform/Paths.h"
#include "services/LoadedSections.h"
#include "services/Look.h"
#include "services/System.h"
#include "shell/CUIDlg.h"
#include "shell/Launcher.h"
#include "tree/NodeLookup.h"

#include <QApplication>
#include <QTabWidget>
#include <QWindow>

#include <algorithm>

namespace {

// Called from the constructor's initializer list, so that `prepare` has filled the profile folder
// before the CNySystem on it is constructed.
QString Prepared(const QTemporaryDir& profile, const std::function<void(const QString&)>& prepare)
{
    if (prepare)
        prepare(profile.path());
    return profile.path();
}

} // namespace

BenchEditor::BenchEditor(const BenchRun& run, const std::function<void(const QString&)>& prepareProfile)
    : m_pPreviousPrompts(SetPrompts(this)), m_pSystem(std::make_unique<CNySystem>(Prepared(m_profile, prepareProfile)))
{
    ApplyHostLook();
    OpenResourceLibraries(qvutGetZelkAppDir());
    // In the order of the program's own start.
    m_pWindow = std::make_unique<CMainWindow>();
    Require(qvedLoadMenuGroup(run.Path(), true), "the host loads the generated file");
    m_pWindow->show();
    Paint();
    Require(m_pWindow->windowHandle()->isExposed(), "the host's window shows");
}

// Undoes the constructor in reverse, the dialog first. The earlier prompts come back last, so a
// prompt raised during closing still gets its answer from ShowMessage().
BenchEditor::~BenchEditor()
{
    Close();
    m_pWindow.reset();
    CloseResourceLibraries();
    SetPrompts(m_pPreviousPrompts);
}

CCUIDlg& BenchEditor::Open()
{
    LaunchCuiDialog(CuiDialogMode::kModeCui);
    Paint();
    CCUIDlg* dialog = GetOpenCuiDialog();
    Require(dialog && dialog->windowHandle()->isExposed(), "the dialog shows");
    return *dialog;
}

void BenchEditor::Close()
{
    DestroyCuiDialogs();
}

// Several widgets may share a name, so the first visible one counts. A control on a tab page that
// isn't in front is not visible: call ShowPage() first.
QWidget& BenchEditor::FindControl(const QString& name)
{
    const QList<QWidget*> controls = GetOpenCuiDialog()->findChildren<QWidget*>(name);
    const auto shown = std::ranges::find_if(controls, &QWidget::isVisible);
    Require(shown != controls.end(), "the control shows");
    return **shown;
}

void BenchEditor::ShowPage(int page)
{
    GetOpenCuiDialog()->findChild<QTabWidget*>()->setCurrentIndex(page);
    Paint();
}

void BenchEditor::Paint()
{
    // A view lays itself out in the first round, and only then asks to be painted.
    QApplication::processEvents();
    QApplication::processEvents();
}

// Answers at once without showing anything, as nobody is there to click: Ok where the buttons are
// Ok or OkCancel, Yes for all others.
Answer BenchEditor::ShowMessage(QWidget*, const MessageBox& message)
{
    const bool offersOk = message.buttons == MessageButtons::Ok || message.buttons == MessageButtons::OkCancel;
    return offersOk ? Answer::Ok : Answer::Yes;
}

// Looks in the section of the tree's root node. The result is never null, as Require() ends the
// program first.
QTreeWidgetItem* FindCategory(const CCuiTreeCtrl& tree, CuiNodeKind kind)
{
    QTreeWidgetItem* category = FindCategoryNode(tree.GetRootItem(), GetNode(tree.GetRootItem())->section, kind);
    Require(category, "the tree has the category");
    return category;
}
