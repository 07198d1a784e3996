#include "Bench.h"

#include "GeneratedFile.h"
#include "model/CustSection.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include <algorithm>
#include <cstdio>
#include <map>
#include <vector>

#include <sys/mman.h>

namespace {

constexpr int kTypicalScale = 1;
constexpr int kLargeScale = 10;
/// `bench --measure CASE PATH SCALE BUDGET COLD WARM` runs one case on one file and prints the result.
constexpr QLatin1String kMeasureOption("--measure");
/// `bench --generate SCALE PATH` only writes the file, for a profiler to run one case on with --measure.
constexpr QLatin1String kGenerateOption("--generate");
constexpr QLatin1String kUnitCase("R");
/// At least five, so that no one slow repetition decides a best.
constexpr int kColdRepetitions = 5;
/// `bench --scale N` compares the large file with one N times the typical one.
constexpr QLatin1String kScaleOption("--scale");

std::vector<const BenchCase*>& Cases()
{
    static std::vector<const BenchCase*> cases;
    return cases;
}

/// The unit R.
void MeasureBareXml(BenchRun& run)
{
    run.Measure([&] { Require(ReadBareXml(run.Path()) > 0, "the file has elements"); });
}

/// The C library merges freed small blocks only at the next request for a large one. Without this request, clearing
/// away the last repetition's hundred thousand items would be timed as part of making the next ones.
void FinishFreeing()
{
    constexpr qsizetype kLargeBlock = 4096;
    const QByteArray block(kLargeBlock, Qt::Uninitialized);
}

/// Pushes everything out of the processor's caches. A user does a thing once, seconds after the last. Repeated back to
/// back it would find all of the typical file in the caches and little of the large one, and the growth would compare
/// two kinds of memory and not two amounts of work.
void EvictCaches()
{
    constexpr size_t kCacheLine = 64;
    constexpr size_t kFillerSize = 256 << 20;
    // Mapped by hand to get all its pages at once, which in a virtual machine saves seconds.
    static auto* const filler = static_cast<char*>(
        mmap(nullptr, kFillerSize, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_POPULATE, -1, 0));
    Require(filler != MAP_FAILED, "there is memory to fill the caches with");
    for (size_t offset = 0; offset < kFillerSize; offset += kCacheLine)
        ++filler[offset];
}

double Median(std::vector<double> values)
{
    std::ranges::sort(values);
    return values[values.size() / 2];
}

QString Number(const std::optional<double>& value)
{
    return value ? QString::number(*value) : QString("-");
}

void MeasureHere(const QString& caseName, const QString& path, int scale, double budgetMs, Repetitions repetitions)
{
    BenchRun run(path, scale, budgetMs, repetitions);
    if (caseName == kUnitCase)
        MeasureBareXml(run);
    for (const BenchCase* benchCase : Cases()) {
        if (benchCase->name == caseName)
            benchCase->run(run);
    }
    Require(run.Result().has_value(), "the case measures something");
    const BenchFigures figures = *run.Result();
    std::printf("%s %s %s %s\n", qPrintable(Number(figures.first)), qPrintable(Number(figures.median)),
                qPrintable(Number(figures.best)), qPrintable(Number(figures.warm)));
}

/// How one size of a row is measured: in several fresh processes, of which the first makes its own repetitions, and
/// each of the others theirs. The first use is the median of the first repetitions of all, and each best is the best
/// of all, so that neither one start nor one slow moment of the machine decides it; the median is the first process's.
struct Sampling
{
    int processes;
    Repetitions first;
    Repetitions others;

    Repetitions Of(int process) const { return process == 0 ? first : others; }
    bool IsWarm() const { return first.warm > 0 || others.warm > 0; }
};

/// The large file against the limits: the first use in five processes, and the warm figure the best of as many.
constexpr int kFirstUseProcesses = 5;
constexpr Sampling kLimitSampling{kFirstUseProcesses, {kColdRepetitions, 1}, {1, 1}};
/// The typical file, only shown beside the large one.
constexpr Sampling kShownSampling{1, {kColdRepetitions}, {}};
/// Both sides of a growth, which is judged on the best cold repetitions. A process can be slow throughout, for a moment
/// of the machine or the place its heap got, so they are taken in two processes, and R's, which decides how much the
/// row beside it may grow, in as many, one just before each of the row's. Both sides alike: a best of more
/// repetitions on one side would be lower for that alone.
constexpr Sampling kGrowthSampling{2, {kColdRepetitions}, {kColdRepetitions}};
constexpr Sampling kGrowthUnitSampling{2, {kColdRepetitions}, {kColdRepetitions}};
static_assert(kGrowthUnitSampling.processes >= kGrowthSampling.processes,
              "R is taken before each of a row's processes");

/// Where Sample() puts the figures of R taken beside a row, and how R is sampled there.
struct UnitBeside
{
    BenchFigures* figures;
    Sampling sampling;
};

/// A generated file, which every case gets a fresh copy of.
class Input
{
public:
    Input(const QString& folder, int scale)
        : m_strPath(QString("%1/%2.cuix").arg(folder, QString::number(scale))), m_nScale(scale)
    {
        Require(GenerateFile(scale)->SaveAs(m_strPath), "the generated file is saved");
    }

    int Scale() const { return m_nScale; }

    /// In a process of its own. In a shared one the file would be loaded into the holes that the generator and all
    /// earlier cases have left in the heap, and a figure would depend on which rows ran before it. Null when the case
    /// ran longer than anyone would wait or failed, which Missing() then tells; the other rows still run.
    std::optional<BenchFigures> Run(const QString& caseName, double budgetMs, Repetitions repetitions) const
    {
        constexpr int kCutOffMs = 180'000;
        const QTemporaryDir folder;
        const QString path = folder.filePath("bench.cuix");
        Require(QFile::copy(m_strPath, path), "the generated file is copied");
        QProcess process;
        process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process.start(QApplication::applicationFilePath(),
                      {kMeasureOption, caseName, path, QString::number(m_nScale), QString::number(budgetMs),
                       QString::number(repetitions.cold), QString::number(repetitions.warm)});
        if (!process.waitForFinished(kCutOffMs)) {
            process.kill();
            process.waitForFinished(-1);
            s_strMissing = QString(">%1 s").arg(kCutOffMs / 1000);
            return std::nullopt;
        }
        if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != EXIT_SUCCESS) {
            s_strMissing = "failed";
            return std::nullopt;
        }
        const QStringList printed = QString::fromLatin1(process.readAllStandardOutput()).trimmed().split(u' ');
        bool isFirst = false;
        bool isMedian = false;
        bool isBest = false;
        BenchFigures figures{printed.value(0).toDouble(&isFirst), printed.value(1).toDouble(&isMedian),
                             printed.value(2).toDouble(&isBest)};
        Require(printed.size() == 4 && isFirst && isMedian && isBest, "the case prints its result");
        bool isWarm = false;
        if (const double warm = printed[3].toDouble(&isWarm); isWarm)
            figures.warm = warm;
        return figures;
    }

    /// The first process as `sampling` says, and then the further ones. With `unit`, R is sampled beside them as
    /// `unit` says, one process of R just before each of the row's, and the rest of R's after the row's last; R's
    /// figures are combined as the row's are. Null as soon as one of the row's processes gives no figures.
    std::optional<BenchFigures> Sample(const QString& caseName, double budgetMs, Sampling sampling,
                                       std::optional<UnitBeside> unit = std::nullopt) const
    {
        std::vector<BenchFigures> processes;
        std::vector<BenchFigures> unitProcesses;
        const int unitCount = unit ? unit->sampling.processes : 0;
        for (int process = 0; process < std::max(sampling.processes, unitCount); ++process) {
            if (process < unitCount) {
                const std::optional<BenchFigures> unitFigures = Run(kUnitCase, 0, unit->sampling.Of(process));
                Require(unitFigures.has_value(), "a bare read ends");
                unitProcesses.push_back(*unitFigures);
            }
            if (process < sampling.processes) {
                const std::optional<BenchFigures> figures = Run(caseName, budgetMs, sampling.Of(process));
                if (!figures)
                    return std::nullopt;
                processes.push_back(*figures);
            }
        }
        if (unit)
            *unit->figures = Combined(unitProcesses);
        return Combined(processes);
    }

    /// Why the last Run() gave no figures.
    static QString Missing() { return s_strMissing; }

private:
    /// The median of the first repetitions, the first process's median, and the bests of all. Warm only when every
    /// process has a warm figure.
    static BenchFigures Combined(const std::vector<BenchFigures>& processes)
    {
        std::vector<double> firsts;
        BenchFigures combined = processes.front();
        for (const BenchFigures& figures : processes) {
            firsts.push_back(figures.first);
            combined.best = std::min(combined.best, figures.best);
            combined.warm =
                combined.warm && figures.warm ? std::optional(std::min(*combined.warm, *figures.warm)) : std::nullopt;
        }
        combined.first = Median(firsts);
        return combined;
    }

    static inline QString s_strMissing;
    QString m_strPath;
    int m_nScale;
};

/// The generated files and the unit R for each size, made when a row first needs them.
class Inputs
{
public:
    /// R is measured as `unitSampling` says, alone and beside a row.
    Inputs(QString folder, Sampling unitSampling) : m_strFolder(std::move(folder)), m_unitSampling(unitSampling) {}

    const Input& At(int scale)
    {
        auto found = m_inputs.find(scale);
        if (found == m_inputs.end())
            found = m_inputs.emplace(scale, std::make_unique<Input>(m_strFolder, scale)).first;
        return *found->second;
    }

    const BenchFigures& UnitR(int scale)
    {
        auto found = m_unitR.find(scale);
        if (found == m_unitR.end()) {
            const std::optional<BenchFigures> figures = At(scale).Sample(kUnitCase, 0, m_unitSampling);
            Require(figures.has_value(), "a bare read ends");
            found = m_unitR.emplace(scale, *figures).first;
        }
        return found->second;
    }

    /// What the row is compared with: R, a second, or a megabyte.
    double UnitMs(const BenchCase& benchCase, int scale)
    {
        constexpr double kMillisecondsPerSecond = 1000;
        switch (benchCase.unit) {
        case BenchCase::Unit::R:
            return UnitR(scale).best;
        case BenchCase::Unit::Seconds:
            return kMillisecondsPerSecond;
        case BenchCase::Unit::Megabytes:
            return 1;
        }
        return 1;
    }

    /// Enough for every repetition of a row that keeps within its limit for the size, or that takes no more than a
    /// few seconds in all. It only cuts warm repetitions short, so a sampling without them needs none, nor R for it.
    double BudgetMs(const BenchCase& benchCase, int scale, Sampling sampling)
    {
        constexpr double kBudgetInLimits = 10;
        constexpr double kLeastBudgetMs = 10'000;
        if (benchCase.unit == BenchCase::Unit::Megabytes || !sampling.IsWarm())
            return 0;
        return std::max(kLeastBudgetMs,
                        kBudgetInLimits * benchCase.limit * UnitMs(benchCase, std::max(scale, kLargeScale)));
    }

    std::optional<BenchFigures> Run(const BenchCase& benchCase, int scale, Sampling sampling)
    {
        return At(scale).Sample(benchCase.name, BudgetMs(benchCase, scale, sampling), sampling);
    }

    /// The same, and in `unitR` R's figures taken at the same moments, in processes of R beside the row's: the machine
    /// is slower for a while after it has idled, and under other work its speed drifts, so that a figure would
    /// otherwise depend on when it was taken.
    std::optional<BenchFigures> RunBesideR(const BenchCase& benchCase, int scale, Sampling sampling,
                                           BenchFigures& unitR)
    {
        return At(scale).Sample(benchCase.name, BudgetMs(benchCase, scale, sampling), sampling,
                                UnitBeside{&unitR, m_unitSampling});
    }

    /// The same, and what its figures are compared with: R taken beside it for a row in R, else a second or a megabyte.
    std::optional<BenchFigures> RunPaired(const BenchCase& benchCase, int scale, Sampling sampling, BenchFigures& unit)
    {
        if (benchCase.unit != BenchCase::Unit::R) {
            const double unitMs = UnitMs(benchCase, scale);
            unit = BenchFigures{unitMs, unitMs, unitMs, unitMs};
            return Run(benchCase, scale, sampling);
        }
        return RunBesideR(benchCase, scale, sampling, unit);
    }

private:
    QString m_strFolder;
    Sampling m_unitSampling;
    std::map<int, std::unique_ptr<Input>> m_inputs;
    std::map<int, BenchFigures> m_unitR;
};

const char* UnitName(BenchCase::Unit unit)
{
    switch (unit) {
    case BenchCase::Unit::R:
        return "R";
    case BenchCase::Unit::Seconds:
        return "s";
    case BenchCase::Unit::Megabytes:
        return "MB";
    }
    return "";
}

QString Milliseconds(const std::optional<double>& value)
{
    return value ? QString::number(*value, 'f', 1) : QString("-");
}

/// The cases whose names contain one of the filters; all of them without a filter.
std::vector<const BenchCase*> SelectCases(const QStringList& filters)
{
    std::vector<const BenchCase*> cases = Cases();
    std::erase_if(cases, [&](const BenchCase* benchCase) {
        const auto matches = [&](const QString& filter) {
            return benchCase->name.contains(filter, Qt::CaseInsensitive);
        };
        return !filters.isEmpty() && std::ranges::none_of(filters, matches);
    });
    return cases;
}

/// The row that came closest to what it may take, and how close, for the table's last line.
struct Closest
{
    QString name;
    double share = 0;

    void Note(const QString& row, double rowShare)
    {
        if (rowShare > share)
            *this = Closest{row, rowShare};
    }
};

/// Each row on the typical and the large file, judged by its limit on the large one: its first use, the median of the
/// first repetitions of several fresh processes, and its best warm repetition, each against R taken the same way.
bool PrintLimits(const std::vector<const BenchCase*>& cases, Inputs& inputs)
{
    const BenchFigures& unitR = inputs.UnitR(kLargeScale);
    std::printf(
        "R is a bare read of the large file, which is ten times the typical one: first use %.1f ms, warm %s ms "
        "(cold median %.1f ms).\nEvery row runs in fresh processes. The first use is the median of the first "
        "repetitions of %d processes, each from evicted caches;\nthe warm figure is the best of their second "
        "ones, which follow the first. Each is judged against R taken the same way, and the limit holds for both.\n"
        "R is taken anew in a process just before each of a row's, and shown beside; so is the median of %d "
        "repetitions from evicted caches.\n\n",
        unitR.first, qPrintable(Milliseconds(unitR.warm)), unitR.median, kFirstUseProcesses, kColdRepetitions);
    std::printf("%-52s %17s %44s %32s\n", "", "typical ms", "large ms", "large");
    std::printf("%-52s %8s %8s %8s %8s %8s %8s %8s %10s %10s %10s\n", "case", "first", "median", "first", "median",
                "warm", "R first", "R warm", "first", "warm", "limit");
    bool allOk = true;
    Closest closest;
    for (const BenchCase* benchCase : cases) {
        const int typicalScale = kTypicalScale * benchCase->sizeFactor;
        const int largeScale = kLargeScale * benchCase->sizeFactor;
        const std::optional<BenchFigures> typical = inputs.Run(*benchCase, typicalScale, kShownSampling);
        BenchFigures unitFigures;
        const std::optional<BenchFigures> large =
            typical ? inputs.RunPaired(*benchCase, largeScale, kLimitSampling, unitFigures) : std::nullopt;
        const char* unit = UnitName(benchCase->unit);
        const QString name = benchCase->sizeFactor == 1
                                 ? benchCase->name
                                 : QString("%1 (%2x files)").arg(benchCase->name).arg(benchCase->sizeFactor);
        const QString limit = QString("%1 %2").arg(benchCase->limit, 0, 'f', 2).arg(unit);
        if (!large) {
            std::printf("%-52s %8s %8s %8s %8s %8s %8s %8s %10s %10s %10s OVER\n", qPrintable(name),
                        qPrintable(typical ? Milliseconds(typical->first) : Input::Missing()),
                        qPrintable(typical ? Milliseconds(typical->median) : "-"),
                        qPrintable(typical ? Input::Missing() : "-"), "-", "-", "-", "-", "-", "-", qPrintable(limit));
            allOk = false;
            std::fflush(stdout);
            continue;
        }
        const double first = large->first / unitFigures.first;
        Require(!large->warm || unitFigures.warm, "R has a warm figure");
        const std::optional<double> warm = large->warm ? std::optional(*large->warm / *unitFigures.warm) : std::nullopt;
        // A timed row lacks its warm figure only when its cold repetitions used up its time, at twice its limit each.
        const bool isTimed = benchCase->unit != BenchCase::Unit::Megabytes;
        const bool ok = first <= benchCase->limit && (warm ? *warm <= benchCase->limit : !isTimed);
        closest.Note(name, std::max(first, warm.value_or(0)) / benchCase->limit);
        const QString warmShare = warm ? QString("%1 %2").arg(*warm, 7, 'f', 2).arg(unit, -2) : QString("-");
        const bool isInR = benchCase->unit == BenchCase::Unit::R;
        std::printf("%-52s %8.1f %8.1f %8.1f %8.1f %8s %8s %8s %7.2f %-2s %10s %10s %s\n", qPrintable(name),
                    typical->first, typical->median, large->first, large->median, qPrintable(Milliseconds(large->warm)),
                    qPrintable(isInR ? Milliseconds(unitFigures.first) : "-"),
                    qPrintable(isInR ? Milliseconds(unitFigures.warm) : "-"), first, unit, qPrintable(warmShare),
                    qPrintable(limit), ok ? "ok" : "OVER");
        std::fflush(stdout);
        allOk &= ok;
    }
    std::printf("\nClosest to its limit: %s, at %.2f of it.\n", qPrintable(closest.name), closest.share);
    return allOk;
}

/// The least and the most that R grew beside the rows, for the table's last line.
struct GrowthRange
{
    double least = 0;
    double most = 0;

    void Note(double growth)
    {
        least = least > 0 ? std::min(least, growth) : growth;
        most = std::max(most, growth);
    }
};

/// Each row on the large file and on one `scale` times the typical one, judged by its growth against that of R taken
/// beside it at both sizes: a row that is linear in the file's size grows as R does. A row in seconds or megabytes is
/// judged the same way, since what it measures grows with the file too.
bool PrintGrowth(const std::vector<const BenchCase*>& cases, Inputs& inputs, int scale)
{
    std::printf(
        "From the large file to one %d times the typical one, a row may grow at most %.2f times as much as R grew "
        "beside it.\nAt each size R is taken in %d fresh processes, one just before each of the row's %d."
        "\nEach side is the best of %d repetitions from evicted caches in each of its processes; "
        "the median of the row's\nfirst repetitions and its first process's median are shown beside. A row "
        "of peak memory shows megabytes where the others show ms.\n\n",
        scale, BenchCase::kMaxGrowthOverR, kGrowthUnitSampling.processes, kGrowthSampling.processes, kColdRepetitions);
    const QString scaledHeading = QString("%1x ms").arg(scale);
    std::printf("%-52s %35s %35s %44s\n", "", "large ms", qPrintable(scaledHeading), "growth");
    std::printf("%-52s %8s %8s %8s %8s %8s %8s %8s %8s %8s %8s %8s %8s %8s\n", "case", "first", "median", "best",
                "R best", "first", "median", "best", "R best", "first", "median", "best", "R", "allowed");
    bool allOk = true;
    Closest closest;
    GrowthRange growthsR;
    for (const BenchCase* benchCase : cases) {
        BenchFigures largeR;
        BenchFigures scaledR;
        const std::optional<BenchFigures> large = inputs.RunBesideR(*benchCase, kLargeScale, kGrowthSampling, largeR);
        const std::optional<BenchFigures> scaled =
            large ? inputs.RunBesideR(*benchCase, scale, kGrowthSampling, scaledR) : std::nullopt;
        if (!scaled) {
            std::printf("%-52s %8s %8s %8s %8s %8s %8s %8s %8s %8s %8s %8s %8s %8s OVER\n", qPrintable(benchCase->name),
                        qPrintable(large ? Milliseconds(large->first) : Input::Missing()),
                        qPrintable(large ? Milliseconds(large->median) : "-"),
                        qPrintable(large ? Milliseconds(large->best) : "-"),
                        qPrintable(large ? Milliseconds(largeR.best) : "-"), qPrintable(large ? Input::Missing() : "-"),
                        "-", "-", "-", "-", "-", "-", "-", "-");
            allOk = false;
            std::fflush(stdout);
            continue;
        }
        const double growthR = scaledR.best / largeR.best;
        const double allowed = BenchCase::kMaxGrowthOverR * growthR;
        const double growth = scaled->best / large->best;
        const bool ok = growth <= allowed;
        closest.Note(benchCase->name, growth / allowed);
        growthsR.Note(growthR);
        std::printf("%-52s %8.1f %8.1f %8.1f %8.1f %8.1f %8.1f %8.1f %8.1f %7.1fx %7.1fx %7.1fx %7.1fx %7.1fx %s\n",
                    qPrintable(benchCase->name), large->first, large->median, large->best, largeR.best, scaled->first,
                    scaled->median, scaled->best, scaledR.best, scaled->first / large->first,
                    scaled->median / large->median, growth, growthR, allowed, ok ? "ok" : "OVER");
        std::fflush(stdout);
        allOk &= ok;
    }
    std::printf("\nClosest to its allowed growth: %s, at %.2f of it. R grew %.1f- to %.1f-fold beside the rows.\n",
                qPrintable(closest.name), closest.share, growthsR.least, growthsR.most);
    return allOk;
}

bool PrintTable(QStringList arguments, const QString& folder)
{
    int scale = 0;
    if (const qsizetype option = arguments.indexOf(kScaleOption); option >= 0) {
        bool isNumber = false;
        scale = arguments.value(option + 1).toInt(&isNumber);
        if (!isNumber || scale <= kLargeScale) {
            std::fprintf(stderr, "--scale needs a whole number above %d.\n", kLargeScale);
            return false;
        }
        arguments.remove(option, 2);
    }
    const std::vector<const BenchCase*> cases = SelectCases(arguments);
    if (cases.empty()) {
        std::fputs("No case has such a name.\n", stderr);
        return false;
    }
    if (scale) {
        Inputs inputs(folder, kGrowthUnitSampling);
        return PrintGrowth(cases, inputs, scale);
    }
    Inputs inputs(folder, kLimitSampling);
    return PrintLimits(cases, inputs);
}

} // namespace

std::unique_ptr<CNyCustSection> BenchRun::LoadFile() const
{
    auto file = CNyCustSection::CreateCustSection();
    Require(file->Load(m_strPath), "the generated file loads");
    return file;
}

void BenchRun::Measure(const std::function<void()>& work, const std::function<void()>& prepare)
{
    constexpr double kNanosecondsPerMillisecond = 1e6;
    const int coldCount = std::max(1, m_repetitions.cold);
    const int warmCount = m_repetitions.warm;
    std::vector<double> cold;
    std::vector<double> warm;
    double spentMs = 0;
    for (int repetition = 0; repetition < coldCount + warmCount; ++repetition) {
        const bool isCold = repetition < coldCount;
        // Every cold repetition runs, and either all warm ones or none, so that no one slow repetition decides.
        if (repetition == coldCount && m_dBudgetMs > 0 && spentMs > m_dBudgetMs)
            break;
        if (prepare) {
            prepare();
            FinishFreeing();
        }
        if (isCold)
            EvictCaches();
        QElapsedTimer watch;
        watch.start();
        work();
        const double elapsedMs = static_cast<double>(watch.nsecsElapsed()) / kNanosecondsPerMillisecond;
        (isCold ? cold : warm).push_back(elapsedMs);
        spentMs += elapsedMs;
    }
    m_result = BenchFigures{cold.front(), Median(cold), std::ranges::min(cold)};
    if (!warm.empty())
        m_result->warm = std::ranges::min(warm);
}

BenchCase::BenchCase(QString name, double limit, std::function<void(BenchRun&)> run, Unit unit, int sizeFactor)
    : name(std::move(name)), limit(limit), run(std::move(run)), unit(unit), sizeFactor(sizeFactor)
{
    Cases().push_back(this);
}

double ReadPeakMegabytes()
{
    constexpr double kKilobytesPerMegabyte = 1024;
    QFile file("/proc/self/status");
    Require(file.open(QIODevice::ReadOnly), "the status of the process is readable");
    const QRegularExpressionMatch peak = QRegularExpression(R"(VmHWM:\s*(\d+) kB)").match(file.readAll());
    Require(peak.hasMatch(), "the status tells the peak");
    return peak.captured(1).toDouble() / kKilobytesPerMegabyte;
}

qsizetype ReadBareXml(const QString& path, double share)
{
    QFile file(path);
    Require(file.open(QIODevice::ReadOnly), "the file opens");
    const auto end = static_cast<qint64>(share * static_cast<double>(file.size()));
    QXmlStreamReader xml(&file);
    QString copy;
    qsizetype read = 0;
    while (!xml.atEnd() && xml.characterOffset() < end) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        ++read;
        const QXmlStreamAttributes attributes = xml.attributes();
        for (const QXmlStreamAttribute& attribute : attributes)
            copy = attribute.value().toString();
    }
    Require(!xml.hasError() || share < 1, "the file is XML");
    return read;
}

void Require(bool condition, const char* what)
{
    if (!condition)
        qFatal("The benchmark requires that %s.", what);
}

int main(int argc, char** argv)
{
    // Cases open real windows, which must need no display and leave the user's settings alone.
    const QTemporaryDir home;
    for (const char* name : {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_RUNTIME_DIR"})
        qputenv(name, home.path().toLocal8Bit());
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QApplication application(argc, argv);

    const QStringList arguments = QApplication::arguments().mid(1);
    if (arguments.value(0) == kMeasureOption) {
        MeasureHere(arguments.value(1), arguments.value(2), arguments.value(3).toInt(), arguments.value(4).toDouble(),
                    Repetitions{arguments.value(5).toInt(), arguments.value(6).toInt()});
        return EXIT_SUCCESS;
    }
    if (arguments.value(0) == kGenerateOption)
        return GenerateFile(arguments.value(1).toInt())->SaveAs(arguments.value(2)) ? EXIT_SUCCESS : EXIT_FAILURE;
    return PrintTable(arguments, home.path()) ? EXIT_SUCCESS : EXIT_FAILURE;
}
