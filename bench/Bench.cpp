#include "Bench.h"

#include "GeneratedFile.h"
#include "model/CustSection.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include <algorithm>
#include <cstdio>
#include <vector>

#include <sys/mman.h>

namespace {

constexpr int kTypicalScale = 1;
constexpr int kLargeScale = 10;
/// `bench --measure CASE PATH SCALE` runs one case on one file and prints the result.
constexpr QLatin1String kMeasureOption("--measure");
constexpr QLatin1String kUnitCase("R");
/// `bench --generate SCALE PATH` only saves the generated file, for measuring the program itself on it.
constexpr QLatin1String kGenerateOption("--generate");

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

void MeasureHere(const QString& caseName, const QString& path, int scale)
{
    BenchRun run(path, scale);
    if (caseName == kUnitCase)
        ReadBareXml(run);
    for (const BenchCase* benchCase : Cases()) {
        if (benchCase->name == caseName)
            benchCase->run(run);
    }
    Require(run.Result().has_value(), "the case measures something");
    std::printf("%s\n", qPrintable(QString::number(*run.Result())));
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

    /// In a process of its own. In a shared one the file would be loaded into the holes that the generator and all
    /// earlier cases have left in the heap, and a figure would depend on which rows ran before it.
    double Run(const QString& caseName) const
    {
        const QTemporaryDir folder;
        const QString path = folder.filePath("bench.cuix");
        Require(QFile::copy(m_strPath, path), "the generated file is copied");
        QProcess process;
        process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process.start(QApplication::applicationFilePath(), {kMeasureOption, caseName, path, QString::number(m_nScale)});
        Require(process.waitForFinished(-1) && process.exitStatus() == QProcess::NormalExit,
                "the case runs to its end");
        bool isNumber = false;
        const double result = process.readAllStandardOutput().trimmed().toDouble(&isNumber);
        Require(isNumber, "the case prints its result");
        return result;
    }

private:
    QString m_strPath;
    int m_nScale;
};

bool PrintRow(const BenchCase& benchCase, double typical, double large, double unitR)
{
    const bool isTime = benchCase.unit == BenchCase::Unit::R;
    const char* unit = isTime ? "R" : "MB";
    const double value = isTime ? large / unitR : large;
    const double growth = large / typical;
    const bool ok = value <= benchCase.limit && growth <= BenchCase::kMaxGrowth;
    std::printf("%-46s %10.2f %10.2f %6.1fx %7.2f %-2s %7.2f %-2s %s\n", qPrintable(benchCase.name), typical, large,
                growth, value, unit, benchCase.limit, unit, ok ? "ok" : "OVER");
    std::fflush(stdout);
    return ok;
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

bool PrintTable(const QStringList& filters, const QString& folder)
{
    const std::vector<const BenchCase*> cases = SelectCases(filters);
    if (cases.empty()) {
        std::fputs("No case has such a name.\n", stderr);
        return false;
    }
    const Input typical(folder, kTypicalScale);
    const Input large(folder, kLargeScale);
    const double unitR = large.Run(kUnitCase);
    std::printf("R = %.1f ms. The large file is ten times the typical one; a growth above %.0f is OVER too.\n\n", unitR,
                BenchCase::kMaxGrowth);
    std::printf("%-46s %10s %10s %7s %10s %10s\n", "case", "typical ms", "large ms", "growth", "large", "limit");

    bool allOk = true;
    for (const BenchCase* benchCase : cases) {
        const double typicalResult = typical.Run(benchCase->name);
        allOk &= PrintRow(*benchCase, typicalResult, large.Run(benchCase->name), unitR);
    }
    return allOk;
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
    constexpr int kRepetitions = 9;
    constexpr double kNanosecondsPerMillisecond = 1e6;
    std::vector<double> times;
    for (int repetition = 0; repetition < kRepetitions; ++repetition) {
        if (prepare) {
            prepare();
            FinishFreeing();
        }
        EvictCaches();
        QElapsedTimer watch;
        watch.start();
        work();
        times.push_back(static_cast<double>(watch.nsecsElapsed()) / kNanosecondsPerMillisecond);
    }
    std::ranges::sort(times);
    m_result = times[kRepetitions / 2];
}

BenchCase::BenchCase(QString name, double limit, std::function<void(BenchRun&)> run, Unit unit)
    : name(std::move(name)), limit(limit), run(std::move(run)), unit(unit)
{
    Cases().push_back(this);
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
        MeasureHere(arguments.value(1), arguments.value(2), arguments.value(3).toInt());
        return EXIT_SUCCESS;
    }
    if (arguments.value(0) == kGenerateOption) {
        Require(GenerateFile(arguments.value(1).toInt())->SaveAs(arguments.value(2)), "the generated file is saved");
        return EXIT_SUCCESS;
    }
    return PrintTable(arguments, home.path()) ? EXIT_SUCCESS : EXIT_FAILURE;
}
