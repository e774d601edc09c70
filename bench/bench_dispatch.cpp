// The engine's own cost of the every-frame dispatch: 10,000 components whose update does almost
// nothing, so what is measured is the frame loop walking them. Reported per component per frame.
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"

#include "BenchData.h"
#include <benchmark/benchmark.h>

namespace {

class Counter : public engine::Component {
    LW_COMPONENT(Counter)
  public:
    static inline std::uint64_t calls = 0;

  protected:
    void update() override { ++calls; }
};

void BM_FrameDispatch(benchmark::State& state) {
    engine::Log::setConsoleEnabled(false);
    const auto count = static_cast<int>(state.range(0));
    engine::Runtime runtime{engine::Runtime::Options{1.0 / 60}};
    for (int i = 0; i < count; ++i)
        engine::GameObject::create("c")->addComponent<Counter>();
    runtime.step(); // starts run in the first frame
    const bench::Allocations allocs;
    for (auto _ : state)
        runtime.step();
    allocs.report(state);
    state.counters["ns_per_component"] = benchmark::Counter(
        double(state.iterations()) * count, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    benchmark::DoNotOptimize(Counter::calls);
}
BENCHMARK(BM_FrameDispatch)->Arg(10000)->Unit(benchmark::kMicrosecond);

} // namespace
