#pragma once
// Drives the race now running so that every figure of the race master is non-zero and each is a
// different number: `car` (the player's, announced to the race master and going fast enough for
// the high-speed bonus) spends a while in the opposite lanes of a two-way road and passes three
// cars closely, over `seconds` of frames. Screens that show the figures can then be checked field
// by field: two swapped fields no longer show the same "0".
#include "game/Assets/Source/Game/Components/OppositeDirectionTrigger.h"
#include "game/Assets/Source/Game/Components/OvertakeTrigger.h"
#include "game/Assets/Source/Game/Race/RaceMaster.h"
#include "game/Assets/Source/UI/Base/RaceStatistics.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/physics/Collider.h"

#include <gtest/gtest.h>
#include <set>

namespace race_test {

inline void driveScoringRace(engine::GameObject& car, double frameTime, double seconds = 12.0) {
    using namespace Assets::Source::Game::Components;
    engine::Runtime& runtime = engine::Runtime::current();
    auto run = [&](double s) {
        for (int f = 0; f < int(s / frameTime + 0.5); ++f)
            runtime.step();
    };
    auto* box = car.getComponent<engine::BoxCollider>();
    engine::GameObject* lanes = engine::GameObject::create("OppositeLanes");
    lanes->addComponent<engine::BoxCollider>()->isTrigger = true;
    auto* opposite = lanes->addComponent<OppositeDirectionTrigger>();
    run(seconds * 0.3);
    opposite->onTriggerEnter(box);
    run(seconds * 0.2);
    opposite->onTriggerExit(box);
    for (int pass = 0; pass < 3; ++pass) {
        engine::GameObject* zone = engine::GameObject::create("PassedCar");
        zone->addComponent<engine::BoxCollider>()->isTrigger = true;
        auto* trigger = zone->addComponent<OvertakeTrigger>();
        run(seconds * 0.1);
        trigger->onTriggerEnter(box);
        trigger->onTriggerExit(box);
    }
    run(seconds * 0.2);
}

// The figures of the race master, after checking they are all non-zero and all different.
inline Assets::Source::UI::Base::RaceStatistics distinctFigures() {
    const auto s =
        Assets::Source::UI::Base::readRaceStatistics(Assets::Source::Game::Race::RaceMaster::instance.get());
    const std::set<double> values{
        double(s.TotalScore),     double(s.DistanceScore),    double(s.DistanceTraveled),
        double(s.OvertakesScore), double(s.CloseOvertakes),   double(s.HighSpeedScore),
        double(s.HighSpeedTime),  double(s.OppositeDirScore), double(s.OppositeDirTime)};
    EXPECT_EQ(values.size(), 9u) << "figures that coincide make a weak check";
    EXPECT_EQ(values.count(0.0), 0u);
    return s;
}

} // namespace race_test
