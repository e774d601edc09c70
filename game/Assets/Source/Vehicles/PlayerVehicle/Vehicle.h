#pragma once
// The player's car as the race builds it: ties the car's steps to the engine's hooks.
#include "game/Assets/Source/Vehicles/Base/BasePlayerCar.h"

namespace Assets::Source::Vehicles::PlayerVehicle {

class Vehicle final : public Base::BasePlayerCar {
    LW_COMPONENT(Vehicle)

  protected:
    BasePlayerCar* childClass() override { return this; }
    void initializeComponents() override { initializeCustomMono(); }
    void initializeVehicle() override;
    void updateVehicle() override;

    void awake() override { initializeComponents(); }
    void onEnable() override { subscribe(); }
    void onDisable() override { unsubscribe(); }
    void start() override { initializeVehicle(); }
    void update() override { updateVehicle(); }
};

} // namespace Assets::Source::Vehicles::PlayerVehicle
