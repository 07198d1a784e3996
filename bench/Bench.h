#pragma once

#include "model/Fwd.h"

#include <QString>

#include <functional>
#include <memory>
#include <optional>

/// What a benchmark case works with: one of the two generated files, and the stopwatch. A case is called once for
/// each size; it prepares what it needs and then calls Measure() or Report() once.
class BenchRun
{
public:
    BenchRun(QString path, int scale) : m_strPath(std::move(path)), m_nScale(scale) {}

    /// The case's own copy of the file (see GeneratedFile.h), alone in a temporary folder.
    QString Path() const { return m_strPath; }
    /// 1 for the typical file, 10 for the large one.
    int Scale() const { return m_nScale; }
    std::unique_ptr<CNyCustSection> LoadFile() const;

    /// Times `work` several times and keeps the median. `prepare` runs before each time, with the watch stopped.
    void Measure(const std::function<void()>& work, const std::function<void()>& prepare = {});
    /// For a case that measures something else than time.
    void Report(double value) { m_result = value; }
    std::optional<double> Result() const { return m_result; }

private:
    QString m_strPath;
    int m_nScale;
    std::optional<double> m_result;
};

/// A row of the table. It registers itself: `const BenchCase kLoad("model: load", 2, [](BenchRun& run) { ... });`
struct BenchCase
{
    enum class Unit
    {
        /// The time of a bare XML pass over the same file.
        R,
        Megabytes,
    };
    /// A row that grows more than this from the typical to the large file fails, like one above its limit.
    static constexpr double kMaxGrowth = 15;

    BenchCase(QString name, double limit, std::function<void(BenchRun&)> run, Unit unit = Unit::R);

    QString name;
    /// For the large file.
    double limit;
    std::function<void(BenchRun&)> run;
    Unit unit;
};

/// Ends the program when the measured work didn't do its job, which would make its time meaningless.
void Require(bool condition, const char* what);
