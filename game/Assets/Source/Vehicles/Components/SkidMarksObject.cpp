/*
 * Feeds the mark logic once per frame with a smoothed length and the brake state. The length is
 * passed by reference, so when SkidMarks zeroes it for a hidden line, the next smoothing step
 * starts from 0.
 */
#include "game/Assets/Source/Vehicles/Components/SkidMarksObject.h"

#include "game/Assets/Source/DataControl/GameData/GameDataContainer.h"
#include "game/Assets/Source/Vehicles/Components/SkidMarks.h"
#include "game/Global/InputMaster.h"
#include "game/KestrowUtility/SmoothDamp.h"

#include "engine/core/Time.h"

#include <cmath>

namespace Assets::Source::Vehicles::Components {

SkidMarksObject::SkidMarksObject() = default;

SkidMarksObject::SkidMarksObject(const SkidMarksObject& other)
    : CustomMono(other), SkidMarksObjectSettings(other) {}

// Defined here because the header only forward-declares SkidMarks, and unique_ptr needs the
// complete type to delete it.
SkidMarksObject::~SkidMarksObject() = default;

void SkidMarksObject::start() {
    _lineRenderer = getComponent<engine::render::LineRenderer>();
    skidMarks = std::make_unique<SkidMarks>(_lineRenderer.get(), skidMarkSide, minimalSideSpeed);
}

void SkidMarksObject::update() {
    const ::InputMaster* input = ::InputMaster::instance.get();
    if (!input || !skidMarks) return;
    const auto* data = DataControl::GameData::GameDataContainer::instance.get();
    // The sign of the scroll speed is dropped: -30 with a denominator of 3 gives a target length
    // of 10.
    _speedFactorValue = data ? std::fabs(data->tilesMoveSpeed) : 0.0f;
    _targetLength = _speedFactorValue / lengthDenominator;
    const float dt = engine::Time::deltaTime();
    _currentLength =
        KestrowUtility::smoothDamp(_currentLength, _targetLength, _lengthVelocity, dt * appearanceDelay, dt);
    _isBraking = input->control.driveInput < 0.0f;
    skidMarks->updateTurnMark(_currentLength, cTransform, skidMarkSide, _isBraking);
}

} // namespace Assets::Source::Vehicles::Components
