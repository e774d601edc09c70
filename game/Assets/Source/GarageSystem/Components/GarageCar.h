#pragma once
// The component on every car template of the garage. For now it carries the ratings, lock state
// and price that the showroom keeps in step with the catalogue; the showroom adds its parts.
#include "engine/core/Component.h"

#include <cstdint>

namespace Assets::Source::GarageSystem::Components {

class GarageCar : public engine::Component {
    LW_COMPONENT(GarageCar)

  public:
    uint16_t speedDefaultVal = 0;
    uint16_t speedLimitVal = 0;
    uint16_t speed = 0;
    uint16_t handlingDefaultVal = 0;
    uint16_t handlingLimitVal = 0;
    uint16_t handling = 0;
    uint16_t brakingDefaultVal = 0;
    uint16_t brakingLimitVal = 0;
    uint16_t braking = 0;
    bool isUnlocked = false;
    uint16_t price = 0;
};

} // namespace Assets::Source::GarageSystem::Components
