#pragma once
// The traffic cars' static events, declared ahead of the traffic car itself so that the player car
// and the race master can listen from the start. Only TrafficCar raises them: a traffic car that
// finds a contact with the player fatal raises onAccident, one knocked out raises onHit.
#include "game/Assets/Source/Utilities/Event.h"

namespace Assets::Source::Vehicles::TrafficCars {

class TrafficCar;

struct TrafficCarEvents {
    static inline Utilities::Event<TrafficCar> onAccident{"onAccident",
                                                          Utilities::NoListeners::Level::WARNING};
    static inline Utilities::Event<TrafficCar> onHit{"onHit", Utilities::NoListeners::Level::WARNING};
};

} // namespace Assets::Source::Vehicles::TrafficCars
