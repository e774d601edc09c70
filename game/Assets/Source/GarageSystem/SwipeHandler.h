#pragma once
// Spins the showroom when the player drags with the mouse or swipes with a finger: each frame of a
// drag gives a small clamped step of the pointer's normalised horizontal position, smoothed so
// the turn eases in and dies away after the pointer lets go. A drag to the right turns the
// showroom against the rotator's own turn.
#include <glm/vec3.hpp>

namespace engine {
class Transform;
}

namespace Assets::Source::GarageSystem {

class SwipeHandler {
  public:
    // Reads the primary pointer (the left mouse button or the first finger), every frame.
    void updateSwipe();
    // Turns `target` by the smoothed swipe, every frame after updateSwipe.
    void rotateObject(engine::Transform* target);

    // The same two steps from a given pointer state, for callers that read the pointer themselves.
    void updateSwipe(bool held, glm::vec3 pointerPixels);

    float deltaX() const { return _deltaX; }
    float smoothedValue() const { return _smoothedValue; }
    bool isSwiping() const { return _isReset; }

  private:
    float _deltaX = 0.0f;
    glm::vec3 _currentPosition{0.0f};
    glm::vec3 _lastPosition{0.0f};
    float _velocity = 0.0f;
    float _smoothDelay = 0.2f;
    float _smoothedValue = 0.0f;
    float _rotationSpeed = 1000.0f;
    float _degreesToRotate = 0.0f;
    bool _isReset = false;
};

} // namespace Assets::Source::GarageSystem
