#pragma once

#include "app/Actions.h"
#include "app/Shortcuts.h"

#include <QList>
#include <QMainWindow>
#include <QPointer>

#include <vector>

class CCommandPane;
class CDrawingArea;
class CHeader;
class QLabel;
class QToolBar;
struct ShownToolbar;

/// Velmora's main window. It shows what the live customization files say for the current workspace, and follows
/// them when they change. The host must be running for as long as it exists.
class CMainWindow final : public QMainWindow
{
public:
    CMainWindow();
    ~CMainWindow() override;

    /// Runs the macro from the event loop, because its command may rebuild the very button that was clicked.
    void PostMacro(const QString& macro);
    /// Runs the macro once the window is on the screen. A dialog that opened sooner could not centre itself on it.
    void SetStartMacro(const QString& macro) { m_strStartMacro = macro; }

protected:
    void paintEvent(QPaintEvent* event) override;
    /// Closes the modules' dialogs first, and stays open when one of them does.
    void closeEvent(QCloseEvent* event) override;

private:
    void Rebuild();
    void ShowToolbars(const std::vector<ShownToolbar>& toolbars);
    void DockToolbars(Qt::ToolBarArea area, const std::vector<ShownToolbar>& toolbars);
    void FloatToolbar(const ShownToolbar& shown);
    QToolBar* CreateToolbarRow(const ShownToolbar& shown, int first, int count, QWidget* parent);

    MacroRunner m_run;
    CShortcuts m_shortcuts;
    CDrawingArea* m_pDrawingArea;
    CCommandPane* m_pCommandPane;
    QLabel* m_pWorkspaceLabel;
    CHeader* m_pHeader = nullptr;
    QList<QPointer<QWidget>> m_toolbars;
    /// Outlasts the moment between unloading and loading, when there is no ribbon.
    QString m_strRibbonTab;
    QString m_strStartMacro;
};
