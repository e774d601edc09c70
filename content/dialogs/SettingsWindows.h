#pragma once
// The settings window of the main menu and the garage, and the two windows it opens:
//   - "SettingsWindow": control scheme, quality, window mode (F11 too), music and effect volumes,
//     tilt sensitivity with the recentre button, the language and the keys; Close.
//   - "LanguageWindow": one button per language (named by the language: "English", "German",
//     "French", "Spanish", each captioned in its own language), OK; "LanguageNotSupportedWindow"
//     opens over it for a language the texts lack.
//   - "KeysWindow": the driving actions with their keys, each a button that takes the next key,
//     the message line (a refused key in red), Reset and Close.
// All start closed. The first start opens the language window on its own (FirstStartDialogs,
// Custom2).
#include "content/dialogs/Dialogs.h"

namespace Assets::Source::UI::Components {
class SettingsPanel;
}
class ChangeLanguage;
namespace Laneweaver {
class KeyBindingsPanel;
}

namespace content::dialogs {

struct SettingsWindows {
    Window settings;
    Window language;
    Window keys;
    Window languageNotSupported;
    Assets::Source::UI::Components::SettingsPanel* panel = nullptr;
    ChangeLanguage* changeLanguage = nullptr;
    Laneweaver::KeyBindingsPanel* keyPanel = nullptr;
};

SettingsWindows buildSettingsWindows();
// The language window alone (the settings window builds it too).
Window buildLanguageWindow(ChangeLanguage** component, Window* notSupported);

} // namespace content::dialogs
