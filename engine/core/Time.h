#pragma once
// Game time. One clock drives all game logic: `deltaTime` is the scaled frame time (0 while the
// time scale is 0), `time` the scaled time since start; the unscaled forms ignore the scale.
// With a fixed frame time every frame lasts exactly that many game seconds (deterministic runs);
// otherwise a frame lasts the real time elapsed, capped at `maximumDeltaTime`.
//
// Each runtime owns its clock; the Time accessors read the current runtime's (Runtime.h), and a
// resting clock (all zero) while no runtime exists.
#include <cstdint>
#include <optional>

namespace engine {

class Clock {
  public:
    static constexpr float maximumDeltaTime = 1.0f / 3.0f;

    explicit Clock(std::optional<double> fixedDelta = std::nullopt) : _fixedDelta(fixedDelta) {}

    // One frame: `realSeconds` of real time went by since the last (ignored with a fixed frame time).
    void advance(double realSeconds);

    float deltaTime() const { return _deltaTime; }
    float unscaledDeltaTime() const { return _unscaledDeltaTime; }
    double time() const { return _time; }
    double unscaledTime() const { return _unscaledTime; }
    std::int64_t frameCount() const { return _frameCount; }
    float timeScale() const { return _timeScale; }
    // Negative scales are refused (left unchanged).
    void setTimeScale(float scale) {
        if (scale >= 0.0f) _timeScale = scale;
    }
    const std::optional<double>& fixedDelta() const { return _fixedDelta; }

  private:
    float _deltaTime = 0;
    float _unscaledDeltaTime = 0;
    double _time = 0;
    double _unscaledTime = 0;
    std::int64_t _frameCount = 0;
    float _timeScale = 1;
    std::optional<double> _fixedDelta;
};

class Time {
  public:
    static float deltaTime() { return clock().deltaTime(); }
    static float unscaledDeltaTime() { return clock().unscaledDeltaTime(); }
    static double timeAsDouble() { return clock().time(); }
    static float time() { return static_cast<float>(clock().time()); }
    static float unscaledTime() { return static_cast<float>(clock().unscaledTime()); }
    static std::int64_t frameCount() { return clock().frameCount(); }
    static float timeScale() { return clock().timeScale(); }
    // Negative scales are refused (left unchanged).
    static void setTimeScale(float scale) { clock().setTimeScale(scale); }
    static constexpr float maximumDeltaTime = Clock::maximumDeltaTime;
    static const std::optional<double>& fixedDelta() { return clock().fixedDelta(); }

  private:
    friend class Runtime;
    static Clock& clock() { return _current ? *_current : resting(); }
    static Clock& resting();
    static inline Clock* _current = nullptr; // the current runtime's, set by the runtime
};

} // namespace engine
