#pragma once
// A pair of wheels: the front axle turns and spins its wheels, the rear one only spins them.
#include "game/Assets/Source/Vehicles/Components/WheelObject.h"

#include "engine/core/Object.h"

#include <cstdint>

namespace Assets::Source::Vehicles::Components {

enum class AXLE : int32_t { FRONT = 0, REAR = 1 };

struct Axle {
    AXLE axleType = AXLE::FRONT;
    engine::Handle<WheelObject> leftWheel;
    engine::Handle<WheelObject> rightWheel;
};

} // namespace Assets::Source::Vehicles::Components
