/*
 * Times loading, saving and copying the case's file on the model alone, with no dialog open.
 */
#include "Bench.h"
#include "model/CustSection.h"

namespace {

const BenchCase kLoad("model: load", 2, [](BenchRun& run) {
    std::unique_ptr<CNyCustSection> file;
    // The reset frees the previous file with the watch stopped.
    run.Measure([&] { file = run.LoadFile(); }, [&] { file.reset(); });
});

const BenchCase kSave("model: save", 1.5, [](BenchRun& run) {
    const auto file = run.LoadFile();
    run.Measure([&] { Require(file->Save(), "the file is saved"); });
});

const BenchCase kCopy("model: CopyFrom", 0.3, [](BenchRun& run) {
    const auto file = run.LoadFile();
    std::unique_ptr<CNyCustSection> copy;
    // `copy` is null until the second step has run, which gives every timed copy a new target.
    run.Measure([&] { copy->CopyFrom(file.get()); }, [&] { copy = CNyCustSection::CreateCustSection(); });
    Require(copy->IsEqualTo(file.get()), "the copy equals the file");
});

} // namespace
