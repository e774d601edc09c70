#pragma once
// The component on every paint template of the garage: the paint's colour (which the catalogue
// copies into its paint slots for the paint buttons), lock state and price.
#include "engine/core/Component.h"

#include <cstdint>
#include <glm/vec4.hpp>

namespace Assets::Source::GarageSystem::Components {

class GaragePaint : public engine::Component {
    LW_COMPONENT(GaragePaint)

  public:
    glm::vec4 paintColor{1.0f, 1.0f, 1.0f, 1.0f}; // RGBA
    bool isUnlocked = false;
    uint16_t price = 0;
};

} // namespace Assets::Source::GarageSystem::Components
