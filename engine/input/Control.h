#pragma once
// One physical control a player can hold: a key, a gamepad button, a gamepad axis (or one half of
// it) or a mouse button. Bindings map actions to controls; input scripts name them.
#include "engine/input/Gamepad.h"
#include "engine/input/Key.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

enum class MouseButton { LEFT, MIDDLE, RIGHT, COUNT };
constexpr int mouseButtonCount = static_cast<int>(MouseButton::COUNT);

struct Control {
    enum class Kind : std::uint8_t { NONE, KEY, PAD_BUTTON, PAD_AXIS, MOUSE_BUTTON };
    Kind kind = Kind::NONE;
    std::uint8_t code = 0;
    // PAD_AXIS only: +1 the positive half, -1 the negative half, 0 the whole axis (as scripts set
    // it). Triggers only have a positive half.
    std::int8_t direction = 0;

    static constexpr Control key(Key k) { return {Kind::KEY, static_cast<std::uint8_t>(k), 0}; }
    static constexpr Control padButton(PadButton b) {
        return {Kind::PAD_BUTTON, static_cast<std::uint8_t>(b), 0};
    }
    static constexpr Control padAxis(PadAxis a, int direction = 0) {
        return {Kind::PAD_AXIS, static_cast<std::uint8_t>(a),
                static_cast<std::int8_t>(isTrigger(a) ? 1 : (direction > 0) - (direction < 0))};
    }
    static constexpr Control mouse(MouseButton b) {
        return {Kind::MOUSE_BUTTON, static_cast<std::uint8_t>(b), 0};
    }

    Key asKey() const { return static_cast<Key>(code); }
    PadButton asPadButton() const { return static_cast<PadButton>(code); }
    PadAxis asPadAxis() const { return static_cast<PadAxis>(code); }
    MouseButton asMouseButton() const { return static_cast<MouseButton>(code); }

    bool operator==(const Control&) const = default;
};

// "up", "enter", "pad:a", "pad:lefttrigger", "pad:leftx" (whole axis), "pad:leftx-" / "pad:leftx+"
// (halves), "mouse:left". Appends to `out` so a caller with a reserved buffer does not allocate.
void appendControlName(Control control, std::string& out);
std::string controlName(Control control);
std::optional<Control> controlFromName(std::string_view name);

} // namespace engine
