#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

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

Q_SIGNALS:
    void LinePrinted(const QString& line);
    /// Follows LinePrinted for a line that reports a failure.
    void ErrorPrinted(const QString& line);

private:
    QStringList m_history;
};

/// Prints a line in the history of the host's command line.
void qvedPrintLine(const QString& line);
/// The same for a failure, which the application also writes to its error output.
void qvedPrintError(const QString& line);
