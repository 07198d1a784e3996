#pragma once

#include <QStringList>

#include <chrono>
#include <random>
#include <string>
#include <sys/types.h>
#include <vector>

/// Kills of a process at moments spread over a save that it runs, and what each kill left, sorted into outcomes, so
/// that a test can require each of them: one that never occurs is a stretch of the save that no kill reaches.
///
/// A third of the kills come at a time after the process's start, spread over the save's duration, and may fall in
/// the middle of a write. The others come once the save has put its first file in place, some system calls later,
/// spread over the calls that the rest of the save makes: its stretches there last microseconds, too short for a
/// kill timed from another process to meet them often, so the process is stopped at each of its calls, and killed at
/// one of those stops. The first kill that needs to know how long a save takes lets the process end instead, and
/// measures it. The kills go on until each outcome has occurred and at least the asked number have run, or until a
/// cap.
class KillRounds
{
public:
    /// A save replaces some of `files`.
    KillRounds(std::vector<std::string> outcomes, int kills, unsigned seed, QStringList files);

    /// Starts the next round, if one is to run; call it before the saving process starts.
    bool Next();
    int Round() const { return m_nRound; }
    /// Kills the process, which has just started, at this round's moment; leaves it to the caller to wait for.
    void Kill(pid_t process);
    /// What this round's kill left.
    void Count(const std::string& outcome);

    /// The outcomes that no kill met.
    std::vector<std::string> Missing() const;
    /// A line for each outcome with the number of kills that met it.
    std::string Counts() const;

private:
    using Clock = std::chrono::steady_clock;
    using Duration = std::chrono::microseconds;

    enum class Moment
    {
        kAfterStart,
        kAfterFirstInPlace,
        /// Once the process has ended, which measures the save.
        kAfterEnd,
    };

    std::vector<quint64> Inodes() const;
    bool IsReplaced() const;
    /// Follows the process from one stop at a system call to the next, counting the stops once the first file is in
    /// place, until the process has ended or is at stop `stop`.
    void FollowCalls(pid_t process, int stop);

    std::vector<std::string> m_outcomes;
    std::vector<int> m_counts;
    int m_nKills;
    int m_nCap;
    std::mt19937 m_random;
    QStringList m_files;

    /// What the save took, and the stops at its system calls once its first file was in place; unknown until a
    /// round has measured them.
    Duration m_saving{0};
    int m_nStopsAfterFirst = -1;
    /// The rounds of each kind so far, which tell where in the spread each kind's next kill lies.
    int m_nFromStart = 0;
    int m_nFromFirst = 0;

    int m_nRound = 0;
    Moment m_moment = Moment::kAfterStart;
    Duration m_delay{0};
    int m_nStop = 0;
    /// The files' inodes before this round's save, and the stops counted since the first was replaced.
    std::vector<quint64> m_before;
    int m_nCounted = -1;
};
