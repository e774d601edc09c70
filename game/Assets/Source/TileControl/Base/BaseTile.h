#pragma once
// A piece of the endless road. Its template sets two points: the connection point at its far (+z)
// end, one tile length ahead, where the next tile's origin goes, and an edge point on the road's
// edge, which it announces to the player car when it starts (the car keeps inside that half-width).
// The road's tiles keep the identity orientation, so moving a tile in its own axes is world space.
#include "game/Assets/Source/TileControl/Base/ITile.h"
#include "game/Assets/Source/Utilities/CustomMono.h"
#include "game/Assets/Source/Utilities/Event.h"

#include "engine/core/Object.h"
#include "engine/core/References.h"
#include "engine/core/Transform.h"

#include <glm/vec3.hpp>

namespace Assets::Source::TileControl::Base {

class BaseTile : public Utilities::CustomMono, public ITile {
  public:
    // Carries a tile's edge point to the player car.
    static inline Utilities::Event<BaseTile, engine::Transform*> onTileEdgeRef{
        "onTileEdgeRef", Utilities::NoListeners::Level::INFO};

    engine::Handle<engine::Transform> tileConnectionPoint;
    engine::Handle<engine::Transform> edgePoint;

    engine::Transform* getTileConnectionPoint() override { return tileConnectionPoint.get(); }
    void moveTile(glm::vec3 direction) { cTransform->translate(direction, engine::Space::SELF); }
    void sendReference(engine::Transform* point) { onTileEdgeRef.raise(point); }

    void visitReferences(engine::ReferenceVisitor& v) override {
        v(tileConnectionPoint, "Tile Connection Point");
        v(edgePoint);
    }

  protected:
    // Each kind's start-up; all kinds start the same way (startTile).
    virtual void initializeTile() = 0;
    void startTile() {
        reportNullReferences();
        sendReference(edgePoint.get());
    }

    void awake() override { initializeCustomMono(); }
    void start() override { initializeTile(); }
};

} // namespace Assets::Source::TileControl::Base
