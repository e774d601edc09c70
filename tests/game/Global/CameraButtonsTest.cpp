// The camera and wheelie buttons of the race screen, around a hand-built car model with the
// first-person camera node as its first child and the models' ride animation.
#include "game/Global/ChangeCameraButton.h"
#include "game/Global/CustomPlayerMenu.h"
#include "game/Global/WheeleButton.h"

#include "content/CarAnimation.h"
#include "support/TestRuntime.h"

#include "game/Assets/Source/Vehicles/Base/BasePlayerCar.h"
#include "game/Global/GameManager.h"

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"

#include <gtest/gtest.h>

namespace {

using engine::GameObject;

// CAMERA_START is a world position, while EYES is local to the car. With the car at (1, 0.075,
// 10), the camera node therefore stands at (0.64, 1.075, 10.2) in the world.
constexpr glm::vec3 CAMERA_START{0.0f, 2.5f, 4.0f};
constexpr glm::vec3 EYES{-0.36f, 1.0f, 0.2f};
// Frames for an easing at 0.5 a second to come within a millimetre (25 s).
constexpr int SETTLE = 1500;

class CameraButtonsTest : public testing_support::RuntimeTest {
  protected:
    // The main camera, the camera button, the wheelie button and, unless asked not to, the car.
    void build(bool withCar = true) {
        // The batch lives until build() returns, so it spans the wiring of the fields as well as
        // the creation of the objects.
        engine::Runtime::Batch batch(runtime);
        camera = GameObject::create("MainCamera");
        camera->setTag("MainCamera");
        camera->transform()->setPosition(CAMERA_START);
        camera->transform()->lookAt({0, 0, 22});
        cameraButton = GameObject::createUi("CameraButton")->addComponent<ChangeCameraButton>();
        cameraButton->Cam = camera->transform();
        cameraButton->defaultCamerPosition = GameObject::create("DefaultCameraPosition")->transform();
        wheelie = GameObject::createUi("WheelieButton")->addComponent<WheeleButton>();
        if (withCar) makeCar();
    }
    void makeCar() {
        car = GameObject::create("PlayerVehicle");
        car->setTag(Assets::Source::Vehicles::Base::BasePlayerCar::PLAYER_TAG);
        car->transform()->setPosition({1.0f, 0.075f, 10.0f});
        // Parents the new node first and then places it, so `at` is read in the car's space. The
        // order of the calls becomes the order of the children, which is why the camera node has
        // to come first.
        auto node = [this](const char* name, glm::vec3 at) {
            GameObject* g = GameObject::create(name);
            g->transform()->setParent(car->transform(), false);
            g->transform()->setLocalPosition(at);
            return g->transform();
        };
        eyes = node("FirstPersonCamera", EYES);
        node("Body", {0, 0, 0});
        frontLeft = node("WheelAnchorFL", {-0.75f, 0.25f, 1.3f});
        node("WheelAnchorFR", {0.75f, 0.25f, 1.3f});
        // Has to run before the lookup below, which expects the car to have its Animator by then.
        content::addRideAnimation(car);
        animator = car->getComponent<engine::Animator>();
    }
    static void press(WheeleButton* b) { b->onPointerDown({}); }
    static void lift(WheeleButton* b) { b->onPointerUp({}); }

    GameObject* camera = nullptr;
    GameObject* car = nullptr;
    engine::Transform* eyes = nullptr;
    engine::Transform* frontLeft = nullptr;
    engine::Animator* animator = nullptr;
    ChangeCameraButton* cameraButton = nullptr;
    WheeleButton* wheelie = nullptr;
};

// Compares by distance, not axis by axis, and prints the actual point on failure.
void expectNear(glm::vec3 a, glm::vec3 b, float tolerance = 1e-4f) {
    EXPECT_NEAR(glm::length(a - b), 0.0f, tolerance) << a.x << ", " << a.y << ", " << a.z;
}

TEST_F(CameraButtonsTest, TwoPressesRideOnTheCarAndComeBackToTheStartingViewDetached) {
    GameManager::Instance().CameraChanged = false;
    build();
    step();
    // Taken before the first press, as the view that the second press has to restore.
    const glm::quat startRotation = camera->transform()->rotation();

    cameraButton->ChangeCamera();
    EXPECT_TRUE(cameraButton->isFirstPerson);
    EXPECT_TRUE(GameManager::Instance().CameraChanged);
    EXPECT_EQ(camera->transform()->parent(), eyes);
    expectNear(camera->transform()->position(), eyes->position());
    // The camera moves with the car.
    car->transform()->setPosition({-2.0f, 0.075f, 10.0f});
    // No step runs between moving the car and this check, so the parenting alone has to carry the
    // camera along.
    expectNear(camera->transform()->position(), eyes->position());

    cameraButton->ChangeCamera();
    EXPECT_FALSE(cameraButton->isFirstPerson);
    EXPECT_FALSE(GameManager::Instance().CameraChanged);
    EXPECT_EQ(camera->transform()->parent(), nullptr);
    expectNear(camera->transform()->position(), CAMERA_START);
    // A quaternion and its negative are the same rotation, hence the absolute value: 1 means equal
    // orientation.
    EXPECT_NEAR(glm::abs(glm::dot(camera->transform()->rotation(), startRotation)), 1.0f, 1e-5f);
}

TEST_F(CameraButtonsTest, ARaceStartsInTheChaseViewWhateverTheRaceBeforeLeft) {
    GameManager::Instance().CameraChanged = true; // the last race ended in the first-person view
    build();
    step();
    EXPECT_FALSE(GameManager::Instance().CameraChanged);
    EXPECT_FALSE(cameraButton->isFirstPerson);
}

TEST_F(CameraButtonsTest, WithoutACarThePressChangesNothing) {
    build(false);
    step();
    cameraButton->ChangeCamera();
    EXPECT_FALSE(cameraButton->isFirstPerson);
    EXPECT_EQ(camera->transform()->parent(), nullptr);
    expectNear(camera->transform()->position(), CAMERA_START);
}

TEST_F(CameraButtonsTest, TheWheelieButtonFindsTheCarAndSwitchesOnItsRacingAnimator) {
    // Cleared first, so that the true below can only come from building the scene; no frame has
    // run yet at that point.
    GameManager::Instance().isRacing = false;
    build();
    EXPECT_TRUE(GameManager::Instance().isRacing);
    ASSERT_NE(animator, nullptr);
    EXPECT_FALSE(animator->enabled()); // until the race takes the car
    step(2);
    EXPECT_EQ(wheelie->player.get(), car->transform());
    EXPECT_EQ(wheelie->fpsCam.get(), eyes);
    expectNear(wheelie->fpsCamOrigitionalPosition, EYES);
    EXPECT_EQ(wheelie->playerAnimator.get(), animator);
    EXPECT_TRUE(animator->enabled());
    EXPECT_EQ(car->getComponent<CustomPlayerMenu>()->gamePlayAnimator.get(), animator);
}

TEST_F(CameraButtonsTest, InTheChaseViewAWheelieChangesTheAnimationButMovesNoCamera) {
    GameManager::Instance().CameraChanged = false;
    build();
    step(2);
    press(wheelie);
    // The animator flag runs opposite to the button: false while it is held, true once it is
    // released.
    EXPECT_FALSE(animator->getBool("Wheele"));
    step(60);
    EXPECT_TRUE(animator->isInState("WheelieHold"));
    // The front wheels are off the road; the cameras stay.
    EXPECT_NEAR(frontLeft->localPosition().y, 0.25f + content::WHEELIE_WHEEL_LIFT, 1e-4f);
    expectNear(eyes->localPosition(), EYES);
    expectNear(camera->transform()->position(), CAMERA_START);
    lift(wheelie);
    EXPECT_TRUE(animator->getBool("Wheele"));
    step(60);
    EXPECT_TRUE(animator->isInState("RideLoop"));
    EXPECT_NEAR(frontLeft->localPosition().y, 0.25f, 1e-4f);
}

TEST_F(CameraButtonsTest, InTheFirstPersonViewTheCameraNodeFollowsTheAnimationState) {
    build();
    step(2);
    cameraButton->ChangeCamera();
    ASSERT_TRUE(GameManager::Instance().CameraChanged);
    // Riding: the model's own first-person point is the riding view, from the first frame on.
    step();
    expectNear(eyes->localPosition(), EYES, 1e-6f);
    step(SETTLE);
    expectNear(eyes->localPosition(), EYES, 1e-6f);
    EXPECT_EQ(log.count(engine::LogLevel::INFO, "Riding"), 1u);

    // Held: the raised view, lifted from it, at the up rate; released: back to the riding one once
    // the car has landed.
    const glm::vec3 raised = EYES + glm::vec3(0.0f, 0.62f, -0.88f);
    press(wheelie);
    step(SETTLE);
    expectNear(eyes->localPosition(), raised, 1e-3f);
    lift(wheelie);
    step(SETTLE);
    expectNear(eyes->localPosition(), EYES, 1e-3f);
    EXPECT_EQ(log.count(engine::LogLevel::INFO, "Riding"), 2u);
    // The camera rides on the node.
    expectNear(camera->transform()->position(), eyes->position(), 1e-3f);
}

TEST_F(CameraButtonsTest, ThePressAndReleaseWaitsSetTheirFlags) {
    build();
    step(2);
    press(wheelie);
    EXPECT_EQ(log.count(engine::LogLevel::INFO, "Button Donw"), 1u);
    expectNear(wheelie->fpsCamNewPosition, EYES + glm::vec3(0.0f, 0.62f, -0.88f));
    step(int(0.8 / frameTime) - 2);
    EXPECT_FALSE(wheelie->wheeleCamUp);
    step(4);
    EXPECT_TRUE(wheelie->wheeleCamUp);

    lift(wheelie);
    EXPECT_FALSE(wheelie->wheeleCamUp);
    EXPECT_TRUE(wheelie->wheeleCamDown);
    expectNear(wheelie->fpsCamNewPosition, EYES);
    // A press within the lower wait stops it: the flag stays clear.
    press(wheelie);
    EXPECT_FALSE(wheelie->wheeleCamDown);
    step(int(0.5 / frameTime) + 4);
    EXPECT_FALSE(wheelie->wheeleCamDown);
    lift(wheelie);
    wheelie->wheeleCamDown = false;
    step(int(0.5 / frameTime) + 4);
    EXPECT_TRUE(wheelie->wheeleCamDown);
}

} // namespace
