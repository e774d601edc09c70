// The crash as the player sees it: from the hit until the game-over panel opens and after, the car
// stays in the picture, and no model of the road, the scenery or the traffic comes near enough to
// the camera to be cut by its near plane, in each world, from the chase view and from the driver's.
#include "game/content/RaceTest.h"

#include "content/RoadLayout.h"
#include "game/Laneweaver/ChaseCamera.h"

#include "game/Assets/Source/Game/Race/TrafficMaster.h"
#include "game/Assets/Source/Vehicles/TrafficCars/TrafficCar.h"
#include "game/Global/ChangeCameraButton.h"
#include "game/Global/InputMaster.h"

#include "engine/core/Random.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>

namespace data_test {
namespace {

using Assets::Source::DataControl::GameData::WORLD_TYPE;
using Assets::Source::Game::Race::RaceMaster;
using Assets::Source::Game::Race::TrafficMaster;
using Assets::Source::Vehicles::TrafficCars::TrafficCar;

// Full throttle, straight down the middle lane.
class Straight : public Assets::Source::InputControl::Base::BaseInput {
  public:
    void updateInput() override { driveInput = 1.0f; }
};

struct View {
    glm::mat4 clip;
    glm::vec3 eye;
};

View viewOf(const engine::render::Camera& camera) {
    return {camera.projectionMatrix() * camera.worldToCameraMatrix(), camera.transform()->position()};
}

// All eight corners of the car's box inside the picture, in front of the camera.
bool inFrame(const View& view, const engine::BoxCollider& box) {
    const engine::OrientedBox b = box.worldBox();
    for (int corner = 0; corner < 8; ++corner) {
        glm::vec3 p = b.center;
        for (int axis = 0; axis < 3; ++axis)
            p += b.axes[axis] * b.halfExtents[axis] * ((corner >> axis) & 1 ? 1.0f : -1.0f);
        const glm::vec4 c = view.clip * glm::vec4(p, 1.0f);
        if (c.w <= 0.0f) return false;
        if (std::fabs(c.x / c.w) > 1.0f || std::fabs(c.y / c.w) > 1.0f) return false;
    }
    return true;
}

// The nearest vertex of any drawn model (but those of `skip`) to the camera, metres.
float nearestModel(const View& view, const engine::GameObject* skip) {
    float nearest = INFINITY;
    for (const auto& root : engine::Runtime::current().activeScene().roots())
        for (const engine::render::MeshRenderer* r :
             root->getComponentsInChildren<engine::render::MeshRenderer>()) {
            if (root.get() == skip) continue;
            if (!r->enabled() || !r->mesh) continue;
            const glm::mat4& world = r->transform()->localToWorldMatrix();
            for (const auto& v : r->mesh->vertices())
                nearest =
                    std::min(nearest, glm::length(glm::vec3(world * glm::vec4(v.position, 1.0f)) - view.eye));
        }
    return nearest;
}

class CrashViewTest : public RaceTest {
  protected:
};

TEST_F(CrashViewTest, TheCarStaysInThePictureAndNoModelComesThroughTheCamera) {
    struct Case {
        WORLD_TYPE world;
        bool driversView;
    };
    for (const Case& c : {Case{WORLD_TYPE::WORLD_A, false}, Case{WORLD_TYPE::WORLD_B, false},
                          Case{WORLD_TYPE::WORLD_C, false}, Case{WORLD_TYPE::WORLD_A, true}}) {
        SCOPED_TRACE(testing::Message()
                     << "world " << int(c.world) << (c.driversView ? ", driver's view" : ""));
        engine::Runtime race{engine::Runtime::Options{raceFrame}};
        startRace(race, [&] {
            engine::Random::setSeed(3);
            containers().gameData.worldType = c.world;
        });
        InputMaster::instance->installInput(std::make_unique<Straight>());
        race.run(400); // at speed, with traffic about
        if (c.driversView)
            engine::findObject("CameraButton")->getComponent<ChangeCameraButton>()->ChangeCamera();
        // A slow car comes onto the middle lane 60 m ahead: a rear-end crash within a couple of
        // seconds.
        TrafficMaster& traffic = *TrafficMaster::instance;
        engine::GameObject* slow = nullptr;
        for (const auto& car : traffic.trafficCarsPool)
            if (!car->activeSelf()) slow = car.get();
        ASSERT_NE(slow, nullptr);
        slow->transform()->setPosition({0.0f, 0.0f, content::road::CAR_Z + 60.0f});
        slow->setActive(true);
        RaceMaster& master = *RaceMaster::instance;
        for (int frame = 0; frame < 600 && master.AreTrackersOn(); ++frame)
            race.step();
        ASSERT_FALSE(master.AreTrackersOn()) << "no crash";

        const auto* camera = engine::render::Camera::main();
        ASSERT_NE(camera, nullptr);
        const auto* chase = camera->gameObject()->getComponent<Laneweaver::ChaseCamera>();
        const auto* box = master.playerCarReference->gameObject()->getComponent<engine::BoxCollider>();
        int framesInFrame = 0, framesLooked = 0;
        float nearest = INFINITY;
        bool panelOpened = false;
        // Two and a half seconds: the slide, the game-over panel opening at two, and after.
        for (int frame = 0; frame < int(2.5 / raceFrame); ++frame) {
            race.step();
            panelOpened = panelOpened || !master.IsGameOn();
            const View view = viewOf(*camera);
            // From the driver's view the camera first rises off the car (its bonnet, under the camera,
            // is not in the picture's near part).
            const bool risen =
                !c.driversView || chase->crashSeconds() >= Laneweaver::ChaseCamera::CRASH_BLEND_SECONDS;
            if (risen) {
                ++framesLooked;
                framesInFrame += inFrame(view, *box) ? 1 : 0;
            }
            if (frame % 3 == 0)
                nearest = std::min(nearest, nearestModel(view, risen ? nullptr : box->gameObject()));
        }
        EXPECT_TRUE(panelOpened);
        EXPECT_TRUE(chase->showsCrash());
        EXPECT_GT(framesLooked, 100);
        EXPECT_EQ(framesInFrame, framesLooked);
        // Beyond the near plane with room to spare (from the driver's view the car it hit is right in
        // front of the camera at first).
        EXPECT_GT(nearest, camera->nearClipPlane + 0.3f);
        race.shutdown();
    }
}

} // namespace
} // namespace data_test
