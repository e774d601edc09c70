#pragma once
// The paint of one traffic car: when a copy of a traffic model comes to life, it draws one colour of
// its palette and gives every part drawn with the "paint" material that colour (one material of its
// own, shared by the car's painted parts). Parts drawn with other materials keep theirs. A model
// with no palette keeps the colour of its "paint" material.
#include "engine/core/Component.h"

#include <glm/vec4.hpp>
#include <vector>

namespace Laneweaver {

class TrafficLivery final : public engine::Component {
    LW_COMPONENT(TrafficLivery)

  public:
    static constexpr const char* PAINT_MATERIAL = "paint";

    std::vector<glm::vec4> palette;

    // The colour drawn for this car; white until it came to life.
    glm::vec4 paintColor() const { return _paintColor; }

  protected:
    void awake() override;

  private:
    glm::vec4 _paintColor{1.0f};
};

} // namespace Laneweaver
