#include "content/RaceScene.h"

#include "content/ContainerAssets.h"
#include "content/DataScene.h"
#include "content/RaceAudio.h"
#include "content/RaceInterface.h"
#include "content/RaceReport.h"
#include "content/RoadLayout.h"
#include "content/TrafficScene.h"

#include "game/Assets/Source/Containers/ContainerMaster.h"
#include "game/Assets/Source/Game/Race/PlayerCreator.h"
#include "game/Assets/Source/Game/Race/RaceMaster.h"
#include "game/Assets/Source/TileControl/Master/TilesMaster.h"
#include "game/Assets/Source/UI/Components/GameOverPanel.h"
#include "game/Global/InputMaster.h"

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/input/Input.h"

#include <array>

namespace content {

namespace {

using Assets::Source::DataControl::GameData::WORLD_TYPE;

engine::GameObject* child(engine::GameObject* parent, const char* name) {
    engine::GameObject* g = engine::GameObject::create(name);
    g->transform()->setParent(parent->transform(), false);
    return g;
}

// The scene's object groups; returns the one the road's tiles go under.
engine::Transform* addContainers() {
    engine::GameObject* root = engine::GameObject::create("Containers");
    auto* containers = root->addComponent<Assets::Source::Containers::ContainerMaster>();
    containers->triggersContainer = child(root, "Triggers")->transform();
    containers->spawnPointsContainer = child(root, "SpawnPoints")->transform();
    containers->trafficContainer = child(root, "Traffic")->transform();
    containers->tilesContainer = child(root, "Tiles")->transform();
    return containers->tilesContainer.get();
}

// Tilt steering reads the engine's accelerometer: a device sensor, a pad's motion sensor, or the
// keyboard's tilt emulation.
class DeviceAccelerometer final : public Assets::Source::InputControl::Base::IAccelerometerSource {
  public:
    glm::vec3 acceleration() const override { return engine::Input::acceleration(); }
};

void addInput(engine::Transform* controlsPanel) {
    auto* input = engine::GameObject::create("InputMaster")->addComponent<InputMaster>();
    input->controlsPanel = controlsPanel;
    static const DeviceAccelerometer device;
    input->accelerometerSource = &device;
    input->useAutopilot = raceSceneOptions().autopilot;
    input->autopilot.laneWidth = road::LANE_WIDTH;
    input->autopilot.laneCount = road::LANE_COUNT;
}

void addRoad(engine::Transform* tilesParent) {
    using Assets::Source::TileControl::Master::TilesMaster;
    engine::GameObject::create("TilesMaster")->addComponent<TilesMaster>()->tilesParent = tilesParent;
}

engine::Transform* addCamera() {
    engine::GameObject* camera = engine::GameObject::create("MainCamera");
    camera->setTag("MainCamera");
    camera->transform()->setPosition({0, road::CAMERA_HEIGHT, road::CAR_Z - road::CAMERA_BEHIND});
    camera->transform()->lookAt({0, 0, road::CAR_Z + road::CAMERA_LOOK_AHEAD});
    return camera->transform();
}

// One sun, sky and fog per world; only the race's world is active. The sun shines from behind-left
// of the driving direction at 40° of elevation (the renderer reads the objects' placement).
void addEnvironment() {
    struct World {
        WORLD_TYPE type;
        const char* name;
    };
    constexpr std::array<World, 3> worlds{{{WORLD_TYPE::WORLD_A, "Environment_CityDusk"},
                                           {WORLD_TYPE::WORLD_B, "Environment_DesertDay"},
                                           {WORLD_TYPE::WORLD_C, "Environment_IslandBridge"}}};
    const WORLD_TYPE current = dataContainers().gameData.worldType;
    engine::GameObject* root = engine::GameObject::create("Environment");
    for (const World& world : worlds) {
        engine::GameObject* g = child(root, world.name);
        child(g, "Sun")->transform()->setLocalEulerAngles({40, 45, 0});
        child(g, "Sky");
        child(g, "Fog");
        g->setActive(world.type == current);
    }
}

} // namespace

RaceSceneOptions& raceSceneOptions() {
    static RaceSceneOptions options;
    return options;
}

void buildRace() {
    addDataMaster();
    engine::Transform* tiles = addContainers();
    engine::GameObject::create("RaceMaster")->addComponent<Assets::Source::Game::Race::RaceMaster>();
    engine::Transform* camera = addCamera();
    const RaceScreen screen = buildRaceInterface(camera);
    addInput(screen.controlsPanel);
    // The car's builder comes before the road: the car announces itself before the tiles' triggers
    // read it at their start.
    engine::GameObject::create("PlayerCreator")->addComponent<Assets::Source::Game::Race::PlayerCreator>();
    addRoad(tiles);
    addEnvironment();
    buildTraffic(*tiles->gameObject()->scene());
    auto* reporter = engine::GameObject::create("RaceReporter")->addComponent<RaceReporter>();
    reporter->gameOverPanel = screen.gameOverPanel;
    addRaceAudio();
}

} // namespace content
