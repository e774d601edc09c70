#pragma once
// The component on every wheel-pack template of the garage: lock state and price.
#include "engine/core/Component.h"

#include <cstdint>

namespace Assets::Source::GarageSystem::Components {

class GarageWheel : public engine::Component {
    LW_COMPONENT(GarageWheel)

  public:
    bool isUnlocked = false;
    uint16_t price = 0;
};

} // namespace Assets::Source::GarageSystem::Components
