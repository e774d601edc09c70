#pragma once
// Lets an on-screen widget be held by an action as well as by the pointer: the race binds its
// gas, brake and steering buttons to GAS, BRAKE, STEER_LEFT and STEER_RIGHT, and a button reads
//
//     buttonPressed = pointerIsDownOnMe || _hold.held();
//
// A default-made hold is bound to nothing and never holds.
#include "engine/input/Input.h"

#include <optional>

namespace engine {

class ActionHold {
  public:
    ActionHold() = default;
    explicit ActionHold(Action action) : _action(action) {}

    void bind(Action action) { _action = action; }
    void unbind() { _action.reset(); }
    std::optional<Action> action() const { return _action; }

    // Is my bound action held now; did it go down or up this frame.
    bool held() const { return _action && Input::current().actionHeld(*_action); }
    bool pressed() const { return _action && Input::current().actionPressed(*_action); }
    bool released() const { return _action && Input::current().actionReleased(*_action); }

  private:
    std::optional<Action> _action;
};

} // namespace engine
