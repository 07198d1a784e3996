#include "Bench.h"

#include "GeneratedFile.h"
#include "model/CustSection.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

constexpr int kTypicalScale = 1;
constexpr int kLargeScale = 10;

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

/// A generated file, which every case gets a fresh copy of.
class Input
{
public:
    Input(const QString& folder, int scale)
        : m_strPath(QString("%1/%2.cuix").arg(folder, QString::number(scale))), m_nScale(scale)
    {
        Require(GenerateFile(scale)->SaveAs(m_strPath), "the generated file is saved");
    }

    double Run(const std::function<void(BenchRun&)>& benchCase) const
    {
        const QTemporaryDir folder;
        BenchRun run(folder.filePath("bench.cuix"), m_nScale);
        Require(QFile::copy(m_strPath, run.Path()), "the generated file is copied");
        benchCase(run);
        Require(run.Result().has_value(), "the case measures something");
        return *run.Result();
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
    const bool ok = value <= benchCase.limit;
    const char growthMark = growth > BenchCase::kMaxGrowth ? '!' : ' ';
    std::printf("%-44s %10.2f %10.2f %6.1fx%c %7.2f %-2s %7.2f %-2s %s\n", qPrintable(benchCase.name), typical, large,
                growth, growthMark, value, unit, benchCase.limit, unit, ok ? "ok" : "OVER");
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
        if (prepare)
            prepare();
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

    const std::vector<const BenchCase*> cases = SelectCases(QApplication::arguments().mid(1));
    if (cases.empty()) {
        std::fputs("No case has such a name.\n", stderr);
        return EXIT_FAILURE;
    }
    const Input typical(home.path(), kTypicalScale);
    const Input large(home.path(), kLargeScale);
    const double unitR = large.Run(ReadBareXml);
    std::printf("R = %.1f ms. The large file is ten times the typical one; '!' marks a growth above %.0f.\n\n", unitR,
                BenchCase::kMaxGrowth);
    std::printf("%-44s %10s %10s %7s  %10s %10s\n", "case", "typical ms", "large ms", "growth", "large", "limit");

    bool allOk = true;
    for (const BenchCase* benchCase : cases) {
        const double typicalResult = typical.Run(benchCase->run);
        allOk &= PrintRow(*benchCase, typicalResult, large.Run(benchCase->run), unitR);
    }
    return allOk ? EXIT_SUCCESS : EXIT_FAILURE;
}
