#pragma once

#include "platform/Prompts.h"

#include <QStringList>

/// Prompts as Qt's own windows. They are the ones in use for as long as this object lives.
class CQtPrompts final : public CPrompts
{
public:
    CQtPrompts() : m_pPrevious(SetPrompts(this)) {}
    ~CQtPrompts() override { SetPrompts(m_pPrevious); }
    Q_DISABLE_COPY_MOVE(CQtPrompts)

    Answer ShowMessage(QWidget* parent, const MessageBox& message) override;
    void ShowNotice(QWidget* parent, const MessageBox& message) override;
    void ShowWhileWaiting(QWidget* parent, const QString& text, const std::function<bool()>& waiting) override;
    QString ChooseFile(QWidget* parent, const FileRequest& request) override;
    QAction* TrackPopupMenu(QMenu& menu, QPoint screenPoint) override;
    bool RunModal(QDialog& dialog) override;

private:
    CPrompts* m_pPrevious;
};

/// FileRequest::filter as the name filters of a QFileDialog.
QStringList ToNameFilters(const QString& filter);
