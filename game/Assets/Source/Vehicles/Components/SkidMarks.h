#pragma once
// The logic of one skid mark (one per SkidMarksObject): decides each frame whether the mark shows,
// bends its line sideways with the slide and announces showing and hiding through the four
// SkidMarksEvents (Begin with true, End with false), which drive the car's skid sound.
//
// States: hidden and not ready (start) → hidden and ready (after a frame without turning) → shown
// (the first turning frame) → hidden and ready again once 0.15 s have passed without turning;
// every turning frame restarts that linger. "Turning" is braking, or the mark's node moving
// sideways toward the mark's side faster than the threshold (the LEFT mark shows while the car
// moves toward +x, the RIGHT mark while it moves toward −x).
//
// The sideways offset is the node's move over the last REFERENCE_FRAME_SECONDS (×3), read from its
// recent positions (a frame longer than that scales its own move down to it): measured per real
// frame, the same steering would skid at 30 fps and never at 144 fps. At the reference frame time
// the two are the same. The car's body turning with the steering moves the node too, in one step
// when the input jumps; over a fixed stretch of time that step reads the same at every frame rate
// at or above the reference. The line's bend reads the same offset.
#include "game/Assets/Source/Vehicles/Components/SkidMarksEvents.h"
#include "game/Assets/Source/Vehicles/Components/SkidMarksObject.h"

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/render/LineRenderer.h"

#include <array>
#include <glm/vec3.hpp>

namespace Assets::Source::Vehicles::Components {

class SkidMarks {
  public:
    using SKID_SIDE = SkidMarksObject::SKID_SIDE;
    static constexpr float REFERENCE_FRAME_SECONDS = 1.0f / 60.0f;

    // Puts both points of the line at the origin, sets its width and hides it.
    SkidMarks(engine::render::LineRenderer* lineRenderer, SKID_SIDE skidSide, float minimalSideSpeed);

    // One frame of the mark. `length` is the mark's current length; it is set to 0 while the line
    // is hidden.
    void updateTurnMark(float& length, engine::Transform* node, SKID_SIDE skidSide, bool isBraking);

    bool IsSkidding() const { return _isSkidding; }
    // The line is hidden and the next turning frame shows it at once.
    bool isReady() const { return _isSkidMarkShown; }
    float offsetDelta() const { return _offsetDelta; }
    float showCounter() const { return _showCounter; }

    SKID_SIDE side;

  private:
    // Where the node was, along x, REFERENCE_FRAME_SECONDS before the sample just added (or as far
    // back as the samples go), and how long ago that was.
    struct Sample {
        float time = 0.0f;
        float x = 0.0f;
    };
    static constexpr int HISTORY = 8;
    void remember(float x, float dt);
    Sample lookBack() const;

    void enableSkid(bool isTurning);
    bool isLineShown() const;
    void showLine(bool shown);
    // Raises the side's Begin (true) or End (false) event when the value changes.
    void IsSkidding(bool value);

    engine::Handle<engine::render::LineRenderer> _lineRenderer;
    float _minimalSideSpeed = 0.4f;
    float _width = 0.075f;
    float _offsetDelta = 0.0f;
    int _signSide = 0;
    int _signOffset = 0;
    glm::vec3 _lastPosition{0.0f};
    glm::vec3 _newPosition{0.0f};
    float _skidShowTime = 0.15f;
    float _showCounter = 0.0f;
    // True while the line is hidden and may be shown at once (the name is historical).
    bool _isSkidMarkShown = false;
    bool _isSkidding = false;
    // The node's recent x positions on the marks' own clock, newest at _newest; the first stands
    // at the origin, as the last position does before the first frame.
    std::array<Sample, HISTORY> _history{};
    int _newest = 0;
    int _samples = 1;
    float _clock = 0.0f;
};

} // namespace Assets::Source::Vehicles::Components
