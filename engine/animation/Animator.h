#pragma once
// Plays an AnimatorController on its object: the current state's clip drives the values its curves
// name (on this object and the children its paths reach), parameters steer the transitions, and the
// clip's events reach the components of this object that implement AnimationEventReceiver.
//
// It advances in its frame hook by the scaled frame time (a paused game holds it). Setting a
// controller, and enabling the component again after it was off, starts over: the default state at
// time 0 and every parameter at its default. Targets are found by path when it first advances after
// that; a path that leads nowhere, or a colour or fill curve on an object without an interface
// element, is logged once and skipped.
//
//     animator->setBool("Wheele", true);
//     if (animator->currentStateInfo().fullPathHash == rideHash) ...
#include "engine/animation/AnimatorController.h"
#include "engine/core/Component.h"

#include <array>
#include <cstdint>
#include <glm/glm.hpp>
#include <memory>
#include <string_view>
#include <vector>

namespace engine {

class Transform;

// Components that want a clip's events implement this.
class AnimationEventReceiver {
  public:
    virtual ~AnimationEventReceiver() = default;
    virtual void onAnimationEvent(const AnimationEvent& event) = 0;
};

struct AnimatorStateInfo {
    std::uint32_t shortNameHash = 0;
    std::uint32_t fullPathHash = 0; // of "Base Layer.<name>"
    float normalizedTime = 0.0f;    // whole loops plus the part of the current one
    float length = 0.0f;            // seconds
    bool loop = false;
    bool isName(std::string_view name) const {
        std::uint32_t h = AnimatorController::stringToHash(name);
        return h == shortNameHash || h == fullPathHash;
    }
};

// What a copy of an animator takes, whole: its controller (behind setController, so a private base)
// and speed. The copy starts over like a new one.
struct AnimatorSettings {
    // Multiplies every state's speed.
    float speed = 1.0f;
    std::shared_ptr<const AnimatorController> _controller;
};

class Animator : public Component, private AnimatorSettings {
    LW_COMPONENT(Animator)

  public:
    Animator() = default;
    explicit Animator(std::shared_ptr<const AnimatorController> controller)
        : AnimatorSettings{._controller = std::move(controller)} {
        reset();
    }
    Animator(const Animator& other) : Component(other), AnimatorSettings(other) { reset(); }

    // The state-name hash ("Base Layer.RideLoop" for a state's full path).
    static std::uint32_t stringToHash(std::string_view text) {
        return AnimatorController::stringToHash(text);
    }

    void setController(std::shared_ptr<const AnimatorController> controller);
    const std::shared_ptr<const AnimatorController>& controller() const { return _controller; }
    // Multiplies every state's speed.
    using AnimatorSettings::speed;

    // Parameters by name; an unknown name or a parameter of another type is logged and ignored.
    void setBool(std::string_view name, bool value);
    bool getBool(std::string_view name) const;
    void setTrigger(std::string_view name);
    void resetTrigger(std::string_view name);
    void setFloat(std::string_view name, float value);
    float getFloat(std::string_view name) const;
    void setInteger(std::string_view name, int value);
    int getInteger(std::string_view name) const;

    // Jumps to a state at once (an unknown name is logged and changes nothing).
    void play(std::string_view stateName, float normalizedTime = 0.0f);
    std::string_view currentStateName() const;
    bool isInState(std::string_view stateName) const;
    float normalizedTime() const;
    AnimatorStateInfo currentStateInfo() const;

    // One step of `seconds` (the frame hook calls it with the frame time; tests call it directly).
    void advance(float seconds);

  protected:
    void onEnable() override;
    void onDisable() override;
    void update() override;

  private:
    enum class TrackKind { POSITION, ROTATION, SCALE, ANCHORED, COLOR, FILL };
    struct Track {
        TrackKind kind = TrackKind::POSITION;
        Handle<Component> target; // a Transform, an interface element or an image
        std::array<const AnimationCurve*, 4> channels{};
        glm::vec3 restEuler{0.0f}; // rotations: the angles of the channels a clip leaves alone
    };
    struct StateTracks {
        std::size_t first = 0, count = 0; // into _tracks
    };

    void reset();
    void bind();
    void addTrack(std::size_t stateIndex, Transform& target, AnimatedProperty property,
                  const AnimationCurve& curve, std::string_view clipName, std::string_view path);
    void apply(int state, float clipTime);
    void fireEvents(const AnimatorState& state, float from, float to, bool inclusive);
    bool conditionsHold(const AnimatorTransition& t) const;
    bool exitReached(const AnimatorTransition& t, const AnimatorState& s, float before, float now) const;
    void enter(int state);
    float stateLength(int state) const;
    int parameter(std::string_view name, AnimatorParameterType a, AnimatorParameterType b) const;

    std::vector<float> _values; // per parameter
    int _state = -1;
    float _time = 0.0f; // seconds in the current state (scaled by the state's speed)
    bool _fresh = true; // just entered: events at the entry time fire on the next step
    bool _bound = false;
    std::vector<Track> _tracks;            // every state's tracks, state after state
    std::vector<StateTracks> _stateTracks; // per state
};

} // namespace engine
