/*
 * Holds no state: each function computes its result from its arguments alone. Both speed-to-turns
 * methods share one helper that works in double with 2π, while the wheel speed method goes from
 * turns to speed with 6 radii as the circumference, so the two directions do not undo each other
 * exactly.
 */
#include "game/KestrowUtility/UtilityMethods.h"

#include "engine/core/NumberFormat.h"
#include "engine/physics/RigidBody.h"

namespace KestrowUtility {

namespace {
constexpr float metresPerSecondToMph = 2.237f;
constexpr float metresPerSecondToKph = 3.6f;
// 2π as a float, widened: the turns formula runs in double with this value.
constexpr double twoPi = 6.2831854820251465;

// Divides centimetres per minute by the circumference in centimetres, so the radius must not be
// zero. A 0.3 m wheel at 36 km/h gives 60000 / 188.5, about 318 turns.
double turnsPerMinute(float radius, float speedKph) {
    return static_cast<double>(speedKph) * 1000.0 * 100.0 / 60.0 /
           (static_cast<double>(radius) * 100.0 * twoPi);
}
} // namespace

float UtilityMethods::getMappedValue(float val_x, float val_x_min, float val_x_max, float val_y_min,
                                     float val_y_max) {
    return (val_x - val_x_min) / (val_x_max - val_x_min) * (val_y_max - val_y_min) + val_y_min;
}

// The two x bounds must differ, as their difference is the divisor. A reversed range works too: 2
// in [10, 0] gives -8 / -10 = 0.8.
float UtilityMethods::getMappedValue(float val_x, float val_x_min, float val_x_max) {
    return std::clamp((val_x - val_x_min) / (val_x_max - val_x_min), 0.0f, 1.0f);
}

float UtilityMethods::getCurrentSpeed(const engine::RigidBody* rBody, bool isMpH) {
    if (!rBody) {
        engine::Log::error("Cannot read the speed of a missing rigid body");
        return 0.0f;
    }
    return glm::length(rBody->velocity) * (isMpH ? metresPerSecondToMph : metresPerSecondToKph);
}

// Metres per minute, then km/h: radius 0.5 at 500 rpm gives 1500 m/min, so 90.
float UtilityMethods::getCurrentSpeed(const WheelState& wheelCollider) {
    return engine::roundHalfEven(wheelCollider.radius * 6.0f * wheelCollider.rpm * 60.0f / 1000.0f);
}

float UtilityMethods::getCurrentRPM(const WheelState& wheelCollider) {
    return wheelCollider.rpm;
}

float UtilityMethods::getCurrentRPM(const WheelState& leftWheelCollider, const WheelState& rightWheelCollider,
                                    float gearRatio) {
    return (leftWheelCollider.rpm + rightWheelCollider.rpm) * 0.5f * gearRatio;
}

float UtilityMethods::calculateRealisticRPM(const WheelState& _wheel, float _currentSpeedKPh) {
    return static_cast<float>(turnsPerMinute(_wheel.radius, _currentSpeedKPh));
}

float UtilityMethods::getMaximalRPM(const WheelState& _wheel, float _maximalSpeed) {
    return static_cast<float>(turnsPerMinute(_wheel.radius, _maximalSpeed));
}

float UtilityMethods::getCurveValue(const engine::AnimationCurve& _curve, float _t) {
    return _curve.evaluate(_t);
}

} // namespace KestrowUtility
