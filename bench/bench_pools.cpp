// Pools of two-object cars, as the traffic uses them: turning all 50 cars off and on again (their
// colliders leave and rejoin the physics world, their routines stop and start), and destroying a
// car while a new copy of the template takes its place. Both report their allocations per
// iteration, which must be zero once the runtime's pools are warm.
#include "engine/core/Log.h"
#include "engine/core/References.h"
#include "engine/core/Runtime.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"

#include "support/AllocationCounter.h"
#include "support/TwoObjectCar.h"

#include <benchmark/benchmark.h>
#include <vector>

namespace {

using engine::GameObject;

class CarBrain : public engine::Component {
    LW_COMPONENT(CarBrain)
  public:
    engine::Handle<engine::BoxCollider> zone;
    void visitReferences(engine::ReferenceVisitor& v) override { v(zone, "Overtake Zone"); }
    engine::Routine blink() {
        for (;;)
            co_await engine::seconds(0.1f);
    }

  protected:
    void onEnable() override { startRoutine("blink", blink()); }
};

GameObject* makeCarTemplate() {
    return testing_support::makeTwoObjectCarTemplate<CarBrain>();
}

struct PoolScene {
    static constexpr int cars = 50;
    engine::Runtime runtime{engine::Runtime::Options{1.0 / 60}};
    GameObject* carTemplate = makeCarTemplate();
    std::vector<GameObject*> pool;
    PoolScene() {
        engine::Log::setConsoleEnabled(false);
        for (int i = 0; i < cars; ++i)
            pool.push_back(
                engine::instantiate(*carTemplate, {float(i) * 3.0f, 0, 10}, glm::quat(1, 0, 0, 0)));
        runtime.run(10);
    }
};

void BM_PoolToggle(benchmark::State& state) {
    PoolScene scene;
    for (int warm = 0; warm < 10; ++warm)
        for (GameObject* g : scene.pool) {
            g->setActive(false);
            g->setActive(true);
        }
    const std::size_t before = testing_support::allocationCount();
    for (auto _ : state) {
        for (GameObject* g : scene.pool)
            g->setActive(false);
        for (GameObject* g : scene.pool)
            g->setActive(true);
    }
    const std::size_t during = testing_support::allocationCount() - before;
    state.counters["ns_per_car_off_and_on"] =
        benchmark::Counter(double(state.iterations()) * PoolScene::cars,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["allocs_per_iteration"] = double(during) / double(state.iterations());
}
BENCHMARK(BM_PoolToggle)->Unit(benchmark::kMicrosecond);

void BM_DestroyAndCopyPerFrame(benchmark::State& state) {
    PoolScene scene;
    std::size_t next = 0;
    auto replaceOne = [&] {
        engine::destroy(scene.pool[next]);
        scene.pool[next] =
            engine::instantiate(*scene.carTemplate, {float(next) * 3.0f, 0, 10}, glm::quat(1, 0, 0, 0));
        next = (next + 1) % scene.pool.size();
        scene.runtime.step();
    };
    for (int warm = 0; warm < 200; ++warm)
        replaceOne();
    const std::size_t before = testing_support::allocationCount();
    for (auto _ : state)
        replaceOne();
    const std::size_t during = testing_support::allocationCount() - before;
    state.counters["allocs_per_iteration"] = double(during) / double(state.iterations());
}
BENCHMARK(BM_DestroyAndCopyPerFrame)->Unit(benchmark::kMicrosecond);

} // namespace
