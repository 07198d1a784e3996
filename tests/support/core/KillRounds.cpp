#include "KillRounds.h"

#include <QFile>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <limits>
#include <stdexcept>
#include <sys/ptrace.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>

namespace {

/// Kills spread over half as much again as a save takes, so that a slower save is covered too.
constexpr double kSpread = 1.5;
/// The seed shifts each moment from the start by up to this share of it, so that long runs meet other moments.
constexpr double kJitter = 0.1;
/// However few kills are asked for, this many more may still look for a missing outcome.
constexpr int kExtraRounds = 30;
/// What a stop at a system call reports as its signal.
constexpr int kCallStop = SIGTRAP | 0x80;

/// 0, 1/2, 1/4, 3/4, 1/8, ...: each kill halves the largest gap that those before it have left.
double SpreadPoint(int index)
{
    double point = 0;
    for (double weight = 0.5; index != 0; index >>= 1, weight /= 2)
        point += (index & 1) * weight;
    return point;
}

void Trace(pid_t process, enum __ptrace_request request, int data = 0)
{
    // A process that has ended already is no longer followed.
    if (ptrace(request, process, nullptr, reinterpret_cast<void*>(static_cast<intptr_t>(data))) != 0 && errno != ESRCH)
        throw std::runtime_error(std::string("The saving process can't be followed: ") + std::strerror(errno));
}

} // namespace

KillRounds::KillRounds(std::vector<std::string> outcomes, int kills, unsigned seed, QStringList files)
    : m_outcomes(std::move(outcomes)),
      m_counts(m_outcomes.size()),
      m_nKills(kills),
      m_nCap(kills + std::max(kills, kExtraRounds)),
      m_random(seed),
      m_files(std::move(files))
{}

std::vector<quint64> KillRounds::Inodes() const
{
    std::vector<quint64> inodes;
    for (const QString& file : m_files) {
        struct stat status = {};
        inodes.push_back(stat(QFile::encodeName(file).constData(), &status) == 0 ? status.st_ino : 0);
    }
    return inodes;
}

bool KillRounds::IsReplaced() const
{
    const std::vector<quint64> now = Inodes();
    for (size_t index = 0; index < now.size(); ++index) {
        // A file that is gone for a moment has not been replaced yet.
        if (now[index] != 0 && now[index] != m_before[index])
            return true;
    }
    return false;
}

bool KillRounds::Next()
{
    const bool missing = std::ranges::find(m_counts, 0) != m_counts.end();
    if (m_nRound >= m_nCap || (m_nRound >= m_nKills && !missing))
        return false;
    ++m_nRound;
    m_before = Inodes();
    m_nCounted = -1;
    const bool fromStart = m_nRound % 3 == 1;
    int& index = fromStart ? m_nFromStart : m_nFromFirst;
    const double point = SpreadPoint(index);
    if (point > 0 && m_nStopsAfterFirst < 0) {
        m_moment = Moment::kAfterEnd;
        return true;
    }
    ++index;
    if (fromStart) {
        m_moment = Moment::kAfterStart;
        const double shift = 1 + kJitter * (std::uniform_real_distribution<double>()(m_random) - 0.5);
        m_delay = Duration(static_cast<Duration::rep>(point * kSpread * shift * static_cast<double>(m_saving.count())));
    } else {
        m_moment = Moment::kAfterFirstInPlace;
        m_nStop = static_cast<int>(point * kSpread * m_nStopsAfterFirst);
    }
    return true;
}

void KillRounds::FollowCalls(pid_t process, int stop)
{
    // The process stops as it enters each call and as it leaves it: a kill there comes before the call or after it.
    Trace(process, PTRACE_SEIZE, PTRACE_O_TRACESYSGOOD | PTRACE_O_EXITKILL);
    Trace(process, PTRACE_INTERRUPT);
    for (;;) {
        siginfo_t info = {};
        if (waitid(P_PID, static_cast<id_t>(process), &info, WEXITED | WSTOPPED | WNOWAIT) != 0 ||
            info.si_code == CLD_EXITED || info.si_code == CLD_KILLED || info.si_code == CLD_DUMPED)
            return;
        int status = 0;
        waitpid(process, &status, __WALL);
        int signal = 0;
        if (WSTOPSIG(status) == kCallStop) {
            if (m_nCounted < 0 && IsReplaced())
                m_nCounted = 0;
            if (m_nCounted >= 0 && m_nCounted++ == stop)
                return;
        } else if (status >> 16 == 0) {
            // A signal, such as the alarm that ends a saver that hangs, goes on to the process.
            signal = WSTOPSIG(status);
        }
        Trace(process, PTRACE_SYSCALL, signal);
    }
}

void KillRounds::Kill(pid_t process)
{
    const Clock::time_point started = Clock::now();
    switch (m_moment) {
    case Moment::kAfterStart:
        std::this_thread::sleep_until(started + m_delay);
        break;
    case Moment::kAfterFirstInPlace:
        FollowCalls(process, m_nStop);
        break;
    case Moment::kAfterEnd:
        // Followed, the save takes a little longer than it would; the spread goes past its end anyway.
        FollowCalls(process, std::numeric_limits<int>::max());
        m_saving = std::chrono::duration_cast<Duration>(Clock::now() - started);
        m_nStopsAfterFirst = std::max(m_nCounted, 1);
        break;
    }
    kill(process, SIGKILL);
}

void KillRounds::Count(const std::string& outcome)
{
    const auto found = std::ranges::find(m_outcomes, outcome);
    if (found == m_outcomes.end())
        throw std::logic_error("no such outcome: " + outcome);
    ++m_counts[found - m_outcomes.begin()];
}

std::vector<std::string> KillRounds::Missing() const
{
    std::vector<std::string> missing;
    for (size_t index = 0; index < m_outcomes.size(); ++index) {
        if (m_counts[index] == 0)
            missing.push_back(m_outcomes[index]);
    }
    return missing;
}

std::string KillRounds::Counts() const
{
    std::string counts;
    for (size_t index = 0; index < m_outcomes.size(); ++index)
        counts += m_outcomes[index] + ": " + std::to_string(m_counts[index]) + "\n";
    return counts;
}
