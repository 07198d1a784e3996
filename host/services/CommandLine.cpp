#include "services/CommandLine.h"

#include "platform/SaveJournal.h"
#include "services/CommandStack.h"
#include "services/System.h"

#include <QRegularExpression>

#include <algorithm>
#include <utility>

namespace {

/// The macro without the control codes that lead it ("^C^C" cancels whatever runs) and the blanks that end it.
QString StripControlCodes(const QString& macro)
{
    static const QRegularExpression kLeadingCodes(R"(^(?:[\s*]|\^[A-Za-z])+)");
    return QString(macro).remove(kLeadingCodes).trimmed();
}

/// The first word, without the marks for a transparent call ('), a global name (_) and a built-in command (.).
QString CommandNameOf(const QString& input)
{
    static const QRegularExpression kName(R"(^['_.]*([^\s;]*))");
    return kName.match(input).captured(1);
}

} // namespace

bool CNyCommandLine::RunMacro(const QString& macro)
{
    const QString input = StripControlCodes(macro);
    PrintLine("Command: " + (input.isEmpty() ? macro.trimmed() : input));
    return odedRegCmds().executeCommand(CommandNameOf(input));
}

void CNyCommandLine::PrintLine(const QString& line)
{
    m_history.append(line);
    Q_EMIT LinePrinted(line);
}

void CNyCommandLine::ForgetOnceShown(const InterruptedSaves& saves)
{
    m_unshown.emplace_back(m_history.size(), saves);
}

void CNyCommandLine::LinesShown(qsizetype lines)
{
    // Lines printed after that paint are not on the screen yet.
    const auto shown = std::ranges::partition(m_unshown, [&](const auto& unshown) { return unshown.first > lines; });
    std::vector<std::pair<qsizetype, InterruptedSaves>> forget(shown.begin(), shown.end());
    m_unshown.erase(shown.begin(), shown.end());
    for (const auto& [printed, saves] : forget)
        ForgetSaid(saves);
}

CNyCommandLine::~CNyCommandLine()
{
    for (const auto& [printed, saves] : m_unshown)
        LeaveSaid(saves);
}

void CNyCommandLine::PrintError(const QString& line)
{
    PrintLine(line);
    Q_EMIT ErrorPrinted(line);
}

void qvedPrintLine(const QString& line)
{
    CNySystem::instance().GetCommandLine().PrintLine(line);
}

void qvedPrintError(const QString& line)
{
    CNySystem::instance().GetCommandLine().PrintError(line);
}
