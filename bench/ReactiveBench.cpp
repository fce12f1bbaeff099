// Reactive values against the same work done by hand, so a slowdown shows as a ratio.
#include "engine/reactive/ReactiveCommand.h"
#include "engine/reactive/ReactiveProperty.h"
#include "engine/reactive/Subject.h"

#include <benchmark/benchmark.h>

#include <functional>
#include <vector>

namespace {

// Setting a property with one subscriber: compare, store, one call.
void BM_ReactivePropertySetOneSubscriber(benchmark::State& state) {
    engine::ReactiveProperty<int> property(0);
    int sink = 0;
    property.Subscribe([&sink](int value) { sink += value; });
    int value = 0;
    for (auto _ : state) {
        property.SetValue(++value);
        benchmark::DoNotOptimize(sink);
    }
}
BENCHMARK(BM_ReactivePropertySetOneSubscriber);

// Baseline: the same compare, store and call through a plain std::function.
void BM_BaselinePropertySetStdFunction(benchmark::State& state) {
    int stored = 0;
    int sink = 0;
    std::function<void(const int&)> callback = [&sink](int value) { sink += value; };
    benchmark::DoNotOptimize(callback);
    int value = 0;
    for (auto _ : state) {
        ++value;
        benchmark::DoNotOptimize(value);
        if (stored != value) {
            stored = value;
            callback(stored);
        }
        benchmark::DoNotOptimize(sink);
    }
}
BENCHMARK(BM_BaselinePropertySetStdFunction);

// Subscribing a callback to a subject and ending the subscription again.
void BM_SubjectSubscribeAndDispose(benchmark::State& state) {
    engine::Subject<int> subject;
    int sink = 0;
    for (auto _ : state) {
        engine::Disposable subscription = subject.Subscribe([&sink](int value) { sink += value; });
        subscription.Dispose();
    }
    benchmark::DoNotOptimize(sink);
}
BENCHMARK(BM_SubjectSubscribeAndDispose);

// The same on a property, which also sends the current value to the new subscriber.
void BM_ReactivePropertySubscribeAndDispose(benchmark::State& state) {
    engine::ReactiveProperty<int> property(1);
    int sink = 0;
    for (auto _ : state) {
        engine::Disposable subscription = property.Subscribe([&sink](int value) { sink += value; });
        subscription.Dispose();
    }
    benchmark::DoNotOptimize(sink);
}
BENCHMARK(BM_ReactivePropertySubscribeAndDispose);

// Baseline: adding a std::function to a vector and removing it.
void BM_BaselineSubscribeAndDisposeVector(benchmark::State& state) {
    std::vector<std::function<void(const int&)>> callbacks;
    callbacks.reserve(16);
    int sink = 0;
    for (auto _ : state) {
        callbacks.emplace_back([&sink](int value) { sink += value; });
        benchmark::DoNotOptimize(callbacks.data());
        callbacks.pop_back();
    }
    benchmark::DoNotOptimize(sink);
}
BENCHMARK(BM_BaselineSubscribeAndDisposeVector);

constexpr int kCommandSubscribers = 10;

void BM_ReactiveCommandExecuteTenSubscribers(benchmark::State& state) {
    engine::ReactiveCommand<int> command;
    int sink = 0;
    for (int i = 0; i < kCommandSubscribers; ++i) command.Subscribe([&sink](int value) { sink += value; });
    for (auto _ : state) {
        command.Execute(1);
        benchmark::DoNotOptimize(sink);
    }
}
BENCHMARK(BM_ReactiveCommandExecuteTenSubscribers);

// Baseline: a loop over a vector of ten std::function.
void BM_BaselineExecuteVectorOfTen(benchmark::State& state) {
    std::vector<std::function<void(const int&)>> callbacks;
    int sink = 0;
    for (int i = 0; i < kCommandSubscribers; ++i) callbacks.emplace_back([&sink](int value) { sink += value; });
    for (auto _ : state) {
        for (auto& callback : callbacks) callback(1);
        benchmark::DoNotOptimize(sink);
    }
}
BENCHMARK(BM_BaselineExecuteVectorOfTen);

} // namespace
