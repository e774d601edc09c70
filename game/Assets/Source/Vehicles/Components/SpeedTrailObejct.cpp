/*
 * Lays out the trail lines once in start, then moves their points each frame from the speeds of
 * the car received through the event. The subscription follows enabling and disabling, while the
 * car reference is kept when the component is disabled. The point count set in start must match
 * the one update loops over, so bendPointsNumber should not change in between.
 */
#include "game/Assets/Source/Vehicles/Components/SpeedTrailObejct.h"

#include "game/Assets/Source/Vehicles/Base/BasePlayerCar.h"
#include "game/KestrowUtility/SmoothDamp.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace Assets::Source::Vehicles::Components {

using Base::BasePlayerCar;

void SpeedTrailObejct::receivePlayerCarReference(BasePlayerCar* car) {
    playerCarReference = car;
}

void SpeedTrailObejct::subscribe() {
    BasePlayerCar::onPlayerRef.subscribe<&SpeedTrailObejct::receivePlayerCarReference>(this);
}

void SpeedTrailObejct::unsubscribe() {
    BasePlayerCar::onPlayerRef.unsubscribe<&SpeedTrailObejct::receivePlayerCarReference>(this);
}

void SpeedTrailObejct::visitReferences(engine::ReferenceVisitor& v) {
    v(trails);
    v(playerCarReference);
}

void SpeedTrailObejct::start() {
    if (trails.empty()) engine::Log::error("Trails objects list is empty | null");
    for (const auto& handle : trails) {
        engine::render::LineRenderer* line = handle.get();
        if (!line) continue;
        // The points have to exist before the loop below can place them.
        line->setPositionCount(bendPointsNumber);
        line->startWidth = startWidth;
        line->endWidth = endWidth;
        line->startColor = startColor;
        line->endColor = endColor;
        line->useWorldSpace = false;
        for (int i = 0; i < bendPointsNumber; ++i)
            line->setPosition(i, glm::vec3(0.0f));
    }
}

void SpeedTrailObejct::update() {
    const BasePlayerCar* car = playerCarReference.get();
    if (!car) return; // no car yet (or in a scene without one): the lines stay folded
    const float dt = engine::Time::deltaTime();
    const float real = car->RealDrivingSpeed();
    const float raw = car->RawDrivingSpeed();
    for (const auto& handle : trails) {
        engine::render::LineRenderer* line = handle.get();
        if (!line) continue;
        for (int i = 1; i < bendPointsNumber; ++i) {
            // The comparison is strict, so a real speed of exactly 60 with the default threshold
            // still folds the trails.
            const float target = real > neededSpeedForEffect ? extensionLength : 0.0f;
            // With 3 points and 2 lines this advances four times a frame, so adding points or
            // lines also makes the trails react faster.
            _smoothTrailLength = KestrowUtility::smoothDamp(_smoothTrailLength, target, _trailLengthVel,
                                                            smoothExtensionDelay * dt, dt);
            // A factor of 0.5 at raw speed 40 and a 0.02 s frame puts point 1 at -0.4.
            _updatedPointPosition.z = -(_smoothTrailLength * static_cast<float>(i) * raw * dt);
            line->setPosition(i, _updatedPointPosition);
        }
    }
}

} // namespace Assets::Source::Vehicles::Components
