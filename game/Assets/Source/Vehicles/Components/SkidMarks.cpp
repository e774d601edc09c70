/*
 * Draws one wheel's skid mark as a two-point line and announces when it appears and disappears.
 * Each updateTurnMark call turns the node's sideways movement or braking into a yes or no,
 * enableSkid holds the line for a while after the last yes, and IsSkidding raises an event when
 * visibility changes. It needs one call per frame, since both the offset and the countdown are per
 * frame.
 */
#include "game/Assets/Source/Vehicles/Components/SkidMarks.h"

#include "engine/core/Time.h"

#include <cmath>

namespace Assets::Source::Vehicles::Components {

SkidMarks::SkidMarks(engine::render::LineRenderer* lineRenderer, SKID_SIDE skidSide, float minimalSideSpeed)
    : side(skidSide), _lineRenderer(lineRenderer), _minimalSideSpeed(minimalSideSpeed) {
    engine::render::LineRenderer* line = _lineRenderer.get();
    if (!line) return;
    line->setPosition(0, glm::vec3(0.0f));
    line->setPosition(1, glm::vec3(0.0f));
    line->startWidth = _width;
    line->endWidth = _width;
    showLine(false);
}

bool SkidMarks::isLineShown() const {
    const engine::render::LineRenderer* line = _lineRenderer.get();
    return line && line->enabled();
}

void SkidMarks::showLine(bool shown) {
    if (engine::render::LineRenderer* line = _lineRenderer.get()) line->setEnabled(shown);
}

void SkidMarks::updateTurnMark(float& length, engine::Transform* node, SKID_SIDE skidSide, bool isBraking) {
    // Sideways movement of the mark's node since the last frame; toward +x gives a negative offset.
    _newPosition = node ? node->position() : glm::vec3(0.0f);
    // A node moving from x 1.0 to 1.1 gives -0.3.
    _offsetDelta = (_newPosition.x - _lastPosition.x) * -3.0f;
    _lastPosition = _newPosition;

    bool isTurning = isBraking;
    if (!isTurning) {
        _signSide = skidSide == SKID_SIDE::RIGHT ? 1 : -1;
        _signOffset = _offsetDelta < 0.0f ? -1 : 1;
        // Each side marks in one direction only: with a minimal side speed of 0.2, an offset of
        // -0.3 shows the left mark but not the right.
        isTurning = _signSide == _signOffset &&
                    (_offsetDelta > _minimalSideSpeed || _offsetDelta < -_minimalSideSpeed);
    }
    enableSkid(isTurning);

    if (engine::render::LineRenderer* line = _lineRenderer.get())
        line->setPosition(1, {_offsetDelta, 0.0f, -std::fabs(length)});
    // Length belongs to the caller; zeroing it while hidden makes the next mark grow from nothing.
    if (!isLineShown()) length = 0.0f;
    IsSkidding(isLineShown());
}

void SkidMarks::enableSkid(bool isTurning) {
    const float counter = isTurning ? _skidShowTime : _showCounter;
    _showCounter = counter;
    // This flag is true while the line is hidden and may be shown again; showing clears it, and
    // the countdown running out sets it.
    if (_isSkidMarkShown && isTurning) {
        showLine(true);
        _showCounter = _skidShowTime;
        _isSkidMarkShown = false;
        return;
    }
    _showCounter = counter - engine::Time::deltaTime();
    if (_showCounter <= 0.0f) {
        showLine(false);
        _isSkidMarkShown = true;
    }
}

void SkidMarks::IsSkidding(bool value) {
    // Only a change gets past here, so a lasting skid raises one begin and one end.
    if (value == _isSkidding) return;
    _isSkidding = value;
    if (side == SKID_SIDE::LEFT) {
        if (value)
            SkidMarksEvents::onSlipLeftBegin.raise(true);
        else
            SkidMarksEvents::onSlipLeftEnd.raise(false);
    } else {
        if (value)
            SkidMarksEvents::onSlipRightBegin.raise(true);
        else
            SkidMarksEvents::onSlipRightEnd.raise(false);
    }
}

} // namespace Assets::Source::Vehicles::Components
