#pragma once
// Game time. One clock drives all game logic: `deltaTime` is the scaled frame time (0 while the
// time scale is 0), `time` the scaled time since start; the unscaled forms ignore the scale.
// With a fixed frame time every frame lasts exactly that many game seconds (deterministic runs);
// otherwise a frame lasts the real time elapsed, capped at `maximumDeltaTime`.
#include <cstdint>
#include <optional>

namespace engine {

class Time {
  public:
    static float deltaTime() { return state().deltaTime; }
    static float unscaledDeltaTime() { return state().unscaledDeltaTime; }
    static double timeAsDouble() { return state().time; }
    static float time() { return static_cast<float>(state().time); }
    static float unscaledTime() { return static_cast<float>(state().unscaledTime); }
    static std::int64_t frameCount() { return state().frameCount; }
    static float timeScale() { return state().timeScale; }
    // Negative scales are refused (left unchanged).
    static void setTimeScale(float scale);
    static constexpr float maximumDeltaTime = 1.0f / 3.0f;

    // Frame loop side.
    static void reset(std::optional<double> fixedDelta);
    static void advance(double realSeconds);
    static const std::optional<double>& fixedDelta() { return state().fixedDelta; }

  private:
    struct State {
        float deltaTime = 0;
        float unscaledDeltaTime = 0;
        double time = 0;
        double unscaledTime = 0;
        std::int64_t frameCount = 0;
        float timeScale = 1;
        std::optional<double> fixedDelta;
    };
    static State& state();
};

} // namespace engine
