#pragma once

#include "model/Fwd.h"

#include <QString>

#include <functional>
#include <memory>
#include <optional>

/// How many repetitions one process of a row makes: first from cold caches, then with the caches warm.
struct Repetitions
{
    int cold = 1;
    int warm = 0;
};

/// What one measurement gives: the first repetition, which is what a user meets, the median and the best of the
/// repetitions that start from cold caches, and the best of those that follow one another with the caches warm.
struct BenchFigures
{
    double first = 0;
    double median = 0;
    double best = 0;
    /// Missing when the process made no warm repetitions, or the row ran out of its time before them.
    std::optional<double> warm;
};

/// What a benchmark case works with: one generated file, and the stopwatch. A case runs in a process of its own for
/// each size; it prepares what it needs and then calls Measure() or Report() once.
class BenchRun
{
public:
    BenchRun(QString path, int scale, double budgetMs = 0, Repetitions repetitions = {})
        : m_strPath(std::move(path)), m_nScale(scale), m_dBudgetMs(budgetMs), m_repetitions(repetitions)
    {}

    /// The case's own copy of the file (see GeneratedFile.h), alone in a temporary folder.
    QString Path() const { return m_strPath; }
    /// 1 for the typical file, 10 for the large one.
    int Scale() const { return m_nScale; }
    std::unique_ptr<CNyCustSection> LoadFile() const;

    /// Times `work` from cold caches, then with the caches warm, as often as the process is to. `prepare` runs before
    /// each time, with the watch stopped. A row that is far beyond its limit skips the warm repetitions once it has
    /// used up its budget of time.
    void Measure(const std::function<void()>& work, const std::function<void()>& prepare = {});
    /// For a case that measures something else than time.
    void Report(double value) { m_result = BenchFigures{value, value, value}; }
    std::optional<BenchFigures> Result() const { return m_result; }

private:
    QString m_strPath;
    int m_nScale;
    double m_dBudgetMs;
    Repetitions m_repetitions;
    std::optional<BenchFigures> m_result;
};

/// A row of the table. It registers itself: `const BenchCase kLoad("model: load", 2, [](BenchRun& run) { ... });`
struct BenchCase
{
    enum class Unit
    {
        /// The time of a bare XML pass over the same file.
        R,
        /// For a row whose work grows with the count of something else than the file's elements.
        Seconds,
        Megabytes,
    };
    /// From the large file to a larger one a row may grow this many times as much as R, taken beside it at both sizes,
    /// grew. It leaves room for the noise of a linear row and none for a quadratic one.
    static constexpr double kMaxGrowthOverR = 1.25;

    /// `sizeFactor` runs the row on files that many times the typical and the large ones, for a limit that is stated
    /// for a larger file.
    BenchCase(QString name, double limit, std::function<void(BenchRun&)> run, Unit unit = Unit::R, int sizeFactor = 1);

    QString name;
    /// For the large file.
    double limit;
    std::function<void(BenchRun&)> run;
    Unit unit;
    int sizeFactor;
};

/// The work of the unit R: one XML pass over the file that copies every attribute. It stops after the first `share` of
/// the file, and returns how many elements it has read.
qsizetype ReadBareXml(const QString& path, double share = 1);

/// The most memory that this process has held at once.
double ReadPeakMegabytes();

/// Ends the program when the measured work didn't do its job, which would make its time meaningless.
void Require(bool condition, const char* what);
