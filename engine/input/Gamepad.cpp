/*
 * Translates pad buttons and axes to and from their names, and conditions raw axis readings. Names
 * are found by using the enum value as an index and enum values by searching the same tables,
 * ignoring case, so table order and enum order must agree. Readings are handled in two separate
 * steps: normaliseAxis scales SDL's integer, and applyDeadZone works on a value already in that
 * scale.
 */
#include "engine/input/Gamepad.h"

#include "engine/input/NameMatch.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace engine {
namespace {

// Order must follow PadButton. Too few names would still compile and leave empty ones at the end.
constexpr std::array<std::string_view, padButtonCount> buttonNames{"a",
                                                                   "b",
                                                                   "x",
                                                                   "y",
                                                                   "back",
                                                                   "guide",
                                                                   "start",
                                                                   "leftstick",
                                                                   "rightstick",
                                                                   "leftshoulder",
                                                                   "rightshoulder",
                                                                   "dpup",
                                                                   "dpdown",
                                                                   "dpleft",
                                                                   "dpright"};
constexpr std::array<std::string_view, padAxisCount> axisNames{"leftx",  "lefty",       "rightx",
                                                               "righty", "lefttrigger", "righttrigger"};

} // namespace

std::string_view padButtonName(PadButton button) {
    int i = static_cast<int>(button);
    // COUNT and other values outside the table give an empty name instead of reading past its end.
    return i >= 0 && i < padButtonCount ? buttonNames[i] : std::string_view{};
}

std::string_view padAxisName(PadAxis axis) {
    int i = static_cast<int>(axis);
    return i >= 0 && i < padAxisCount ? axisNames[i] : std::string_view{};
}

std::optional<PadButton> padButtonFromName(std::string_view name) {
    for (int i = 0; i < padButtonCount; ++i)
        if (equalsIgnoringCase(name, buttonNames[i])) return static_cast<PadButton>(i);
    return std::nullopt;
}

std::optional<PadAxis> padAxisFromName(std::string_view name) {
    for (int i = 0; i < padAxisCount; ++i)
        if (equalsIgnoringCase(name, axisNames[i])) return static_cast<PadAxis>(i);
    return std::nullopt;
}

float applyDeadZone(float raw, float deadZone) {
    float magnitude = std::min(std::fabs(raw), 1.0f);
    // A zone of 1 or more swallows the full range; returning here also keeps the divisor below
    // from being zero.
    if (magnitude <= deadZone || deadZone >= 1.0f) return 0.0f;
    // With a zone of 0.24, a reading of 0.62 gives 0.38 / 0.76 = 0.5, and -0.62 gives -0.5.
    // Without the rescaling the value would jump from 0 to 0.24 at the edge.
    float scaled = (magnitude - deadZone) / (1.0f - deadZone);
    return raw < 0 ? -scaled : scaled;
}

float normaliseAxis(int sdlValue) {
    // The 16-bit range is lopsided: -32768 / 32767 falls just below -1, so the clamp is needed.
    return std::clamp(static_cast<float>(sdlValue) / 32767.0f, -1.0f, 1.0f);
}

} // namespace engine
