/*
 * Builds an animation state machine and turns the names it is given into vector indices, which
 * transitions and conditions store in place of the names. Entries are only ever appended, so an
 * index stays good once handed out. Names are looked up at the moment of the call, so states must
 * be added before the transitions that join them. Mistakes are logged and building goes on: a
 * refused transition yields a builder with index -1, whose writes land in a spare record.
 */
#include "engine/animation/AnimatorController.h"

#include "engine/core/Log.h"

#include <array>
#include <fmt/format.h>

namespace engine {

namespace {
// Entry i is the checksum step for the single byte i: eight right shifts, folding in the
// polynomial whenever a 1 bit falls out. For i = 128, seven shifts leave 1 and the eighth gives
// 0xEDB88320.
constexpr std::array<std::uint32_t, 256> crcTable() {
    std::array<std::uint32_t, 256> table{};
    for (std::uint32_t i = 0; i < 256; ++i) {
        std::uint32_t c = i;
        for (int k = 0; k < 8; ++k)
            c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
        table[i] = c;
    }
    return table;
}
constexpr auto kCrcTable = crcTable();
} // namespace

std::uint32_t AnimatorController::stringToHash(std::string_view text) {
    std::uint32_t crc = 0xFFFFFFFFu;
    for (unsigned char ch : text)
        crc = kCrcTable[(crc ^ ch) & 0xFFu] ^ (crc >> 8);
    // Empty text hashes to 0, as the start value and this inversion cancel out.
    return crc ^ 0xFFFFFFFFu;
}

int AnimatorController::addParameter(std::string name, AnimatorParameterType type, float defaultValue) {
    if (int existing = findParameter(name); existing >= 0) {
        Log::error(
            fmt::format("Animator controller '{}': parameter '{}' is declared twice; the first one is kept",
                        _name, name));
        return existing;
    }
    // Flags are stored as exactly 0 or 1, so a default of 5 becomes 1.
    if (type == AnimatorParameterType::BOOL || type == AnimatorParameterType::TRIGGER)
        defaultValue = defaultValue != 0.0f ? 1.0f : 0.0f;
    _parameters.push_back({std::move(name), type, defaultValue});
    return int(_parameters.size()) - 1;
}

int AnimatorController::addState(std::string name, std::shared_ptr<const AnimationClip> clip, float speed) {
    if (int existing = findState(name); existing >= 0) {
        Log::error(fmt::format(
            "Animator controller '{}': state '{}' is declared twice; the first one is kept", _name, name));
        return existing;
    }
    AnimatorState s;
    // Both hashes are taken before the name is moved into the state; after the move the argument
    // no longer holds the text.
    s.shortNameHash = stringToHash(name);
    s.fullPathHash = stringToHash(fmt::format("{}.{}", layerName, name));
    s.name = std::move(name);
    s.clip = std::move(clip);
    s.speed = speed;
    _states.push_back(std::move(s));
    return int(_states.size()) - 1;
}

void AnimatorController::setDefaultState(std::string_view name) {
    // An unknown name leaves the earlier choice in place, so the state has to be added first.
    int s = findState(name);
    if (s < 0)
        Log::error(fmt::format("Animator controller '{}': no state named '{}' to start in", _name, name));
    else
        _defaultState = s;
}

AnimatorController::TransitionBuilder AnimatorController::add(int from, std::string_view to,
                                                              std::string_view fromName) {
    int target = findState(to);
    if (target < 0 || (from < 0 && from != AnimatorTransition::anyState)) {
        Log::error(
            fmt::format("Animator controller '{}': the transition {} -> {} names an unknown state; dropped",
                        _name, fromName, to));
        return TransitionBuilder(*this, -1);
    }
    AnimatorTransition t;
    t.from = from;
    t.to = target;
    _transitions.push_back(std::move(t));
    return TransitionBuilder(*this, int(_transitions.size()) - 1);
}

AnimatorController::TransitionBuilder AnimatorController::addTransition(std::string_view from,
                                                                        std::string_view to) {
    int source = findState(from);
    // findState answers -1 for an unknown name, which is also the value of anyState. Passing -2
    // instead lets add() refuse a misspelt source rather than make a transition that leaves from
    // any state.
    return add(source < 0 ? -2 : source, to, from);
}

AnimatorController::TransitionBuilder AnimatorController::addAnyStateTransition(std::string_view to) {
    return add(AnimatorTransition::anyState, to, "Any State");
}

AnimatorController::TransitionBuilder&
AnimatorController::TransitionBuilder::when(std::string_view parameter, ConditionMode mode, float threshold) {
    // Looked up by index on each call, because adding another transition may reallocate the vector
    // and leave a stored reference dangling.
    AnimatorTransition& t = _index >= 0 ? _c._transitions[std::size_t(_index)] : _c._dropped;
    int p = _c.findParameter(parameter);
    if (p < 0)
        Log::error(
            fmt::format("Animator controller '{}': a transition tests the unknown parameter '{}'; that "
                        "condition never holds (declare parameters before transitions)",
                        _c._name, parameter));
    // Stored even when p is -1: leaving the condition out would let the transition fire on its
    // remaining conditions alone.
    t.conditions.push_back({p, mode, threshold});
    return *this;
}

AnimatorController::TransitionBuilder& AnimatorController::TransitionBuilder::exitTime(float normalizedTime) {
    AnimatorTransition& t = _index >= 0 ? _c._transitions[std::size_t(_index)] : _c._dropped;
    t.hasExitTime = true;
    t.exitTime = normalizedTime;
    return *this;
}

int AnimatorController::findState(std::string_view name) const {
    for (std::size_t i = 0; i < _states.size(); ++i)
        if (_states[i].name == name) return int(i);
    return -1;
}

int AnimatorController::findStateByHash(std::uint32_t hash) const {
    for (std::size_t i = 0; i < _states.size(); ++i)
        if (_states[i].shortNameHash == hash || _states[i].fullPathHash == hash) return int(i);
    return -1;
}

int AnimatorController::findParameter(std::string_view name) const {
    for (std::size_t i = 0; i < _parameters.size(); ++i)
        if (_parameters[i].name == name) return int(i);
    return -1;
}

} // namespace engine
