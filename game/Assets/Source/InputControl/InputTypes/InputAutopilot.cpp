#include "game/Assets/Source/InputControl/InputTypes/InputAutopilot.h"

#include "game/Assets/Source/Game/Race/RaceMaster.h"
#include "game/Assets/Source/Vehicles/Base/BasePlayerCar.h"

#include <algorithm>
#include <cmath>

namespace Assets::Source::InputControl::InputTypes {

using Game::Race::RaceMaster;

float InputAutopilot::laneCentre(int lane) const {
    const float middle = 0.5f * static_cast<float>(_settings.laneCount - 1);
    return (static_cast<float>(lane) - middle) * _settings.laneWidth;
}

int InputAutopilot::chooseLane(float carX) const {
    int best = 0;
    float bestDistance = INFINITY;
    for (int lane = 0; lane < _settings.laneCount; ++lane) {
        const float distance = std::fabs(laneCentre(lane) - carX);
        if (distance <= bestDistance) { // `<=`: a tie goes to the lane on the right
            best = lane;
            bestDistance = distance;
        }
    }
    return best;
}

void InputAutopilot::updateInput() {
    driveInput = 1.0f;
    steerInput = 0.0f;
    isUsingHorn = false;
    RaceMaster* race = RaceMaster::instance.get();
    Vehicles::Base::BasePlayerCar* car = race ? race->playerCarReference.get() : nullptr;
    if (!car || _settings.laneCount <= 0) return;

    const float x = car->transform()->position().x;
    if (_targetLane < 0) _targetLane = chooseLane(x);
    steerInput = std::clamp((laneCentre(_targetLane) - x) * _settings.steerPerMetre, -1.0f, 1.0f);
}

} // namespace Assets::Source::InputControl::InputTypes
