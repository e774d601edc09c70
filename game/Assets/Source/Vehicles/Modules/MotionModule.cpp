/*
 * Passes the car's raw speed and steering angle on to its wheel models.
 */
#include "game/Assets/Source/Vehicles/Modules/MotionModule.h"

#include "game/Assets/Source/Vehicles/Base/BasePlayerCar.h"

namespace Assets::Source::Vehicles::Modules {

using Components::AXLE;
using Components::WheelObject;

void MotionModule::updateModule(InputControl::Base::Controls) {
    // Frame time is not applied here, since spinWheel multiplies by it.
    const float spin = _master->RawDrivingSpeed();
    for (const Components::Axle& axle : _master->carWheels.axles) {
        WheelObject* left = axle.leftWheel.get();
        WheelObject* right = axle.rightWheel.get();
        // Either wheel of an axle may be absent; the other one is still driven.
        if (left) left->spinWheel(spin);
        if (right) right->spinWheel(spin);
        if (axle.axleType != AXLE::FRONT) continue;
        const float turn = _master->WheelTurnAngle();
        if (left) left->turnWheel(turn);
        if (right) right->turnWheel(turn);
    }
}

} // namespace Assets::Source::Vehicles::Modules
