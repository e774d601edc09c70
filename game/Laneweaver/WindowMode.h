#pragma once
// The window mode the player chose (the settings row or F11), kept in the preference store under
// "Fullscreen" (6676 while fullscreen; no key while windowed) and given to the window at the next
// start. Headless runs have no window: their mode is always windowed and they store nothing.
namespace Laneweaver {

class WindowMode {
  public:
    static constexpr const char* KEY = "Fullscreen";
    static constexpr int FLAG_SET = 6676;

    // The mode stored for the next start.
    static bool stored();
    static void remember(bool fullscreen);
    // The window's mode now, and switching it (the window tells its owner, which lays the
    // interface out for the new size and remembers the mode).
    static bool fullscreen();
    static void set(bool fullscreen);
};

} // namespace Laneweaver
