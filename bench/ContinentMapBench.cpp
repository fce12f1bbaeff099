// Loading the largest shipped continent: what a continent switch costs in time and memory.
#include "bench/LargestContinent.h"
#include "game/map/model/ContinentMapLoader.h"
#include "game/map/model/ContinentMapValidator.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

// Binary mode keeps the byte count equal to the file's size, which the throughput figure uses. A
// file that cannot be opened gives an empty string, not an error.
std::string ReadAll(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Parse, reference checks and validation, from text already in memory.
void BM_ContinentMapLoadLargest(benchmark::State& state) {
    const std::filesystem::path path = bench::LargestContinentFile();
    // Read once before the loop, so disk access is not timed.
    const std::string text = ReadAll(path);
    std::size_t bytes = 0;
    std::size_t cities = 0;
    for (auto _ : state) {
        // The map lives inside the loop body, so freeing it is timed along with building it.
        std::optional<game::ValidContinentMap> map = game::ContinentMapLoader::LoadText(text, path.filename().string());
        if (!map) {
            state.SkipWithError("the largest continent does not load");
            return;
        }
        // Overwritten on each pass; the text is the same every time, so the last values are the
        // ones reported.
        bytes = map->Map().MemoryBytes();
        cities = map->Map().Cities.size();
        benchmark::DoNotOptimize(map);
    }
    state.counters["cities"] = static_cast<double>(cities);
    state.counters["fileBytes"] = static_cast<double>(text.size());
    state.counters["modelBytes"] = static_cast<double>(bytes);
    // Turns time into throughput: a file of 2,000,000 bytes loaded in 10 ms gives 200,000,000
    // bytes a second.
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(text.size()));
}
BENCHMARK(BM_ContinentMapLoadLargest)->Unit(benchmark::kMillisecond);

// Validation alone, the share of loading the generator also pays per attempt.
void BM_ContinentMapValidateLargest(benchmark::State& state) {
    const std::filesystem::path path = bench::LargestContinentFile();
    std::optional<game::ValidContinentMap> map = game::ContinentMapLoader::LoadFile(path);
    if (!map) {
        state.SkipWithError("the largest continent does not load");
        return;
    }
    const game::ContinentMapValidator validator;
    for (auto _ : state) {
        // The returned list is built and freed within each pass, so its cost is part of the
        // result.
        std::vector<std::string> problems = validator.Validate(map->Map());
        benchmark::DoNotOptimize(problems);
    }
}
BENCHMARK(BM_ContinentMapValidateLargest)->Unit(benchmark::kMillisecond);

} // namespace
