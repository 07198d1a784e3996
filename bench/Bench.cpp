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
/// `bench --measure CASE PATH SCALE` runs one case on one file and prints the result.
constexpr QLatin1String kMeasureOption("--measure");
/// `bench --generate SCALE PATH` only writes the file, for a profiler to run one case on with --measure.
constexpr QLatin1String kGenerateOption("--generate");
constexpr QLatin1String kUnitCase("R");
/// `bench --scale N` compares the large file with one N times the typical one.
constexpr QLatin1String kScaleOption("--scale");

std::vector<const BenchCase*>& Cases()
{
    static std::vector<const BenchCase*> cases;
    return cases;
}

/// The unit R: a pass that only copies every attribute.
void ReadBareXml(BenchRun& run)
{
    run.Measure([&] {
        QFile file(run.Path());
        Require(file.open(QIODevice::ReadOnly), "the file opens");
        QXmlStreamReader xml(&file);
        QString copy;
        while (!xml.atEnd()) {
            if (xml.readNext() != QXmlStreamReader::StartElement)
                continue;
            const QXmlStreamAttributes attributes = xml.attributes();
            for (const QXmlStreamAttribute& attribute : attributes)
                copy = attribute.value().toString();
        }
        Require(!xml.hasError(), "the file is XML");
    });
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

void MeasureHere(const QString& caseName, const QString& path, int scale, double budgetMs)
{
    BenchRun run(path, scale, budgetMs);
    if (caseName == kUnitCase)
        ReadBareXml(run);
    for (const BenchCase* benchCase : Cases()) {
        if (benchCase->name == caseName)
            benchCase->run(run);
    }
    Require(run.Result().has_value(), "the case measures something");
    const BenchFigures figures = *run.Result();
    std::printf("%s %s %s\n", qPrintable(QString::number(figures.first)), qPrintable(QString::number(figures.median)),
                figures.warm ? qPrintable(QString::number(*figures.warm)) : "-");
}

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
    std::optional<BenchFigures> Run(const QString& caseName, double budgetMs = 0) const
    {
        constexpr int kCutOffMs = 180'000;
        const QTemporaryDir folder;
        const QString path = folder.filePath("bench.cuix");
        Require(QFile::copy(m_strPath, path), "the generated file is copied");
        QProcess process;
        process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process.start(QApplication::applicationFilePath(),
                      {kMeasureOption, caseName, path, QString::number(m_nScale), QString::number(budgetMs)});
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
        const QStringList printed = QString::fromLatin1(process.readAllStandardOutput()).split(u' ');
        bool isFirst = false;
        bool isMedian = false;
        BenchFigures figures{printed.value(0).toDouble(&isFirst), printed.value(1).toDouble(&isMedian)};
        Require(printed.size() == 3 && isFirst && isMedian, "the case prints its result");
        bool isWarm = false;
        if (const double warm = printed[2].toDouble(&isWarm); isWarm)
            figures.warm = warm;
        return figures;
    }

    /// Why the last Run() gave no figures.
    static QString Missing() { return s_strMissing; }

private:
    static inline QString s_strMissing;
    QString m_strPath;
    int m_nScale;
};

/// The generated files and the unit R for each size, made when a row first needs them.
class Inputs
{
public:
    explicit Inputs(QString folder) : m_strFolder(std::move(folder)) {}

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
            const std::optional<BenchFigures> figures = At(scale).Run(kUnitCase);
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
            return UnitR(scale).median;
        case BenchCase::Unit::Seconds:
            return kMillisecondsPerSecond;
        case BenchCase::Unit::Megabytes:
            return 1;
        }
        return 1;
    }

    /// Enough for every repetition of a row that keeps within its limit for the size, or that takes no more than a
    /// few seconds in all.
    double BudgetMs(const BenchCase& benchCase, int scale)
    {
        constexpr double kBudgetInLimits = 10;
        constexpr double kLeastBudgetMs = 10'000;
        if (benchCase.unit == BenchCase::Unit::Megabytes)
            return 0;
        return std::max(kLeastBudgetMs,
                        kBudgetInLimits * benchCase.limit * UnitMs(benchCase, std::max(scale, kLargeScale)));
    }

    std::optional<BenchFigures> Run(const BenchCase& benchCase, int scale)
    {
        return At(scale).Run(benchCase.name, BudgetMs(benchCase, scale));
    }

private:
    QString m_strFolder;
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

/// Each row on the typical and the large file, judged by its limit on the large one: its first repetition and the
/// median of its cold ones.
bool PrintLimits(const std::vector<const BenchCase*>& cases, Inputs& inputs)
{
    const BenchFigures& unitR = inputs.UnitR(kLargeScale);
    std::printf("R = %.1f ms, a bare read of the large file (first %.1f ms, warm %s ms). The large file is ten times "
                "the typical one.\nEvery row runs in a fresh process; cold figures start from evicted caches, warm "
                "ones follow each other.\nThe limit holds for the first repetition and for the cold median.\n\n",
                unitR.median, unitR.first, qPrintable(Milliseconds(unitR.warm)));
    std::printf("%-52s %17s %26s %21s\n", "", "typical ms", "large ms", "large");
    std::printf("%-52s %8s %8s %8s %8s %8s %10s %10s %10s\n", "case", "first", "median", "first", "median", "warm",
                "first", "median", "limit");
    bool allOk = true;
    for (const BenchCase* benchCase : cases) {
        const int typicalScale = kTypicalScale * benchCase->sizeFactor;
        const int largeScale = kLargeScale * benchCase->sizeFactor;
        const std::optional<BenchFigures> typical = inputs.Run(*benchCase, typicalScale);
        const std::optional<BenchFigures> large = typical ? inputs.Run(*benchCase, largeScale) : std::nullopt;
        const char* unit = UnitName(benchCase->unit);
        const QString name = benchCase->sizeFactor == 1
                                 ? benchCase->name
                                 : QString("%1 (%2x files)").arg(benchCase->name).arg(benchCase->sizeFactor);
        const QString limit = QString("%1 %2").arg(benchCase->limit, 0, 'f', 2).arg(unit);
        if (!large) {
            std::printf("%-52s %8s %8s %8s %8s %8s %10s %10s %10s OVER\n", qPrintable(name),
                        qPrintable(typical ? Milliseconds(typical->first) : Input::Missing()),
                        qPrintable(typical ? Milliseconds(typical->median) : "-"),
                        qPrintable(typical ? Input::Missing() : "-"), "-", "-", "-", "-", qPrintable(limit));
            allOk = false;
            std::fflush(stdout);
            continue;
        }
        const double unitMs = inputs.UnitMs(*benchCase, largeScale);
        const double first = large->first / unitMs;
        const double median = large->median / unitMs;
        const bool ok = first <= benchCase->limit && median <= benchCase->limit;
        std::printf("%-52s %8.1f %8.1f %8.1f %8.1f %8s %7.2f %-2s %7.2f %-2s %10s %s\n", qPrintable(name),
                    typical->first, typical->median, large->first, large->median, qPrintable(Milliseconds(large->warm)),
                    first, unit, median, unit, qPrintable(limit), ok ? "ok" : "OVER");
        std::fflush(stdout);
        allOk &= ok;
    }
    return allOk;
}

/// Each row on the large file and on one `scale` times the typical one, judged by its growth: an algorithm that is
/// linear in the file's size keeps within kMaxGrowthPerTenfold for every tenfold.
bool PrintGrowth(const std::vector<const BenchCase*>& cases, Inputs& inputs, int scale)
{
    // A linear row grows as the file does; kMaxGrowthPerTenfold allows 20 per cent on top.
    constexpr double kTenfold = 10;
    const double sizeGrowth = static_cast<double>(scale) / kLargeScale;
    const double allowed = BenchCase::kMaxGrowthPerTenfold / kTenfold * sizeGrowth;
    const BenchFigures& largeR = inputs.UnitR(kLargeScale);
    const BenchFigures& scaledR = inputs.UnitR(scale);
    std::printf("From the large file to one %d times the typical one, a row may grow %.0f-fold; R grew %.1f-fold "
                "(%.1f ms to %.1f ms).\nEvery row runs in a fresh process from evicted caches; the growth is judged "
                "on the medians.\n\n",
                scale, allowed, scaledR.median / largeR.median, largeR.median, scaledR.median);
    std::printf("%-52s %17s %17s %17s\n", "", "large ms", QString("%1x ms").arg(scale).toLatin1().constData(),
                "growth");
    std::printf("%-52s %8s %8s %8s %8s %8s %8s\n", "case", "first", "median", "first", "median", "first", "median");
    bool allOk = true;
    for (const BenchCase* benchCase : cases) {
        const std::optional<BenchFigures> large = inputs.Run(*benchCase, kLargeScale);
        const std::optional<BenchFigures> scaled = large ? inputs.Run(*benchCase, scale) : std::nullopt;
        if (!scaled) {
            std::printf("%-52s %8s %8s %8s %8s %8s %8s OVER\n", qPrintable(benchCase->name),
                        qPrintable(large ? Milliseconds(large->first) : Input::Missing()),
                        qPrintable(large ? Milliseconds(large->median) : "-"),
                        qPrintable(large ? Input::Missing() : "-"), "-", "-", "-");
            allOk = false;
            std::fflush(stdout);
            continue;
        }
        const double growth = scaled->median / large->median;
        const bool ok = growth <= allowed;
        std::printf("%-52s %8.1f %8.1f %8.1f %8.1f %7.1fx %7.1fx %s\n", qPrintable(benchCase->name), large->first,
                    large->median, scaled->first, scaled->median, scaled->first / large->first, growth,
                    ok ? "ok" : "OVER");
        std::fflush(stdout);
        allOk &= ok;
    }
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
    Inputs inputs(folder);
    return scale ? PrintGrowth(cases, inputs, scale) : PrintLimits(cases, inputs);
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
    constexpr int kColdRepetitions = 7;
    constexpr int kWarmRepetitions = 3;
    constexpr double kNanosecondsPerMillisecond = 1e6;
    std::vector<double> cold;
    std::vector<double> warm;
    double spentMs = 0;
    for (int repetition = 0; repetition < kColdRepetitions + kWarmRepetitions; ++repetition) {
        if (m_dBudgetMs > 0 && spentMs > m_dBudgetMs)
            break;
        const bool isCold = repetition < kColdRepetitions;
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
    const auto median = [](std::vector<double> times) {
        std::ranges::sort(times);
        return times[times.size() / 2];
    };
    m_result = BenchFigures{cold.front(), median(cold)};
    if (!warm.empty())
        m_result->warm = median(warm);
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
        MeasureHere(arguments.value(1), arguments.value(2), arguments.value(3).toInt(), arguments.value(4).toDouble());
        return EXIT_SUCCESS;
    }
    if (arguments.value(0) == kGenerateOption)
        return GenerateFile(arguments.value(1).toInt())->SaveAs(arguments.value(2)) ? EXIT_SUCCESS : EXIT_FAILURE;
    return PrintTable(arguments, home.path()) ? EXIT_SUCCESS : EXIT_FAILURE;
}
