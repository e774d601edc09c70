#pragma once
// A fixture for the traffic and the scoring: the configuration containers at their code
// defaults (published as the instances of the test's runtime), a race master, a stand-in player car
// whose raw speed is simply the road speed (no driving modules: tests set the speed), and builders
// for traffic cars, spawn points and the traffic pool made by hand.
#include "support/TestRuntime.h"

#include "game/Assets/Source/DataControl/GameData/GameDataContainer.h"
#include "game/Assets/Source/DataControl/GamePreferences/GamePrefsContainer.h"
#include "game/Assets/Source/DataControl/Traffic/TrafficResourcesContainer.h"
#include "game/Assets/Source/Game/Race/RaceMaster.h"
#include "game/Assets/Source/Game/Race/TrafficMaster.h"
#include "game/Assets/Source/Vehicles/Base/BasePlayerCar.h"
#include "game/Assets/Source/Vehicles/TrafficCars/TrafficCar.h"

#include <string>
#include <vector>

namespace race_test {

// The player's car without its driving: it announces itself, is tagged and on the player's layer,
// fills its dashboard and slides back after a crash, and that is all.
class StandInCar final : public Assets::Source::Vehicles::Base::BasePlayerCar {
    LW_COMPONENT(StandInCar)

  protected:
    BasePlayerCar* childClass() override { return this; }
    void initializeComponents() override { initializeCustomMono(); }
    void initializeVehicle() override {
        sendPlayerReference();
        tagAsPlayer();
        initializePhysics();
    }
    void updateVehicle() override {
        if (isRaceOn()) updateDashboard();
        updateAccidentHandling();
    }
    void awake() override { initializeComponents(); }
    void onEnable() override { subscribe(); }
    void onDisable() override { unsubscribe(); }
    void start() override { initializeVehicle(); }
    void update() override { updateVehicle(); }
};

// The parts of a traffic car made by hand.
struct TrafficParts {
    Assets::Source::Vehicles::TrafficCars::TrafficCar* car = nullptr;
    engine::GameObject* zone = nullptr; // the overtake child
    engine::GameObject* brakeLights = nullptr;
    engine::GameObject* leftTurn = nullptr;
    engine::GameObject* rightTurn = nullptr;
};

class RaceTest : public testing_support::RuntimeTest {
  protected:
    void SetUp() override;
    // Publishes the fixture's containers in the current runtime (SetUp does it in the fixture's).
    void publishContainers();

    // The race master and the stand-in car at (x, 0, 10), 1.8 m wide and 4.2 m long; neither has
    // started yet.
    StandInCar* buildPlayer(float x = 0.0f);
    // A traffic car (4.4 m long, 1.8 m wide) standing at `at`, tagged and layered as the content's
    // are, with brake lights, turn lights and an overtake zone of its own; `asTemplate` makes it a
    // template for the pool instead.
    TrafficParts buildTraffic(glm::vec3 at, float drivingSpeed = 60.0f, bool asTemplate = false,
                              const std::string& name = "TrafficCar");
    // A spawn point of the given kind (true: back) at `at`.
    engine::Transform* buildSpawnPoint(glm::vec3 at, bool back);
    // The traffic master with these spawn points and templates; the spawn zone optional.
    Assets::Source::Game::Race::TrafficMaster* buildTrafficMaster(std::vector<engine::Transform*> points,
                                                                  bool withZone = true);
    // Runs whole seconds of frames.
    void seconds(double s) { step(static_cast<int>(s / frameTime + 0.5)); }

    Assets::Source::DataControl::GameData::GameDataContainer gameData;
    Assets::Source::DataControl::GamePreferences::GamePrefsContainer gamePrefs;
    Assets::Source::DataControl::Traffic::TrafficResourcesContainer traffic;
    Assets::Source::Game::Race::RaceMaster* race = nullptr;
    StandInCar* player = nullptr;
};

} // namespace race_test
