#include "support/TestRuntime.h"

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/TiltEmulator.h"

#include <cmath>

using engine::TiltEmulator;

namespace {

constexpr float dt = 1.0f / 100.0f;

void run(TiltEmulator& t, float target, float seconds) {
    for (int i = 0, n = static_cast<int>(std::lround(seconds / dt)); i < n; ++i)
        t.update(target, dt);
}

TEST(TiltEmulator, RampsToFullTiltEasingInAndOut) {
    TiltEmulator t({1.0f, 0.4f, 0.2f});
    EXPECT_EQ(t.reading(), glm::vec3(0, 0, -1)); // a level phone
    run(t, 1, 0.1f);
    float quarter = t.x();
    EXPECT_GT(quarter, 0.0f);
    EXPECT_LT(quarter, 0.25f); // eases in: a short tap gives a small correction
    run(t, 1, 0.1f);
    EXPECT_NEAR(t.x(), 0.5f, 1e-4f); // half way in half the tilt time
    run(t, 1, 0.2f);
    EXPECT_NEAR(t.x(), 1.0f, 1e-4f);
    run(t, 1, 1.0f);
    EXPECT_NEAR(t.x(), 1.0f, 1e-6f); // stays at full tilt while held
}

TEST(TiltEmulator, ReturnsToLevelInTheReturnTimeAndReadsLikeAPhone) {
    TiltEmulator t({0.8f, 0.4f, 0.2f});
    run(t, -1, 0.4f);
    EXPECT_NEAR(t.x(), -0.8f, 1e-4f); // full left is the maximum tilt, negative
    glm::vec3 r = t.reading();
    EXPECT_NEAR(r.z, -0.6f, 1e-4f); // |reading| = 1 g
    EXPECT_EQ(r.y, 0.0f);
    run(t, 0, 0.1f);
    EXPECT_NEAR(t.x(), -0.4f, 1e-4f);
    run(t, 0, 0.1f);
    EXPECT_EQ(t.x(), 0.0f);
    EXPECT_EQ(t.reading(), glm::vec3(0, 0, -1));
}

TEST(TiltEmulator, ReversalReturnsThroughLevelThenTiltsTheOtherWay) {
    TiltEmulator t({1.0f, 0.4f, 0.2f});
    run(t, 1, 0.4f);
    run(t, -1, 0.2f); // the return time brings it to level ...
    EXPECT_NEAR(t.x(), 0.0f, 1e-4f);
    run(t, -1, 0.2f); // ... then it tilts left at the tilt rate
    EXPECT_NEAR(t.x(), -0.5f, 1e-4f);
}

TEST(TiltEmulator, NoTimeNoChange) {
    TiltEmulator t;
    t.update(1, 0);
    t.update(1, -1);
    EXPECT_EQ(t.x(), 0.0f);
}

class KeyboardTilt : public testing_support::RuntimeTest {};

TEST_F(KeyboardTilt, RightKeyTiltsRightAndReleaseLevels) {
    auto& input = engine::Input::current();
    input.tiltEmulator().setSettings({1.0f, 0.25f, 0.25f});
    step();
    input.state().pressKey(engine::Key::RIGHT);
    step(30); // half a second at 60 frames a second, the tilt time is a quarter
    EXPECT_EQ(input.state().accelerationSource(), engine::AccelerationSource::EMULATED);
    EXPECT_NEAR(engine::Input::acceleration().x, 1.0f, 1e-4f);
    input.state().releaseKey(engine::Key::RIGHT);
    step(30);
    EXPECT_NEAR(engine::Input::acceleration().x, 0.0f, 1e-6f);
    input.state().pressKey(engine::Key::A); // the other default key for left
    step(5);
    EXPECT_LT(engine::Input::acceleration().x, 0.0f);
}

TEST_F(KeyboardTilt, PauseDoesNotHoldTheEmulation) {
    auto& input = engine::Input::current();
    step();
    engine::Time::setTimeScale(0);
    input.state().pressKey(engine::Key::D);
    step(60);
    EXPECT_NEAR(engine::Input::acceleration().x, 1.0f, 1e-4f);
}

} // namespace
