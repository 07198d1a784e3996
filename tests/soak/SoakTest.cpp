#include "Journal.h"
#include "RandomUser.h"

#include <gtest/gtest.h>

#include <csignal>
#include <string_view>
#include <unistd.h>

namespace {

/// A longer walk is cut into walks of this length, each with the next seed and fresh files. The files then stay small,
/// and a failure is quick to repeat.
constexpr int kStepsPerSeed = 250;
constexpr int kShortWalkSeeds = 3;
constexpr int kShortWalkSteps = 100;
constexpr unsigned kSecondsUntilHung = 60;

void FailOnWarning(QtMsgType, const QMessageLogContext&, const QString& message)
{
    // The offscreen platform says so of everything that a window manager would do.
    if (!message.startsWith("This plugin does not support"))
        ADD_FAILURE() << "Qt warns: " << message.toStdString();
}

void AbortHungStep(int)
{
    constexpr std::string_view kMessage = "The step does not end\n";
    std::ignore = write(STDERR_FILENO, kMessage.data(), kMessage.size());
    std::abort();
}

class Soak : public testing::Test
{
protected:
    Soak()
    {
        QHashSeed::setDeterministicGlobalSeed();
        std::signal(SIGALRM, AbortHungStep);
    }

    ~Soak() override
    {
        alarm(0);
        qInstallMessageHandler(m_previousHandler);
    }

    void Walk(unsigned seed, int steps)
    {
        RandomUser user(seed, journal);
        for (int step = 1; step <= steps && !HasFailure(); ++step) {
            alarm(kSecondsUntilHung);
            user.Step(step);
        }
    }

    Journal journal;

private:
    const QtMessageHandler m_previousHandler = qInstallMessageHandler(FailOnWarning);
};

TEST_F(Soak, AShortWalkOnEachSetOfFiles)
{
    for (unsigned seed = 0; seed < kShortWalkSeeds && !HasFailure(); ++seed)
        Walk(seed, kShortWalkSteps);
}

/// For scripts/soak.
TEST_F(Soak, DISABLED_ALongWalk)
{
    unsigned seed = qEnvironmentVariableIntValue("TAILOR_SOAK_SEED");
    for (int left = qEnvironmentVariableIntValue("TAILOR_SOAK_STEPS"); left > 0 && !HasFailure(); left -= kStepsPerSeed)
        Walk(seed++, std::min(left, kStepsPerSeed));
    if (!HasFailure())
        journal.PrintCounts();
}

} // namespace

/// An abort shows its stack, also that of a hung step. A small quarantine holds what many steps free, and makes a walk
/// almost twice as fast.
extern "C" const char* __asan_default_options()
{
    return "handle_abort=1:quarantine_size_mb=32";
}
