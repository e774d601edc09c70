#pragma once
// The race configuration: car set-up, speed ranges of the driving modules, the gearbox, the road
// tiles of each world and the traffic tunables, plus the live road speed `tilesMoveSpeed`.
#include "game/Assets/Source/DataControl/Base/BaseDataContainer.h"
#include "game/Assets/Source/Utilities/ClassState.h"

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

#include <cstdint>
#include <vector>

namespace Assets::Source::DataControl::GameData {

enum class GAME_TYPE : int32_t { ONE_WAY = 0, TWO_WAYS = 1 };
enum class WORLD_TYPE : int32_t { WORLD_A = 0, WORLD_B = 1, WORLD_C = 2 };

class GameDataContainer : public Base::BaseDataContainer {
  public:
    // The one race configuration, set by initializeContainer (the last one initialised wins).
    static inline Utilities::RunInstance<GameDataContainer> instance;

    GAME_TYPE gameType = GAME_TYPE::ONE_WAY;
    float wheelTurnAngle = 20.0f;
    float vehicleMass = 1000.0f;
    float yAxisSpawnOffset = 0.075f;
    float forwardTiltAmount = 0.4f;
    float sideTiltAmount = 10.0f;
    float minimalRawSpeed = 10.0f;
    // The current raw driving speed: written by the player car during a race, read by the road,
    // the traffic, the distance tracker and the skid marks.
    float tilesMoveSpeed = 10.0f;
    float rawToRealSpeedMultiplier = 2.2f;
    float wheelRotationMultiplier = 150.0f;
    float minSpeedMappedApplyVal = 10.0f;
    float maxSpeedMappedApplyVal = 20.0f;
    float dropSpeedIntensity = 0.1f;
    float translateSpeed = 0.4f;
    float minHandlingMappedApplyVal = 1.0f;
    float maxHandlingMappedApplyVal = 2.0f;
    float steerBodyTurnAngle = 5.0f;
    float minBrakingMappedApplyVal = 0.5f;
    float maxBrakingMappedApplyVal = 1.5f;
    float brakingAmplifierValue = 1.0f;
    std::vector<float> gearsRatios; // one per gear
    uint8_t tilesPoolSize = 3;
    std::vector<engine::Handle<engine::GameObject>> tilesWorldA_Prefabs;
    std::vector<engine::Handle<engine::GameObject>> tilesWorldB_Prefabs;
    std::vector<engine::Handle<engine::GameObject>> tilesWorldC_Prefabs;
    WORLD_TYPE worldType = WORLD_TYPE::WORLD_A;
    float spawnDelayTimer = 3.0f;
    float startSpawnSpeed = 50.0f;
    int32_t trafficPoolSize = 50;
    float allowedMaximumOfSpeedDifference = 10.0f;

    // Road kind of the next race.
    GAME_TYPE GameType() const { return gameType; }
    void GameType(GAME_TYPE value) { gameType = value; }

    void initializeContainer() override;

    // A road-tile template of the current world drawn at random; the last template of the world's
    // list is never drawn (unless it is the only one). Nothing for an unknown world, or (with an
    // error) for a world without tiles.
    engine::GameObject* getTile() const;
};

} // namespace Assets::Source::DataControl::GameData
