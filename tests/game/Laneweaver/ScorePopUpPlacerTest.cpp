// The score pop-up goes beside the car just passed: on its side of the picture, above it, and never
// under the race screen's panels and on-screen controls.
#include "support/TestRuntime.h"

#include "game/Assets/Source/Game/Components/OvertakeTrigger.h"
#include "game/Laneweaver/ScorePopUpPlacer.h"

#include "game/Assets/Source/Vehicles/Base/BasePlayerCar.h"

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/RectTransform.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"

#include <gtest/gtest.h>

namespace {

using Laneweaver::ScorePopUpPlacer;

class ScorePopUpPlacerTest : public testing_support::RuntimeTest {
  protected:
    void SetUp() override {
        // The chase view of the race: 6 m behind the car at z = 10, 2.5 m up, looking 12 m ahead.
        engine::GameObject* camera = engine::GameObject::create("MainCamera");
        camera->setTag("MainCamera");
        camera->addComponent<engine::render::Camera>()->fieldOfView = 60.0f;
        camera->transform()->setPosition({0, 2.5f, 4});
        camera->transform()->setRotation(engine::math::lookRotation(glm::vec3(0, -2.5f, 18)));
        engine::GameObject* canvas = engine::GameObject::createUi("RaceCanvas");
        canvas->rectTransform()->setSizeDelta({1280, 720});
        engine::GameObject* popUp = engine::GameObject::createUi("ScorePopUp");
        popUp->transform()->setParent(canvas->transform(), false);
        placer = popUp->addComponent<ScorePopUpPlacer>();
        rect = popUp->rectTransform();
        step();
    }
    // The player passes a car whose close-pass zone is at `at`.
    void pass(glm::vec3 at) {
        engine::GameObject* zone = engine::GameObject::create("OvertakeZone");
        zone->transform()->setPosition(at);
        zone->addComponent<engine::BoxCollider>()->isTrigger = true;
        auto* trigger = zone->addComponent<Assets::Source::Game::Components::OvertakeTrigger>();
        engine::GameObject* player = engine::GameObject::create("PlayerVehicle");
        player->setTag(Assets::Source::Vehicles::Base::BasePlayerCar::PLAYER_TAG);
        auto* box = player->addComponent<engine::BoxCollider>();
        step();
        trigger->onTriggerEnter(box);
        trigger->onTriggerExit(box);
        engine::destroyImmediate(zone);
        engine::destroyImmediate(player);
    }
    ScorePopUpPlacer* placer = nullptr;
    engine::RectTransform* rect = nullptr;
};

TEST_F(ScorePopUpPlacerTest, APassPutsThePopUpBesideThePassedCarWithinTheFreePartOfTheScreen) {
    struct Case {
        const char* name;
        glm::vec3 car;
        int side; // -1 left of the middle, 1 right, 0 either
    };
    const Case cases[] = {{"passed on the right", {3.5f, 1, 12}, 1},
                          {"passed on the left", {-3.5f, 1, 12}, -1},
                          {"already behind, on the right", {3.5f, 1, -2}, 1},
                          {"far to the side", {40.0f, 1, 10}, 1},
                          {"far ahead", {0.0f, 1, 150}, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        pass(c.car);
        const glm::vec2 at = rect->anchoredPosition();
        EXPECT_EQ(at, placer->placeFor(c.car));
        if (c.side != 0) {
            EXPECT_GT(at.x * float(c.side), 100.0f);
        }
        // Clear of the side panels and controls, above the speed panel and pedals, under the scores.
        EXPECT_LE(std::abs(at.x), 640.0f - placer->sideMargin);
        EXPECT_GE(at.y, -360.0f + placer->bottomMargin);
        EXPECT_LE(at.y, 360.0f - placer->topMargin);
    }
    // A nearer car in the picture stands lower on the screen, and so does its score.
    EXPECT_LT(placer->placeFor({3.5f, 1, 12}).y, placer->placeFor({3.5f, 1, 60}).y);
}

} // namespace
