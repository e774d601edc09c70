#pragma once
// The opposite lane: while the player is in the opposite lanes of a two-way road (the lane
// triggers' onEnter and onExit switch IsEnabled) at a display speed of at least the tunables'
// requiredSpeedOtherDirection, the score grows by highSpeedScoreIncrement per second and the time
// with it. A plain object: it listens from its construction to its destruction.
#include "game/Assets/Source/Utilities/IMessaging.h"

#include <cstdint>

namespace Assets::Source::Game::Race {

class RaceMaster;

class OppositeDirectionTracker final : public Utilities::IMessaging {
  public:
    explicit OppositeDirectionTracker(const RaceMaster& race);
    ~OppositeDirectionTracker() override;
    OppositeDirectionTracker(const OppositeDirectionTracker&) = delete;
    OppositeDirectionTracker& operator=(const OppositeDirectionTracker&) = delete;

    bool IsEnabled() const { return _isEnabled; }
    void receiveEnter() { _isEnabled = true; }
    void receiveExit() { _isEnabled = false; }

    void updateTracker();
    int32_t getOppDirScore() const;
    float getOppDirTime() const;

    void subscribe() override;
    void unsubscribe() override;

  private:
    const RaceMaster& _race;
    float _oppositeDirScore = 0.0f;
    float _oppositeDirTime = 0.0f;
    int32_t _targetSpeedValue = 60;
    float _scoreIncrementValue = 50.0f;
    bool _isEnabled = false;
};

} // namespace Assets::Source::Game::Race
