/*
 * Claims the scene-wide instance on awake; only the object that keeps it goes on to the base
 * set-up and the null report on its four group transforms.
 */
#include "game/Assets/Source/Containers/ContainerMaster.h"

#include "engine/core/References.h"
#include "engine/core/Runtime.h"

namespace Assets::Source::Containers {

void ContainerMaster::singleton() {
    Utilities::registerFirstWins(instance, this);
}

void ContainerMaster::awake() {
    // Has to run first, because the isAlive() test depends on its outcome.
    singleton();
    if (!isAlive()) return; // a duplicate: its object is gone already
    initializeCustomMono();
    reportNullReferences();
}

void ContainerMaster::visitReferences(engine::ReferenceVisitor& v) {
    v(triggersContainer, "Triggers container");
    v(spawnPointsContainer, "Spawn points container");
    v(trafficContainer, "Traffic container");
    v(tilesContainer, "Tiles container");
}

} // namespace Assets::Source::Containers
