#pragma once
// Economy and scoring tunables: upgrade steps and prices, scores of the trackers and the cash each
// statistic pays at game over.
#include "game/Assets/Source/DataControl/Base/BaseDataContainer.h"
#include "game/Assets/Source/Utilities/ClassState.h"

#include <cstdint>

namespace Assets::Source::DataControl::GamePreferences {

class GamePrefsContainer : public Base::BaseDataContainer {
  public:
    // The one tunables container, set by initializeContainer (the last one initialised wins).
    static inline Utilities::RunInstance<GamePrefsContainer> instance;

    uint16_t upgradePercentage = 5;   // rating points per upgrade, and divisor of the price steps
    uint16_t startUpgradePrice = 500; // price of the first upgrade step
    int32_t cutOvertakeScore = 200;
    int32_t requiredSpeedForBonus = 75;
    int32_t requiredSpeedOtherDirection = 60;
    int32_t highSpeedScoreIncrement = 50;
    float overtakeComboTimer = 3.0f;
    float distanceCashRatio = 0.12f;
    float overtakeCashRatio = 10.0f;
    float keepAboveCashRatio = 5.0f;
    float oppositeDirectionRatio = 8.4f;
    // true: a road tile's trigger reacts to the player's collider; false: it watches the player's
    // position every frame.
    bool useCollisionToTriggerTileSpawn = false;

    void initializeContainer() override { instance = this; }
};

} // namespace Assets::Source::DataControl::GamePreferences
