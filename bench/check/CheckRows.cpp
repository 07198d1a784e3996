// Rows whose verdicts are known, for the test of the harness: a row that grows as R does and needs less than its limit
// must pass, and a row that needs more than it may, or that is quadratic, must be caught. Only bench_check has them.

#include "Bench.h"

#include <QFile>
#include <QXmlStreamReader>

#include <algorithm>
#include <vector>

namespace {

/// The factor by which the slowed rows overstep what they may take, and by which the others keep within it.
constexpr double kMargin = 1.3;

const BenchCase kBareRead("check: a bare read", kMargin, [](BenchRun& run) {
    run.Measure([&] { Require(ReadBareXml(run.Path()) > 0, "the file has elements"); });
});

const BenchCase kSlowed("check: a bare read that needs 1.3 times its limit", 1 / kMargin, [](BenchRun& run) {
    run.Measure([&] { Require(ReadBareXml(run.Path()) > 0, "the file has elements"); });
});

// Beyond the large file it reads a part of the file again, so that it grows 1.3 times as much as a row may.
const BenchCase kFastGrowing("check: a walk that grows 1.3 times too fast", kMargin, [](BenchRun& run) {
    constexpr int kLargeScale = 10;
    const double again = kMargin * BenchCase::kMaxGrowthOverR - 1;
    run.Measure([&] {
        Require(ReadBareXml(run.Path()) > 0, "the file has elements");
        if (run.Scale() > kLargeScale)
            ReadBareXml(run.Path(), again);
    });
});

/// Compares every few attributes' values with all those before it, as a check for duplicates that forgot an index
/// would. On the large file it takes about two thirds as long as the read itself.
const BenchCase kQuadratic("check: a quadratic walk", 2 * kMargin, [](BenchRun& run) {
    constexpr int kSampleEvery = 32;
    run.Measure([&] {
        QFile file(run.Path());
        Require(file.open(QIODevice::ReadOnly), "the file opens");
        QXmlStreamReader xml(&file);
        std::vector<QString> seen;
        qsizetype attributes = 0;
        qsizetype duplicates = 0;
        while (!xml.atEnd()) {
            if (xml.readNext() != QXmlStreamReader::StartElement)
                continue;
            const QXmlStreamAttributes all = xml.attributes();
            for (const QXmlStreamAttribute& attribute : all) {
                if (++attributes % kSampleEvery != 0)
                    continue;
                const QString value = attribute.value().toString();
                duplicates += std::ranges::count(seen, value);
                seen.push_back(value);
            }
        }
        Require(!xml.hasError() && duplicates < attributes, "the file is XML");
    });
});

} // namespace
