#pragma once
// The car models' race animation: an animator (switched off until the race's wheelie button takes
// the car) playing the riding loop "RideLoop" and, while the animation boolean "Wheele" is false, a
// wheelie: the front wheels leave the road and the body rises with them, held until "Wheele" is
// true again, then set back down. The model's CustomPlayerMenu names the animator as its racing
// animator. Clips are made from the model's own node positions, so they fit every body.
//
//     RideLoop --Wheele false--> WheelieUp --end--> WheelieHold --Wheele true--> WheelieDown --end-->
//     RideLoop
//                                WheelieUp --Wheele true--> WheelieDown
#include "engine/core/GameObject.h"

namespace content {

// The wheelie's lift, in metres: front wheels and body.
inline constexpr float WHEELIE_WHEEL_LIFT = 0.32f;
inline constexpr float WHEELIE_BODY_LIFT = 0.12f;

// Gives the car model `car` (with its "Body" and front wheel anchors) its animator.
void addRideAnimation(engine::GameObject* car);

} // namespace content
