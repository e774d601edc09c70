#pragma once
// Held state and this-frame edges of a set of buttons. Presses and releases arrive at any time
// (events, injection); beginFrame() makes the edges gathered since the previous frame the ones
// this frame reports. A press and release between two frames report both edges (a tap is never
// lost), while held() already reads false.
#include <bitset>
#include <cstddef>

namespace engine {

template <std::size_t N> class ButtonSet {
  public:
    // Returns true when the state changed.
    bool press(std::size_t i) {
        if (i >= N || _held[i]) return false;
        _held[i] = true;
        _pendingDown[i] = true;
        return true;
    }
    bool release(std::size_t i) {
        if (i >= N || !_held[i]) return false;
        _held[i] = false;
        _pendingUp[i] = true;
        return true;
    }
    void beginFrame() {
        _down = _pendingDown;
        _up = _pendingUp;
        _pendingDown.reset();
        _pendingUp.reset();
    }

    bool held(std::size_t i) const { return i < N && _held[i]; }
    bool pressed(std::size_t i) const { return i < N && _down[i]; }
    bool released(std::size_t i) const { return i < N && _up[i]; }
    bool anyHeld() const { return _held.any(); }
    bool anyPressed() const { return _down.any(); }

  private:
    std::bitset<N> _held, _pendingDown, _pendingUp, _down, _up;
};

} // namespace engine
