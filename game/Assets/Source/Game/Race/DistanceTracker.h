#pragma once
// Distance: every unit of road that moves past the car while the race is on counts as travelled,
// and as one point while the car's display speed is at least 60.
#include <cstdint>

namespace Assets::Source::Game::Race {

class RaceMaster;

class DistanceTracker {
  public:
    static constexpr float SCORING_SPEED = 60.0f;

    explicit DistanceTracker(const RaceMaster& race) : _race(race) {}

    void updateTracker();
    // Both rounded to the nearest whole number, halves to the even one.
    int32_t getDistanceTravelled() const;
    int32_t getDistanceScore() const;

  private:
    const RaceMaster& _race;
    float _distanceTravelled = 0.0f;
    float _distanceScore = 0.0f;
    float _time = 0.0f;
    float _distancePerDeltaTime = 0.0f;
};

} // namespace Assets::Source::Game::Race
