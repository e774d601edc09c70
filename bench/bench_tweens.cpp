// One frame's tween step with many endless tweens running (interface blinks and slides): the time
// per frame for 50, 200 and 800 tweens.
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/packages/tween/Tweens.h"

#include "BenchData.h"
#include <benchmark/benchmark.h>

namespace {

// The target of the property tweens. The accessors have the plain function form that tween() is
// given, and their static_cast is unchecked, so they may be called on a Dial only.
class Dial : public engine::Component {
    LW_COMPONENT(Dial)
  public:
    float alpha = 1.0f;
    static float get(engine::Object& o) { return static_cast<Dial&>(o).alpha; }
    static void set(engine::Object& o, float v) { static_cast<Dial&>(o).alpha = v; }
};

void tweenStep(benchmark::State& state) {
    engine::Log::setConsoleEnabled(false);
    engine::Runtime runtime{engine::Runtime::Options{1.0 / 60.0}};
    auto& tweens = runtime.service<engine::tween::TweenService>();
    const auto count = static_cast<int>(state.range(0));
    // Odd objects get a tween of alpha through the accessors, even ones a scale tween, so a count
    // of 50 means 25 of each kind.
    for (int i = 0; i < count; ++i) {
        auto* g = engine::GameObject::create("dial");
        auto* dial = g->addComponent<Dial>();
        if (i % 2)
            tweens.tween(dial, {&Dial::get, &Dial::set}, 0.0f, 1.0f).pingPong();
        else
            engine::tween::scaleTo(g, {1.3f, 1.3f}, 0.5f).pingPong();
    }
    runtime.step();
    const bench::Allocations allocs;
    for (auto _ : state)
        tweens.tweens();
    allocs.report(state);
    // Counts one item per tween and iteration, so the items-per-second figures for 50, 200 and 800
    // tweens can be compared directly.
    state.SetItemsProcessed(state.iterations() * count);
    runtime.shutdown();
}
BENCHMARK(tweenStep)->Arg(50)->Arg(200)->Arg(800);

} // namespace
