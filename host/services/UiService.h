#pragma once

#include <QIcon>
#include <QPointer>
#include <QString>

class QWidget;

/// The host's user interface as modules see it: its main window, its state and its command icons.
class CNyUiService
{
public:
    CNyUiService();
    ~CNyUiService();

    /// The small image of a command of the customization file at basePath (see zelkLoadImage); null when not found.
    QIcon LoadCommandIcon(const QString& basePath, const QString& imageName) const;

    /// Zero unless a module has taken over part of the interface; it puts the earlier state back when it is done.
    int GetUiState() const { return m_nUiState; }
    void SetUiState(int state) { m_nUiState = state; }

    QWidget* GetFrame() const;
    void SetFrame(QWidget* frame);

private:
    int m_nUiState = 0;
    QPointer<QWidget> m_pFrame;
};

/// The host's main window, the parent of a module's dialogs; null while the host has none.
QWidget* qvedGetZelkFrame();
