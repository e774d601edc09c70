/*
 * Ramps the two steering buttons into the steering input, then has the shared code do horn and
 * drive.
 */
#include "game/Assets/Source/InputControl/InputTypes/InputAllButtons.h"

#include "game/Assets/Source/InputControl/Base/ChannelRamp.h"

#include "engine/core/Time.h"

namespace Assets::Source::InputControl::InputTypes {

void InputAllButtons::updateInput() {
    const float dt = engine::Time::deltaTime();
    isPositiveSteer = pressed(_buttons.steerRight);
    isNegativeSteer = pressed(_buttons.steerLeft);
    posSensSteer = sensitivity(_buttons.steerRight);
    negSensSteer = sensitivity(_buttons.steerLeft);
    // With both sensitivities at 2 and dt 0.02, swapping right for left moves both channels by
    // 0.04 a frame, so 1 becomes -1 in 0.5 s.
    steerInput = Base::ChannelRamp::step(inputRightSteer, inputLeftSteer, isPositiveSteer, isNegativeSteer,
                                         posSensSteer, negSensSteer, dt);
    updateHornAndDrive(dt);
}

} // namespace Assets::Source::InputControl::InputTypes
