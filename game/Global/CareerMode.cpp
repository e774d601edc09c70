/*
 * Runs one career mission on top of a race: a banner, a countdown and a goal test, ending in a win
 * or in the clock running out. start() copies the mission from GameManager and launches
 * showObjective(), which after its waits calls startMission() to fix the starting distance and
 * time. From then on update() runs the countdown first and, while time is left, the goal test.
 * Both endings write isMissionComplete and call SetGameOver() on the race master;
 * isMissionCompleted and isDone keep an ending from being repeated.
 */
#include "game/Global/CareerMode.h"

#include "game/Assets/Source/Game/Race/RaceMaster.h"
#include "game/Assets/Source/Vehicles/Base/BasePlayerCar.h"
#include "game/Global/GameManager.h"
#include "game/Laneweaver/MissionTables.h"

#include "engine/core/NumberFormat.h"
#include "engine/core/References.h"
#include "engine/core/Routine.h"
#include "engine/core/Time.h"
#include "engine/packages/localization/Localize.h"
#include "engine/packages/tween/Tweens.h"
#include "engine/platform/Prefs.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string_view>

namespace {

using Assets::Source::Game::Race::RaceMaster;
using Assets::Source::Vehicles::Base::BasePlayerCar;
using Laneweaver::Career::GOAL_TEST;

// Whole seconds let the countdown work by integer difference, so no rounding builds up from frame
// to frame.
int32_t wholeSecondsOfGameTime() {
    return int32_t(std::floor(engine::Time::timeAsDouble()));
}

// Texts are written only when what they show changes; the figures are short, so their strings
// stay in place and a frame allocates nothing.
void show(const engine::Handle<engine::ui::Text>& text, std::string_view value) {
    if (engine::ui::Text* t = text.get(); t && t->text() != value) t->setText(value);
}

void slide(const engine::Handle<engine::RectTransform>& rect, glm::vec2 to) {
    if (engine::RectTransform* r = rect.get()) engine::tween::moveAnchored(r, to, CareerMode::SLIDE_TIME);
}

// Appends the decimal form of `value` at `out`; returns the end.
char* appendInt(char* out, char* end, int32_t value) {
    return std::to_chars(out, end, value).ptr;
}

char* appendText(char* out, const std::string& text) {
    return std::copy(text.begin(), text.end(), out);
}

} // namespace

void CareerMode::subscribe() {
    BasePlayerCar::onPlayerRef.subscribe<&CareerMode::receivePlayerRef>(this);
}

void CareerMode::unsubscribe() {
    BasePlayerCar::onPlayerRef.unsubscribe<&CareerMode::receivePlayerRef>(this);
}

void CareerMode::visitReferences(engine::ReferenceVisitor& v) {
    v(objectiveDialog);
    v(progressDialog);
    v(distanceMissionProgressionDialog);
    v(overtakeMissionDialog);
    v(playerCar);
    v(racingCar);
    v(missionTime);
    v(objectiveText);
    v(speedText);
    v(leftDistanceText);
    v(leftOvertakeText);
}

void CareerMode::receivePlayerRef(BasePlayerCar* car) {
    playerCar = car;
}

void CareerMode::start() {
    GameManager& game = GameManager::Instance();
    game.isMissionComplete = false;
    currentMissionNumber = game.currentMissionNumber;
    engine::localization::setTerm(objectiveText.get(), game.objective);
    minutes = game.missionMinutes;
    seconds = game.missionSeconds;
    // The panel shows the time limit while the banner is up; the countdown takes over from there.
    minutes_prefix = minutes < 10 ? "0" : "";
    seconds_prefix = seconds < 10 ? "0" : "";
    showTime(seconds);
    startRoutine(showObjective());
}

engine::Routine CareerMode::showObjective() {
    co_await engine::seconds(BANNER_IN_AFTER);
    slide(objectiveDialog, {0.0f, 0.0f});
    co_await engine::seconds(BANNER_SHOWN);
    slide(objectiveDialog, {3.5f, 150.0f});
    co_await engine::seconds(MISSION_AFTER_BANNER);
    startMission();
}

void CareerMode::startMission() {
    const std::string_view kind = GameManager::Instance().modeType;
    // The panel follows modeType, while runGoalTest() chooses its test by mission number; unless
    // the two agree, the visible panel is not the one being updated.
    if (kind == Laneweaver::Career::REACH_FLAG_DESTINATION)
        slide(progressDialog, {0.0f, 0.0f});
    else if (kind == Laneweaver::Career::COVER_DISTANCE)
        slide(distanceMissionProgressionDialog, {0.0f, 0.0f});
    else if (kind == Laneweaver::Career::OVERTAKE_MISSION)
        slide(overtakeMissionDialog, {0.0f, 0.0f});
    const RaceMaster* race = RaceMaster::instance.get();
    // Distance driven and time passed during the banner do not count, because both baselines are
    // taken here.
    traveledDist = race ? race->DistanceTraveled() : 0;
    current_time = wholeSecondsOfGameTime();
    isMissionStart = true;
    // The progress panel slides in showing the whole target (2.5 km, 5 cars), not the text the
    // scene gave it.
    runGoalTest();
}

void CareerMode::update() {
    // Time is checked before the goal: a target reached in the very frame the clock runs out is
    // not a win.
    if (isMissionStart && !isMissionCompleted && runCountdown()) runGoalTest();
    // The car announces itself once, when the race starts; a career mode enabled after that takes
    // it from the race master.
    if (!playerCar)
        if (const RaceMaster* race = RaceMaster::instance.get()) playerCar = race->playerCarReference;
    if (const BasePlayerCar* car = playerCar.get()) {
        char buffer[8];
        char* end = appendInt(buffer, buffer + sizeof buffer, car->carDashboard.actualRealSpeed);
        show(speedText, std::string_view(buffer, std::size_t(end - buffer)));
    }
}

bool CareerMode::runCountdown() {
    const int32_t now = wholeSecondsOfGameTime();
    int32_t left = current_time + seconds - now;
    if (minutes <= 0 && left < 1) {
        // Later frames come through this branch again, since isMissionStart stays set; isDone
        // makes sure the race is ended once.
        if (!isDone) {
            isDone = true;
            GameManager::Instance().isMissionComplete = false;
            minutes_prefix = "0";
            seconds_prefix = "0";
            minutes = 0;
            showTime(0);
            if (RaceMaster* race = RaceMaster::instance.get()) race->SetGameOver();
        }
        return false;
    }
    if (left <= 0) {
        // The remainder is measured from current_time, so the new minute needs a new anchor
        // together with its 59 seconds.
        current_time = now;
        minutes -= 1;
        seconds = 59;
        left = 59;
    }
    minutes_prefix = minutes < 10 ? "0" : "";
    seconds_prefix = left < 10 ? "0" : "";
    showTime(left);
    // minutes must be 0 as well, or the last seconds of an earlier minute would set off the
    // warning. The tween runs on by itself, so it is started once.
    if (!_isBlinking && minutes == 0 && left <= BLINK_FROM_SECONDS) {
        _isBlinking = true;
        if (engine::ui::Text* time = missionTime.get()) {
            time->setColor(warningColor);
            engine::tween::alphaTo(time, 0.0f, 1.0f).pingPong();
        }
    }
    return true;
}

void CareerMode::showTime(int32_t secondsLeft) {
    // Sized for the worst case, as appendText() checks no bounds: two prefixes of one character, a
    // colon and two numbers of up to 11 characters make 25.
    char buffer[32];
    char* const end = buffer + sizeof buffer;
    char* p = appendText(buffer, minutes_prefix);
    p = appendInt(p, end, minutes);
    *p++ = ':';
    p = appendText(p, seconds_prefix);
    p = appendInt(p, end, secondsLeft);
    show(missionTime, std::string_view(buffer, std::size_t(p - buffer)));
}

void CareerMode::runGoalTest() {
    const GameManager& game = GameManager::Instance();
    switch (Laneweaver::Career::goalTestOf(currentMissionNumber)) {
    case GOAL_TEST::DESTINATION:
        testDestination(game.flagDistance);
        break;
    case GOAL_TEST::DISTANCE:
        testDistance(game.flagDistance);
        break;
    case GOAL_TEST::OVERTAKES:
        testOvertakes(game.totalOvertakes);
        break;
    case GOAL_TEST::NONE:
        break;
    }
}

void CareerMode::testDestination(int32_t target) {
    const RaceMaster* race = RaceMaster::instance.get();
    if (!race) return;
    tempDist = race->DistanceTraveled() - traveledDist;
    // A target of 0 would divide by zero. Driving 500 of 2000 gives a share of 0.25, which puts
    // the marker halfway between the bar's starting end and its centre; a share of 1 is the far
    // end.
    if (engine::RectTransform* marker = racingCar.get(); marker && target > 0) {
        const float share = float(double(tempDist) / double(target));
        const glm::vec3 at = marker->localPosition();
        marker->setLocalPosition({share * (2.0f * DESTINATION_BAR_HALF) - DESTINATION_BAR_HALF, at.y, 0.0f});
    }
    if (tempDist >= target) win();
}

void CareerMode::testDistance(int32_t target) {
    const RaceMaster* race = RaceMaster::instance.get();
    if (!race) return;
    tempDist = race->DistanceTraveled() - traveledDist;
    // A target of 2500 with 700 driven shows 1.8. The clamp below makes an overshoot in the last
    // frame show 0 instead of a negative distance.
    const float kilometresLeft = float(double(target) / 1000.0 - double(tempDist) / 1000.0);
    show(leftDistanceText, engine::formatFloat(std::max(kilometresLeft, 0.0f)));
    if (tempDist >= target) win();
}

void CareerMode::testOvertakes(int32_t target) {
    const RaceMaster* race = RaceMaster::instance.get();
    if (!race) return;
    const int32_t overtakes = race->CloseOvertakes();
    // A target of 5 with 2 close overtakes shows 3.
    show(leftOvertakeText, engine::formatInt(std::max(target - overtakes, 0)));
    if (overtakes >= target) win();
}

void CareerMode::win() {
    isMissionCompleted = true;
    GameManager& game = GameManager::Instance();
    // Winning the newest unlocked mission opens the next one: with 7 stored, winning 7 stores 8,
    // while replaying 3 leaves the 7 in place.
    if (engine::Prefs::getInt(Laneweaver::Career::UNLOCKED_LEVELS_KEY) == game.currentMissionNumber)
        engine::Prefs::setInt(Laneweaver::Career::UNLOCKED_LEVELS_KEY, game.currentMissionNumber + 1);
    // Written before the race is ended, so code that runs inside SetGameOver() can already find
    // the result.
    game.isMissionComplete = true;
    if (RaceMaster* race = RaceMaster::instance.get()) race->SetGameOver();
}
