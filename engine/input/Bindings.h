#pragma once
// The one table from the game's actions to the keys and pad controls that perform them, several
// per action. A settings panel can change it; toText/setFromText give each action's row as text
// ("up, w, pad:righttrigger") for showing and storing.
#include "engine/core/Result.h"
#include "engine/input/Control.h"

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace engine {

enum class Action {
    GAS,
    BRAKE,
    STEER_LEFT,
    STEER_RIGHT,
    HORN,
    PAUSE,
    CAMERA,
    WHEELIE,
    TILT_LEFT,
    TILT_RIGHT,
    UI_UP,
    UI_DOWN,
    UI_LEFT,
    UI_RIGHT,
    UI_SUBMIT,
    UI_CANCEL,
    SCREENSHOT,
    FULLSCREEN,
    // Takes the tilt the device reads now as level (tilt steering).
    RECENTRE_TILT,
    COUNT
};
constexpr int actionCount = static_cast<int>(Action::COUNT);

// "GAS", "STEER_LEFT", ...; lookup ignores case.
std::string_view actionName(Action action);
std::optional<Action> actionFromName(std::string_view name);

class Bindings {
  public:
    static constexpr int maxControlsPerAction = 8;

    // The default table: arrows/WASD drive, Esc or P pauses, R levels the tilt, arrows/Enter/Esc run
    // the interface; on a pad the triggers drive, the left stick steers, Back levels the tilt, A/B
    // submit/cancel, the d-pad navigates.
    static Bindings defaults();

    std::span<const Control> controls(Action action) const;
    bool isBound(Action action, Control control) const;
    // Adds a control to an action (a control already there is not added twice).
    Status bind(Action action, Control control);
    void unbind(Action action, Control control);
    void clear(Action action);
    void resetToDefaults() { *this = defaults(); }

    std::string toText(Action action) const;
    // Replaces the action's controls with a comma-separated list of control names; on an error the
    // row is left as it was.
    Status setFromText(Action action, std::string_view text);

  private:
    static std::size_t row(Action a) { return static_cast<std::size_t>(a); }
    std::array<std::array<Control, maxControlsPerAction>, actionCount> _controls{};
    std::array<std::uint8_t, actionCount> _counts{};
};

} // namespace engine
