#pragma once
// The three ratings a car can be upgraded in, as the upgrade buttons send them.
#include <cstdint>

namespace Assets::Source::GarageSystem {

enum class UPGRADE_TYPE : std::int32_t { SPEED = 0, HANDLING = 1, BRAKING = 2 };

} // namespace Assets::Source::GarageSystem
