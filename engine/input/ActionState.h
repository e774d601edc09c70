#pragma once
// Actions read through the bindings: held (any bound control held, a half axis past half way),
// pressed and released this frame, and analogue values.
#include "engine/input/Bindings.h"
#include "engine/input/InputState.h"

#include <bitset>

namespace engine {

class ActionState {
  public:
    // Call right after InputState::beginFrame().
    void beginFrame(const InputState& state, const Bindings& bindings);

    static bool held(const InputState& state, const Bindings& bindings, Action action);
    bool pressed(Action action) const { return _pressed[index(action)]; }
    bool released(Action action) const { return _released[index(action)]; }
    // Some action went down this frame.
    bool anyPressed() const { return _pressed.any(); }
    // 0..1: the largest value of the action's controls (a trigger's pull, a stick half's deflection).
    static float value(const InputState& state, const Bindings& bindings, Action action);

  private:
    static std::size_t index(Action a) { return static_cast<std::size_t>(a); }
    std::bitset<actionCount> _heldBefore, _pressed, _released;
};

} // namespace engine
