// Runtimes nest: each has its own clock, scenes, objects and requests; the newest is current until
// it ends, and a runtime is current while it steps.
#include "LifecycleRecorder.h"
#include "support/TestRuntime.h"

#include "engine/core/Time.h"

#include <gmock/gmock.h>
#include <memory>

using engine::GameObject;
using engine::Runtime;
using engine::SceneManager;
using engine::Time;

namespace {

// Notes the frame count and frame time of the clock it runs under.
class ClockReader : public engine::Component {
    LW_COMPONENT(ClockReader)
  public:
    std::int64_t frame = -1;
    float delta = -1;

  protected:
    void update() override {
        frame = Time::frameCount();
        delta = Time::deltaTime();
    }
};

// Notes which runtime is current while its hooks run.
class CurrencyWitness : public engine::Component {
    LW_COMPONENT(CurrencyWitness)
  public:
    Runtime* duringEnable = nullptr;

  protected:
    void onEnable() override { duringEnable = &Runtime::current(); }
};

class Runtimes : public testing_support::RuntimeTest {};

TEST_F(Runtimes, AnInnerRuntimeHasItsOwnClockAndObjectsAndTheOuterOneCarriesOn) {
    auto* outerReader = GameObject::create("outer")->addComponent<ClockReader>();
    step(3);
    engine::Handle<GameObject> innerObject;
    {
        Runtime inner{Runtime::Options{1.0 / 30}};
        EXPECT_EQ(&Runtime::current(), &inner);
        EXPECT_EQ(Time::frameCount(), 0);
        auto* innerReader = GameObject::create("inner")->addComponent<ClockReader>();
        innerObject = innerReader->gameObject();
        EXPECT_EQ(innerReader->gameObject()->runtime(), &inner);
        inner.step();
        inner.step();
        EXPECT_EQ(innerReader->frame, 2);
        EXPECT_FLOAT_EQ(innerReader->delta, 1.0f / 30);
        EXPECT_EQ(outerReader->frame, 3); // the outer objects are not stepped by the inner runtime
        EXPECT_EQ(engine::findObject("outer"), nullptr);

        // Stepping the outer one while the inner lives: it is current for its frame, then the inner
        // one is again.
        step();
        EXPECT_EQ(outerReader->frame, 4);
        EXPECT_FLOAT_EQ(outerReader->delta, float(frameTime));
        EXPECT_EQ(innerReader->frame, 2);
        EXPECT_EQ(&Runtime::current(), &inner);
        EXPECT_EQ(Time::frameCount(), 2);
    }
    EXPECT_FALSE(innerObject) << "the inner runtime's objects end with it";
    EXPECT_EQ(&Runtime::current(), &runtime);
    EXPECT_EQ(Time::frameCount(), 4);
    step();
    EXPECT_EQ(outerReader->frame, 5);
}

TEST_F(Runtimes, SceneRequestsBelongToTheRuntimeThatWasAsked) {
    SceneManager::registerScene("nest-a", [] { GameObject::create("from-a"); });
    ASSERT_TRUE(SceneManager::loadScene("nest-a")); // asked of the outer runtime
    {
        Runtime inner{Runtime::Options{1.0 / 60}};
        inner.step();
        EXPECT_EQ(SceneManager::activeSceneName(), "") << "the inner runtime was asked nothing";
    }
    EXPECT_EQ(SceneManager::activeSceneName(), "");
    step();
    EXPECT_EQ(SceneManager::activeSceneName(), "nest-a");
    EXPECT_NE(engine::findObject("from-a"), nullptr);
}

TEST_F(Runtimes, ObjectsAreServedByTheirOwnRuntimeWhicheverIsCurrent) {
    testing_support::Journal journal;
    auto* outerRecorder =
        GameObject::create("outer")->addComponent<testing_support::LifecycleRecorder>(&journal, "o");
    engine::Handle<GameObject> outerObject(outerRecorder->gameObject());
    step();
    Runtime inner{Runtime::Options{1.0 / 60}};
    engine::destroy(outerObject.get()); // queued with the outer runtime, not the current one
    auto* witness = GameObject::create("witness-holder")->addComponent<CurrencyWitness>();
    EXPECT_EQ(witness->duringEnable, &inner);
    auto* outerWitness = outerObject->addComponent<CurrencyWitness>();
    EXPECT_EQ(outerWitness->duringEnable, &runtime) << "an outer object's hooks run with its runtime current";
    EXPECT_EQ(&Runtime::current(), &inner);
    inner.step();
    EXPECT_TRUE(outerObject);
    step();
    EXPECT_FALSE(outerObject);
    EXPECT_EQ(journal.count("o.onDestroy"), 1u);
}

TEST_F(Runtimes, ARuntimeThatEndsOutOfOrderLeavesTheOthersCurrentAsBefore) {
    auto middle = std::make_unique<Runtime>(Runtime::Options{1.0 / 60});
    auto newest = std::make_unique<Runtime>(Runtime::Options{1.0 / 30});
    newest->step();
    middle.reset();
    EXPECT_EQ(&Runtime::current(), newest.get());
    EXPECT_EQ(Time::frameCount(), 1);
    newest.reset();
    EXPECT_EQ(&Runtime::current(), &runtime) << "the chain skips the runtime that ended first";
    EXPECT_EQ(Time::frameCount(), 0);
}

TEST(Clock, CapsRealFramesAtAThirdOfASecondAndHonoursAFixedFrameTime) {
    engine::Clock real;
    real.advance(2.5);
    EXPECT_FLOAT_EQ(real.deltaTime(), Time::maximumDeltaTime);
    real.advance(0.01);
    EXPECT_FLOAT_EQ(real.deltaTime(), 0.01f);
    real.advance(-1.0); // a clock stepping back counts as no time
    EXPECT_FLOAT_EQ(real.deltaTime(), 0.0f);
    EXPECT_EQ(real.frameCount(), 3);

    engine::Clock fixed{0.5};
    fixed.setTimeScale(2.0f);
    fixed.advance(0.001);
    EXPECT_FLOAT_EQ(fixed.unscaledDeltaTime(), 0.5f);
    EXPECT_FLOAT_EQ(fixed.deltaTime(), 1.0f);
    fixed.setTimeScale(-1.0f); // refused
    EXPECT_FLOAT_EQ(fixed.timeScale(), 2.0f);
}

} // namespace
