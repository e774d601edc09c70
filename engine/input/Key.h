#pragma once
// The keys the game knows, independent of SDL's numbering. Keys are physical positions (SDL
// scancodes), so W/A/S/D sit under the same fingers on every keyboard layout.
#include <optional>
#include <string_view>

namespace engine {

enum class Key {
    NONE,
    A,
    B,
    C,
    D,
    E,
    F,
    G,
    H,
    I,
    J,
    K,
    L,
    M,
    N,
    O,
    P,
    Q,
    R,
    S,
    T,
    U,
    V,
    W,
    X,
    Y,
    Z,
    NUM_0,
    NUM_1,
    NUM_2,
    NUM_3,
    NUM_4,
    NUM_5,
    NUM_6,
    NUM_7,
    NUM_8,
    NUM_9,
    UP,
    DOWN,
    LEFT,
    RIGHT,
    RETURN,
    ESCAPE,
    SPACE,
    TAB,
    BACKSPACE,
    LEFT_SHIFT,
    RIGHT_SHIFT,
    LEFT_CTRL,
    RIGHT_CTRL,
    LEFT_ALT,
    RIGHT_ALT,
    INSERT,
    DELETE,
    HOME,
    END,
    PAGE_UP,
    PAGE_DOWN,
    F1,
    F2,
    F3,
    F4,
    F5,
    F6,
    F7,
    F8,
    F9,
    F10,
    F11,
    F12,
    KEYPAD_ENTER,
    PRINT_SCREEN,
    COUNT
};

constexpr int keyCount = static_cast<int>(Key::COUNT);

// The lower-case name used by input scripts and bindings ("up", "enter", "a", "f11"); "" for NONE.
std::string_view keyName(Key key);
// The key with that name (case-insensitive; "return" is also accepted for "enter", "esc" for "escape").
std::optional<Key> keyFromName(std::string_view name);
// SDL scancode <-> key; unknown scancodes give Key::NONE.
Key keyFromScancode(int scancode);
int scancodeFromKey(Key key);

} // namespace engine
