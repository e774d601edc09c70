/*
 * Converts between Key, its script name and its SDL scancode, with one constexpr table as the
 * source for each direction. Going from a Key is a direct index, since row i holds the key whose
 * value is i. Going from a name is a scan over the rows, and going from a scancode uses a reverse
 * array built on first use. Input that matches nothing yields an empty result, Key::NONE or
 * SDL_SCANCODE_UNKNOWN, not an error.
 */
#include "engine/input/Key.h"

#include "engine/input/NameMatch.h"

#include <SDL2/SDL_scancode.h>

#include <array>

namespace engine {
namespace {

struct KeyInfo {
    Key key;
    std::string_view name;
    SDL_Scancode scancode;
};

// One row per key, in the order of the enumeration.
constexpr std::array<KeyInfo, keyCount> keyTable{{
    {Key::NONE, "", SDL_SCANCODE_UNKNOWN},
    {Key::A, "a", SDL_SCANCODE_A},
    {Key::B, "b", SDL_SCANCODE_B},
    {Key::C, "c", SDL_SCANCODE_C},
    {Key::D, "d", SDL_SCANCODE_D},
    {Key::E, "e", SDL_SCANCODE_E},
    {Key::F, "f", SDL_SCANCODE_F},
    {Key::G, "g", SDL_SCANCODE_G},
    {Key::H, "h", SDL_SCANCODE_H},
    {Key::I, "i", SDL_SCANCODE_I},
    {Key::J, "j", SDL_SCANCODE_J},
    {Key::K, "k", SDL_SCANCODE_K},
    {Key::L, "l", SDL_SCANCODE_L},
    {Key::M, "m", SDL_SCANCODE_M},
    {Key::N, "n", SDL_SCANCODE_N},
    {Key::O, "o", SDL_SCANCODE_O},
    {Key::P, "p", SDL_SCANCODE_P},
    {Key::Q, "q", SDL_SCANCODE_Q},
    {Key::R, "r", SDL_SCANCODE_R},
    {Key::S, "s", SDL_SCANCODE_S},
    {Key::T, "t", SDL_SCANCODE_T},
    {Key::U, "u", SDL_SCANCODE_U},
    {Key::V, "v", SDL_SCANCODE_V},
    {Key::W, "w", SDL_SCANCODE_W},
    {Key::X, "x", SDL_SCANCODE_X},
    {Key::Y, "y", SDL_SCANCODE_Y},
    {Key::Z, "z", SDL_SCANCODE_Z},
    {Key::NUM_0, "0", SDL_SCANCODE_0},
    {Key::NUM_1, "1", SDL_SCANCODE_1},
    {Key::NUM_2, "2", SDL_SCANCODE_2},
    {Key::NUM_3, "3", SDL_SCANCODE_3},
    {Key::NUM_4, "4", SDL_SCANCODE_4},
    {Key::NUM_5, "5", SDL_SCANCODE_5},
    {Key::NUM_6, "6", SDL_SCANCODE_6},
    {Key::NUM_7, "7", SDL_SCANCODE_7},
    {Key::NUM_8, "8", SDL_SCANCODE_8},
    {Key::NUM_9, "9", SDL_SCANCODE_9},
    {Key::UP, "up", SDL_SCANCODE_UP},
    {Key::DOWN, "down", SDL_SCANCODE_DOWN},
    {Key::LEFT, "left", SDL_SCANCODE_LEFT},
    {Key::RIGHT, "right", SDL_SCANCODE_RIGHT},
    {Key::RETURN, "enter", SDL_SCANCODE_RETURN},
    {Key::ESCAPE, "escape", SDL_SCANCODE_ESCAPE},
    {Key::SPACE, "space", SDL_SCANCODE_SPACE},
    {Key::TAB, "tab", SDL_SCANCODE_TAB},
    {Key::BACKSPACE, "backspace", SDL_SCANCODE_BACKSPACE},
    {Key::LEFT_SHIFT, "lshift", SDL_SCANCODE_LSHIFT},
    {Key::RIGHT_SHIFT, "rshift", SDL_SCANCODE_RSHIFT},
    {Key::LEFT_CTRL, "lctrl", SDL_SCANCODE_LCTRL},
    {Key::RIGHT_CTRL, "rctrl", SDL_SCANCODE_RCTRL},
    {Key::LEFT_ALT, "lalt", SDL_SCANCODE_LALT},
    {Key::RIGHT_ALT, "ralt", SDL_SCANCODE_RALT},
    {Key::INSERT, "insert", SDL_SCANCODE_INSERT},
    {Key::DELETE, "delete", SDL_SCANCODE_DELETE},
    {Key::HOME, "home", SDL_SCANCODE_HOME},
    {Key::END, "end", SDL_SCANCODE_END},
    {Key::PAGE_UP, "pageup", SDL_SCANCODE_PAGEUP},
    {Key::PAGE_DOWN, "pagedown", SDL_SCANCODE_PAGEDOWN},
    {Key::F1, "f1", SDL_SCANCODE_F1},
    {Key::F2, "f2", SDL_SCANCODE_F2},
    {Key::F3, "f3", SDL_SCANCODE_F3},
    {Key::F4, "f4", SDL_SCANCODE_F4},
    {Key::F5, "f5", SDL_SCANCODE_F5},
    {Key::F6, "f6", SDL_SCANCODE_F6},
    {Key::F7, "f7", SDL_SCANCODE_F7},
    {Key::F8, "f8", SDL_SCANCODE_F8},
    {Key::F9, "f9", SDL_SCANCODE_F9},
    {Key::F10, "f10", SDL_SCANCODE_F10},
    {Key::F11, "f11", SDL_SCANCODE_F11},
    {Key::F12, "f12", SDL_SCANCODE_F12},
    {Key::KEYPAD_ENTER, "keypadenter", SDL_SCANCODE_KP_ENTER},
    {Key::PRINT_SCREEN, "printscreen", SDL_SCANCODE_PRINTSCREEN},
}};

// A row left out at the end would be value-initialised to Key::NONE, so its key value 0 would
// differ from its index and fail this check too.
constexpr bool tableInEnumOrder() {
    for (int i = 0; i < keyCount; ++i)
        if (static_cast<int>(keyTable[i].key) != i) return false;
    return true;
}
// Indexing by key relies on this: with two rows swapped, keyName and scancodeFromKey would answer
// for the wrong key.
static_assert(tableInEnumOrder(), "keyTable rows must follow the order of Key");

// Scancode -> key, built once from the table.
const std::array<Key, SDL_NUM_SCANCODES>& scancodeTable() {
    static const auto table = [] {
        std::array<Key, SDL_NUM_SCANCODES> t{};
        // Entries that no row claims stay NONE, which is how keyFromScancode reports keys the game
        // does not know.
        t.fill(Key::NONE);
        for (const KeyInfo& k : keyTable)
            if (k.scancode != SDL_SCANCODE_UNKNOWN) t[k.scancode] = k.key;
        return t;
    }();
    return table;
}

} // namespace

std::string_view keyName(Key key) {
    // The range check covers Key::COUNT and values cast from outside the enumeration. The names
    // are string literals, so the returned view does not expire.
    int i = static_cast<int>(key);
    return i >= 0 && i < keyCount ? keyTable[i].name : std::string_view{};
}

std::optional<Key> keyFromName(std::string_view name) {
    // The table holds one name per key, so second spellings are tested here: "ESC" gives
    // Key::ESCAPE, which keyName turns back into "escape".
    if (equalsIgnoringCase(name, "return")) return Key::RETURN;
    if (equalsIgnoringCase(name, "esc")) return Key::ESCAPE;
    // Starts past the NONE row, so a lookup gives a real key or nullopt, never Key::NONE.
    for (int i = 1; i < keyCount; ++i)
        if (equalsIgnoringCase(name, keyTable[i].name)) return keyTable[i].key;
    return std::nullopt;
}

Key keyFromScancode(int scancode) {
    // SDL_NUM_SCANCODES is the size of the array, so that value itself is already out of range.
    if (scancode < 0 || scancode >= SDL_NUM_SCANCODES) return Key::NONE;
    return scancodeTable()[scancode];
}

int scancodeFromKey(Key key) {
    // Key::NONE passes the range check and gets SDL_SCANCODE_UNKNOWN from its own row.
    int i = static_cast<int>(key);
    return i >= 0 && i < keyCount ? keyTable[i].scancode : SDL_SCANCODE_UNKNOWN;
}

} // namespace engine
