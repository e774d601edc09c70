#pragma once
// The line down the middle of a tile's road: dashed like the other lane lines on a one-way road,
// a double solid yellow line on a two-way road, so the player sees at once where oncoming traffic
// drives. The tile carries both; this shows the one of the race's road kind when the tile is made.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/References.h"

namespace Laneweaver {

class RoadMarkings final : public engine::Component {
    LW_COMPONENT(RoadMarkings)

  public:
    engine::Handle<engine::GameObject> oneWayCentre;
    engine::Handle<engine::GameObject> twoWayCentre;

    void visitReferences(engine::ReferenceVisitor& v) override {
        v(oneWayCentre);
        v(twoWayCentre);
    }

  protected:
    void awake() override;
};

} // namespace Laneweaver
