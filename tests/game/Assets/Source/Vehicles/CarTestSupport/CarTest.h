#pragma once
#include <optional>
// A fixture for the player car: the configuration containers at their code defaults
// (published as the instances of the test's runtime), a race master, an input master driven by a
// scripted reader, and a hand-built car with a body node, stop lights and optional wheels.
#include "support/TestRuntime.h"

#include "game/Assets/Source/DataControl/AudioData/AudioDataContainer.h"
#include "game/Assets/Source/DataControl/GameData/GameDataContainer.h"
#include "game/Assets/Source/DataControl/GamePreferences/GamePrefsContainer.h"
#include "game/Assets/Source/DataControl/SettingsData/SettingsDataContainer.h"
#include "game/Assets/Source/Game/Race/RaceMaster.h"
#include "game/Assets/Source/InputControl/Base/BaseInput.h"
#include "game/Assets/Source/Vehicles/PlayerVehicle/Vehicle.h"
#include "game/Global/InputMaster.h"

#include <vector>

namespace car_test {

// The driver of the tests: the car gets `next` every frame.
class ScriptedInput : public Assets::Source::InputControl::Base::BaseInput {
  public:
    Assets::Source::InputControl::Base::Controls next;
    void updateInput() override {
        driveInput = next.driveInput;
        steerInput = next.steerInput;
        isUsingHorn = next.isUsingHorn;
    }
};

struct CarOptions {
    uint16_t speedLimit = 100;
    // The speed rating's default and current value; both the limit when not given (a car that was
    // never upgraded, whose acceleration comes from its limit alone).
    std::optional<uint16_t> speedDefault{};
    std::optional<uint16_t> speed{};
    uint16_t handling = 50;
    uint16_t braking = 50;
    bool body = true;
    bool lights = true;
    bool wheels = true;
    bool raceMaster = true;
    bool autopilot = false; // the built-in driver instead of the script
};

class CarTest : public testing_support::RuntimeTest {
  protected:
    void SetUp() override;

    // The race master (unless asked not to), the input master and the car, at (0, 0.075, 10); the
    // car has not started yet.
    Assets::Source::Vehicles::PlayerVehicle::Vehicle* buildCar(const CarOptions& options = {});
    // A road tile's edge point at x, announced to the car.
    void announceEdge(float x);

    Assets::Source::DataControl::GameData::GameDataContainer gameData;
    Assets::Source::DataControl::GamePreferences::GamePrefsContainer gamePrefs;
    Assets::Source::DataControl::SettingsData::SettingsDataContainer settings;
    Assets::Source::DataControl::AudioData::AudioDataContainer audio;
    ScriptedInput* input = nullptr;
    Assets::Source::Game::Race::RaceMaster* race = nullptr;
    engine::GameObject* stopLights = nullptr;
    engine::Transform* body = nullptr;
};

} // namespace car_test
