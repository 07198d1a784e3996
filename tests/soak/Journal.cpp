/*
 * Holds a move's line back until its first note, and the step's counted texts until EndStep adds
 * them to the tallies. BeginStep overwrites both, so a move given up before its first note leaves
 * no trace.
 */
#include "Journal.h"

#include <iostream>

namespace {

constexpr int kLongestLine = 160;

void Print(QString line)
{
    for (QChar& character : line) {
        if (!character.isPrint())
            character = u'?';
    }
    // endl flushes, so the line is out even if the process dies right after.
    std::cout << line.left(kLongestLine).toStdString() << std::endl;
}

} // namespace

void Journal::BeginWalk(unsigned seed, const QString& files)
{
    Print(QString("Seed %1, on %2").arg(QString::number(seed), files));
}

void Journal::BeginStep(int step, const QString& move)
{
    m_unprintedMove = QString::number(step).rightJustified(4) + u' ' + move;
    m_countedInStep = {"move: " + move};
}

void Journal::Note(const QString& detail)
{
    if (!m_unprintedMove.isEmpty())
        Print(std::exchange(m_unprintedMove, {}));
    Print("       " + detail);
}

void Journal::Count(const QString& detail)
{
    Note(detail);
    m_countedInStep << detail;
}

void Journal::EndStep(bool changedFile)
{
    for (const QString& counted : std::exchange(m_countedInStep, {})) {
        // A text counted twice within a step adds two to its tally.
        ++m_tallies[counted].tried;
        m_tallies[counted].changedFile += changedFile;
    }
}

void Journal::PrintCounts() const
{
    Print("  tried changed a file");
    for (const auto& [counted, tally] : m_tallies)
        Print(QString::asprintf("%7d %7d  ", tally.tried, tally.changedFile) + counted);
}
