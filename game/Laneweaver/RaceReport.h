#pragma once
// What the last race of the run did, for the run summary (--summary-json): a small component in the
// race scene copies the race's figures here every frame, so they are still there after the race
// scene has been left.
#include "engine/core/Component.h"
#include "engine/core/Object.h"

#include <cstdint>

namespace Assets::Source::UI::Components {
class GameOverPanel;
}

namespace Laneweaver {

struct RaceReport {
    bool ran = false; // a race scene ran in this process
    float realSpeed = 0.0f;
    float rawSpeed = 0.0f;
    int gear = 0;    // the gear the dashboard shows
    int maxGear = 0; // the car's number of gears
    // The race master's scores (RaceMaster's properties of the same names).
    int totalScore = 0;
    int distanceScore = 0;
    int distanceTraveled = 0; // metres the road moved past the car while the race was on
    int overtakesScore = 0;
    int closeOvertakes = 0;
    int highSpeedScore = 0;
    float highSpeedTime = 0.0f; // seconds, one decimal
    int oppositeDirScore = 0;
    float oppositeDirTime = 0.0f; // seconds, one decimal
    bool crashed = false;         // a traffic car reported a fatal contact
    bool gameOver = false;        // the race master says the race is over
    int cashPaid = 0;             // what the game-over panel paid into the profile (0 before it)
    // The car's speed: its rating, the acceleration factor the speed module took from it, its top
    // raw speed, and the seconds of game time from the race's first frame to the first frame at the
    // top speed (negative while it has not been reached).
    int speedRating = 0;
    float accelerationFactor = 0.0f;
    float topRawSpeed = 0.0f;
    double timeToTopSpeed = -1.0;
    // A career race: its mission number and whether it was won (so far).
    bool career = false;
    int mission = 0;
    bool missionComplete = false;
};

const RaceReport& lastRaceReport();

class RaceReporter final : public engine::Component {
    LW_COMPONENT(RaceReporter)

  public:
    // The race screen's game-over panel, whose payment the report takes.
    engine::Handle<Assets::Source::UI::Components::GameOverPanel> gameOverPanel;

    void visitReferences(engine::ReferenceVisitor& v) override;

  protected:
    void awake() override;
    void onEnable() override;
    void onDisable() override;
    void update() override;

  private:
    void onAccident();
    double _startTime = -1.0;
};

} // namespace Laneweaver
