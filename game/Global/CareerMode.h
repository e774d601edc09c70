#pragma once
// A career mission in the race: shows the objective, runs the countdown, checks the goal and ends
// the race. Disabled until the scene master's career set-up enables it (a career race only).
//
//   waiting   2 s, then the objective banner slides in; 3.5 s later it slides away; 1 s later the
//             progress panel of the mission's kind slides in and the mission starts (game time,
//             so a pause holds the banner too)
//   running   every frame: the countdown, then the goal test chosen by the mission number (its
//             panel shows the whole target from the start: 2.5 km, 5 cars)
//   won       the goal is reached: the next mission opens when this one was the highest open
//             ("UnlockedLevels"), and the race ends at once
//   lost      the time is up (the race ends at once), or the car crashed (the race master's way)
//
// Countdown: the time limit's minutes and seconds count down on whole seconds of game time. A
// limit of 1:45 shows 01:45 … 01:01, then 00:59 … 00:01, and the race ends when 00:00 is
// reached (the text then shows 00:00). From 00:10 on the time is red and blinks.
//
// Every frame the career panel's speed shows the dashboard's speed once the car is known (from its
// announcement, or from the race master when the announcement came before this was enabled). The kilometres
// and overtakes left never show below 0 (two overtakes in the frame that wins, or the last metres of a
// distance, would otherwise show -1 or -0.001 behind the panel).
#include "game/Assets/Source/Utilities/IMessaging.h"

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Colors.h"
#include "engine/ui/Text.h"

#include <cstdint>
#include <string>

namespace Assets::Source::Vehicles::Base {
class BasePlayerCar;
}

class CareerMode : public engine::Component, public Assets::Source::Utilities::IMessaging {
    LW_COMPONENT(CareerMode)

  public:
    static constexpr float BANNER_IN_AFTER = 2.0f;
    static constexpr float BANNER_SHOWN = 3.5f;
    static constexpr float MISSION_AFTER_BANNER = 1.0f;
    static constexpr float SLIDE_TIME = 0.3f;
    static constexpr int32_t BLINK_FROM_SECONDS = 10;
    // The destination bar: the marker runs from -HALF to +HALF along it.
    static constexpr float DESTINATION_BAR_HALF = 200.0f;

    int32_t currentMissionNumber = 0;
    // Whole seconds of game time at the start of the countdown's current minute.
    int32_t current_time = 0;
    // Whole minutes left, and the seconds value the current minute started from.
    int32_t minutes = 0;
    int32_t seconds = 0;
    int32_t tempDist = 0;     // metres since the mission started
    int32_t traveledDist = 0; // the race's distance when the mission started
    bool isMissionCompleted = false;
    bool isMissionStart = false;
    bool isDone = false;
    std::string minutes_prefix;
    std::string seconds_prefix;

    engine::Handle<engine::RectTransform> objectiveDialog;
    engine::Handle<engine::RectTransform> progressDialog;
    engine::Handle<engine::RectTransform> distanceMissionProgressionDialog;
    engine::Handle<engine::RectTransform> overtakeMissionDialog;
    engine::Handle<Assets::Source::Vehicles::Base::BasePlayerCar> playerCar;
    engine::Handle<engine::RectTransform> racingCar;
    engine::Handle<engine::ui::Text> missionTime;
    engine::Handle<engine::ui::Text> objectiveText;
    engine::Handle<engine::ui::Text> speedText;
    engine::Handle<engine::ui::Text> leftDistanceText;
    engine::Handle<engine::ui::Text> leftOvertakeText;
    // The colour the time takes from 00:10 on.
    glm::vec4 warningColor = engine::ui::Colors::red;

    bool isBlinking() const { return _isBlinking; }

    void receivePlayerRef(Assets::Source::Vehicles::Base::BasePlayerCar* car);

    void subscribe() override;
    void unsubscribe() override;
    void visitReferences(engine::ReferenceVisitor& v) override;

  protected:
    void onEnable() override { subscribe(); }
    void onDisable() override { unsubscribe(); }
    void start() override;
    void update() override;

  private:
    engine::Routine showObjective();
    void startMission();
    // False once the time is up.
    bool runCountdown();
    void runGoalTest();
    void testDestination(int32_t target);
    void testDistance(int32_t target);
    void testOvertakes(int32_t target);
    void win();
    void showTime(int32_t secondsLeft);

    bool _isBlinking = false;
};
