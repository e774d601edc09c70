/*
 * Subscribes its own methods to the hit, accident and overtake events when constructed and removes
 * them when destroyed. A test creates one before the action and reads the public counters
 * afterwards. The events are static and shared, so it hears them from every car and zone.
 */
#pragma once
// Listens to the traffic and scoring events for as long as it lives, and counts what it heard.
#include "game/Assets/Source/Game/Components/DisableTrigger.h"
#include "game/Assets/Source/Game/Components/OvertakeTrigger.h"
#include "game/Assets/Source/Vehicles/TrafficCars/TrafficCarEvents.h"

#include <cstdint>
#include <vector>

namespace race_test {

class EventLog {
  public:
    EventLog() {
        using namespace Assets::Source;
        Vehicles::TrafficCars::TrafficCarEvents::onHit.subscribe<&EventLog::hit>(this);
        Vehicles::TrafficCars::TrafficCarEvents::onAccident.subscribe<&EventLog::accident>(this);
        Game::Components::OvertakeTrigger::onOvertakeTrigger.subscribe<&EventLog::overtake>(this);
    }
    // Mirrors the constructor: a subscription left behind would call into a destroyed object.
    ~EventLog() {
        using namespace Assets::Source;
        Vehicles::TrafficCars::TrafficCarEvents::onHit.unsubscribe<&EventLog::hit>(this);
        Vehicles::TrafficCars::TrafficCarEvents::onAccident.unsubscribe<&EventLog::accident>(this);
        Game::Components::OvertakeTrigger::onOvertakeTrigger.unsubscribe<&EventLog::overtake>(this);
    }
    // Subscriptions are tied to this object's address, so a copy would hear nothing.
    EventLog(const EventLog&) = delete;
    EventLog& operator=(const EventLog&) = delete;

    void hit() { ++hits; }
    void accident() { ++accidents; }
    void overtake(int32_t score) { overtakes.push_back(score); }

    int hits = 0;
    int accidents = 0;
    // Scores in the order they arrived, one entry for each overtake.
    std::vector<int32_t> overtakes;
};

} // namespace race_test
