#pragma once
// The smaller windows of the menus: the privacy terms asked for at the first start, and the
// main menu's "Quit the game?". The builders return the controls; the scene wires them to the
// component that answers (FirstStartDialogs or UiMaster, QuitDialog).
#include "content/dialogs/Dialogs.h"

namespace content::dialogs {

// The privacy terms of the ads: "Read" (opens them in the browser) and "Accept". Esc does
// not close it: the game is played once the terms are accepted.
inline constexpr const char* PRIVACY_URL = "https://www.kestrow.com/privacy";

struct PrivacyWindow {
    Window window;
    engine::ui::Button* readTerms = nullptr;
    engine::ui::Button* accept = nullptr;
};
PrivacyWindow buildPrivacyWindow();

struct QuitWindow {
    Window window;
    engine::ui::Button* stay = nullptr; // "No" (the way out, selected first)
    engine::ui::Button* quit = nullptr; // "Quit", in red
};
QuitWindow buildQuitWindow();

} // namespace content::dialogs
