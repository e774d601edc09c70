/*
 * Checks that tweens move a value from where it stands to a target in an exact number of frames,
 * and how they behave when delayed, paused, repeated, cancelled or left without their object. Most
 * tests tween the alpha of a Dial, a plain component reached through an adapter, so no widget is
 * involved; others scale an object or fade a text. Frames last 1/60 s, so each expected value
 * follows from the frames stepped: a linear second from 1 to 0 stands at 0.75 after 15.
 */
#include "support/AllocationCounter.h"
#include "support/TestRuntime.h"

#include "engine/core/Time.h"
#include "engine/packages/tween/Tweens.h"
#include "engine/ui/Text.h"

#include <gmock/gmock.h>

using engine::GameObject;
using namespace engine::tween;

namespace {

// A value with no widget behind it, reached through a hand-written adapter.
class Dial : public engine::Component {
    LW_COMPONENT(Dial)
  public:
    float alpha = 1.0f;
    int writes = 0;
    // Both functions cast without a check, so the adapter may only be paired with a Dial as the
    // target.
    static float get(engine::Object& o) { return static_cast<Dial&>(o).alpha; }
    static void set(engine::Object& o, float v) {
        auto& d = static_cast<Dial&>(o);
        d.alpha = v;
        ++d.writes;
    }
    static constexpr Adapter<float> adapter{&get, &set};
};

// Starts a tween from its frame hook, as the game's components do.
class Starter : public engine::Component {
    LW_COMPONENT(Starter)
  public:
    Dial* dial = nullptr;
    // Stays at -1 until the tween is made, which lets update() start just one however many frames
    // run.
    std::int64_t startedInFrame = -1;

  protected:
    void update() override {
        if (startedInFrame >= 0) return;
        startedInFrame = engine::Time::frameCount();
        engine::tween::service().tween(dial, Dial::adapter, 0.0f, 0.5f).ease(Ease::LINEAR);
    }
};

// Frames of 1/60 s: 60 frames are one second of game time.
class Tweens : public testing_support::RuntimeTest {
  protected:
    GameObject* button = GameObject::create("button");
    Dial* dial = GameObject::create("dial")->addComponent<Dial>();
    TweenService& tweens = runtime.service<TweenService>();
};

TEST_F(Tweens, ScaleReachesXYWithZeroDepthExactlyWhenItsTimeIsUp) {
    struct Case {
        glm::vec2 to;
        float seconds;
        Ease curve;
    };
    for (const Case& c : {Case{{1.3f, 1.3f}, 0.15f, Ease::IN_OUT_SINE},
                          Case{{1.1f, 1.2f}, 0.3f, Ease::LINEAR}, Case{{1.0f, 1.0f}, 0.5f, Ease::OUT_QUAD}}) {
        // Depth is put back to 1 for each case; it would otherwise still be 0 from the case before
        // and the check one frame early would fail.
        button->transform()->setLocalScale({1.0f, 1.0f, 1.0f});
        scaleTo(button, c.to, c.seconds).ease(c.curve);
        // Gives 9, 18 and 30 frames. Rounding keeps a product that falls a hair short of a whole
        // number from losing a frame.
        const int frames = static_cast<int>(std::lround(c.seconds * 60));
        step(frames - 1);
        EXPECT_NE(button->transform()->localScale().z, 0.0f) << "one frame early, " << c.seconds << " s";
        step(1);
        // Compared exactly: the last frame has to write the target itself, not a value close to
        // it.
        EXPECT_EQ(button->transform()->localScale(), glm::vec3(c.to, 0.0f)) << c.seconds << " s";
        EXPECT_EQ(tweens.runningCount(), 0u);
    }
}

TEST_F(Tweens, OneMadeInAFrameHookCountsItsTimeFromThatFrame) {
    auto* starter = GameObject::create("starter")->addComponent<Starter>();
    starter->dial = dial;
    // The frame that makes the tween does not count. Of the 30 frames that follow, 15 bring it to
    // 0.5, 14 more leave it still running and the last one ends it.
    step(1);
    EXPECT_EQ(dial->alpha, 1.0f) << "no time has passed for it in the frame it was made";
    step(15);
    EXPECT_NEAR(dial->alpha, 0.5f, 1e-4f);
    step(14);
    EXPECT_TRUE(tweens.runningCount() == 1u);
    step(1);
    EXPECT_EQ(dial->alpha, 0.0f);
    EXPECT_EQ(tweens.runningCount(), 0u);
}

TEST_F(Tweens, PassTheEasedMiddleOnTheWay) {
    tweens.tween(dial, Dial::adapter, 0.0f, 1.0f).ease(Ease::LINEAR);
    step(15);
    EXPECT_NEAR(dial->alpha, 0.75f, 1e-4f);
    // Removes the half-done linear tween, which would otherwise go on writing to the same value as
    // the next one.
    tweens.cancelAll(dial);
    dial->alpha = 1.0f;
    tweens.tween(dial, Dial::adapter, 0.0f, 1.0f); // the smooth default: slow at the ends
    // A tenth of the time has passed. A linear curve would stand at 0.9, while the slow start has
    // moved less than 0.03.
    step(6);
    EXPECT_GT(dial->alpha, 0.97f);
    step(24);
    EXPECT_NEAR(dial->alpha, 0.5f, 1e-4f);
}

TEST_F(Tweens, AlphaPingPongGoesThereAndBackEndlessly) {
    Tween blink = tweens.tween(dial, Dial::adapter, 0.0f, 1.0f).ease(Ease::LINEAR).pingPong();
    // Each way takes 60 frames, so a cycle is 120: 0 after 60, back to 0.5 after 90 and to 1 after
    // 120.
    step(60);
    EXPECT_NEAR(dial->alpha, 0.0f, 1e-4f);
    step(30);
    EXPECT_NEAR(dial->alpha, 0.5f, 1e-4f);
    step(30);
    EXPECT_NEAR(dial->alpha, 1.0f, 1e-4f);
    step(600); // ten more seconds: still blinking, back at the start of a cycle
    EXPECT_TRUE(blink.running());
    EXPECT_NEAR(dial->alpha, 1.0f, 1e-3f);
    step(15);
    EXPECT_NEAR(dial->alpha, 0.75f, 1e-3f);
    blink.cancel();
    EXPECT_FALSE(blink.running());
}

TEST_F(Tweens, CountedPingPongEndsOnItsStartValue) {
    dial->alpha = 0.8f;
    // Goes from 0.8 to 0.2 and back twice. The count is in round trips, not single ways, so it
    // lasts 2 s or 120 frames.
    Tween t = tweens.tween(dial, Dial::adapter, 0.2f, 0.5f).pingPong(2);
    step(119); // two cycles of 0.5 s there and 0.5 s back
    EXPECT_TRUE(t.running());
    step(1);
    EXPECT_FALSE(t.running());
    EXPECT_FLOAT_EQ(dial->alpha, 0.8f);
}

TEST_F(Tweens, FadeTheAlphaOfAText) {
    auto* text = GameObject::create("label")->addComponent<engine::ui::Text>("+400");
    text->setColor({1.0f, 1.0f, 0.0f, 0.65f});
    alphaTo(text, 0.0f, 1.0f);
    step(60);
    // Only the alpha may change; the text's yellow has to come through untouched.
    EXPECT_EQ(text->color(), glm::vec4(1.0f, 1.0f, 0.0f, 0.0f));
}

TEST_F(Tweens, AreHeldByTimeScaleZero) {
    Tween t = tweens.tween(dial, Dial::adapter, 0.0f, 0.5f).ease(Ease::LINEAR);
    step(15);
    const float held = dial->alpha;
    engine::Time::setTimeScale(0.0f);
    // Two seconds of frames pass, four times the tween's length, without moving it. The 15 frames
    // after the scale is restored then complete its 30.
    step(120);
    EXPECT_FLOAT_EQ(dial->alpha, held);
    EXPECT_TRUE(t.running());
    engine::Time::setTimeScale(1.0f);
    step(15);
    EXPECT_FLOAT_EQ(dial->alpha, 0.0f);
    EXPECT_FALSE(t.running());
}

TEST_F(Tweens, DelayWaitsInGameTimeAndReadsTheStartValueThen) {
    tweens.tween(dial, Dial::adapter, 0.0f, 0.5f).ease(Ease::LINEAR).delay(1.0f);
    step(30);
    dial->alpha = 0.5f; // changed while the tween waits: this is where it starts from
    // The first 30 frames end the delay of 60 and the other 15 are half of the tween's 30: halfway
    // from 0.5 to 0 is 0.25. Had the start value been read at creation, it would be 0.5.
    step(30 + 15);
    EXPECT_NEAR(dial->alpha, 0.25f, 1e-4f);
}

TEST_F(Tweens, DieQuietlyWithTheirObject) {
    Tween scale = scaleTo(button, {1.3f, 1.3f}, 1.0f);
    Tween fade = tweens.tween(dial, Dial::adapter, 0.0f, 1.0f);
    step(10);
    engine::destroy(button);
    engine::destroy(dial->gameObject());
    // Cleared after the destruction so that the check at the end sees only what the orphaned
    // tweens might log.
    log.clear();
    // Both tweens had 50 frames left, so 70 carry them past the time they would have ended.
    step(70);
    EXPECT_FALSE(scale.running());
    EXPECT_FALSE(fade.running());
    EXPECT_EQ(tweens.runningCount(), 0u);
    EXPECT_TRUE(log.lines().empty());
}

TEST_F(Tweens, TheNewerOfTwoOnOneValueWritesLast) {
    tweens.tween(dial, Dial::adapter, 0.0f, 1.0f);
    step(30);
    tweens.tween(dial, Dial::adapter, 1.0f, 0.25f); // pressed again: grow back quickly
    // The newer tween ends in these 15 frames, at frame 45 of the older one's 60. Both write in
    // each of them, and the newer one's value stands.
    step(15);
    EXPECT_FLOAT_EQ(dial->alpha, 1.0f);
    step(15); // the older one is still running but now ends
    EXPECT_FLOAT_EQ(dial->alpha, 0.0f) << "a newer tween that has ended no longer writes";
}

TEST_F(Tweens, WithoutATargetThereIsNoTween) {
    // A null target gives back an empty Tween, on which the chained calls do nothing, so callers
    // need not test for null first.
    Tween none = scaleTo(nullptr, {1.0f, 1.0f}, 1.0f);
    EXPECT_FALSE(none.id());
    EXPECT_FALSE(none.running());
    none.ease(Ease::LINEAR).pingPong(); // harmless
    EXPECT_EQ(tweens.runningCount(), 0u);
}

TEST_F(Tweens, ASteadyStreamAllocatesNothingOnceWarm) {
    for (int i = 0; i < 20; ++i) { // warm the pool
        tweens.tween(dial, Dial::adapter, 0.0f, 0.1f);
        step(1);
    }
    step(10);
    // Counting begins here, after the warm-up and the frames that let its tweens end.
    testing_support::AllocationScope scope;
    for (int i = 0; i < 200; ++i) {
        // The round trip lasts 0.2 s, about 12 frames, and a new one starts in each frame. Tweens
        // therefore overlap and end all the time, and their storage has to be used again.
        tweens.tween(dial, Dial::adapter, float(i % 2), 0.1f).pingPong(1);
        scaleTo(button, {1.3f, 1.3f}, 0.05f);
        step(1);
    }
    EXPECT_EQ(scope.allocations(), 0u);
}

} // namespace
