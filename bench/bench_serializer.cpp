// CarsData.dat for 20 cars, 10 wheel packs and 10 paints — the graph the C# peer times with
// `mono peer.exe bench 2000` (fixtures/cars_bench.dat) — written and read in memory, and written
// to a file the way the game saves (temporary file, fsync, rename, fsync of the folder).

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <unistd.h>

#include "BenchData.h"
#include "game/KestrowUtility/DataSerializer.h"

#ifndef LANEWEAVER_SAVE_FIXTURES_DIR
#error "LANEWEAVER_SAVE_FIXTURES_DIR must name the folder of the save fixtures"
#endif

namespace {

using Assets::Source::DataControl::CarsData::Components::CarSpecifications;
using Assets::Source::DataControl::CarsData::Components::PaintSpecifications;
using Assets::Source::DataControl::CarsData::Components::WheelSpecifications;
using Assets::Source::DataControl::Components::CarsDataObject;
using KestrowUtility::DataSerializer;

// Builds the same graph on every call. Its values, counts and order must give the fixture's bytes
// exactly: after a change here, matchesThePeer() skips the benchmarks that call it until the
// fixture is made anew to match.
CarsDataObject benchData() {
    CarsDataObject data;
    data.vehicleCreationModule = {{"Body_07"}, {"Wheel_03"}, {"Paint_11"}, 120, 80, 95};
    auto& cars = data.carsSpecifications.emplace();
    // Example: i = 4 gives 104, 64 and 74 for the varying numbers, false for the flag (4 % 3 is 1)
    // and 4000 at the end. The flag is true for seven of the 20 cars.
    for (uint16_t i = 0; i < 20; ++i)
        cars.emplace_back(100, 200, 100 + i, 60, 150, 60 + i, 70, 160, 70 + i, i % 3 == 0, 1000 * i);
    auto& wheels = data.wheelsSpecifications.emplace();
    auto& paints = data.paintsSpecification.emplace();
    // The first two wheel packs and the first three paints have their flag set; the last numbers
    // run up to 2250 and 900.
    for (uint16_t i = 0; i < 10; ++i) {
        wheels.emplace_back(i < 2, 250 * i);
        paints.emplace_back(i < 3, 100 * i);
    }
    return data;
}

// The graph must be the peer's, or the comparison means nothing.
bool matchesThePeer(benchmark::State& state, const std::vector<uint8_t>& bytes) {
    const std::filesystem::path fixture =
        std::filesystem::path(LANEWEAVER_SAVE_FIXTURES_DIR) / "cars_bench.dat";
    std::ifstream in(fixture, std::ios::binary);
    // A fixture that cannot be opened reads as no bytes at all, so it is reported below as a
    // difference too.
    const std::vector<uint8_t> expected(std::istreambuf_iterator<char>(in), {});
    if (bytes != expected) {
        state.SkipWithError(("the stream differs from " + fixture.string()).c_str());
        return false;
    }
    return true;
}

// The comparison with the fixture comes before the allocation count and the loop, so neither
// includes it. Each iteration builds and frees its own vector.
void BM_SerializeCarsData(benchmark::State& state) {
    const CarsDataObject data = benchData();
    if (!matchesThePeer(state, DataSerializer::serialize(data))) return;
    const bench::Allocations allocs;
    for (auto _ : state) {
        std::vector<uint8_t> bytes = DataSerializer::serialize(data);
        benchmark::DoNotOptimize(bytes.data());
    }
    allocs.report(state);
}
BENCHMARK(BM_SerializeCarsData);

// Reads the same bytes each time; the result is destroyed within the iteration, so freeing the
// graph is part of the time.
void BM_DeserializeCarsData(benchmark::State& state) {
    const std::vector<uint8_t> bytes = DataSerializer::serialize(benchData());
    if (!matchesThePeer(state, bytes)) return;
    const bench::Allocations allocs;
    for (auto _ : state) {
        auto cars = DataSerializer::deserialize<CarsDataObject>(bytes);
        benchmark::DoNotOptimize(cars);
    }
    allocs.report(state);
    // Checked once after the loop, which keeps the check out of the timing and the allocation
    // count.
    if (!DataSerializer::deserialize<CarsDataObject>(bytes).ok())
        state.SkipWithError("the stream did not read back");
}
BENCHMARK(BM_DeserializeCarsData);

void BM_WriteCarsDataFile(benchmark::State& state) {
    const CarsDataObject data = benchData();
    // The process id in the name keeps benchmark processes running side by side out of each
    // other's folder.
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("laneweaver-bench-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    const bench::Allocations allocs;
    for (auto _ : state) {
        // Every iteration writes to the same path, so from the second one on the save replaces an
        // existing file. A failure leaves by break, not return, so that the folder is still
        // removed below.
        if (!DataSerializer::WriteToBinaryFile(dir / "CarsData.dat", data).ok()) {
            state.SkipWithError("the save failed");
            break;
        }
    }
    allocs.report(state);
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_WriteCarsDataFile)->Unit(benchmark::kMicrosecond);

} // namespace
