#pragma once
// Puts the score pop-up beside the car just passed: on the race screen, over the place where the
// passed car is in the picture when the pass scores, a little above it, kept within the part of the
// screen that no panel or on-screen control covers. The pop-up's own label then shows, slides and
// fades relative to that place. It sits on the pop-up's rectangle, anchored at the canvas' middle.
//
// A car just passed is level with the player's car or behind it, often beside the camera already:
// the place looked at is the passed car's side of the road, no further back than the player's car.
#include "engine/core/Component.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace Laneweaver {

class ScorePopUpPlacer final : public engine::Component {
    LW_COMPONENT(ScorePopUpPlacer)

  public:
    // Canvas units above the car's place.
    float lift = 70.0f;
    // Kept this far from the canvas' left and right edges, and from its bottom and top.
    float sideMargin = 220.0f;
    float bottomMargin = 260.0f;
    float topMargin = 230.0f;

    // The place on the canvas for a car at `world` (canvas units from its middle).
    glm::vec2 placeFor(glm::vec3 world) const;

  protected:
    void onEnable() override;
    void onDisable() override;

  private:
    void receivePassPlace(glm::vec3 world);
};

} // namespace Laneweaver
