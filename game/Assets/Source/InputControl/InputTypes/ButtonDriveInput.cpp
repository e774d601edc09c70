/*
 * Ramps gas and brake into the drive input and reads the horn click, once per call from each
 * reader's updateInput.
 */
#include "game/Assets/Source/InputControl/InputTypes/ButtonDriveInput.h"

#include "game/Assets/Source/InputControl/Base/ChannelRamp.h"

namespace Assets::Source::InputControl::InputTypes {

void ButtonDriveInput::updateHornAndDrive(float dt) {
    isUsingHorn = clicked(_buttons.horn);
    isPositiveDrive = pressed(_buttons.gas);
    isNegativeDrive = pressed(_buttons.brake);
    posSensDrive = sensitivity(_buttons.gas);
    negSensDrive = sensitivity(_buttons.brake);
    // The channels persist between frames; with both buttons held long enough they reach 1 and -1,
    // so the drive is 0.
    driveInput = Base::ChannelRamp::step(inputRightDrive, inputLeftDrive, isPositiveDrive, isNegativeDrive,
                                         posSensDrive, negSensDrive, dt);
}

} // namespace Assets::Source::InputControl::InputTypes
