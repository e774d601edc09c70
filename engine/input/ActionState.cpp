/*
 * Reduces the controls bound to an action to one held state, one analogue value and per-frame
 * press and release edges. The edges come from comparing this frame's held state with the one
 * stored by the previous beginFrame().
 */
#include "engine/input/ActionState.h"

#include <algorithm>

namespace engine {
namespace {
constexpr float holdThreshold = 0.5f;
} // namespace

bool ActionState::held(const InputState& state, const Bindings& bindings, Action action) {
    for (Control c : bindings.controls(action))
        if (state.controlValue(c) >= holdThreshold) return true;
    return false;
}

float ActionState::value(const InputState& state, const Bindings& bindings, Action action) {
    float v = 0.0f;
    for (Control c : bindings.controls(action))
        v = std::max(v, state.controlValue(c));
    return v;
}

void ActionState::beginFrame(const InputState& state, const Bindings& bindings) {
    for (int a = 0; a < actionCount; ++a) {
        auto action = static_cast<Action>(a);
        bool heldNow = held(state, bindings, action);
        // A control pressed and let go between two frames still presses (and releases) the action.
        bool tapped = false;
        for (Control c : bindings.controls(action))
            tapped = tapped || state.controlPressed(c);
        bool before = _heldBefore[a];
        // A tap between frames sets both pressed and released. While one control holds the action,
        // tapping a second gives no new press.
        _pressed[a] = !before && (heldNow || tapped);
        _released[a] = (before || tapped) && !heldNow;
        _heldBefore[a] = heldNow;
    }
}

} // namespace engine
