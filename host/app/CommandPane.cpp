#include "app/CommandPane.h"

#include "services/CommandLine.h"
#include "services/System.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace {

constexpr int kMargin = 4;

} // namespace

CCommandPane::CCommandPane(const MacroRunner& run, QWidget* parent) : QWidget(parent)
{
    auto* history = new QPlainTextEdit(this);
    history->setReadOnly(true);
    history->setFocusPolicy(Qt::ClickFocus);
    CNyCommandLine& commandLine = CNySystem::instance().GetCommandLine();
    for (const QString& line : commandLine.GetHistory())
        history->appendPlainText(line);
    connect(&commandLine, &CNyCommandLine::LinePrinted, history, &QPlainTextEdit::appendPlainText);

    auto* input = new QLineEdit(this);
    input->setObjectName("commandInput");
    input->setPlaceholderText("Type CUI to customize the user interface");
    connect(input, &QLineEdit::returnPressed, this, [input, run] {
        if (!input->text().trimmed().isEmpty())
            run(input->text());
        input->clear();
    });
    setFocusProxy(input);

    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(kMargin, 0, kMargin, kMargin);
    grid->setSpacing(kMargin);
    grid->addWidget(history, 0, 0, 1, 2);
    grid->addWidget(new QLabel("Command:", this), 1, 0);
    grid->addWidget(input, 1, 1);
}
