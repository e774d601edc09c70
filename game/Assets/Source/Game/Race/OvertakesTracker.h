#pragma once
// Close overtakes with a combo: each close pass (a traffic car's overtake trigger) scores its points
// times the combo multiplier, which starts at 1 and grows by one with every pass made within the
// tunables' overtakeComboTimer seconds of the previous one; the points show in the score pop-up.
// A plain object: it listens from its construction to its destruction. Passes count only while
// the race is on and the trackers run: a car sliding back after its crash earns nothing.
#include "game/Assets/Source/Utilities/IMessaging.h"

#include <cstdint>

namespace Assets::Source::Game::Race {

class RaceMaster;

class OvertakesTracker final : public Utilities::IMessaging {
  public:
    explicit OvertakesTracker(const RaceMaster& race);
    ~OvertakesTracker() override;
    OvertakesTracker(const OvertakesTracker&) = delete;
    OvertakesTracker& operator=(const OvertakesTracker&) = delete;

    // Handler of the overtake triggers' onOvertakeTrigger.
    void receiveScore(int32_t score);
    // The combo's countdown, every frame while the trackers are on.
    void updateCombo();

    int32_t getOvertakesScore() const { return _overtakesScore; }
    int32_t getOvertakesCount() const { return _overtakesCount; }
    uint16_t ComboMultiplier() const { return _comboMultiplier; }
    uint16_t ComboStepNum() const { return _comboStepNum; }
    bool IsCounterRunning() const { return _isCounterRunning; }

    void subscribe() override;
    void unsubscribe() override;

  private:
    const RaceMaster& _race;
    int32_t _overtakesScore = 0;
    int32_t _overtakesCount = 0;
    uint16_t _comboStepNum = 0;
    uint16_t _comboMultiplier = 1;
    float _comboTimerMax = 3.0f;
    float _comboTimer = 3.0f;
    bool _isCounterRunning = false;
    bool _wasScoreSpawned = false;
};

} // namespace Assets::Source::Game::Race
