#include "content/RaceScene.h"

#include "content/ContainerAssets.h"
#include "content/DataScene.h"
#include "content/RaceAudio.h"
#include "content/RaceInterface.h"
#include "content/RoadLayout.h"
#include "content/TrafficScene.h"
#include "content/audio/GameClips.h"
#include "content/visuals/WorldLook.h"

#include "game/Assets/Source/Containers/ContainerMaster.h"
#include "game/Assets/Source/Game/Race/PlayerCreator.h"
#include "game/Assets/Source/Game/Race/RaceMaster.h"
#include "game/Assets/Source/TileControl/Master/TilesMaster.h"
#include "game/Assets/Source/UI/Components/GameOverPanel.h"
#include "game/Assets/Source/Utilities/ClassState.h"
#include "game/Global/InputMaster.h"
#include "game/Laneweaver/CarHorn.h"
#include "game/Laneweaver/ChaseCamera.h"
#include "game/Laneweaver/PauseOnFocusLoss.h"
#include "game/Laneweaver/RaceReport.h"
#include "game/Laneweaver/TiltRecentre.h"

#include "engine/audio/AudioSource.h"
#include "engine/audio/ClipLibrary.h"

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSettings.h"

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
    input->autopilot.oncomingBelowX = road::CENTRE_LINE_X;
}

// The horn: its loop on a source of its own, sounding while the horn control is held.
void addHorn() {
    engine::GameObject* g = engine::GameObject::create("Horn");
    auto* source = g->addComponent<engine::AudioSource>();
    source->playOnAwake = false;
    source->setLoop(true);
    // Once the game's clips are defined (a run without them stays silent here).
    if (engine::ClipLibrary::has(audio::hornClip)) source->setClip(engine::AudioClip(audio::hornClip));
    g->addComponent<Laneweaver::CarHorn>()->hornSource = source;
}

void addRoad(engine::Transform* tilesParent) {
    using Assets::Source::TileControl::Master::TilesMaster;
    engine::GameObject::create("TilesMaster")->addComponent<TilesMaster>()->tilesParent = tilesParent;
}

// The chase view: behind and above the car, looking down the road ahead of it, the road filling
// the lower two thirds of the picture; it follows the car's sideways moves with a little lag.
engine::Transform* addCamera() {
    engine::GameObject* camera = engine::GameObject::create("MainCamera");
    camera->setTag("MainCamera");
    auto* lens = camera->addComponent<engine::render::Camera>();
    lens->fieldOfView = 60.0f;
    lens->nearClipPlane = 0.3f;
    lens->farClipPlane = visuals::CAMERA_FAR;
    auto* chase = camera->addComponent<Laneweaver::ChaseCamera>();
    chase->behind = road::CAMERA_BEHIND;
    chase->height = road::CAMERA_HEIGHT;
    chase->lookAhead = road::CAMERA_LOOK_AHEAD;
    chase->carZ = road::CAR_Z;
    chase->placeBehind(0.0f);
    return camera->transform();
}

// One sun, sky and fog per world; only the race's world is active. The sun shines from behind-left
// of the driving direction at 40° of elevation: the world's settings take its direction from the
// "Sun" object's placement.
void addEnvironment() {
    struct World {
        WORLD_TYPE type;
        const char* name;
        visuals::WORLD_LOOK look;
    };
    constexpr std::array<World, 3> worlds{
        {{WORLD_TYPE::WORLD_A, "Environment_CityDusk", visuals::WORLD_LOOK::CITY_DUSK},
         {WORLD_TYPE::WORLD_B, "Environment_DesertDay", visuals::WORLD_LOOK::DESERT_DAY},
         {WORLD_TYPE::WORLD_C, "Environment_IslandBridge", visuals::WORLD_LOOK::ISLAND_BRIDGE}}};
    const WORLD_TYPE current = dataContainers().gameData.worldType;
    engine::GameObject* root = engine::GameObject::create("Environment");
    for (const World& world : worlds) {
        engine::GameObject* g = child(root, world.name);
        engine::Transform* sun = child(g, "Sun")->transform();
        sun->setLocalEulerAngles({40, 45, 0});
        child(g, "Sky");
        child(g, "Fog");
        g->addComponent<engine::render::RenderSettings>()->environment =
            visuals::worldEnvironment(world.look, sun->forward());
        g->setActive(world.type == current);
    }
}

} // namespace

RaceSceneOptions& raceSceneOptions() {
    static const Assets::Source::Utilities::ProcessWide<RaceSceneOptions> options;
    return options.get();
}

void buildRace() {
    addDataMaster();
    engine::Transform* tiles = addContainers();
    engine::GameObject::create("RaceMaster")->addComponent<Assets::Source::Game::Race::RaceMaster>();
    const RaceScreen screen = buildRaceInterface(addCamera());
    addInput(screen.controlsPanel);
    // The car's builder comes before the road: the car announces itself before the tiles' triggers
    // read it at their start.
    engine::GameObject::create("PlayerCreator")->addComponent<Assets::Source::Game::Race::PlayerCreator>();
    addRoad(tiles);
    addEnvironment();
    buildTraffic(*tiles->gameObject()->scene());
    // Desktop players: a window that loses the focus pauses the race; R or the pad's Back levels the tilt.
    engine::GameObject::create("PauseOnFocusLoss")->addComponent<Laneweaver::PauseOnFocusLoss>()->race =
        screen.master;
    engine::GameObject::create("TiltRecentre")->addComponent<Laneweaver::TiltRecentre>();
    auto* reporter = engine::GameObject::create("RaceReporter")->addComponent<Laneweaver::RaceReporter>();
    reporter->gameOverPanel = screen.gameOverPanel;
    addRaceAudio();
    addHorn();
}

} // namespace content
