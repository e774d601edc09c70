/*
 * Keeps one report for the whole run, which RaceReporter fills and lastRaceReport() hands out
 * read-only. Waking clears it, the accident event marks a crash, and update() copies the current
 * figures from GameManager, the game-over panel, the race master and the player's car. When one of
 * these is absent its fields keep their last values, which is how the figures outlive the race.
 */
#include "game/Laneweaver/RaceReport.h"
#include "game/Assets/Source/Vehicles/Modules/SpeedModule.h"

#include "engine/core/Time.h"

#include "game/Assets/Source/Game/Race/RaceMaster.h"
#include "game/Assets/Source/UI/Components/GameOverPanel.h"
#include "game/Assets/Source/Utilities/ClassState.h"
#include "game/Assets/Source/Vehicles/Base/BasePlayerCar.h"
#include "game/Assets/Source/Vehicles/TrafficCars/TrafficCarEvents.h"
#include "game/Global/GameManager.h"

#include "engine/core/References.h"

namespace Laneweaver {
namespace {

RaceReport& report() {
    static const Assets::Source::Utilities::RunWide<RaceReport> r;
    return r.get();
}

} // namespace

const RaceReport& lastRaceReport() {
    return report();
}

void RaceReporter::awake() {
    // A full reset stops an earlier race's crash or top-speed time from showing up in this one.
    report() = RaceReport{};
    report().ran = true;
}

void RaceReporter::onEnable() {
    Assets::Source::Vehicles::TrafficCars::TrafficCarEvents::onAccident.subscribe<&RaceReporter::onAccident>(
        this);
}

void RaceReporter::onDisable() {
    Assets::Source::Vehicles::TrafficCars::TrafficCarEvents::onAccident
        .unsubscribe<&RaceReporter::onAccident>(this);
}

void RaceReporter::onAccident() {
    // Nothing sets this back during the race, so one accident marks the report until the next
    // reporter wakes.
    report().crashed = true;
}

void RaceReporter::visitReferences(engine::ReferenceVisitor& v) {
    v(gameOverPanel);
}

void RaceReporter::update() {
    using Assets::Source::Game::Race::RaceMaster;
    RaceReport& r = report();
    const GameManager& game = GameManager::Instance();
    r.career = game.isCareerMode;
    r.mission = game.currentMissionNumber;
    r.missionComplete = game.isMissionComplete;
    // Until the panel reports the race finished, cashPaid stays at the 0 set in awake().
    if (const auto* panel = gameOverPanel.get(); panel && panel->isRaceFinished())
        r.cashPaid = panel->totalCashReward();
    RaceMaster* master = RaceMaster::instance.get();
    // The career fields above do not need the race master, so they are taken before this return.
    if (!master) return;
    r.gameOver = !master->IsGameOn();
    r.totalScore = master->TotalScore();
    r.distanceScore = master->DistanceScore();
    r.distanceTraveled = master->DistanceTraveled();
    r.overtakesScore = master->OvertakesScore();
    r.closeOvertakes = master->CloseOvertakes();
    r.highSpeedScore = master->HighSpeedScore();
    r.highSpeedTime = master->HighSpeedTime();
    r.oppositeDirScore = master->OppositeDirScore();
    r.oppositeDirTime = master->OppositeDirTime();
    if (auto* car = master->playerCarReference.get()) {
        r.realSpeed = car->RealDrivingSpeed();
        r.rawSpeed = car->RawDrivingSpeed();
        r.gear = car->CurrentRealGear();
        r.maxGear = static_cast<int>(car->GearRatios().size());
        r.speedRating = car->carSpecs.speed;
        if (const auto* speed = car->speedModuleDirect) r.accelerationFactor = speed->speedUpgradeFactor();
        r.topRawSpeed = static_cast<float>(car->MaximalRawCarSpeed());
        const double now = engine::Time::timeAsDouble();
        // The clock starts in the first frame that has both a race master and a car, with the
        // negative value meaning not started.
        if (_startTime < 0.0) _startTime = now;
        // The negative test keeps the first time only: a start at 12.0 and top speed at 20.5 give
        // 8.5 for good. A top speed of 0 is left out, since a standing car would already match it.
        if (r.timeToTopSpeed < 0.0 && r.topRawSpeed > 0.0f && car->RawDrivingSpeed() >= r.topRawSpeed)
            r.timeToTopSpeed = now - _startTime;
    }
}

} // namespace Laneweaver
