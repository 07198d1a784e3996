/*
 * Edits text in a multi-line box: aliases and tags with one item per line, and a macro as it
 * stands. The base dialog builds the box and the buttons. Each derived dialog stores the outcome
 * in its own member in OnOK, so after a cancel that member still holds the text that was passed
 * in.
 */
#include "properties/editors/TextEditors.h"

#include "base/strings/Editors.h"
#include "controls/DialogControls.h"

#include <QBoxLayout>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPlainTextEdit>

namespace {

constexpr QSize kListEditorSize{320, 260};
constexpr QSize kMacroEditorSize{520, 260};

QString ListToLines(QString list)
{
    return list.replace(kListSeparator, "\n");
}

QString LinesToList(const QString& lines)
{
    QStringList items = lines.split(u'\n');
    // Blank lines have to go before the replacement, which would turn a line of two blanks into
    // the item "__". The lines "A", "" and "B C" give the items "A" and "B_C".
    items.removeIf([](const QString& line) { return line.trimmed().isEmpty(); });
    return items.replaceInStrings(" ", "_").join(kListSeparator);
}

} // namespace

CTextEditorDlg::CTextEditorDlg(QWidget* parent, const ResString& title, const ResString& prompt, const QString& text)
    : CQvUiDialog(parent), m_pLayout(new QVBoxLayout(this)), m_pEdit(new QPlainTextEdit(text, this))
{
    setWindowTitle(LoadResString(title));
    m_pLayout->addWidget(new QLabel(LoadResString(prompt), this));
    m_pLayout->addWidget(m_pEdit);
    m_pLayout->addWidget(CreateOkCancelButtons(this));
    // Tab moves on to the buttons instead of putting a tab character into the text.
    m_pEdit->setTabChangesFocus(true);
    m_pEdit->moveCursor(QTextCursor::End);
    m_pEdit->setFocus();
    resize(kListEditorSize);
}

QString CTextEditorDlg::GetEditText() const
{
    // toPlainText would also turn non-breaking spaces into blanks, which end an input in a macro.
    QString text = m_pEdit->document()->toRawText();
    // The raw text has U+2029 between paragraphs and U+2028 for a break within one. LinesToList
    // splits at a newline only, so both are converted.
    return text.replace(QChar::ParagraphSeparator, u'\n').replace(QChar::LineSeparator, u'\n');
}

CCuiAliasDlg::CCuiAliasDlg(QWidget* parent, const QString& aliases)
    : CTextEditorDlg(parent, kStrAliasEditorTitle, kStrAliasEditorPrompt, ListToLines(aliases)), m_strAliases(aliases)
{}

void CCuiAliasDlg::OnOK()
{
    // Aliases are stored in capitals, whereas tags keep their case.
    m_strAliases = LinesToList(GetEditText()).toUpper();
    CTextEditorDlg::OnOK();
}

CCuiTagsDlg::CCuiTagsDlg(QWidget* parent, const QString& tags, const QString& commandName)
    : CTextEditorDlg(parent, kStrTagEditorTitle, kStrTagEditorPrompt, ListToLines(tags)), m_strTags(tags)
{
    auto* heading = new QHBoxLayout;
    heading->addWidget(new QLabel(LoadResString(kStrEditorCommand), this));
    heading->addWidget(CreateNameLabel(this, "IDC_COMMAND_NAME", commandName), 1);
    // The base constructor has added the prompt already, so the command's name is inserted above
    // it.
    m_pLayout->insertLayout(0, heading);
}

void CCuiTagsDlg::OnOK()
{
    m_strTags = LinesToList(GetEditText());
    CTextEditorDlg::OnOK();
}

CLStringDialog::CLStringDialog(QWidget* parent, const QString& text)
    : CTextEditorDlg(parent, kStrMacroEditorTitle, kStrMacroEditorPrompt, text), m_strText(text)
{
    resize(kMacroEditorSize);
    // Replaces the cursor position set by the base class: the first key typed overwrites the whole
    // macro.
    m_pEdit->selectAll();
}

void CLStringDialog::OnOK()
{
    // The box knows one kind of line break only, so a text that was just looked at is not read back.
    if (m_pEdit->document()->isModified())
        m_strText = GetEditText();
    CTextEditorDlg::OnOK();
}
