/*
 * Tilts the car's body transform each frame from two targets, pitch and roll, which are smoothed
 * before they are written. During a gear change the pitch target is the lift, otherwise the drive
 * input. The lift is advanced after the pose is written, so each step shows one frame later, and
 * its end clears the master's gear-change flag, which hands pitch back to the drive input.
 */
#include "game/Assets/Source/Vehicles/Modules/TiltModule.h"

#include "game/Assets/Source/Vehicles/Base/BasePlayerCar.h"
#include "game/KestrowUtility/SmoothDamp.h"

#include "engine/core/Math.h"
#include "engine/core/Time.h"

#include <algorithm>

namespace Assets::Source::Vehicles::Modules {

namespace {
constexpr float LIFT_RATE = 2.0f; // degrees per second, up and down
constexpr float LIFT_TOP = 0.7f;
constexpr float LIFT_CLAMP = 0.75f;
} // namespace

void TiltModule::initializeModule() {
    _tiltFwAutoInput = 0.0f;
    _tiltEulers = glm::vec3(0.0f);
    _tiltRotation = glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
}

void TiltModule::updateModule(InputControl::Base::Controls controls) {
    const float dt = engine::Time::deltaTime();
    // Throttle pitches the nose up (a negative angle), braking down.
    _manualTiltFwInput = -(_master->carPhysics.forwardTiltAmount * controls.driveInput);
    // The lift of the previous frame.
    _tiltForward = _master->IsChangingGear() ? _tiltFwAutoInput : _manualTiltFwInput;
    _tiltSide = _master->carPhysics.sideTiltAmount * _master->HorizontalVelocityDelta();
    // The smoothing time scales with the frame: at dt 0.02 it is 0.04 s for pitch and 0.02 s for
    // roll.
    _smoothTiltForward = KestrowUtility::smoothDamp(_smoothTiltForward, _tiltForward, _smoothTiltFwVel,
                                                    dt * _forwardTiltDelay, dt);
    _smoothTiltSide =
        KestrowUtility::smoothDamp(_smoothTiltSide, _tiltSide, _smoothTiltSideVel, dt * _sideTiltDelay, dt);

    // Without a body only the pose is skipped; the lift below still runs, so a gear change still
    // ends.
    if (engine::Transform* body = _master->carBody.vehicleBodyTransform.get()) {
        // The body keeps the car's yaw and gets pitch about x and roll about z.
        _tiltEulers = {_smoothTiltForward, body->eulerAngles().y, _smoothTiltSide};
        _tiltRotation = engine::math::euler(_tiltEulers);
        body->setRotation(_tiltRotation);
    }
    updateGearChangeLift(dt);
}

void TiltModule::updateGearChangeLift(float dt) {
    if (!_master->IsChangingGear()) {
        _tiltFwAutoInput = 0.0f;
        return;
    }
    // With dt 0.25 the lift goes 0.5, then 1.0, which passes the top and drops to 0.5 at once,
    // then 0.
    if (!_hasTiltAutoReachedTop) {
        _tiltFwAutoInput += LIFT_RATE * dt;
        if (_tiltFwAutoInput >= LIFT_TOP) {
            _hasTiltAutoReachedTop = true;
            _hasTiltAutoReachedBot = false;
        } else {
            _tiltFwAutoInput = std::clamp(_tiltFwAutoInput, 0.0f, LIFT_CLAMP);
            return;
        }
    }
    if (!_hasTiltAutoReachedBot) {
        _tiltFwAutoInput -= LIFT_RATE * dt;
        if (_tiltFwAutoInput <= 0.0f) {
            _hasTiltAutoReachedTop = false;
            _hasTiltAutoReachedBot = true;
            _master->IsChangingGear(false);
        }
    }
    // The last falling step can overshoot, such as 0.1 - 0.2; the clamp makes it 0.
    _tiltFwAutoInput = std::clamp(_tiltFwAutoInput, 0.0f, LIFT_CLAMP);
}

} // namespace Assets::Source::Vehicles::Modules
