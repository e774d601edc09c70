// Raising a static event with two listeners: the time per raise, and the allocations per raise
// (which must stay at zero: events are raised on per-frame paths). The handler lists belong to the
// current runtime, so the benchmark makes one.
#include "game/Assets/Source/Utilities/Event.h"

#include "engine/core/Runtime.h"

#include "support/AllocationCounter.h"

#include "BenchData.h"
#include <benchmark/benchmark.h>

namespace {

using Assets::Source::Utilities::Event;
using Assets::Source::Utilities::NoListeners;

struct Owner;
struct Listener {
    int hits = 0;
    void onScore(int score) { hits += score; }
};

struct Owner {
    static inline Event<Owner, int> onOvertakeTrigger{"onOvertakeTrigger", NoListeners::Level::WARNING};
    static void send(int score) { onOvertakeTrigger.raise(score); }
};

void BM_RaiseEventTwoListeners(benchmark::State& state) {
    engine::Runtime runtime;
    Listener a, b;
    Owner::onOvertakeTrigger.subscribe<&Listener::onScore>(&a);
    Owner::onOvertakeTrigger.subscribe<&Listener::onScore>(&b);
    const std::size_t before = testing_support::allocationCount();
    const bench::Allocations allocs;
    for (auto _ : state)
        Owner::send(1);
    allocs.report(state);
    const std::size_t during = testing_support::allocationCount() - before;
    state.counters["allocs_per_raise"] = double(during) / double(state.iterations());
    benchmark::DoNotOptimize(a.hits + b.hits);
    Owner::onOvertakeTrigger.unsubscribe<&Listener::onScore>(&a);
    Owner::onOvertakeTrigger.unsubscribe<&Listener::onScore>(&b);
}
BENCHMARK(BM_RaiseEventTwoListeners);

} // namespace
