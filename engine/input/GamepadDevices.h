#pragma once
// The SDL devices behind the input state: game controllers (opened as they are plugged in, their
// accelerometers switched on) and a phone-like accelerometer if SDL finds one. Linux desktops have
// no built-in accelerometer; pads with motion sensors report through the controller sensor API.
#include "engine/core/Result.h"

#include <array>
#include <cstdint>

union SDL_Event;
struct _SDL_GameController;
struct _SDL_Sensor;

namespace engine {

class InputState;

class GamepadDevices {
  public:
    static constexpr int maxControllers = 4;

    GamepadDevices() = default;
    ~GamepadDevices();
    GamepadDevices(const GamepadDevices&) = delete;
    GamepadDevices& operator=(const GamepadDevices&) = delete;

    // Starts SDL's game-controller and sensor parts (if not yet running) and opens what is there.
    Status open(InputState& state);
    bool isOpen() const { return _open; }
    // Opens and closes controllers as they come and go.
    void handleEvent(const SDL_Event& event, InputState& state);
    void close();
    int controllerCount() const;

  private:
    void openController(int deviceIndex, InputState& state);
    void closeController(std::int32_t instanceId);

    struct Slot {
        _SDL_GameController* controller = nullptr;
        std::int32_t instanceId = -1;
    };
    std::array<Slot, maxControllers> _slots{};
    _SDL_Sensor* _sensor = nullptr;
    std::uint32_t _startedSubsystems = 0;
    bool _open = false;
};

} // namespace engine
