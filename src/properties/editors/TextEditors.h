#pragma once

#include "services/UiDialog.h"

class QPlainTextEdit;
class QVBoxLayout;
struct ResString;

/// Between the aliases or tags of a list that the grid shows as one text.
inline constexpr QLatin1String kListSeparator(", ");

/// A modal editor of one property value: a prompt above a box of several lines. Like every editor of the properties
/// pane it only hands back a text; committing it is up to the caller.
class CTextEditorDlg : public CQvUiDialog
{
protected:
    CTextEditorDlg(QWidget* parent, const ResString& title, const ResString& prompt, const QString& text);

    QString GetEditText() const;

    QVBoxLayout* const m_pLayout;
    QPlainTextEdit* const m_pEdit;
};

/// Edits a list of aliases, one on each line. The list comes and goes as the grid shows it, joined with ", ".
class CCuiAliasDlg final : public CTextEditorDlg
{
public:
    CCuiAliasDlg(QWidget* parent, const QString& aliases);

    /// In upper case, with '_' for each blank and without the empty lines.
    QString GetText() const { return m_strAliases; }

private:
    void OnOK() override;

    QString m_strAliases;
};

/// Edits the tags of a command in the same way, but leaves their letter case alone.
class CCuiTagsDlg final : public CTextEditorDlg
{
public:
    CCuiTagsDlg(QWidget* parent, const QString& tags, const QString& commandName);

    QString GetTags() const { return m_strTags; }

private:
    void OnOK() override;

    QString m_strTags;
};

/// Edits a macro that is too long for its cell. Blanks count in a macro, so the text is handed back as it stands.
class CLStringDialog final : public CTextEditorDlg
{
public:
    CLStringDialog(QWidget* parent, const QString& text);

    QString GetText() const { return m_strText; }

private:
    void OnOK() override;

    QString m_strText;
};
