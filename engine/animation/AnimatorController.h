#pragma once
// The state machine an Animator runs: parameters (bool, trigger, float, integer), states that each
// play a clip, and transitions between them. Built once by the content and shared read-only by the
// animators that use it.
//
//     auto c = std::make_shared<engine::AnimatorController>("CarModel");
//     c->addParameter("Wheele", engine::AnimatorParameterType::BOOL);
//     c->addState("RideLoop", rideClip);           // the first state is the default state
//     c->addState("WheelieUp", upClip);
//     c->addTransition("RideLoop", "WheelieUp").when("Wheele", engine::ConditionMode::IF);
//     c->addTransition("WheelieUp", "RideLoop").exitTime(1.0f); // back once the clip has played
//
// A transition fires when all its conditions hold and, if it has an exit time, once the state's
// normalised time reaches it (on a looping state: each time a loop passes it). Transitions are
// instant (no cross-fade). Transitions from any state are checked before the current state's own;
// at most one transition fires per frame. A trigger stays set until a transition that tests it
// fires (which clears it) or it is reset.
#include "engine/animation/AnimationClip.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class AnimatorParameterType { BOOL, TRIGGER, FLOAT, INT };
enum class ConditionMode { IF, IF_NOT, GREATER, LESS, EQUALS, NOT_EQUAL };

struct AnimatorParameter {
    std::string name;
    AnimatorParameterType type = AnimatorParameterType::BOOL;
    float defaultValue = 0.0f; // bools and triggers: 0 or 1
};

struct AnimatorCondition {
    int parameter = -1; // index into the parameters; -1 (unknown name) never holds
    ConditionMode mode = ConditionMode::IF;
    float threshold = 0.0f;
};

struct AnimatorTransition {
    static constexpr int anyState = -1;
    int from = anyState;
    int to = 0;
    std::vector<AnimatorCondition> conditions;
    bool hasExitTime = false;
    float exitTime = 1.0f; // normalised time of the source state
};

struct AnimatorState {
    std::string name;
    std::shared_ptr<const AnimationClip> clip; // may be empty: the state only takes time
    float speed = 1.0f;
    std::uint32_t shortNameHash = 0; // hash of the name
    std::uint32_t fullPathHash = 0;  // hash of "Base Layer.<name>"
};

class AnimatorController {
  public:
    explicit AnimatorController(std::string name = "Animator") : _name(std::move(name)) {}

    // The state-name hash (CRC-32 of the text), as states are compared by their hashes.
    static std::uint32_t stringToHash(std::string_view text);
    static constexpr std::string_view layerName = "Base Layer";

    const std::string& name() const { return _name; }

    // Returns the parameter's index; a name given twice keeps the first (logged).
    int addParameter(std::string name, AnimatorParameterType type, float defaultValue = 0.0f);
    // Returns the state's index; the first state added is the default state.
    int addState(std::string name, std::shared_ptr<const AnimationClip> clip, float speed = 1.0f);
    void setDefaultState(std::string_view name);

    class TransitionBuilder {
      public:
        TransitionBuilder(AnimatorController& c, int index) : _c(c), _index(index) {}
        // Adds a condition on a parameter declared before (an unknown name is logged and never holds).
        TransitionBuilder& when(std::string_view parameter, ConditionMode mode, float threshold = 0.0f);
        TransitionBuilder& exitTime(float normalizedTime);

      private:
        AnimatorController& _c;
        int _index;
    };
    // From a state to a state, by name (an unknown name is logged and the transition is dropped).
    TransitionBuilder addTransition(std::string_view from, std::string_view to);
    TransitionBuilder addAnyStateTransition(std::string_view to);

    int findState(std::string_view name) const;
    int findStateByHash(std::uint32_t hash) const; // short name or full path hash
    int findParameter(std::string_view name) const;
    int defaultState() const { return _defaultState; }
    const std::vector<AnimatorParameter>& parameters() const { return _parameters; }
    const std::vector<AnimatorState>& states() const { return _states; }
    const std::vector<AnimatorTransition>& transitions() const { return _transitions; }

  private:
    TransitionBuilder add(int from, std::string_view to, std::string_view fromName);

    std::string _name;
    std::vector<AnimatorParameter> _parameters;
    std::vector<AnimatorState> _states;
    std::vector<AnimatorTransition> _transitions;
    AnimatorTransition _dropped; // what builders of refused transitions write into
    int _defaultState = 0;
};

} // namespace engine
