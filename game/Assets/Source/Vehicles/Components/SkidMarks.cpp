/*
 * Turns the node's sideways position and the brake state into a shown or hidden line, one step per
 * call of updateTurnMark. Each call records a sample, measures the slide from it, decides whether
 * the car is turning and lets enableSkid run the linger timer. The length reset and the events
 * come last, because both read the line's enabled state as enableSkid left it. Without a line
 * renderer that state reads as hidden.
 */
#include "game/Assets/Source/Vehicles/Components/SkidMarks.h"

#include "engine/core/Time.h"

#include <algorithm>
#include <cmath>

namespace Assets::Source::Vehicles::Components {

namespace {
// Frame times summed on a float clock drift by a little; closer than this counts as the same moment.
constexpr float TIME_EPSILON = 1e-6f;
} // namespace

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
    // Sideways movement of the mark's node over the last reference frame; toward +x gives a
    // negative offset. A frame that takes no time (a pause) moves nothing.
    _newPosition = node ? node->position() : glm::vec3(0.0f);
    const float dt = engine::Time::deltaTime();
    _offsetDelta = 0.0f;
    if (dt > 0.0f) {
        // Must run before lookBack, which measures back from the clock and sample written here.
        remember(_newPosition.x, dt);
        float moved = 0.0f;
        if (dt >= REFERENCE_FRAME_SECONDS - TIME_EPSILON) {
            // This frame alone spans the reference: its move, scaled down to it.
            moved = (_newPosition.x - _lastPosition.x) * (REFERENCE_FRAME_SECONDS / dt);
        } else {
            // A full history of eight samples spans seven frames, which covers 1/60 s up to 420
            // fps. At 840 fps it spans only 1/120 s, so the move is doubled.
            const Sample before = lookBack();
            const float span = _clock - before.time;
            if (span > 0.0f) moved = (_newPosition.x - before.x) * (REFERENCE_FRAME_SECONDS / span);
        }
        // A move of 0.2 toward +x gives -0.6, which passes a threshold of 0.4 and matches the LEFT
        // sign of -1.
        _offsetDelta = moved * -3.0f;
    }
    _lastPosition = _newPosition;

    bool isTurning = isBraking;
    if (!isTurning) {
        _signSide = skidSide == SKID_SIDE::RIGHT ? 1 : -1;
        _signOffset = _offsetDelta < 0.0f ? -1 : 1;
        isTurning = _signSide == _signOffset &&
                    (_offsetDelta > _minimalSideSpeed || _offsetDelta < -_minimalSideSpeed);
    }
    enableSkid(isTurning);

    if (engine::render::LineRenderer* line = _lineRenderer.get())
        line->setPosition(1, {_offsetDelta, 0.0f, -std::fabs(length)});
    if (!isLineShown()) length = 0.0f;
    IsSkidding(isLineShown());
}

void SkidMarks::remember(float x, float dt) {
    _clock += dt;
    _newest = (_newest + 1) % HISTORY;
    _history[static_cast<std::size_t>(_newest)] = {_clock, x};
    if (_samples < HISTORY) ++_samples;
}

// Walks from the newest sample to older ones. With samples at 0.03, 0.04 and 0.05 s the moment
// sought is 0.0333, a third of the way from the first to the second. Times strictly increase
// because zero-length frames are not recorded, so the division holds.
SkidMarks::Sample SkidMarks::lookBack() const {
    const float from = _clock - REFERENCE_FRAME_SECONDS;
    Sample newer = _history[static_cast<std::size_t>(_newest)];
    for (int back = 1; back < _samples; ++back) {
        const Sample older = _history[static_cast<std::size_t>((_newest - back + HISTORY) % HISTORY)];
        if (older.time <= from + TIME_EPSILON) {
            // Between the two samples around that moment.
            const float t = std::clamp((from - older.time) / (newer.time - older.time), 0.0f, 1.0f);
            return {from, older.x + t * (newer.x - older.x)};
        }
        newer = older;
    }
    return newer; // the oldest kept: the move over the time they span
}

// With 0.04 s frames, a turning frame on a line already shown leaves 0.11 on the counter; idle
// frames then leave 0.07, 0.03 and -0.01, and the third hides the line.
void SkidMarks::enableSkid(bool isTurning) {
    const float counter = isTurning ? _skidShowTime : _showCounter;
    _showCounter = counter;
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
    // Events mark changes only, and the new value is stored before raising, so a listener that
    // asks IsSkidding() already sees it.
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
