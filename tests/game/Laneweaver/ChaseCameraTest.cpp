// The chase view follows the car's sideways moves a little late and never past it.
#include "support/TestRuntime.h"

#include "game/Laneweaver/ChaseCamera.h"

#include "engine/core/GameObject.h"

#include <cmath>
#include <gtest/gtest.h>

namespace {

using Laneweaver::ChaseCamera;

class ChaseCameraTest : public testing_support::RuntimeTest {
  protected:
    void SetUp() override {
        car = engine::GameObject::create("Car");
        car->transform()->setPosition({0, 0.075f, 10});
        camera = engine::GameObject::create("MainCamera");
        chase = camera->addComponent<ChaseCamera>();
        chase->target = car->transform();
        chase->placeBehind(0.0f);
    }
    engine::GameObject* car = nullptr;
    engine::GameObject* camera = nullptr;
    ChaseCamera* chase = nullptr;
};

TEST_F(ChaseCameraTest, ItSitsBehindAndAboveLookingDownTheRoadAhead) {
    step();
    const glm::vec3 at = camera->transform()->position();
    EXPECT_EQ(at, glm::vec3(0, 2.5f, 4));
    const glm::vec3 ahead = glm::normalize(glm::vec3(0, 0, 22) - at);
    EXPECT_NEAR(glm::length(camera->transform()->forward() - ahead), 0.0f, 1e-5f);
    // Pitched down so that, with the race's 60 degrees of view, the horizon lies about a third of
    // the way down the picture: the road fills the lower two thirds.
    const float pitch = std::asin(-camera->transform()->forward().y);
    const float horizonFromTop = 0.5f - std::tan(pitch) / (2.0f * std::tan(glm::radians(30.0f)));
    EXPECT_GT(horizonFromTop, 0.30f);
    EXPECT_LT(horizonFromTop, 0.40f);
}

TEST_F(ChaseCameraTest, ALaneChangeSwingsTheViewLateAndWithoutOvershoot) {
    const glm::quat facing = camera->transform()->rotation();
    car->transform()->setPosition({3.5f, 0.075f, 10});
    step();
    const float first = camera->transform()->position().x;
    EXPECT_GT(first, 0.0f);
    EXPECT_LT(first, 1.0f); // late
    float last = first;
    for (int frame = 0; frame < 60; ++frame) {
        step();
        const float x = camera->transform()->position().x;
        EXPECT_GE(x, last); // steadily toward the car
        EXPECT_LE(x, 3.5f); // never past it
        last = x;
    }
    EXPECT_NEAR(last, 3.5f, 0.01f); // caught up within a second
    EXPECT_EQ(camera->transform()->position().y, 2.5f);
    EXPECT_EQ(camera->transform()->position().z, 4.0f);
    EXPECT_NEAR(glm::dot(camera->transform()->rotation(), facing), 1.0f, 1e-6f); // still looking ahead
}

TEST_F(ChaseCameraTest, ACameraRidingOnTheCarIsLeftAlone) {
    camera->transform()->setParent(car->transform(), true);
    camera->transform()->setLocalPosition({-0.36f, 1.1f, 0.2f});
    car->transform()->setPosition({3.5f, 0.075f, 10});
    step(10);
    EXPECT_EQ(camera->transform()->localPosition(), glm::vec3(-0.36f, 1.1f, 0.2f));
}

} // namespace
