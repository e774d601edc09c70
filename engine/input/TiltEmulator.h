#pragma once
// Keyboard tilt: keys tilt a virtual phone, which eases toward the tilt asked for and back to
// level when they are released. The reading is the phone's accelerometer in g: x = the sideways
// tilt (positive to the right), z = -sqrt(1 - x²), so a level phone reads (0, 0, -1).
#include <glm/vec3.hpp>

namespace engine {

class TiltEmulator {
  public:
    struct Settings {
        // The reading at full tilt; 1 matches the strongest on-screen button steering.
        float maxTilt = 1.0f;
        // Seconds from level to full tilt while a key is held, and from full tilt back to level.
        // Quick enough to dodge traffic, slow enough that a short tap gives a small correction.
        float tiltTime = 0.35f;
        float returnTime = 0.25f;
    };

    TiltEmulator() = default;
    explicit TiltEmulator(Settings settings) : _settings(settings) {}

    // Moves toward `target` (-1 full left .. 1 full right, 0 level) over `dt` unscaled seconds.
    void update(float target, float dt);
    void reset() { _progress = 0; }

    float x() const;
    glm::vec3 reading() const;
    const Settings& settings() const { return _settings; }
    void setSettings(Settings settings) { _settings = settings; }

  private:
    Settings _settings;
    // -1..1, moves linearly; the reading follows it through an ease-in-out curve.
    float _progress = 0;
};

} // namespace engine
