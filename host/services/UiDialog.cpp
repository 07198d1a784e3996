/*
 * Keeps a dialog's controls in place as it is resized, and runs dialogs and message boxes through
 * Prompts(). SetControlProperty records the designed size and each tagged control's geometry, and
 * resizeEvent works out the new places from those. It must therefore be called while the dialog
 * still has its designed size and layout.
 */
#include "services/UiDialog.h"

#include "services/Look.h"
#include "services/UiService.h"

#include <QApplication>

#include <algorithm>

namespace {

constexpr int kWhole = 100;

QRect Follow(QRect rect, const DlgControlTag& tag, QSize growth)
{
    // For a growth of 40 by 20 and a percentage of 50 the step is 20 by 10, so kAnchorMoveRight
    // takes x from 10 to 30. Growth is negative when the dialog is smaller than designed.
    const QSize step = growth * tag.percentage / kWhole;
    switch (tag.code) {
    case kAnchorMoveRight:
        return rect.translated(step.width(), 0);
    case kAnchorMoveDown:
        return rect.translated(0, step.height());
    case kAnchorWiden:
        return rect.adjusted(0, 0, step.width(), 0);
    case kAnchorHeighten:
        return rect.adjusted(0, 0, 0, step.height());
    }
    return rect;
}

QWidget* DefaultOwner()
{
    QWidget* active = QApplication::activeWindow();
    return active ? active : qvedGetZelkFrame();
}

} // namespace

void CKxUiDialog::SetControlProperty(const QList<DlgControlTag>& tags)
{
    m_designedSize = size();
    SetMinimumWithinScreen(*this, m_designedSize);
    m_anchored.clear();
    // A control with several tags gets one entry, and its tags apply one after another.
    for (const DlgControlTag& tag : tags) {
        auto entry = std::ranges::find_if(m_anchored, [&](const auto& other) { return other.control == tag.control; });
        if (entry == m_anchored.end())
            entry = m_anchored.insert(entry, {tag.control, tag.control->geometry(), {}});
        entry->tags.append(tag);
    }
    ResizeWithinScreen(*this, m_designedSize);
}

void CKxUiDialog::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    for (const AnchoredControl& anchored : std::as_const(m_anchored)) {
        // Starting from the designed place keeps rounding from adding up over many resizes.
        QRect rect = anchored.designed;
        for (const DlgControlTag& tag : anchored.tags)
            rect = Follow(rect, tag, size() - m_designedSize);
        if (anchored.control)
            anchored.control->setGeometry(rect);
    }
}

void CKxUiDialog::showEvent(QShowEvent* event)
{
    KeepWithinScreen(*this);
    QDialog::showEvent(event);
}

CQvUiDialog::CQvUiDialog(QWidget* parent) : CKxUiDialog(parent ? parent : DefaultOwner()) {}

bool CQvUiDialog::DoModal()
{
    OnInitDialog();
    return Prompts().RunModal(*this);
}

void CQvUiDialog::accept()
{
    OnOK();
}

void CQvUiDialog::OnOK()
{
    // A plain accept() here would call OnOK again without end.
    QDialog::accept();
}

Answer QvUiMessageBox(const QString& caption, const QString& text, MessageButtons buttons, MessageIcon icon)
{
    return Prompts().ShowMessage(DefaultOwner(), {caption, text, buttons, icon});
}
