#pragma once
// Gamepad buttons and axes, in the order of SDL's game-controller layout (an Xbox-style pad), and
// the dead zones that turn raw axis readings into the values the game reads.
#include <optional>
#include <string_view>

namespace engine {

enum class PadButton {
    A,
    B,
    X,
    Y,
    BACK,
    GUIDE,
    START,
    LEFT_STICK,
    RIGHT_STICK,
    LEFT_SHOULDER,
    RIGHT_SHOULDER,
    DPAD_UP,
    DPAD_DOWN,
    DPAD_LEFT,
    DPAD_RIGHT,
    COUNT
};

enum class PadAxis { LEFT_X, LEFT_Y, RIGHT_X, RIGHT_Y, LEFT_TRIGGER, RIGHT_TRIGGER, COUNT };

constexpr int padButtonCount = static_cast<int>(PadButton::COUNT);
constexpr int padAxisCount = static_cast<int>(PadAxis::COUNT);

constexpr bool isTrigger(PadAxis axis) {
    return axis == PadAxis::LEFT_TRIGGER || axis == PadAxis::RIGHT_TRIGGER;
}

// SDL's names ("a", "start", "dpup", "leftx", "righttrigger"), as written after "pad:" in scripts.
std::string_view padButtonName(PadButton button);
std::string_view padAxisName(PadAxis axis);
std::optional<PadButton> padButtonFromName(std::string_view name);
std::optional<PadAxis> padAxisFromName(std::string_view name);

struct DeadZones {
    float stick = 0.24f;  // about the rest wobble of a worn stick
    float trigger = 0.1f; // a resting finger on a trigger reads a little
};

// Maps a raw reading (sticks -1..1, triggers 0..1) to the value past the dead zone, rescaled so the
// value still reaches 1 at full deflection and starts from 0 at the edge of the zone.
float applyDeadZone(float raw, float deadZone);

// SDL's 16-bit axis reading as -1..1 (triggers read 0..1).
float normaliseAxis(int sdlValue);

} // namespace engine
