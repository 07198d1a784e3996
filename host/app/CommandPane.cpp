/*
 * Keeps the printed history in a read-only pane above a one-line input. The constructor copies the
 * lines printed so far and then follows the LinePrinted signal for later ones. Entered text goes
 * to the runner it was given, and the event filter on the history's viewport reports painted lines
 * back to the command line.
 */
#include "app/CommandPane.h"

#include "services/CommandLine.h"
#include "services/System.h"

#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTimer>

namespace {

constexpr int kMargin = 4;

} // namespace

CCommandPane::CCommandPane(const MacroRunner& run, QWidget* parent)
    : QWidget(parent), m_pHistory(new QPlainTextEdit(this))
{
    QPlainTextEdit* history = m_pHistory;
    history->setReadOnly(true);
    history->setFocusPolicy(Qt::ClickFocus);
    CNyCommandLine& commandLine = CNySystem::instance().GetCommandLine();
    for (const QString& line : commandLine.GetHistory())
        history->appendPlainText(line);
    connect(&commandLine, &CNyCommandLine::LinePrinted, history, &QPlainTextEdit::appendPlainText);
    history->viewport()->installEventFilter(this);

    auto* input = new QLineEdit(this);
    input->setObjectName("commandInput");
    input->setPlaceholderText("Type CUI to customize the user interface");
    // The text is passed on untrimmed; a blank line is only cleared.
    connect(input, &QLineEdit::returnPressed, this, [input, run] {
        if (!input->text().trimmed().isEmpty())
            run(input->text());
        input->clear();
    });
    // Focus given to the pane, as the main window does after each rebuild, lands in the input.
    setFocusProxy(input);

    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(kMargin, 0, kMargin, kMargin);
    grid->setSpacing(kMargin);
    grid->addWidget(history, 0, 0, 1, 2);
    grid->addWidget(new QLabel("Command:", this), 1, 0);
    grid->addWidget(input, 1, 1);
}

bool CCommandPane::eventFilter(QObject* watched, QEvent* event)
{
    // Every line printed so far is in the history, which is painted now; once the paint is on the screen, what was
    // kept of them for a later start to say can go.
    if (watched == m_pHistory->viewport() && event->type() == QEvent::Paint) {
        CNyCommandLine& commandLine = CNySystem::instance().GetCommandLine();
        // The count is taken now, not when the timer fires, so a line printed in between is not
        // reported as shown.
        QTimer::singleShot(0, this,
                           [&commandLine, lines = commandLine.GetHistory().size()] { commandLine.LinesShown(lines); });
    }
    return QWidget::eventFilter(watched, event);
}
