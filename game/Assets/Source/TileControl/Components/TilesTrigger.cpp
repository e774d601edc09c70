/*
 * Notices when the player car has passed a road tile and raises an event carrying that tile. start
 * resolves the tile, the car and the detection mode once; after that either update or
 * contactEntered does the reporting, since both check UseCollider first.
 */
#include "game/Assets/Source/TileControl/Components/TilesTrigger.h"

#include "game/Assets/Source/DataControl/GamePreferences/GamePrefsContainer.h"
#include "game/Assets/Source/Game/Race/RaceMaster.h"
#include "game/Assets/Source/Vehicles/Base/BasePlayerCar.h"

#include "engine/physics/Collider.h"

namespace Assets::Source::TileControl::Components {

using DataControl::GamePreferences::GamePrefsContainer;
using Vehicles::Base::BasePlayerCar;

void TilesTrigger::start() {
    reportNullReferences(); // "Root Game Object is null"
    tile = rootGameObject ? rootGameObject->getComponent<Base::BaseTile>() : nullptr;
    if (engine::BoxCollider* box = cBoxCollider.get()) box->isTrigger = true;
    const Game::Race::RaceMaster* race = Game::Race::RaceMaster::instance.get();
    _playerCarRef = race ? race->playerCarReference : nullptr;
    // Without preferences the position test is used.
    UseCollider =
        GamePrefsContainer::instance && GamePrefsContainer::instance->useCollisionToTriggerTileSpawn;
}

void TilesTrigger::update() {
    if (UseCollider) return;
    const BasePlayerCar* car = _playerCarRef.get();
    if (!car) return;
    _playerPosition = car->transform()->position();
    _tilePosition = cTransform->position();
    _isEqual = _playerPosition.z - _tilePosition.z > PASS_MARGIN;
    // No earlier report is remembered, so the event would be raised again every frame if its
    // handler did not move this trigger ahead of the car.
    if (_isEqual) reportToMaster();
}

void TilesTrigger::contactEntered(engine::Collider* other) {
    if (!UseCollider || !other) return;
    if (other->gameObject()->compareTag(BasePlayerCar::PLAYER_TAG)) reportToMaster();
}

} // namespace Assets::Source::TileControl::Components
