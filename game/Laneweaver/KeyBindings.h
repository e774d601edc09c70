#pragma once
// The player's own keys for the driving actions, on the input's one binding table.
//
// A changed row is kept in the preference store under "Keys.<ACTION>" ("Keys.GAS" = "i,
// pad:righttrigger") and put back into the table at every start; a row back at its default is
// removed from the store, and resetAll() puts every row back and removes them all. Assigning a key
// replaces the action's keys (its pad controls stay); a key another remappable action already uses
// is refused with a message naming both, and so are the keys the game keeps for itself (Esc closes
// and pauses, F11 switches the window mode, F12 and Print Screen take screenshots). The tilt
// emulation follows the steering keys, so keyboard tilt steering keeps working after a change.
#include "engine/core/Result.h"
#include "engine/input/Bindings.h"
#include "engine/input/Key.h"

#include <array>
#include <string>
#include <string_view>

namespace Laneweaver {

struct RemappableAction {
    engine::Action action;
    const char* term; // its name in the interface
};

class KeyBindings {
  public:
    static constexpr const char* KEY_PREFIX = "Keys.";

    // The actions the player may give other keys, in the order the key panel lists them.
    static const std::array<RemappableAction, 9>& actions();
    static const char* termOf(engine::Action action);

    // Puts the stored rows into `bindings` (a stored row that no longer reads is dropped with a warning).
    static void load(engine::Bindings& bindings);
    // `key` becomes the only key of `action` (pad controls kept) and the row is stored. On a clash
    // or a reserved key nothing changes and the failure says why, in the player's words.
    static engine::Status assignKey(engine::Bindings& bindings, engine::Action action, engine::Key key);
    // Every row back to its default; nothing of them left in the store.
    static void resetAll(engine::Bindings& bindings);

    // The action's keys for the interface ("W, Up"); "-" when it has none.
    static std::string keysText(const engine::Bindings& bindings, engine::Action action);
    // The remappable action other than `except` that `key` drives, or COUNT.
    static engine::Action actionUsing(const engine::Bindings& bindings, engine::Key key,
                                      engine::Action except = engine::Action::COUNT);
    static bool reserved(engine::Key key);
    // The localised `term` with "{0}" and "{1}" replaced by `first` and `second`.
    static std::string sentence(const char* term, std::string_view first, std::string_view second = {});

  private:
    static void store(const engine::Bindings& bindings, engine::Action action);
    // The tilt emulation's row of a steering action (TILT_LEFT for STEER_LEFT), or COUNT.
    static engine::Action tiltTwin(engine::Action action);
};

} // namespace Laneweaver
