#pragma once
// The run-wide game state that outlives scene changes and is not a data container: the chosen
// career mission, the traffic spawn radius the race HUD narrows as the score grows, and a few flags
// telling scene components where the player comes from. Made on first use in each runtime and kept
// until the runtime ends (a run-wide slot), never saved and never reset between races.
#include <cstdint>
#include <string>

class GameManager {
  public:
    // The current runtime's game state, made on first use; a runtime must exist.
    static GameManager& Instance();

    int32_t MissionReward = 1000;
    int32_t missionMinutes = 1;
    int32_t missionSeconds = 30;
    int32_t flagDistance = 1000; // metres
    int32_t totalOvertakes = 5;
    int32_t currentMissionNumber = 0;
    std::string objective = "Reach At Destination Point in 3:30";
    std::string modeType = "ReachFlagDestination";
    std::string selectedCarName;
    bool isMissionComplete = false;
    // A career mission is being played: set by the level selection's mission buttons (and
    // --mission), cleared by the garage's Drive, the endless button and the menu's Play.
    bool isCareerMode = false;
    bool isForLevel = false;
    bool isRacing = false;
    float spawnRadius = 5.0f;
    bool CameraChanged = false;
    bool isFromGamePlay = false;

  private:
    friend struct GameManagerSlot;
    GameManager() = default;
};
