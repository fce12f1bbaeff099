// Car movement of the light world, per car and frame, for 10,000 cars on legs that do not end,
// beside the same arithmetic written by hand over plain arrays (structure of arrays).
#include "game/world/LCCarDelay.h"
#include "game/world/LCCarDeletion.h"
#include "game/world/LCCarMovement.h"
#include "game/world/LCCarView.h"
#include "game/world/LSCarMovement.h"
#include "game/world/LightWorld.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

namespace {

constexpr int kCars = 10000;
constexpr float kFrame = 1.0f / 60.0f;

void BM_CarMovementLightWorld(benchmark::State& state) {
    game::LightWorld world;
    for (int i = 0; i < kCars; ++i) {
        // The delay loop further down uses its index as the entity id, so it counts on a new world
        // handing out ids from 0 upwards in order.
        const int car = world.NewEntity();
        game::LCCarMovement& m = world.Add<game::LCCarMovement>(car);
        m.StartPos = {0.0f, static_cast<float>(i), 0.15f};
        m.FinishPos = {10.0f, static_cast<float>(i), 0.15f};
        // At 1/60 a frame a leg would need 1.0e9 * 60 = 6.0e10 frames, so no leg ends during a
        // run.
        m.TravelTime = 1.0e9f;
        world.Add<game::LCCarView>(car);
    }
    // A few cars stopped or on a road being removed, as in play.
    for (int i = 0; i < kCars; i += 100) world.Add<game::LCCarDelay>(i).Delay = 1.0e9f;
    game::LSCarMovement movement;
    for (auto _ : state) movement.MoveCars(world, kFrame);
    // The inverted rate is time divided by cars: 50 microseconds a pass over 10,000 cars gives
    // 5e-9 seconds, printed as 5n. Stopped cars are counted too.
    state.counters["ns_per_car"] = benchmark::Counter(static_cast<double>(state.iterations()) * kCars,
                                                      benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_CarMovementLightWorld)->Unit(benchmark::kMicrosecond);

void BM_CarMovementHandWrittenArrays(benchmark::State& state) {
    std::vector<float> px(kCars), py(kCars), pz(kCars), sx(kCars), sy(kCars), sz(kCars), fx(kCars), fy(kCars), fz(kCars);
    std::vector<float> travel(kCars, 1.0e9f), spent(kCars, 0.0f);
    std::vector<unsigned char> moving(kCars, 1);
    for (int i = 0; i < kCars; ++i) {
        sy[static_cast<size_t>(i)] = fy[static_cast<size_t>(i)] = static_cast<float>(i);
        fx[static_cast<size_t>(i)] = 10.0f;
        sz[static_cast<size_t>(i)] = fz[static_cast<size_t>(i)] = 0.15f;
    }
    // Stops the same 100 cars as in the light world: 0, 100 and so on up to 9,900.
    for (int i = 0; i < kCars; i += 100) moving[static_cast<size_t>(i)] = 0;
    int arrivals = 0;
    for (auto _ : state) {
        for (size_t i = 0; i < kCars; ++i) {
            if (moving[i] == 0) continue;
            spent[i] += kFrame;
            // t stays unclamped for the arrival test below, while k keeps the position from
            // passing the finish. After 600 frames spent is about 10, so t is about 1e-8 and x has
            // moved by about 1e-7.
            const float t = spent[i] / travel[i];
            const float k = std::clamp(t, 0.0f, 1.0f);
            px[i] = sx[i] + (fx[i] - sx[i]) * k;
            py[i] = sy[i] + (fy[i] - sy[i]) * k;
            pz[i] = sz[i] + (fz[i] - sz[i]) * k;
            if (t >= 1.0f) ++arrivals;
        }
        // Handing the results to the library keeps the compiler from dropping the loop as unused
        // work.
        benchmark::DoNotOptimize(px.data());
        benchmark::DoNotOptimize(arrivals);
    }
    state.counters["ns_per_car"] = benchmark::Counter(static_cast<double>(state.iterations()) * kCars,
                                                      benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_CarMovementHandWrittenArrays)->Unit(benchmark::kMicrosecond);

} // namespace
