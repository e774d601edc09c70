#pragma once
// A clip: curves over time for values of an object and its children (position, rotation, scale,
// anchored position of a rectangle, colour channels of an interface element, fill amount of an
// image), and named events at points of its timeline. Clips are built once by the content and
// shared (read-only) by every animator that plays them.
//
//     auto open = std::make_shared<engine::AnimationClip>("PanelOpen");
//     open->curve("", engine::AnimatedProperty::SCALE_X, engine::AnimationCurve::linear(0, 0.8f, 0.2f, 1))
//         .curve("Title", engine::AnimatedProperty::COLOR_A, engine::AnimationCurve::linear(0, 0, 0.2f, 1))
//         .event(0.2f, "Opened");
//
// A curve's path names the animated object below the animator's object ("" is the object itself,
// "Panel/Title" walks down by child names, as Transform::find does).
#include "engine/animation/AnimationCurve.h"

#include <string>
#include <vector>

namespace engine {

enum class AnimatedProperty {
    POSITION_X, // local position
    POSITION_Y,
    POSITION_Z,
    ROTATION_X, // local Euler angles, degrees
    ROTATION_Y,
    ROTATION_Z,
    SCALE_X, // local scale
    SCALE_Y,
    SCALE_Z,
    ANCHORED_X, // anchored position of a rectangle transform
    ANCHORED_Y,
    COLOR_R, // colour of the object's interface element (image or text)
    COLOR_G,
    COLOR_B,
    COLOR_A,
    FILL_AMOUNT, // fill of the object's image
};

struct CurveBinding {
    std::string path;
    AnimatedProperty property = AnimatedProperty::POSITION_X;
    AnimationCurve curve;
};

struct AnimationEvent {
    float time = 0.0f; // seconds into the clip
    std::string name;
};

class AnimationClip {
  public:
    explicit AnimationClip(std::string name, bool loop = false) : _name(std::move(name)), _loop(loop) {}

    const std::string& name() const { return _name; }
    bool loop() const { return _loop; }
    void setLoop(bool loop) { _loop = loop; }

    // Adds a curve for one value (a second curve for the same path and value replaces the first).
    AnimationClip& curve(std::string path, AnimatedProperty property, AnimationCurve curve);
    AnimationClip& event(float time, std::string name);

    const std::vector<CurveBinding>& curves() const { return _curves; }
    // Events sorted by time.
    const std::vector<AnimationEvent>& events() const { return _events; }
    // The time of the last key or event; a clip with neither lasts 1 second (an empty state still
    // takes time, so exit times mean something on it).
    float length() const { return _length; }

  private:
    void measure();

    std::string _name;
    bool _loop;
    float _length = 1.0f;
    std::vector<CurveBinding> _curves;
    std::vector<AnimationEvent> _events;
};

} // namespace engine
