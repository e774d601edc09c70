// The effects and sound sources the car models carry, and what becomes of them in the race.
#include "RaceTest.h"

#include "content/CarEffects.h"

#include "game/Assets/Source/InputControl/Base/BaseInput.h"
#include "game/Assets/Source/Vehicles/Base/BasePlayerCar.h"
#include "game/Assets/Source/Vehicles/Components/SkidMarksEvents.h"
#include "game/Assets/Source/Vehicles/Components/SkidMarksObject.h"
#include "game/Assets/Source/Vehicles/Components/SpeedTrailObejct.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/render/LineRenderer.h"

#include "game/Global/InputMaster.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <vector>

namespace data_test {
namespace {

using Assets::Source::Vehicles::Base::BasePlayerCar;
using Assets::Source::Vehicles::Components::SkidMarksObject;
using Assets::Source::Vehicles::Components::SpeedTrailObejct;
using engine::render::LineRenderer;

using CarEffectsTest = DataTest;

// Reads the garage prefabs directly, with no race running. The order of the five sound sources
// matters: the race test below expects the car's audio fields to point at them by index.
TEST_F(CarEffectsTest, EveryCarModelCarriesItsSkidMarksTrailsSpeedEffectAndFiveSoundSources) {
    for (const auto& slot : containers().cars.carsDataSlots) {
        engine::GameObject* car = slot.carObject.garageCarPrefab.get();
        SCOPED_TRACE(car->name());
        const auto* box = car->getComponent<engine::BoxCollider>();
        ASSERT_NE(box, nullptr);
        // The box's lower face stands for the road: a centre at height 0.7 with a size of 1.4
        // would put it at 0.
        const float ground = box->center.y - box->size.y / 2;
        for (auto [name, side] : {std::pair{"SkidMarkLeft", SkidMarksObject::SKID_SIDE::LEFT},
                                  std::pair{"SkidMarkRight", SkidMarksObject::SKID_SIDE::RIGHT}}) {
            engine::Transform* node = car->transform()->find(name);
            ASSERT_NE(node, nullptr) << name;
            const auto* mark = node->gameObject()->getComponent<SkidMarksObject>();
            ASSERT_NE(mark, nullptr);
            EXPECT_EQ(mark->skidMarkSide, side);
            const auto* line = node->gameObject()->getComponent<LineRenderer>();
            ASSERT_NE(line, nullptr);
            // Points in local space move with the node, so the mark keeps its place under the car.
            EXPECT_FALSE(line->useWorldSpace);
            // On the road, behind the car's middle, on its own side.
            EXPECT_NEAR(node->localPosition().y, ground, 0.05f);
            EXPECT_LT(node->localPosition().z, box->center.z);
            // Compares two truth values, so one line serves both sides: the left mark must have a
            // negative x and the right one must not.
            EXPECT_EQ(node->localPosition().x < 0, side == SkidMarksObject::SKID_SIDE::LEFT);
        }
        engine::Transform* trailsNode = car->transform()->find("SpeedTrails");
        ASSERT_NE(trailsNode, nullptr);
        const auto* trails = trailsNode->gameObject()->getComponent<SpeedTrailObejct>();
        ASSERT_NE(trails, nullptr);
        EXPECT_EQ(trails->trails.size(), 2u); // one at each rear corner
        EXPECT_GT(trails->extensionLength, 0.0f);
        for (const auto& line : trails->trails) {
            ASSERT_TRUE(line);
            // The lines start at the car's tail, inside its width.
            const glm::vec3 at = car->transform()->inverseTransformPoint(line->transform()->position());
            EXPECT_NEAR(at.z, box->center.z - box->size.z / 2, 0.2f);
            EXPECT_LT(std::abs(at.x), box->size.x / 2);
        }
        const auto* effect = content::speedEffectOf(car);
        ASSERT_NE(effect, nullptr);
        EXPECT_FALSE(effect->playOnAwake); // the race screen starts it at high speed
        const auto sources = car->getComponents<engine::AudioSource>();
        ASSERT_EQ(sources.size(), 5u);
        for (std::size_t i = 0; i < sources.size(); ++i) {
            EXPECT_FALSE(sources[i]->playOnAwake) << i;
            EXPECT_EQ(sources[i]->loop(), i == 0) << i; // the engine loop
            EXPECT_FALSE(sources[i]->isSpatial()) << i;
        }
    }
}

using CarEffectsRaceTest = RaceTest;

TEST_F(CarEffectsRaceTest, TheRaceCarTakesTheModelsSourcesAndItsTrailsFollowItAtSpeed) {
    engine::Runtime race{engine::Runtime::Options{raceFrame}};
    startRace(race);
    // A few frames pass before the car is looked up, so that the race scene has time to set it up.
    race.run(3);
    BasePlayerCar* car = raceCar();
    ASSERT_NE(car, nullptr);
    const auto sources = car->gameObject()->getComponents<engine::AudioSource>();
    ASSERT_EQ(sources.size(), 5u); // none added beside the model's
    const auto& a = car->carAudio;
    // The fields must take the model's sources in their order on the car; a model with its sources
    // reordered would, for example, play the skid sound through the looping source.
    EXPECT_EQ(a.engineSource.get(), sources[0]);
    EXPECT_EQ(a.skidSource.get(), sources[1]);
    EXPECT_EQ(a.gearBoxSource.get(), sources[2]);
    EXPECT_EQ(a.crashSoundSource.get(), sources[3]);
    EXPECT_EQ(a.hitSoundSource.get(), sources[4]);
    EXPECT_TRUE(a.engineSource->isPlaying());

    auto* trails = car->transform()->find("SpeedTrails")->gameObject()->getComponent<SpeedTrailObejct>();
    EXPECT_EQ(trails->playerCarReference.get(), car);
    // The car has hardly moved yet, so the trail must start from nothing; this gives the growth
    // checked below a known starting point.
    EXPECT_EQ(trails->smoothTrailLength(), 0.0f);
    // Drives until the speed reaches 90, well above the 50 at which the streaks start. The limit
    // of 2000 frames ends the loop even if the car never gets that fast.
    for (int frame = 0; frame < 2000 && car->RealDrivingSpeed() < 90.0f; ++frame)
        race.step();
    // The trail length is smoothed and lags behind the speed, so it gets 60 more frames to pass
    // half of its full extension.
    race.run(60);
    EXPECT_GT(trails->smoothTrailLength(), 0.5f * trails->extensionLength);
    // The z is measured in the line's own space, so a negative value means that the point trails
    // behind the car, here by more than one unit.
    EXPECT_LT(trails->trails[0]->getPosition(2).z, -1.0f);
    const auto* effect = content::speedEffectOf(car->gameObject());
    ASSERT_NE(effect, nullptr);
    // The race screen starts the streaks above 50 km/h.
    EXPECT_TRUE(effect->isPlaying());
    EXPECT_FALSE(log.countContaining(engine::LogLevel::ERROR, ""));
    race.shutdown();
}

// Full throttle, and the steering eased toward `target` over 0.35 s, as the keyboard's tilt does.
class EasedSteer : public Assets::Source::InputControl::Base::BaseInput {
  public:
    float target = 0.0f;
    void updateInput() override {
        driveInput = 1.0f;
        const float step = engine::Time::deltaTime() / 0.35f;
        steerInput = std::clamp(target, steerInput - step, steerInput + step);
    }
};

// Hard steering skids and squeals at every frame rate, light steering at none: the sideways speed
// decides, not how far the car moved in one frame. The mark shows once the car slides sideways
// fast enough, and stays while it does.
TEST_F(CarEffectsRaceTest, HardSteeringSkidsAndSquealsAtEveryFrameRateLightSteeringDoesNot) {
    using Assets::Source::Vehicles::Components::SkidMarksEvents;
    struct Begins {
        int left = 0, right = 0;
        void onLeft(bool) { ++left; }
        void onRight(bool) { ++right; }
    };
    struct Case {
        double frame; // seconds
        float steer;
        bool skids;
    };
    const Case cases[] = {{1.0 / 30, 1.0f, true},  {1.0 / 75, 1.0f, true},  {1.0 / 144, 1.0f, true},
                          {1.0 / 30, 0.3f, false}, {1.0 / 75, 0.3f, false}, {1.0 / 144, 0.3f, false},
                          {1.0 / 75, -1.0f, true}};
    std::vector<double> skidSeconds;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << 1.0 / c.frame << " fps, steer " << c.steer);
        engine::Runtime race{engine::Runtime::Options{c.frame}};
        startRace(race);
        auto driver = std::make_unique<EasedSteer>();
        EasedSteer* steering = driver.get();
        InputMaster::instance->installInput(std::move(driver));
        const auto frames = [&](double seconds) { return static_cast<int>(seconds / c.frame + 0.5); };
        race.run(frames(2.0)); // straight ahead, gathering speed
        BasePlayerCar* car = raceCar();
        ASSERT_NE(car, nullptr);
        Begins begins;
        SkidMarksEvents::onSlipLeftBegin.subscribe<&Begins::onLeft>(&begins);
        SkidMarksEvents::onSlipRightBegin.subscribe<&Begins::onRight>(&begins);
        steering->target = c.steer;
        int skidding = 0, squealing = 0;
        const int steered = frames(0.7);
        for (int frame = 0; frame < steered; ++frame) {
            race.step();
            skidding += car->IsSlipping() ? 1 : 0;
            squealing += car->carAudio.skidSource->isPlaying() ? 1 : 0;
        }
        SkidMarksEvents::onSlipLeftBegin.unsubscribe<&Begins::onLeft>(&begins);
        SkidMarksEvents::onSlipRightBegin.unsubscribe<&Begins::onRight>(&begins);
        EXPECT_FALSE(car->WasBumperHit()); // the slide ended short of the road's edge
        if (c.skids) {
            // The mark of the side the car slides away from shows, and stays for most of the slide.
            EXPECT_EQ(begins.left, c.steer > 0 ? 1 : 0);
            EXPECT_EQ(begins.right, c.steer > 0 ? 0 : 1);
            EXPECT_GT(skidding, steered / 3);
            EXPECT_EQ(squealing, skidding);
            // As long at every frame rate, within a frame of the slowest.
            skidSeconds.push_back(skidding * c.frame);
        } else {
            EXPECT_EQ(begins.left + begins.right, 0);
            EXPECT_EQ(skidding, 0);
            EXPECT_EQ(squealing, 0);
        }
        race.shutdown();
    }
    ASSERT_EQ(skidSeconds.size(), 4u);
    const auto [fewest, most] = std::minmax_element(skidSeconds.begin(), skidSeconds.end());
    EXPECT_LT(*most - *fewest, 1.0 / 30) << *fewest << " to " << *most << " s";
}

} // namespace
} // namespace data_test
