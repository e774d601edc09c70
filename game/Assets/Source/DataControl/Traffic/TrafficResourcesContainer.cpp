#include "game/Assets/Source/DataControl/Traffic/TrafficResourcesContainer.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"

namespace Assets::Source::DataControl::Traffic {

engine::GameObject* TrafficResourcesContainer::getRandomTrafficCar() const {
    if (trafficCars.empty()) {
        engine::Log::error("No traffic cars to draw from");
        return nullptr;
    }
    // The count and the index are 8-bit values: a list of exactly 256 counts as 0 and gives index 0.
    const int32_t count = static_cast<int32_t>(trafficCars.size() % 256);
    const auto index = static_cast<std::size_t>(engine::Random::range(0, count) % 256);
    return trafficCars[index].get();
}

} // namespace Assets::Source::DataControl::Traffic
