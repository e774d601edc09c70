// Swiping the showroom: a drag turns it against the rotator by at most 10 degrees a frame before
// smoothing, a pointer held still adds nothing, and the turn dies away once the pointer lets go.
#include "support/TestRuntime.h"

#include "game/Assets/Source/GarageSystem/Components/GarageRotator.h"
#include "game/Assets/Source/GarageSystem/SwipeHandler.h"

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

#include <cmath>
#include <gtest/gtest.h>

namespace {

using Assets::Source::GarageSystem::SwipeHandler;

class SwipeHandlerTest : public testing_support::RuntimeTest {
  protected:
    // One frame: the pointer (held or not, at `x`, y 300) and the turn of `target`.
    void frame(bool held, float x) {
        swipe.updateSwipe(held, glm::vec3(x, 300.0f, 0.0f));
        swipe.rotateObject(target);
        step();
    }
    float yaw() const { return engine::math::eulerAngles(target->localRotation()).y; }

    SwipeHandler swipe;
    engine::Transform* target = engine::GameObject::create("Showroom")->transform();
};

TEST_F(SwipeHandlerTest, ADragToTheRightTurnsTheShowroomBackAndDiesAwayAfterTheRelease) {
    frame(true, 400.0f);
    EXPECT_EQ(swipe.deltaX(), 0.0f) << "the first frame of a swipe only takes its start";
    frame(true, 900.0f); // a long jump is clamped
    EXPECT_FLOAT_EQ(swipe.deltaX(), -0.01f);
    for (int i = 0; i < 10; ++i)
        frame(true, 900.0f + 40.0f * float(i + 1));
    EXPECT_LT(swipe.smoothedValue(), 0.0f);
    EXPECT_GE(swipe.smoothedValue(), -10.0f);
    const float turning = std::fabs(swipe.smoothedValue());
    frame(false, 0.0f);
    EXPECT_EQ(swipe.deltaX(), 0.0f);
    EXPECT_FALSE(swipe.isSwiping());
    for (int i = 0; i < 30; ++i)
        frame(false, 0.0f);
    EXPECT_LT(std::fabs(swipe.smoothedValue()), turning * 0.05f)
        << "half a second later it has all but stopped";
}

TEST_F(SwipeHandlerTest, APointerHeldStillTurnsNothingBeyondTheRotator) {
    auto* rotator =
        target->gameObject()->addComponent<Assets::Source::GarageSystem::Components::GarageRotator>();
    step();
    const float before = yaw();
    for (int i = 0; i < 60; ++i)
        frame(true, 640.0f);
    EXPECT_EQ(swipe.smoothedValue(), 0.0f);
    EXPECT_NEAR(yaw() - before, rotator->ratationSpeed, 0.01f) << "5 degrees in a second, the rotator's own";
}

} // namespace
