/*
 * Plays the states of an AnimatorController on an object and its children, one state at a time and
 * without blending. Each update() calls advance(), which moves the state's time, writes its clip's
 * curves to the bound components, fires the events passed and then takes at most one transition.
 * Parameters of all four types are stored as floats in _values, at the controller's own parameter
 * index. Curves are bound to components on the first advance() after a reset or a disable, so the
 * children they name must exist by then.
 */
#include "engine/animation/Animator.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"

#include <cmath>
#include <fmt/format.h>

namespace engine {

namespace {

const char* parameterTypeName(AnimatorParameterType t) {
    switch (t) {
    case AnimatorParameterType::BOOL:
        return "bool";
    case AnimatorParameterType::TRIGGER:
        return "trigger";
    case AnimatorParameterType::FLOAT:
        return "float";
    case AnimatorParameterType::INT:
        return "integer";
    }
    return "?";
}

} // namespace

// The new controller starts from scratch: parameter values, state and bindings all belong to the
// old one's indices and are dropped by reset().
void Animator::setController(std::shared_ptr<const AnimatorController> controller) {
    _controller = std::move(controller);
    reset();
}

// Returns every parameter to its default and goes to the default state at time 0. Without a
// controller, or with one that has no states, _state stays -1 and advance() does nothing. Nothing
// is written to the objects here; the first pose comes with the next advance().
void Animator::reset() {
    _values.clear();
    _state = -1;
    _time = 0.0f;
    _fresh = true;
    _bound = false;
    if (!_controller) return;
    for (const AnimatorParameter& p : _controller->parameters())
        _values.push_back(p.defaultValue);
    if (!_controller->states().empty()) _state = _controller->defaultState();
}

// --- parameters ---

int Animator::parameter(std::string_view name, AnimatorParameterType a, AnimatorParameterType b) const {
    // Finds a parameter's index and checks that its type is one of the two accepted. An unknown
    // name or a wrong type is logged and gives -1, on which setters do nothing and getters return
    // false or 0. Callers that accept one type pass it twice.
    int p = _controller ? _controller->findParameter(name) : -1;
    if (p < 0) {
        Log::error(fmt::format("Animator on '{}': no parameter named '{}'",
                               gameObject() ? gameObject()->name() : std::string(), name));
        return -1;
    }
    AnimatorParameterType t = _controller->parameters()[std::size_t(p)].type;
    if (t != a && t != b) {
        Log::error(fmt::format("Animator on '{}': parameter '{}' is a {}, not a {}",
                               gameObject() ? gameObject()->name() : std::string(), name,
                               parameterTypeName(t), parameterTypeName(a)));
        return -1;
    }
    return p;
}

void Animator::setBool(std::string_view name, bool value) {
    if (int p = parameter(name, AnimatorParameterType::BOOL, AnimatorParameterType::BOOL); p >= 0)
        _values[std::size_t(p)] = value ? 1.0f : 0.0f;
}

bool Animator::getBool(std::string_view name) const {
    // A trigger can be read like a bool: it is true from setTrigger() until a transition uses it
    // or resetTrigger() clears it.
    int p = parameter(name, AnimatorParameterType::BOOL, AnimatorParameterType::TRIGGER);
    return p >= 0 && _values[std::size_t(p)] != 0.0f;
}

void Animator::setTrigger(std::string_view name) {
    if (int p = parameter(name, AnimatorParameterType::TRIGGER, AnimatorParameterType::TRIGGER); p >= 0)
        _values[std::size_t(p)] = 1.0f;
}

void Animator::resetTrigger(std::string_view name) {
    if (int p = parameter(name, AnimatorParameterType::TRIGGER, AnimatorParameterType::TRIGGER); p >= 0)
        _values[std::size_t(p)] = 0.0f;
}

void Animator::setFloat(std::string_view name, float value) {
    if (int p = parameter(name, AnimatorParameterType::FLOAT, AnimatorParameterType::FLOAT); p >= 0)
        _values[std::size_t(p)] = value;
}

float Animator::getFloat(std::string_view name) const {
    int p = parameter(name, AnimatorParameterType::FLOAT, AnimatorParameterType::FLOAT);
    return p >= 0 ? _values[std::size_t(p)] : 0.0f;
}

void Animator::setInteger(std::string_view name, int value) {
    // Integers share the float storage, which is exact up to 16,777,216 in size; larger values may
    // be rounded.
    if (int p = parameter(name, AnimatorParameterType::INT, AnimatorParameterType::INT); p >= 0)
        _values[std::size_t(p)] = float(value);
}

int Animator::getInteger(std::string_view name) const {
    int p = parameter(name, AnimatorParameterType::INT, AnimatorParameterType::INT);
    return p >= 0 ? int(_values[std::size_t(p)]) : 0;
}

// --- states ---

void Animator::play(std::string_view stateName, float normalizedTime) {
    int s = _controller ? _controller->findState(stateName) : -1;
    if (s < 0) {
        Log::error(fmt::format("Animator on '{}': no state named '{}' to play",
                               gameObject() ? gameObject()->name() : std::string(), stateName));
        return;
    }
    _state = s;
    // The start is given as a share of the state's length: 0.5 on a 2 second clip starts at 1
    // second, and a negative share starts at 0. Playing the current state again restarts it.
    _time = std::max(normalizedTime, 0.0f) * stateLength(s);
    // Makes the next advance() include events lying exactly on the start time, which it would
    // otherwise count as already passed.
    _fresh = true;
}

// The view points into the controller's state name, so it must not be kept after the controller is
// replaced. It is empty when there is no state.
std::string_view Animator::currentStateName() const {
    if (_state < 0) return {};
    return _controller->states()[std::size_t(_state)].name;
}

bool Animator::isInState(std::string_view stateName) const {
    return _state >= 0 && currentStateName() == stateName;
}

float Animator::stateLength(int state) const {
    const AnimatorState& s = _controller->states()[std::size_t(state)];
    // A state without a clip lasts 1 second, like an empty clip, so normalized and exit times work
    // on it too.
    return s.clip ? s.clip->length() : 1.0f;
}

float Animator::normalizedTime() const {
    // Not wrapped for loops: 2.5 means two full passes and half of the third. A state that does
    // not loop also goes on counting past 1.
    return _state >= 0 ? _time / stateLength(_state) : 0.0f;
}

AnimatorStateInfo Animator::currentStateInfo() const {
    AnimatorStateInfo info;
    if (_state < 0) return info;
    const AnimatorState& s = _controller->states()[std::size_t(_state)];
    info.shortNameHash = s.shortNameHash;
    info.fullPathHash = s.fullPathHash;
    info.length = stateLength(_state);
    info.normalizedTime = _time / info.length;
    info.loop = s.clip && s.clip->loop();
    return info;
}

// --- binding clips to the objects they animate ---

void Animator::addTrack(std::size_t stateIndex, Transform& target, AnimatedProperty property,
                        const AnimationCurve& curve, std::string_view clipName, std::string_view path) {
    // The range tests and subtractions rely on the order of AnimatedProperty, where the channels
    // of each kind stand together. COLOR_B is 13 and COLOR_R is 11, so it becomes channel 2 of a
    // COLOR track. A new property inserted in the middle needs a matching branch here.
    auto p = static_cast<int>(property);
    TrackKind kind;
    int channel;
    Component* component = &target;
    if (p <= static_cast<int>(AnimatedProperty::POSITION_Z)) {
        kind = TrackKind::POSITION, channel = p;
    } else if (p <= static_cast<int>(AnimatedProperty::ROTATION_Z)) {
        kind = TrackKind::ROTATION, channel = p - static_cast<int>(AnimatedProperty::ROTATION_X);
    } else if (p <= static_cast<int>(AnimatedProperty::SCALE_Z)) {
        kind = TrackKind::SCALE, channel = p - static_cast<int>(AnimatedProperty::SCALE_X);
    } else if (p <= static_cast<int>(AnimatedProperty::ANCHORED_Y)) {
        kind = TrackKind::ANCHORED, channel = p - static_cast<int>(AnimatedProperty::ANCHORED_X);
        if (!target.isRect()) component = nullptr;
    } else if (p <= static_cast<int>(AnimatedProperty::COLOR_A)) {
        kind = TrackKind::COLOR, channel = p - static_cast<int>(AnimatedProperty::COLOR_R);
        component = target.getComponent<ui::Graphic>();
    } else {
        kind = TrackKind::FILL, channel = 0;
        component = target.getComponent<ui::Image>();
    }
    if (!component) {
        // Indexed by the track kind, so the texts must keep that enum's order. The first three are
        // empty because a transform is always there and those kinds never get here.
        static constexpr const char* needs[] = {"", "", "", "rectangle transform", "image or text", "image"};
        Log::warning(fmt::format("Animator on '{}': clip '{}' animates '{}', which "
                                 "has no {}; that curve is skipped",
                                 gameObject()->name(), clipName, path.empty() ? gameObject()->name() : path,
                                 needs[static_cast<int>(kind)]));
        return;
    }
    StateTracks& st = _stateTracks[stateIndex];
    Track* track = nullptr;
    // Curves of one state for the same component and kind share a track, so X, Y and Z are written
    // together in one call. The search covers only this state's range, since another state may
    // animate the same component with other curves.
    for (std::size_t i = st.first; i < st.first + st.count; ++i)
        if (_tracks[i].kind == kind && _tracks[i].target.get() == component) track = &_tracks[i];
    if (!track) {
        Track t;
        t.kind = kind;
        t.target = component;
        // The angles at binding time stand in for axes without a curve. Reading them back from the
        // rotation at each step would be unreliable, because one rotation has several sets of
        // Euler angles.
        t.restEuler = target.localEulerAngles();
        _tracks.push_back(t);
        ++st.count;
        track = &_tracks.back();
    }
    // Only a pointer into the clip's curve list is kept. The controller keeps the clip alive, but
    // adding curves to a clip while it is bound may move them.
    track->channels[std::size_t(channel)] = &curve;
}

// Turns the paths of all states' curves into component references, so playing needs no lookups by
// name. It marks itself done first, so a missing target is reported once per binding and not on
// every frame.
void Animator::bind() {
    _bound = true;
    _tracks.clear();
    _stateTracks.clear();
    if (!_controller || !gameObject()) return;
    const auto& states = _controller->states();
    _stateTracks.resize(states.size());
    for (std::size_t s = 0; s < states.size(); ++s) {
        // States are bound in order and tracks are only appended, so each state's tracks are one
        // unbroken range. A state without a clip keeps an empty range, which lets apply() index by
        // state.
        _stateTracks[s].first = _tracks.size();
        if (!states[s].clip) continue;
        for (const CurveBinding& c : states[s].clip->curves()) {
            Transform* target = c.path.empty() ? transform() : transform()->find(c.path);
            if (!target) {
                Log::warning(fmt::format("Animator on '{}': clip '{}' animates '{}', "
                                         "which is not below it; that "
                                         "curve is skipped",
                                         gameObject()->name(), states[s].clip->name(), c.path));
                continue;
            }
            addTrack(s, *target, c.property, c.curve, states[s].clip->name(), c.path);
        }
    }
}

void Animator::apply(int state, float clipTime) {
    const StateTracks& st = _stateTracks[std::size_t(state)];
    for (std::size_t i = st.first; i < st.first + st.count; ++i) {
        const Track& t = _tracks[i];
        Component* c = t.target.get();
        // A target that no longer exists is passed over; the other tracks go on.
        if (!c) continue;
        // A channel without a curve keeps the given value, so a clip that moves only X leaves Y
        // and Z to other code. Each case writes only when the result differs from what is there.
        auto value = [&](std::size_t k, float current) {
            return t.channels[k] ? t.channels[k]->evaluate(clipTime) : current;
        };
        switch (t.kind) {
        case TrackKind::POSITION:
        case TrackKind::SCALE: {
            auto& tr = static_cast<Transform&>(*c);
            glm::vec3 now = t.kind == TrackKind::POSITION ? tr.localPosition() : tr.localScale();
            glm::vec3 next{value(0, now.x), value(1, now.y), value(2, now.z)};
            if (next == now) break;
            if (t.kind == TrackKind::POSITION)
                tr.setLocalPosition(next);
            else
                tr.setLocalScale(next);
            break;
        }
        case TrackKind::ROTATION: {
            auto& tr = static_cast<Transform&>(*c);
            glm::quat next =
                math::euler({value(0, t.restEuler.x), value(1, t.restEuler.y), value(2, t.restEuler.z)});
            if (next != tr.localRotation()) tr.setLocalRotation(next);
            break;
        }
        case TrackKind::ANCHORED: {
            auto& rt = static_cast<RectTransform&>(*c);
            glm::vec2 now = rt.anchoredPosition();
            glm::vec2 next{value(0, now.x), value(1, now.y)};
            if (next != now) rt.setAnchoredPosition(next);
            break;
        }
        case TrackKind::COLOR: {
            auto& g = static_cast<ui::Graphic&>(*c);
            glm::vec4 now = g.color();
            glm::vec4 next{value(0, now.r), value(1, now.g), value(2, now.b), value(3, now.a)};
            if (next != now) g.setColor(next);
            break;
        }
        case TrackKind::FILL: {
            auto& image = static_cast<ui::Image&>(*c);
            float next = value(0, image.fillAmount());
            if (next != image.fillAmount()) image.setFillAmount(next);
            break;
        }
        }
    }
}

// --- stepping ---

void Animator::fireEvents(const AnimatorState& state, float from, float to, bool inclusive) {
    // Sends the events between two unwrapped times to every receiver component on the animator's
    // own object, not on its children. The start is left out unless inclusive is set, so an event
    // on the border of two steps fires once.
    if (!state.clip || state.clip->events().empty() || !gameObject()) return;
    const float length = state.clip->length();
    const bool loop = state.clip->loop();
    // Whole loops passed in this step (a long step on a short loop fires a few
    // loops' events, not an unbounded number).
    long firstLoop = loop ? long(std::floor(from / length)) : 0;
    // At most nine loops are looked at in one step: the first and eight more.
    long lastLoop = loop ? std::min(long(std::floor(to / length)), firstLoop + 8) : 0;
    for (long k = firstLoop; k <= lastLoop; ++k)
        for (const AnimationEvent& e : state.clip->events()) {
            // Moves the event into the loop's own stretch of time. On a 1 second loop with an
            // event at 0.25, a step from 0.9 to 1.3 skips 0.25 in loop 0 and fires at 1.25 in loop
            // 1.
            float at = float(k) * length + e.time;
            if ((inclusive ? at < from : at <= from) || at > to) continue;
            for (const auto& component : gameObject()->components())
                if (auto* receiver = dynamic_cast<AnimationEventReceiver*>(component.get())) {
                    receiver->onAnimationEvent(e);
                    if (!isActiveAndEnabled()) return; // a receiver turned the animator off
                }
        }
}

bool Animator::conditionsHold(const AnimatorTransition& t) const {
    // All conditions must hold, and a transition with none passes. A condition with a negative
    // parameter index blocks its transition, which also keeps that index away from the array
    // accesses here and in advance().
    for (const AnimatorCondition& c : t.conditions) {
        if (c.parameter < 0) return false;
        float v = _values[std::size_t(c.parameter)];
        bool ok = false;
        switch (c.mode) {
        case ConditionMode::IF:
            ok = v != 0.0f;
            break;
        case ConditionMode::IF_NOT:
            ok = v == 0.0f;
            break;
        case ConditionMode::GREATER:
            ok = v > c.threshold;
            break;
        case ConditionMode::LESS:
            ok = v < c.threshold;
            break;
        case ConditionMode::EQUALS:
            ok = v == c.threshold;
            break;
        case ConditionMode::NOT_EQUAL:
            ok = v != c.threshold;
            break;
        }
        if (!ok) return false;
    }
    return true;
}

bool Animator::exitReached(const AnimatorTransition& t, const AnimatorState& s, float before,
                           float now) const {
    // Times here are in state lengths. Without an exit time the conditions alone decide.
    if (!t.hasExitTime) return true;
    if (s.clip && s.clip->loop() && t.exitTime < 1.0f)
        // A looping state passes its exit time once per loop.
        return std::floor(now - t.exitTime) > std::floor(before - t.exitTime);
    return now >= t.exitTime;
}

void Animator::enter(int state) {
    _state = state;
    _time = 0.0f;
    // The events at time 0 are fired right below, so the next advance() must not include them
    // again.
    _fresh = false;
    const AnimatorState& s = _controller->states()[std::size_t(state)];
    // The first pose is written at once, before the events, so receivers see the new state and no
    // frame shows the old one after the switch.
    apply(state, 0.0f);
    fireEvents(s, 0.0f, 0.0f, true);
}

void Animator::advance(float seconds) {
    if (!_controller || _state < 0) return;
    if (!_bound) bind();
    const auto& states = _controller->states();
    const AnimatorState& s = states[std::size_t(_state)];
    const float length = stateLength(_state);
    const float before = _time;
    _time += seconds * s.speed * speed;
    const bool inclusive = _fresh;
    _fresh = false;

    // Only the sampling time is wrapped or held at the end; _time itself goes on growing, because
    // events and exit times count whole loops. At 1.2 seconds a looping clip of 0.5 is sampled at
    // 0.2, one that does not loop at 0.5.
    float clipTime = s.clip && s.clip->loop() ? std::fmod(_time, length) : std::min(_time, length);
    apply(_state, clipTime);
    const int stateBefore = _state;
    fireEvents(s, before, _time, inclusive);
    if (_state != stateBefore || !isActiveAndEnabled()) return; // a receiver changed the state

    const float normalizedBefore = before / length, normalizedNow = _time / length;
    auto tryTransition = [&](const AnimatorTransition& t) {
        if (!conditionsHold(t) || !exitReached(t, s, normalizedBefore, normalizedNow)) return false;
        // Triggers are used up only by a transition that is really taken. They are cleared before
        // enter(), so a trigger set again by a receiver of the entry events is kept for the next
        // step.
        for (const AnimatorCondition& c : t.conditions)
            if (_controller->parameters()[std::size_t(c.parameter)].type == AnimatorParameterType::TRIGGER)
                _values[std::size_t(c.parameter)] = 0.0f;
        enter(t.to);
        return true;
    };
    // Transitions from any state come before the current state's own, and within each group the
    // controller's order decides. One leading to the current state is skipped, or a condition that
    // stays true would restart it at every step.
    for (const AnimatorTransition& t : _controller->transitions())
        if (t.from == AnimatorTransition::anyState && t.to != _state && tryTransition(t)) return;
    for (const AnimatorTransition& t : _controller->transitions())
        if (t.from == _state && tryTransition(t)) return;
}

void Animator::onEnable() {
    // Enabling starts over: parameters set before or during a disabled time are lost and the
    // default state plays again.
    reset();
}

void Animator::onDisable() {
    // The children may change while the animator is off, so the curves are bound anew at the next
    // advance().
    _bound = false;
}

void Animator::update() {
    advance(Time::deltaTime());
}

} // namespace engine
