#pragma once
// Frames the garage's car: the camera looks at the car from `viewFrom` (a direction) and stands as
// far back as the picture needs for the car to keep clear of the panels on both sides. A wide
// picture (16:9, 21:9) is framed by height (the turntable fills the middle, the car about half the
// picture's height); a narrow one (4:3) by width, so the turning car never runs under the side
// panels. It follows the picture's aspect every frame, so a resized window stays framed.
#include "engine/core/Component.h"

#include <glm/vec3.hpp>

namespace Laneweaver {

class GarageCamera : public engine::Component {
    LW_COMPONENT(GarageCamera)

  public:
    glm::vec3 target{0.0f, 0.9f, 0.0f};   // the point the camera looks at
    glm::vec3 viewFrom{0.0f, 0.3f, 1.0f}; // direction from the target to the camera
    float heightCovered = 6.0f;           // metres of the picture's height at the target, at least
    float widthCovered = 9.6f;            // metres of the picture's width at the target, at least

    // The distance from the target for a picture of `aspect` (width over height).
    float distanceFor(float aspect) const;

  protected:
    void start() override { place(); }
    void update() override { place(); }

  private:
    void place();
    float _placedAspect = 0.0f;
};

} // namespace Laneweaver
