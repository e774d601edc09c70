/*
 * Builds a car's record so that each current rating lies within its own default and limit; the
 * default constructor bypasses this and leaves zeros.
 */
#include "game/Assets/Source/DataControl/CarsData/Components/CarSpecifications.h"

#include <algorithm>

namespace Assets::Source::DataControl::CarsData::Components {

namespace {

// Limit first, then default: a default above the limit takes precedence.
uint16_t bringIntoRange(uint16_t value, uint16_t defaultValue, uint16_t limitValue) {
    // With default 20 and limit 80, 90 becomes 80 and 10 becomes 20. With default 50 and limit 40,
    // 45 drops to 40 and then rises to 50; std::clamp would not allow such a reversed range.
    return std::max(std::min(value, limitValue), defaultValue);
}

} // namespace

// Arguments run default, limit, current for each rating, unlike the field order, and share one
// type, so the compiler cannot catch a swap.
CarSpecifications::CarSpecifications(uint16_t _speedDefaultVal, uint16_t _speedLimitVal, uint16_t _speed,
                                     uint16_t _handlingDefaultVal, uint16_t _handlingLimitVal,
                                     uint16_t _handling, uint16_t _brakingDefaultVal,
                                     uint16_t _brakingLimitVal, uint16_t _braking, bool _isUnlocked,
                                     uint16_t _price)
    : speed(bringIntoRange(_speed, _speedDefaultVal, _speedLimitVal)),
      handling(bringIntoRange(_handling, _handlingDefaultVal, _handlingLimitVal)),
      braking(bringIntoRange(_braking, _brakingDefaultVal, _brakingLimitVal)), isUnlocked(_isUnlocked),
      price(_price), speedDefaultVal(_speedDefaultVal), speedLimitVal(_speedLimitVal),
      handlingDefaultVal(_handlingDefaultVal), handlingLimitVal(_handlingLimitVal),
      brakingDefaultVal(_brakingDefaultVal), brakingLimitVal(_brakingLimitVal) {}

} // namespace Assets::Source::DataControl::CarsData::Components
