/*
 * Repeats a sphere test against the traffic layer in update, so IsBusy gives the latest update's
 * answer, and false before the first.
 */
#include "game/Assets/Source/Game/Components/SpawnZone.h"

#include "game/Global/GameManager.h"

#include "engine/physics/PhysicsWorld.h"

namespace Assets::Source::Game::Components {

void SpawnZone::update() {
    _isBusy = engine::Physics::checkSphere(cTransform->position(), GameManager::Instance().spawnRadius,
                                           TRAFFIC_MASK);
}

} // namespace Assets::Source::Game::Components
