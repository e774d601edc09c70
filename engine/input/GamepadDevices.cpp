/*
 * Owns the SDL handles of the open gamepads and of one accelerometer. open() starts the SDL
 * subsystems that are needed and takes the devices already present; after that, device events fill
 * and empty a fixed set of slots. A slot is free when its controller pointer is null, and an
 * occupied one is identified by SDL's instance id. close() undoes all of this and copes with SDL
 * having been shut down first.
 */
#include "engine/input/GamepadDevices.h"

#include "engine/core/Log.h"
#include "engine/input/InputState.h"

#include <SDL2/SDL.h>
#include <fmt/format.h>

namespace engine {

GamepadDevices::~GamepadDevices() {
    close();
}

Status GamepadDevices::open(InputState& state) {
    if (_open) return Status::success();
    const Uint32 wanted = SDL_INIT_GAMECONTROLLER | SDL_INIT_SENSOR;
    // Only subsystems not yet running are started and remembered, so close() does not stop those
    // that other code started. If starting fails, _open stays false and a later call tries again.
    const Uint32 missing = wanted & ~SDL_WasInit(wanted);
    if (missing && SDL_InitSubSystem(missing) != 0)
        return Status::failure(
            fmt::format("Input: cannot start SDL's game controllers and sensors: {}", SDL_GetError()));
    _startedSubsystems = missing;
    _open = true;

    for (int i = 0; i < SDL_NumJoysticks(); ++i)
        if (SDL_IsGameController(i)) openController(i, state);

    // A phone-like accelerometer, if the platform has one.
    for (int i = 0; i < SDL_NumSensors() && !_sensor; ++i) {
        // Other sensor types are passed over. The loop ends at the first accelerometer that opens;
        // one that fails to open leaves _sensor null and the search goes on.
        if (SDL_SensorGetDeviceType(i) != SDL_SENSOR_ACCEL) continue;
        _sensor = SDL_SensorOpen(i);
        if (_sensor) {
            state.setSensorId(SDL_SensorGetInstanceID(_sensor));
            Log::info(fmt::format("Input: accelerometer '{}'", SDL_SensorGetName(_sensor)));
        }
    }
    return Status::success();
}

void GamepadDevices::handleEvent(const SDL_Event& event, InputState& state) {
    if (!_open) return;
    // SDL puts different numbers in the same field: a device index when a pad is added, an
    // instance id when it is removed.
    if (event.type == SDL_CONTROLLERDEVICEADDED) openController(event.cdevice.which, state);
    if (event.type == SDL_CONTROLLERDEVICEREMOVED) closeController(event.cdevice.which);
}

void GamepadDevices::openController(int deviceIndex, InputState& state) {
    // A device index can shift as pads come and go, while the instance id stays with the pad for
    // as long as it is connected, so slots are compared by id.
    const SDL_JoystickID id = SDL_JoystickGetDeviceInstanceID(deviceIndex);
    for (const Slot& s : _slots)
        if (s.controller && s.instanceId == id)
            return; // already open (SDL also announces pads present at start)
    Slot* free = nullptr;
    for (Slot& s : _slots)
        if (!s.controller) {
            free = &s;
            break;
        }
    if (!free) {
        Log::warning(fmt::format("Input: more than {} gamepads; '{}' is ignored", maxControllers,
                                 SDL_GameControllerNameForIndex(deviceIndex)));
        return;
    }
    SDL_GameController* pad = SDL_GameControllerOpen(deviceIndex);
    if (!pad) {
        Log::warning(fmt::format("Input: cannot open gamepad {}: {}", deviceIndex, SDL_GetError()));
        return;
    }
    free->controller = pad;
    free->instanceId = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad));
    state.padConnected(free->instanceId);
    // Switching the sensor on is what makes SDL send its updates. A pad without one, or one that
    // refuses, stays connected and usable for its buttons and axes.
    bool motion = SDL_GameControllerHasSensor(pad, SDL_SENSOR_ACCEL) &&
                  SDL_GameControllerSetSensorEnabled(pad, SDL_SENSOR_ACCEL, SDL_TRUE) == 0;
    const char* name = SDL_GameControllerName(pad);
    Log::info(fmt::format("Input: gamepad '{}' connected{}", name ? name : "?",
                          motion ? " (with accelerometer)" : ""));
}

void GamepadDevices::closeController(std::int32_t instanceId) {
    for (Slot& s : _slots) {
        if (!s.controller || s.instanceId != instanceId) continue;
        if (SDL_WasInit(SDL_INIT_GAMECONTROLLER)) SDL_GameControllerClose(s.controller);
        // Resetting the slot clears the pointer, which makes it free for the next pad.
        s = Slot{};
        Log::info("Input: gamepad disconnected");
    }
}

int GamepadDevices::controllerCount() const {
    int n = 0;
    for (const Slot& s : _slots)
        n += s.controller != nullptr;
    return n;
}

void GamepadDevices::close() {
    // Makes a second call harmless, such as the destructor's after an explicit close().
    if (!_open) return;
    // After SDL_Quit the devices are already gone and must not be closed again.
    bool live = SDL_WasInit(SDL_INIT_GAMECONTROLLER) != 0;
    for (Slot& s : _slots) {
        if (s.controller && live) SDL_GameControllerClose(s.controller);
        s = Slot{};
    }
    if (_sensor && SDL_WasInit(SDL_INIT_SENSOR)) SDL_SensorClose(_sensor);
    _sensor = nullptr;
    // Masked with what still runs, so after SDL_Quit the result is 0 and nothing is stopped twice.
    if (Uint32 running = _startedSubsystems & SDL_WasInit(_startedSubsystems)) SDL_QuitSubSystem(running);
    _startedSubsystems = 0;
    _open = false;
}

} // namespace engine
