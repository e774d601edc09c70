/*
 * Fixes the order of the player car's start-up and frame steps.
 */
#include "game/Assets/Source/Vehicles/PlayerVehicle/Vehicle.h"

namespace Assets::Source::Vehicles::PlayerVehicle {

void Vehicle::initializeVehicle() {
    sendPlayerReference();
    initializeModules();
    tagAsPlayer();
    initializeLights();
    initializePhysics();
    initializeWheels();
    inititlaizeBody();
    initializeAudio();
}

void Vehicle::updateVehicle() {
    if (isRaceOn()) {
        updateControls();
        updateMisc();
        updateModules();
        updateDashboard();
        updateCollisions();
        updateCarAudio();
    }
    // Stands outside the race test, so accident handling keeps running on frames where the race is
    // off and the other steps rest.
    updateAccidentHandling();
}

} // namespace Assets::Source::Vehicles::PlayerVehicle
