#pragma once
// Where tilt steering reads the device's acceleration from. The engine's input devices provide it
// in the game; tests provide their own. x must grow when the device is tilted to the right in the
// game's screen orientation.
#include <glm/vec3.hpp>

namespace Assets::Source::InputControl::Base {

class IAccelerometerSource {
  public:
    virtual ~IAccelerometerSource() = default;
    virtual glm::vec3 acceleration() const = 0;
};

} // namespace Assets::Source::InputControl::Base
