/*
 * Times PlayerPrefs with 1,000 stored keys, and JsonSerializer turning a 300-road network into
 * text and back. The prefs benchmarks fill their keys inside a TestApp before the timed loop
 * starts. The serializer ones share MakeNetwork, whose record types list their fields by name in
 * VisitFields.
 */
#include "engine/prefs/JsonSerializer.h"
#include "engine/prefs/PlayerPrefs.h"
#include "tests/support/TestApp.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

// A full save of a typical large profile: every save flushes to disk, so this is mostly fsync.
void BM_PrefsSave1000Keys(benchmark::State& state) {
    engine::test::TestApp app;
    for (int i = 0; i < 1000; ++i) {
        const std::string key = "key" + std::to_string(i);
        // Gives 334 ints, 333 floats and 333 strings, so a save formats every kind of value.
        if (i % 3 == 0)
            engine::PlayerPrefs::SetInt(key, i * 7);
        else if (i % 3 == 1)
            engine::PlayerPrefs::SetFloat(key, static_cast<float>(i) * 0.37f);
        else
            engine::PlayerPrefs::SetString(key, "value of " + key);
    }
    for (auto _ : state) {
        if (!engine::PlayerPrefs::Save()) state.SkipWithError("save failed");
    }
    state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_PrefsSave1000Keys)->Unit(benchmark::kMillisecond);

// Games read preferences from Update; this is the cost of one read when nothing changed.
void BM_PrefsGetInt(benchmark::State& state) {
    engine::test::TestApp app;
    for (int i = 0; i < 1000; ++i) engine::PlayerPrefs::SetInt("key" + std::to_string(i), i);
    for (auto _ : state) benchmark::DoNotOptimize(engine::PlayerPrefs::GetInt("key500"));
}
BENCHMARK(BM_PrefsGetInt);

struct Road {
    int From = 0;
    int To = 0;
    double Cost = 0.0;
    bool Built = false;
    std::string Name;
    std::vector<int> Tiles;

    // Names each field to the visitor; a field added to the struct but not here stays out of the
    // JSON.
    template <class V>
    void VisitFields(V& v) {
        v("From", From);
        v("To", To);
        v("Cost", Cost);
        v("Built", Built);
        v("Name", Name);
        v("Tiles", Tiles);
    }
};

struct Network {
    int Version = 1;
    double Money = 0.0;
    std::vector<Road> Roads;

    template <class V>
    void VisitFields(V& v) {
        v("Version", Version);
        v("Money", Money);
        v("Roads", Roads);
    }
};

Network MakeNetwork() {
    Network network;
    network.Money = 123456.75;
    // The values follow Road's member order, so reordering its members changes what they fill.
    // Road 3 is from 3 to 4, cost 3.75, not built, with tiles 3 to 6.
    for (int i = 0; i < 300; ++i)
        network.Roads.push_back({i, i + 1, i * 1.25, i % 2 == 0, "road " + std::to_string(i), {i, i + 1, i + 2, i + 3}});
    return network;
}

void BM_SerializerToJson300Records(benchmark::State& state) {
    const Network network = MakeNetwork();
    size_t bytes = 0;
    for (auto _ : state) {
        std::string text = engine::JsonSerializer::ToJson(network);
        bytes = text.size();
        benchmark::DoNotOptimize(text);
    }
    state.counters["bytes"] = static_cast<double>(bytes);
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes));
}
BENCHMARK(BM_SerializerToJson300Records)->Unit(benchmark::kMicrosecond);

void BM_SerializerFromJson300Records(benchmark::State& state) {
    const std::string text = engine::JsonSerializer::ToJson(MakeNetwork());
    for (auto _ : state) {
        // A fresh network per pass, so each parse pays for allocating its roads, names and tiles
        // instead of reusing the last pass's.
        Network network;
        engine::JsonResult result = engine::JsonSerializer::FromJson(text, network);
        // Without this check a parse that stops early would be reported as a fast one.
        if (!result.Success) state.SkipWithError(result.Error.c_str());
        benchmark::DoNotOptimize(network);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_SerializerFromJson300Records)->Unit(benchmark::kMicrosecond);

} // namespace
