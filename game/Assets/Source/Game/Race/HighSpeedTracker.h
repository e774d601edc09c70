#pragma once
// High speed: while the car's display speed is at least the tunables' requiredSpeedForBonus, the
// score grows by highSpeedScoreIncrement per second and the time at high speed with it.
#include <cstdint>

namespace Assets::Source::Game::Race {

class RaceMaster;

class HighSpeedTracker {
  public:
    explicit HighSpeedTracker(const RaceMaster& race);

    void updateTracker();
    // The score rounded to a whole number and the time to one decimal, halves to even.
    int32_t getHighSpeedScore() const;
    float getHighSpeedTime() const;

  private:
    const RaceMaster& _race;
    float _highSpeedScore = 0.0f;
    int32_t _targetSpeedValue = 75;
    float _scoreIncrementValue = 50.0f;
    float _highSpeedTime = 0.0f;
};

} // namespace Assets::Source::Game::Race
