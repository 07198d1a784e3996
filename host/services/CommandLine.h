#pragma once

#include "platform/FileTransaction.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <utility>
#include <vector>

/// The host's command line without its window: it runs what is typed or picked from a menu, and keeps the history.
class CNyCommandLine final : public QObject
{
    Q_OBJECT

public:
    /// Echoes the macro, and runs the registered command that it names, if any. True when a command ran.
    bool RunMacro(const QString& macro);
    void PrintLine(const QString& line);
    void PrintError(const QString& line);
    const QStringList& GetHistory() const { return m_history; }

    /// Keeps what a start kept of the interrupted saves it has just printed until the window has shown them: a start
    /// that dies before that leaves them for the next to say.
    void ForgetOnceShown(const InterruptedSaves& saves);
    /// The window calls it once it has shown the first `lines` lines of the history.
    void LinesShown(qsizetype lines);
    /// Leaves what was never shown for a later start.
    ~CNyCommandLine() override;

Q_SIGNALS:
    void LinePrinted(const QString& line);
    /// Follows LinePrinted for a line that reports a failure.
    void ErrorPrinted(const QString& line);

private:
    QStringList m_history;
    /// What the window has yet to show, with the number of lines that must be shown for it to go.
    std::vector<std::pair<qsizetype, InterruptedSaves>> m_unshown;
};

/// Prints a line in the history of the host's command line.
void qvedPrintLine(const QString& line);
/// The same for a failure, which the application also writes to its error output.
void qvedPrintError(const QString& line);
