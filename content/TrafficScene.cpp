#include "content/TrafficScene.h"

#include "content/RoadLayout.h"
#include "content/audio/GameClips.h"

#include "game/Assets/Source/Containers/ContainerMaster.h"
#include "game/Assets/Source/Game/Components/BackSpawnPoint.h"
#include "game/Assets/Source/Game/Components/DisableTrigger.h"
#include "game/Assets/Source/Game/Components/ForwardSpawnPoint.h"
#include "game/Assets/Source/Game/Components/OppositeDirectionTrigger.h"
#include "game/Assets/Source/Game/Components/OvertakeTrigger.h"
#include "game/Assets/Source/Game/Components/ScorePopUp.h"
#include "game/Assets/Source/Game/Components/SpawnZone.h"
#include "game/Assets/Source/Game/Race/TrafficMaster.h"
#include "game/Assets/Source/Vehicles/Base/BasePlayerCar.h"
#include "game/Assets/Source/Vehicles/TrafficCars/TrafficCar.h"
#include "game/Laneweaver/ScorePopUpPlacer.h"

#include "engine/audio/AudioSource.h"
#include "engine/audio/ClipLibrary.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Runtime.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/ui/Text.h"

#include <string>
#include <string_view>

namespace content {

namespace {

using namespace Assets::Source::Game::Components;
using Assets::Source::Containers::ContainerMaster;
using Assets::Source::Game::Race::TrafficMaster;
using Assets::Source::Vehicles::Base::BasePlayerCar;
using Assets::Source::Vehicles::TrafficCars::TrafficCar;

engine::GameObject* findRoot(const engine::Scene& scene, std::string_view name) {
    for (const auto& root : scene.roots())
        if (root->name() == name) return root.get();
    return nullptr;
}

engine::GameObject* childOf(engine::Transform* parent, const std::string& name, glm::vec3 position) {
    engine::GameObject* g = engine::GameObject::create(name);
    if (parent) g->transform()->setParent(parent, false);
    g->transform()->setPosition(position);
    return g;
}

// Forward spawn points on the lanes right of the centre line, back spawn points on those left of it
// (oncoming on a two-way road), one per lane, all across one line far ahead.
void addSpawnPoints(TrafficMaster& master, engine::Transform* parent) {
    for (int lane = 0; lane < road::LANE_COUNT; ++lane) {
        const float x = road::laneCentre(lane);
        const bool right = lane >= road::ONCOMING_LANES;
        engine::GameObject* point =
            childOf(parent, (right ? "ForwardSpawnPoint_" : "BackSpawnPoint_") + std::to_string(lane),
                    {x, 0.0f, SPAWN_Z});
        if (right)
            point->addComponent<ForwardSpawnPoint>();
        else
            point->addComponent<BackSpawnPoint>();
        master.spawnPoints.emplace_back(point->transform());
    }
}

void addDisableTrigger(engine::Transform* parent, const char* name, float z) {
    engine::GameObject* gate = childOf(parent, name, {0.0f, 1.5f, z});
    auto* box = gate->addComponent<engine::BoxCollider>();
    box->isTrigger = true;
    box->size = {2 * road::HALF_WIDTH + 10.0f, 6.0f, 2.0f};
    gate->addComponent<DisableTrigger>();
}

// The label shows a little above the car just passed (ScorePopUpPlacer moves the pop-up there):
// large bold figures in score yellow with a dark outline, so they read over the road, the sky's
// glow and the scenery of every world.
void addScorePopUp(engine::GameObject* canvas) {
    engine::GameObject* popUp = engine::GameObject::createUi("ScorePopUp");
    if (canvas) popUp->transform()->setParent(canvas->transform(), false);
    popUp->rectTransform()->setAnchoredPosition({0.0f, 60.0f});
    popUp->rectTransform()->setSizeDelta({360.0f, 110.0f});
    popUp->addComponent<Laneweaver::ScorePopUpPlacer>();
    engine::GameObject* label = engine::GameObject::createUi("ScoreLabel");
    label->transform()->setParent(popUp->transform(), false);
    label->rectTransform()->setSizeDelta({300.0f, 90.0f});
    auto* text = label->addComponent<engine::ui::Text>();
    text->fontSize = 56;
    text->fontStyle = engine::ui::FontStyle::BOLD;
    text->alignment = engine::ui::TextAnchor::MIDDLE_CENTER;
    text->effect = engine::ui::TextEffect::OUTLINE;
    text->effectColor = {0.05f, 0.04f, 0.02f, 1.0f};
    text->effectDistance = 3.0f;
    // Score yellow; the pop-up hides the label in its first frame (it stays active until then, so
    // that it comes to life with the scene rather than at the first pass).
    text->setColor({1.0f, 0.85f, 0.1f, 0.0f});
    auto* sound = popUp->addComponent<engine::AudioSource>();
    sound->playOnAwake = false;
    // The pass whoosh, once the game's clips are defined (a run without them stays silent here).
    if (engine::ClipLibrary::has(audio::passWhooshClip))
        sound->setClip(engine::AudioClip(audio::passWhooshClip));
    auto* component = popUp->addComponent<ScorePopUp>();
    component->scoreTextElement = text;
    component->carPassSoundEffect = sound;
}

} // namespace

void separateTrafficLayers() {
    auto& world = engine::Runtime::current().service<engine::PhysicsWorld>();
    for (int layer = 0; layer < engine::LayerMask::layerCount; ++layer)
        world.ignoreLayerCollision(OvertakeTrigger::OVERTAKE_LAYER, layer,
                                   layer != BasePlayerCar::PLAYER_LAYER);
    world.ignoreLayerCollision(TrafficCar::TRAFFIC_LAYER, OppositeDirectionTrigger::OPPOSITE_LANE_LAYER);
}

void buildTraffic(engine::Scene& race) {
    separateTrafficLayers();
    engine::GameObject* groupsRoot = findRoot(race, "Containers");
    const ContainerMaster* groups = groupsRoot ? groupsRoot->getComponent<ContainerMaster>() : nullptr;
    if (!groups) engine::Log::error("The race scene has no object groups: traffic is placed at its roots");
    engine::Transform* spawnParent = groups ? groups->spawnPointsContainer.get() : nullptr;
    engine::Transform* triggerParent = groups ? groups->triggersContainer.get() : nullptr;

    // The zone comes before the master, so that it has looked around before the master's first
    // spawn attempt of a frame.
    auto* zone = childOf(spawnParent, "SpawnZone", {0.0f, 0.5f, SPAWN_Z})->addComponent<SpawnZone>();
    auto* master = engine::GameObject::create("TrafficMaster")->addComponent<TrafficMaster>();
    master->spawnZone = zone;
    addSpawnPoints(*master, spawnParent);
    addDisableTrigger(triggerParent, "DisableTrigger_Behind", DISABLE_BEHIND_Z);
    addDisableTrigger(triggerParent, "DisableTrigger_Ahead", DISABLE_AHEAD_Z);

    engine::GameObject* canvas = findRoot(race, "RaceCanvas");
    if (!canvas) engine::Log::error("The race scene has no RaceCanvas: the score pop-up stands alone");
    addScorePopUp(canvas);
}

} // namespace content
