// Instance matrices for 10,000 cars: each car a position, a heading about z and a size, as the
// continent's traffic will draw them every frame.
#include "engine/math/Matrix4x4.h"
#include "engine/math/Quaternion.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

namespace {

using namespace engine;

constexpr int kCars = 10000;

struct Car {
    Vector3 Position;
    Quaternion Heading;
    Vector3 Scale;
};

std::vector<Car> MakeCars() {
    std::vector<Car> cars;
    for (int i = 0; i < kCars; ++i) {
        float degrees = static_cast<float>(i % 360);
        cars.push_back({{static_cast<float>(i % 100), static_cast<float>(i / 100), 0.0f},
                        Quaternion::AngleAxis(degrees, {0, 0, 1}), Vector3::One() * 0.2f});
    }
    return cars;
}

// The engine's way: Matrix4x4::TRS per car, from its quaternion.
void BM_InstanceMatricesTRS10k(benchmark::State& state) {
    const std::vector<Car> cars = MakeCars();
    std::vector<Matrix4x4> matrices(kCars);
    for (auto _ : state) {
        for (int i = 0; i < kCars; ++i) {
            const Car& car = cars[static_cast<size_t>(i)];
            matrices[static_cast<size_t>(i)] = Matrix4x4::TRS(car.Position, car.Heading, car.Scale);
        }
        benchmark::DoNotOptimize(matrices.data());
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * kCars);
}
BENCHMARK(BM_InstanceMatricesTRS10k);

// Baseline: the same matrices written by hand from plain arrays of the same cars (position, the
// heading's z and w, a uniform size), for a rotation about z only.
void BM_BaselineInstanceMatricesByHand10k(benchmark::State& state) {
    const std::vector<Car> cars = MakeCars();
    std::vector<float> x, y, z, qz, qw, size;
    for (const Car& car : cars) {
        x.push_back(car.Position.x);
        y.push_back(car.Position.y);
        z.push_back(car.Position.z);
        qz.push_back(car.Heading.z);
        qw.push_back(car.Heading.w);
        size.push_back(car.Scale.x);
    }
    std::vector<Matrix4x4> matrices(kCars);
    for (auto _ : state) {
        for (size_t i = 0; i < static_cast<size_t>(kCars); ++i) {
            float c = (1.0f - 2.0f * qz[i] * qz[i]) * size[i];
            float s = 2.0f * qz[i] * qw[i] * size[i];
            float* m = &matrices[i].m[0][0];
            m[0] = c, m[1] = s, m[2] = 0.0f, m[3] = 0.0f;
            m[4] = -s, m[5] = c, m[6] = 0.0f, m[7] = 0.0f;
            m[8] = 0.0f, m[9] = 0.0f, m[10] = size[i], m[11] = 0.0f;
            m[12] = x[i], m[13] = y[i], m[14] = z[i], m[15] = 1.0f;
        }
        benchmark::DoNotOptimize(matrices.data());
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * kCars);
}
BENCHMARK(BM_BaselineInstanceMatricesByHand10k);

// Headings from angles, as code turning a car writes them.
void BM_QuaternionEulerZ10k(benchmark::State& state) {
    std::vector<Quaternion> headings(kCars);
    for (auto _ : state) {
        for (int i = 0; i < kCars; ++i) headings[static_cast<size_t>(i)] = Quaternion::Euler(0.0f, 0.0f, static_cast<float>(i % 360));
        benchmark::DoNotOptimize(headings.data());
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * kCars);
}
BENCHMARK(BM_QuaternionEulerZ10k);

void BM_QuaternionAngleAxisZ10k(benchmark::State& state) {
    std::vector<Quaternion> headings(kCars);
    for (auto _ : state) {
        for (int i = 0; i < kCars; ++i)
            headings[static_cast<size_t>(i)] = Quaternion::AngleAxis(static_cast<float>(i % 360), {0, 0, 1});
        benchmark::DoNotOptimize(headings.data());
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * kCars);
}
BENCHMARK(BM_QuaternionAngleAxisZ10k);

} // namespace
