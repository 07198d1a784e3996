#pragma once

#include "controls/tree/CuiNodeKind.h"
#include "platform/Prompts.h"

#include <QTemporaryDir>
#include <QWidget>

#include <functional>
#include <memory>

class BenchRun;
class CMainWindow;
class CCUIDlg;
class CCuiTreeCtrl;
class CNySystem;
class QTreeWidgetItem;

/// The host with the case's file loaded as its main file, its window painted, and the customization dialog on it.
/// Every question is answered with Yes or OK; a case that needs a menu entry or a modal dialog derives from this and
/// answers it.
class BenchEditor : public CPrompts
{
public:
    /// `prepareProfile` gets the empty profile folder before the host starts on it.
    explicit BenchEditor(const BenchRun& run, const std::function<void(const QString&)>& prepareProfile = {});
    ~BenchEditor() override;

    /// Runs CUI, and returns when the dialog has been painted.
    CCUIDlg& Open();
    /// Discards the dialog with its edits.
    void Close();
    /// The host's main window.
    CMainWindow& Window() const { return *m_pWindow; }
    QString ProfileFolder() const { return m_profile.path(); }

    /// The control of the open dialog that shows and has this object name.
    template <class T>
    T& Control(const QString& name) const
    {
        return dynamic_cast<T&>(FindControl(name));
    }

    /// Brings a page of the open dialog to the front, and returns when it has been painted.
    static void ShowPage(int page);
    /// Lets the windows lay out and paint what has changed.
    static void Paint();

    Answer ShowMessage(QWidget* parent, const MessageBox& message) override;
    void ShowWhileWaiting(QWidget*, const QString&, const std::function<bool()>& waiting) override
    {
        while (waiting()) {
        }
    }
    QString ChooseFile(QWidget*, const FileRequest&) override { return {}; }
    QAction* TrackPopupMenu(QMenu&, QPoint) override { return nullptr; }
    bool RunModal(QDialog&) override { return false; }

private:
    static QWidget& FindControl(const QString& name);

    QTemporaryDir m_profile;
    CPrompts* m_pPreviousPrompts;
    std::unique_ptr<CNySystem> m_pSystem;
    std::unique_ptr<CMainWindow> m_pWindow;
};

/// A category of the file at the root of the tree, or one of the folders of "Ribbon" and "Legacy".
QTreeWidgetItem* FindCategory(const CCuiTreeCtrl& tree, CuiNodeKind kind);
