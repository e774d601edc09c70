#pragma once
// The traffic-car templates from which the traffic pool draws its cars.
#include "game/Assets/Source/DataControl/Base/BaseDataContainer.h"
#include "game/Assets/Source/Utilities/ClassState.h"

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

#include <vector>

namespace Assets::Source::DataControl::Traffic {

class TrafficResourcesContainer : public Base::BaseDataContainer {
  public:
    // The one traffic container, set by initializeContainer (the last one initialised wins).
    static inline Utilities::RunInstance<TrafficResourcesContainer> instance;

    std::vector<engine::Handle<engine::GameObject>> trafficCars;

    void initializeContainer() override { instance = this; }

    // One of the traffic-car templates drawn at random. Indices are 8-bit, so only the first 256
    // templates take part. Nothing (with an error) when the list is empty.
    engine::GameObject* getRandomTrafficCar() const;
};

} // namespace Assets::Source::DataControl::Traffic
