#pragma once

#include <QString>
#include <QStringList>

#include <map>

/// Prints what the random user does, each line before it happens, so that the output leads up to a failure however
/// the process ends. It also counts what was tried and what of that changed a file.
class Journal
{
public:
    void BeginWalk(unsigned seed, const QString& files);
    /// The move is printed with its first note, for it may turn out to have no place on the page.
    void BeginStep(int step, const QString& move);
    void Note(const QString& detail);
    /// Notes the detail, and counts it as a part of the present step.
    void Count(const QString& detail);
    void EndStep(bool changedFile);

    void PrintCounts() const;

private:
    struct Tally
    {
        int tried = 0;
        int changedFile = 0;
    };

    std::map<QString, Tally> m_tallies;
    QStringList m_countedInStep;
    QString m_unprintedMove;
};
