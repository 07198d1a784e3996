/*
 * Builds the window around a drawing area and a command pane, and remakes everything that depends
 * on the workspace in Rebuild. That runs once at construction and again on each Changed signal
 * from the loaded sections: header first, then toolbars, shortcuts, labels and title. Docked
 * toolbars are packed into lines along each edge, the others float over the drawing area, and both
 * are tracked in m_toolbars so that the next rebuild can delete them. Macros from buttons,
 * shortcuts and the input line pass through PostMacro.
 */
#include "app/MainWindow.h"

#include "app/CommandPane.h"
#include "app/DrawingArea.h"
#include "app/Header.h"
#include "app/Menus.h"
#include "app/Workspace.h"
#include "model/Model.h"
#include "platform/Paths.h"
#include "services/CommandLine.h"
#include "services/CommandStack.h"
#include "services/Images.h"
#include "services/LoadedSections.h"
#include "services/Look.h"
#include "services/System.h"
#include "services/UiService.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QLabel>
#include <QSplitter>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

constexpr QSize kWindowSize(1280, 820);
constexpr int kCommandPaneHeight = 110;
// Any more toolbars would push the window beyond the screen, or bury the drawing area.
constexpr int kMaxToolbarLines = 6;
constexpr int kMaxFloatingToolbars = 60;

constexpr QLatin1String kHostGroup("VELMORA");
constexpr QLatin1String kQuitCommand("QUIT");

// An orientation other than the four edges gives NoToolBarArea, which ShowToolbars takes to mean a
// floating toolbar.
Qt::ToolBarArea AreaOf(int orientation)
{
    switch (orientation) {
    case kOrientationTop:
        return Qt::TopToolBarArea;
    case kOrientationBottom:
        return Qt::BottomToolBarArea;
    case kOrientationLeft:
        return Qt::LeftToolBarArea;
    case kOrientationRight:
        return Qt::RightToolBarArea;
    default:
        return Qt::NoToolBarArea;
    }
}

QString WindowTitle()
{
    const CNyCustSection* main = GetLoadedSections().GetAt(0);
    return main ? FileNameOf(main->GetFilePath()) + " - Velmora" : "Velmora";
}

} // namespace

CMainWindow::CMainWindow()
    : m_run([this](const QString& macro) { PostMacro(macro); }),
      m_shortcuts(*this, m_run),
      m_pDrawingArea(new CDrawingArea(this)),
      m_pCommandPane(new CCommandPane(m_run, this)),
      m_pWorkspaceLabel(new QLabel(this))
{
    auto* splitter = new QSplitter(Qt::Vertical, this);
    splitter->addWidget(m_pDrawingArea);
    splitter->addWidget(m_pCommandPane);
    splitter->setChildrenCollapsible(false);
    splitter->setStretchFactor(0, 1);
    splitter->setSizes({1, kCommandPaneHeight});
    setCentralWidget(splitter);

    m_pWorkspaceLabel->setTextFormat(Qt::PlainText);
    statusBar()->addPermanentWidget(m_pWorkspaceLabel);
    setWindowIcon(LoadHostIcon("VELMORA"));
    setContextMenuPolicy(Qt::NoContextMenu);
    ResizeWithinScreen(*this, kWindowSize);

    CNySystem::instance().GetUiService().SetFrame(this);
    // QUIT goes through close(), so an open dialog can still keep the window open. The command
    // captures this window, which is why the destructor removes it.
    odedRegCmds().addCommand({kHostGroup, kQuitCommand, kQuitCommand, {}, [this] { close(); }});
    connect(&GetLoadedSections(), &CNyLoadedSectionList::Changed, this, &CMainWindow::Rebuild);
    // A floating toolbar takes the focus when it appears or is moved, but typing belongs on the command line.
    const auto returnFocus = [this] {
        if (m_pDrawingArea->isAncestorOf(QApplication::focusWidget()))
            m_pCommandPane->setFocus();
    };
    // Queued, so that the focus is moved only after Qt has finished the change being reported.
    connect(qApp, &QApplication::focusChanged, m_pCommandPane, returnFocus, Qt::QueuedConnection);
    Rebuild();
}

CMainWindow::~CMainWindow()
{
    // A dialog that dies with this window may still unload or load files.
    GetLoadedSections().disconnect(this);
    odedRegCmds().removeCommand(kHostGroup, kQuitCommand);
}

void CMainWindow::PostMacro(const QString& macro)
{
    // With the window as the timer's context, a macro still waiting when the window is destroyed
    // is dropped.
    QTimer::singleShot(0, this, [macro] { CNySystem::instance().GetCommandLine().RunMacro(macro); });
}

void CMainWindow::paintEvent(QPaintEvent* event)
{
    QMainWindow::paintEvent(event);
    // Emptying the member as it is read makes this happen once, however often the window is
    // painted.
    if (!m_strStartMacro.isEmpty())
        PostMacro(std::exchange(m_strStartMacro, {}));
}

void CMainWindow::closeEvent(QCloseEvent* event)
{
    // Closing one dialog may destroy another, so the list holds guarded pointers, and a null one
    // counts as closed. The check stops at the first dialog that stays visible; those after it are
    // left open.
    QList<QPointer<QDialog>> dialogs;
    for (QDialog* dialog : findChildren<QDialog*>(Qt::FindDirectChildrenOnly))
        dialogs.append(dialog);
    event->setAccepted(std::ranges::all_of(dialogs, [](QDialog* dialog) {
        return !dialog || !dialog->isVisible() || dialog->close() || !dialog->isVisible();
    }));
}

void CMainWindow::Rebuild()
{
    const CNyImageLookupScope imageLookups;
    const ShownWorkspace workspace = ResolveCurrentWorkspace();

    if (m_pHeader && !m_pHeader->GetCurrentTabName().isEmpty())
        m_strRibbonTab = m_pHeader->GetCurrentTabName();
    delete m_pHeader;
    m_pHeader = new CHeader(workspace, m_run, this);
    m_pHeader->SelectTab(m_strRibbonTab);
    setMenuWidget(m_pHeader);
    m_pHeader->show();

    // The header must be in place by now, for DockToolbars subtracts its height from the room for
    // the side toolbars.
    ShowToolbars(workspace.toolbars);
    m_shortcuts.Reload();
    m_pWorkspaceLabel->setText(workspace.name.isEmpty() ? QString() : "Workspace: " + workspace.name);
    statusBar()->setVisible(workspace.hasStatusBar);
    setWindowTitle(WindowTitle());
    m_pCommandPane->setFocus();
}

void CMainWindow::ShowToolbars(const std::vector<ShownToolbar>& toolbars)
{
    // A floating frame deletes itself when closed, so entries may be null here, which qDeleteAll
    // accepts.
    qDeleteAll(std::exchange(m_toolbars, {}));
    for (const auto area : {Qt::TopToolBarArea, Qt::BottomToolBarArea, Qt::LeftToolBarArea, Qt::RightToolBarArea})
        DockToolbars(area, toolbars);
    int floating = 0;
    for (const ShownToolbar& toolbar : toolbars) {
        if (AreaOf(toolbar.orientation) == Qt::NoToolBarArea && ++floating <= kMaxFloatingToolbars)
            FloatToolbar(toolbar);
    }
    // Each toolbar shown added one entry to m_toolbars, so the difference is what either limit
    // kept out: 70 floating toolbars and no docked ones leave 10.
    if (const qsizetype left = std::ssize(toolbars) - m_toolbars.size(); left > 0)
        qvedPrintLine("Toolbars for which the window has no room: " + QString::number(left));
}

// Fills lines in the order given. With a room of 1280, bars of 500, 500 and 400 put the third on a
// second line, as 1400 is too long. A bar longer than the room still gets a line of its own,
// because a break needs something on the line already. The first bar that would need a seventh
// line ends the area, even if shorter ones follow.
void CMainWindow::DockToolbars(Qt::ToolBarArea area, const std::vector<ShownToolbar>& toolbars)
{
    const bool isHorizontal = area == Qt::TopToolBarArea || area == Qt::BottomToolBarArea;
    const int room = isHorizontal ? width() : height() - m_pHeader->sizeHint().height();
    int used = 0;
    int lines = 1;
    for (const ShownToolbar& shown : toolbars) {
        if (AreaOf(shown.orientation) != area)
            continue;
        QToolBar* bar = CreateToolbarRow(shown, 0, shown.toolbar->GetItemCount(), this);
        bar->setFloatable(false);
        bar->setOrientation(isHorizontal ? Qt::Horizontal : Qt::Vertical);
        const int length = isHorizontal ? bar->sizeHint().width() : bar->sizeHint().height();
        if (used > 0 && used + length > room) {
            if (++lines > kMaxToolbarLines) {
                delete bar;
                return;
            }
            addToolBarBreak(area);
            used = 0;
        }
        used += length;
        addToolBar(area, bar);
        m_toolbars.append(bar);
    }
}

void CMainWindow::FloatToolbar(const ShownToolbar& shown)
{
    const int itemCount = shown.toolbar->GetItemCount();
    auto* content = new QWidget;
    auto* rows = new QVBoxLayout(content);
    rows->setContentsMargins({});
    rows->setSpacing(0);
    // Rounds up: 10 items in 3 rows give 9 / 3 + 1 = 4 per row, so 4, 4 and 2. It may take fewer
    // rows than asked, as 5 items in 4 rows make 2, 2 and 1. A row count below one is taken as
    // one, and without items the loop never runs.
    const int perRow = (itemCount - 1) / std::max(shown.rows, 1) + 1;
    for (int first = 0; first < itemCount; first += perRow)
        rows->addWidget(CreateToolbarRow(shown, first, std::min(perRow, itemCount - first), content));
    // What is kept is the frame, and deleting it takes the content along.
    m_toolbars.append(m_pDrawingArea->AddFloating(content, shown.toolbar->GetName(), shown.position));
}

QToolBar* CMainWindow::CreateToolbarRow(const ShownToolbar& shown, int first, int count, QWidget* parent)
{
    auto* bar = new QToolBar(shown.toolbar->GetName(), parent);
    bar->setIconSize(kSmallIconSize);
    for (int i = first; i < first + count; ++i)
        AddToolbarItem(*bar, *shown.toolbar->GetItemAt(i), m_run);
    return bar;
}
