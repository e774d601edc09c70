// The traffic car's contacts: a crash or a hit with the player, a crash with another traffic car,
// and the routines that follow (blinking, turn lights, the way back to the pool).
#include "game/Assets/Source/Vehicles/TrafficCars/TrafficCar.h"

#include "game/Assets/Source/DataControl/GameData/GameDataContainer.h"
#include "game/Assets/Source/Game/Components/OvertakeTrigger.h"
#include "game/Assets/Source/Game/Race/TrafficMaster.h"
#include "game/Assets/Source/Vehicles/Base/BasePlayerCar.h"

#include "engine/physics/Collider.h"

#include <cmath>

namespace Assets::Source::Vehicles::TrafficCars {

using DataControl::GameData::GameDataContainer;

namespace {

void setActive(const engine::Handle<engine::GameObject>& object, bool active) {
    if (engine::GameObject* g = object.get(); g && g->activeSelf() != active) g->setActive(active);
}

} // namespace

void TrafficCar::onTriggerEnter(engine::Collider* other) {
    const engine::GameObject* g = other ? other->gameObject() : nullptr;
    if (!g) return;
    if (g->compareTag(Base::BasePlayerCar::PLAYER_TAG)) {
        // A car the player touches is not passed: the pass through its zone scores nothing.
        if (engine::GameObject* zone = overtakeModule.get())
            if (auto* pass = zone->getComponent<Game::Components::OvertakeTrigger>()) pass->spoilPass();
        const GameDataContainer* data = GameDataContainer::instance;
        const float allowed = data ? data->allowedMaximumOfSpeedDifference : 10.0f;
        if (std::fabs(_playerSpeed - drivingSpeed) > allowed || _isDrivingBack) {
            // The race is lost; this car changes nothing and drives on while the race winds down.
            sendAccident();
            if (Base::BasePlayerCar* player = playerCarReference.get())
                player->initializeHitAccident(_movingPosValue);
        } else if (isCarAlive) {
            sendHit();
            knockOut();
        }
        return;
    }
    // Both cars of a traffic contact see each other and crash.
    if (g->compareTag(TRAFFIC_TAG) && isCarAlive) knockOut();
}

void TrafficCar::knockOut() {
    startRoutine("handleAccident", handleAccident(false));
    setSystems(false);
    isCarAlive = false;
}

engine::Routine TrafficCar::handleAccident(bool isGameOver) {
    if (!isGameOver) startRoutine("blinkCar", blinkCar(8));
    startRoutine("blinkTurnLights", blinkTurnLights(8, -1));
    startRoutine("blinkTurnLights", blinkTurnLights(8, 1));
    co_await engine::seconds(ACCIDENT_SECONDS);
    // Putting the car back deactivates it, which ends this routine and the blinking.
    if (Game::Race::TrafficMaster* master = Game::Race::TrafficMaster::instance.get())
        master->resetCar(cGameObject);
}

engine::Routine TrafficCar::blinkCar(int amount) {
    bool on = false;
    while (amount > 0) {
        setSystems(on);
        on = !on;
        --amount;
        co_await engine::seconds(0.25f);
    }
}

engine::Routine TrafficCar::blinkTurnLights(int amountOfBlinks, int side) {
    const engine::Handle<engine::GameObject>* light = side == -1  ? &carLeftTurnLight
                                                      : side == 1 ? &carRightTurnLight
                                                                  : nullptr;
    if (!light) co_return;
    bool on = true;
    while (amountOfBlinks > 0) {
        setActive(*light, on);
        on = !on;
        --amountOfBlinks;
        co_await engine::seconds(0.5f);
    }
    setActive(*light, false);
}

} // namespace Assets::Source::Vehicles::TrafficCars
