#include "game/Assets/Source/DataControl/CarsData/Components/CarSpecifications.h"

#include <algorithm>

namespace Assets::Source::DataControl::CarsData::Components {

namespace {

// Limit first, then default: a default above the limit takes precedence.
uint16_t bringIntoRange(uint16_t value, uint16_t defaultValue, uint16_t limitValue) {
    return std::max(std::min(value, limitValue), defaultValue);
}

} // namespace

CarSpecifications::CarSpecifications(uint16_t speedDefaultVal_, uint16_t speedLimitVal_, uint16_t speed_,
                                     uint16_t handlingDefaultVal_, uint16_t handlingLimitVal_,
                                     uint16_t handling_, uint16_t brakingDefaultVal_,
                                     uint16_t brakingLimitVal_, uint16_t braking_, bool isUnlocked_,
                                     uint16_t price_)
    : speed(bringIntoRange(speed_, speedDefaultVal_, speedLimitVal_)),
      handling(bringIntoRange(handling_, handlingDefaultVal_, handlingLimitVal_)),
      braking(bringIntoRange(braking_, brakingDefaultVal_, brakingLimitVal_)), isUnlocked(isUnlocked_),
      price(price_), speedDefaultVal(speedDefaultVal_), speedLimitVal(speedLimitVal_),
      handlingDefaultVal(handlingDefaultVal_), handlingLimitVal(handlingLimitVal_),
      brakingDefaultVal(brakingDefaultVal_), brakingLimitVal(brakingLimitVal_) {}

} // namespace Assets::Source::DataControl::CarsData::Components
