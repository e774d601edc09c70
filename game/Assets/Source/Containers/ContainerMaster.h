#pragma once
// The scene's groups of run-time objects: triggers, spawn points, traffic cars and road tiles each
// go under their own transform. One per scene, first wins.
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "game/Assets/Source/Utilities/CustomMono.h"
#include "game/Assets/Source/Utilities/ISingleton.h"

namespace Assets::Source::Containers {

class ContainerMaster : public Utilities::CustomMono, public Utilities::ISingleton {
    LW_COMPONENT(ContainerMaster)

  public:
    static inline Utilities::SceneInstance<ContainerMaster> instance;

    // Set by the scene builder before awake.
    engine::Handle<engine::Transform> triggersContainer;
    engine::Handle<engine::Transform> spawnPointsContainer;
    engine::Handle<engine::Transform> trafficContainer;
    engine::Handle<engine::Transform> tilesContainer;

    void singleton() override;
    void visitReferences(engine::ReferenceVisitor& v) override;

  protected:
    void awake() override;
};

} // namespace Assets::Source::Containers
