#pragma once

#include "controls/edits/InPlaceEdit.h"

#include <optional>

/// The edit box in which the user presses a keyboard shortcut instead of typing it. In a list it commits like any
/// in-place editor; a dialog reads the two parts, which are set by the time textChanged is emitted.
class CGetKeyEdit final : public CInPlaceEdit
{
    Q_OBJECT

public:
    explicit CGetKeyEdit(QWidget* parent = nullptr);

    void SetShortcut(const QString& modifiers, const QString& key);
    /// A key without a name changes nothing. A plain letter or digit is no shortcut and empties the edit.
    void CaptureKey(int virtualKey, Qt::KeyboardModifiers held);

    QString m_strModifiers;
    QString m_strKey;

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    /// The modifiers with which F10 or Escape went down: by the time of its release they may have been let go.
    std::optional<Qt::KeyboardModifiers> m_heldAtPress;
};
