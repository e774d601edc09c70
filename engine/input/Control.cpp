/*
 * Converts a Control to its text name and back. The prefix "pad:" or "mouse:" picks the device,
 * and a name with neither is looked up as a key. Both directions share the same name tables, so a
 * new control kind needs a case in the writer and a matching branch in the reader.
 */
#include "engine/input/Control.h"

#include "engine/input/NameMatch.h"

#include <array>

namespace engine {
namespace {

// Indexed by MouseButton's value, so the order must stay that of the enum.
constexpr std::array<std::string_view, mouseButtonCount> mouseNames{"left", "middle", "right"};

bool startsWithIgnoringCase(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() && equalsIgnoringCase(text.substr(0, prefix.size()), prefix);
}

} // namespace

void appendControlName(Control control, std::string& out) {
    switch (control.kind) {
    case Control::Kind::NONE:
        break;
    case Control::Kind::KEY:
        out += keyName(control.asKey());
        break;
    case Control::Kind::PAD_BUTTON:
        out += "pad:";
        out += padButtonName(control.asPadButton());
        break;
    case Control::Kind::PAD_AXIS:
        out += "pad:";
        out += padAxisName(control.asPadAxis());
        // A trigger made by padAxis has direction 1 but no second half to tell apart, so it is
        // written bare. The negative half of LEFT_X becomes "pad:leftx-", and direction 0 adds no
        // sign.
        if (!isTrigger(control.asPadAxis()) && control.direction != 0)
            out += control.direction > 0 ? '+' : '-';
        break;
    case Control::Kind::MOUSE_BUTTON:
        out += "mouse:";
        if (control.code < mouseButtonCount) out += mouseNames[control.code];
        break;
    }
}

std::string controlName(Control control) {
    std::string name;
    appendControlName(control, name);
    return name;
}

std::optional<Control> controlFromName(std::string_view name) {
    if (startsWithIgnoringCase(name, "pad:")) {
        std::string_view rest = name.substr(4);
        // Buttons are tried with the name still whole, so a sign only counts for axes: "pad:a+"
        // matches no button, and the remaining "a" is no axis, giving nullopt.
        if (auto button = padButtonFromName(rest)) return Control::padButton(*button);
        int direction = 0;
        if (!rest.empty() && (rest.back() == '+' || rest.back() == '-')) {
            direction = rest.back() == '+' ? 1 : -1;
            rest.remove_suffix(1);
        }
        auto axis = padAxisFromName(rest);
        // "pad:lefttrigger-" is refused. "pad:lefttrigger" and "pad:lefttrigger+" give equal
        // controls, since padAxis sets a trigger's direction to 1 either way.
        if (!axis || (isTrigger(*axis) && direction < 0)) return std::nullopt;
        return Control::padAxis(*axis, direction);
    }
    if (startsWithIgnoringCase(name, "mouse:")) {
        std::string_view rest = name.substr(6);
        for (int i = 0; i < mouseButtonCount; ++i)
            if (equalsIgnoringCase(rest, mouseNames[i])) return Control::mouse(static_cast<MouseButton>(i));
        return std::nullopt;
    }
    if (auto key = keyFromName(name)) return Control::key(*key);
    return std::nullopt;
}

} // namespace engine
