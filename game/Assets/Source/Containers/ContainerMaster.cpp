#include "game/Assets/Source/Containers/ContainerMaster.h"

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"

namespace Assets::Source::Containers {

void ContainerMaster::singleton() {
    Utilities::registerFirstWins(instance, this);
}

void ContainerMaster::awake() {
    singleton();
    if (!isAlive()) return; // a duplicate: its object is gone already
    initializeCustomMono();
    checkReferences();
}

void ContainerMaster::checkReferences() const {
    if (!triggersContainer) engine::Log::error("Triggers container is null");
    if (!spawnPointsContainer) engine::Log::error("Spawn points container is null");
    if (!trafficContainer) engine::Log::error("Traffic container is null");
    if (!tilesContainer) engine::Log::error("Tiles container is null");
}

void ContainerMaster::remapReferences(const engine::CloneMap& map) {
    map.remap(triggersContainer);
    map.remap(spawnPointsContainer);
    map.remap(trafficContainer);
    map.remap(tilesContainer);
}

} // namespace Assets::Source::Containers
