/*
 * Builds the settings window and the language and keys windows opened from it. Components sit on
 * their window's root; buttons are bound to the components' methods, while the settings, ads and
 * keys components keep pointers to the texts or bar fills that show their values. A window's
 * controls, and the windows that open over it, must exist before finish is called, since it takes
 * pointers to them. The settings, language and keys components are returned beside the windows, so
 * the caller can reach them directly.
 */
#include "content/dialogs/SettingsWindows.h"

#include "game/Assets/Source/UI/Components/SettingsPanel.h"
#include "game/Global/ChangeLanguage.h"
#include "game/Laneweaver/AdsSetting.h"
#include "game/Laneweaver/KeyBindings.h"
#include "game/Laneweaver/KeyBindingsPanel.h"

#include "engine/ui/UiObjects.h"

#include <array>

namespace content::dialogs {

namespace {

namespace kit = content::ui::widgets;
using Assets::Source::UI::Components::SettingsPanel;
using engine::GameObject;
using engine::ui::Button;
using engine::ui::TextAnchor;

// Under the ad banner's corner at the reference size.
constexpr glm::vec2 SETTINGS_SIZE{920, 650};
constexpr float FIRST_ROW = -86;
// Controls are 44 high, so a step of 52 leaves gaps of 8. The last row, 8, ends at -502 - 44 =
// -546, and the Close button begins at -650 + 20 + 60 = -570, so one more row would run into it
// unless the panel grows or the step shrinks.
constexpr float ROW_STEP = 52;
constexpr float LABEL_X = 48;
constexpr float CONTROL_X = 360;
constexpr glm::vec2 VALUE_SIZE{300, 44};
constexpr glm::vec2 STEP_SIZE{56, 44};

// Rows count from 0 and y is measured down from the panel's top edge: row 0 starts at -86, row 3
// at -86 - 52 * 3 = -242.
float rowTop(int row) {
    return FIRST_ROW - ROW_STEP * float(row);
}

void rowLabel(GameObject* panel, const char* name, const char* term, int row) {
    line(panel, std::string(name) + "Label", {0, 1}, {LABEL_X, rowTop(row)}, {300, VALUE_SIZE.y}, term, 22,
         pal::white, TextAnchor::MIDDLE_LEFT);
}

// A value's row: "-", the bar, "+" (and what `extra` adds); returns the bar's fill.
engine::ui::Image* stepRow(GameObject* panel, const char* name, int row, float barWidth, Button** lower,
                           Button** raise) {
    // From left to right: a button, a gap of 12, the bar, a gap of 12, a button. With a bar 300
    // wide they start at x = 360, 428 and 740.
    const float y = rowTop(row);
    valueButton(panel, std::string(name) + "LowerButton", {0, 1}, {CONTROL_X, y}, STEP_SIZE, lower)
        ->setText("-");
    // The bar is 18 high beside buttons of 44, so it starts 14 lower to lie near their middle.
    engine::ui::Image* fill = kit::bar(panel, std::string(name) + "Bar", {0, 1},
                                       {CONTROL_X + STEP_SIZE.x + 12, y - 14}, {barWidth, 18}, pal::green);
    valueButton(panel, std::string(name) + "RiseButton", {0, 1}, {CONTROL_X + STEP_SIZE.x + 24 + barWidth, y},
                STEP_SIZE, raise)
        ->setText("+");
    return fill;
}

Window buildKeysWindow(Laneweaver::KeyBindingsPanel** made) {
    const auto& actions = Laneweaver::KeyBindings::actions();
    constexpr float step = 46;
    Window w = window("KeysWindow", {760, 650}, INNER_WINDOW_ORDER, "Keys");
    auto* panel = w.root->addComponent<Laneweaver::KeyBindingsPanel>();
    std::vector<Button*> controls;
    for (std::size_t i = 0; i < actions.size(); ++i) {
        // The message box begins 96 + 56 = 152 above the bottom edge, at -498. Rows are 40 high,
        // so nine fit: the ninth ends at -84 - 46 * 8 - 40 = -492.
        const float y = -84 - step * float(i);
        const std::string name = "Key" + std::string(engine::actionName(actions[i].action));
        line(w.panel, name + "Label", {0, 1}, {48, y}, {300, 40}, actions[i].term, 21, pal::white,
             TextAnchor::MIDDLE_LEFT);
        Button* b = nullptr;
        engine::ui::Text* keys = valueButton(w.panel, name + "Button", {0, 1}, {380, y}, {330, 40}, &b);
        keys->fontSize = 20;
        // Each pass binds i and pushes one row, so the bound index keeps step with the order of
        // panel->rows. Skipping an action inside this loop would part the two.
        b->onClick.addListener<&Laneweaver::KeyBindingsPanel::listen>(panel, int(i));
        panel->rows.push_back({actions[i].action, keys, b});
        controls.push_back(b);
    }
    panel->messageText = kit::text(node(w.panel, "KeysMessage", {0.5f, 0}, {0, 96}, {700, 56}), "", 19,
                                   pal::white, TextAnchor::MIDDLE_CENTER);
    Button* reset = button(w.panel, "KeysResetButton", {0.5f, 0}, {-130, 24}, {220, 60}, "Reset", false, 22);
    reset->onClick.addListener<&Laneweaver::KeyBindingsPanel::resetToDefaults>(panel);
    Button* close = closeButton(w, "KeysCloseButton", {0.5f, 0}, {130, 24}, {220, 60}, "Close", true);
    // finish takes an initializer list, whose length is fixed in the source, so these buttons,
    // counted at run time, get their way out here. Close has to exist by then.
    for (Button* c : controls)
        c->gameObject()->addComponent<kit::CancelClicks>()->button = close;
    // The focus starts on the first key's button, so the list of actions must hold at least one
    // entry.
    finish(w, {reset, close}, close, controls.front());
    *made = panel;
    return w;
}

} // namespace

// Both pointers are written through without a null check, so the caller must pass real addresses.
Window buildLanguageWindow(ChangeLanguage** component, Window* notSupported) {
    Window w = window("LanguageWindow", {700, 420}, INNER_WINDOW_ORDER, "Select Language");
    auto* change = w.root->addComponent<ChangeLanguage>();
    *notSupported = messageWindow("LanguageNotSupportedWindow", "This language is not supported yet.",
                                  INNER_WINDOW_ORDER + 10);
    // The message window is built first because its root is needed here and again in windowsOver
    // below.
    change->languageNotSupportDialog = notSupported->root;
    // Each in its own words, so a player finds it whatever language the game speaks now.
    struct Language {
        // The name is both the button's object name and the argument handed to
        // ChangeLanguage::Buttons, so it must stay as it is when a caption changes.
        const char* name;
        const char* caption;
    };
    constexpr std::array<Language, 4> languages{{{"English", "English"},
                                                 {"German", "Deutsch"},
                                                 {"French", "Fran\u00e7ais"},
                                                 {"Spanish", "Espa\u00f1ol"}}};
    std::vector<Button*> buttons;
    for (std::size_t i = 0; i < languages.size(); ++i) {
        // Fills two columns row by row: i % 2 gives x = -160 or 160, i / 2 gives y = -100 or -190.
        // French, index 2, lands at (-160, -190). Buttons 290 wide leave 30 between the columns.
        const glm::vec2 at{(float(i % 2) - 0.5f) * 320.0f, -100.0f - 90.0f * float(i / 2)};
        Button* b = nullptr;
        valueButton(w.panel, languages[i].name, {0.5f, 1}, at, {290, 70}, &b)->setText(languages[i].caption);
        b->onClick.addListener<&ChangeLanguage::Buttons>(change, std::string(languages[i].name));
        buttons.push_back(b);
    }
    // A plain button, not closeButton: nothing here hides the window, and the press goes to
    // ChangeLanguage::OKButton.
    Button* ok = button(w.panel, "LanguageOkButton", {0.5f, 0}, {0, 26}, {240, 64}, "OK", true, 26);
    ok->onClick.addListener<&ChangeLanguage::OKButton>(change);
    for (Button* b : buttons)
        b->gameObject()->addComponent<kit::CancelClicks>()->button = ok;
    // The not-supported message opens over it.
    finish(w, {ok}, ok, buttons.front())->windowsOver = {notSupported->root};
    *component = change;
    return w;
}

SettingsWindows buildSettingsWindows() {
    SettingsWindows out;
    Window w = window("SettingsWindow", SETTINGS_SIZE, WINDOW_ORDER, "Settings");
    out.settings = w;
    auto* panel = w.root->addComponent<SettingsPanel>();
    panel->panelType = Assets::Source::UI::Base::PANEL_TYPE::MISC;
    panel->panel = w.panel;
    out.panel = panel;
    GameObject* p = w.panel;

    Button* controls = nullptr;
    Button* quality = nullptr;
    Button* windowMode = nullptr;
    rowLabel(p, "Controls", "Controls", 0);
    // valueButton returns the caption, which the panel keeps, and hands the button out through its
    // last argument, so the pointer is set before the listener is added below.
    panel->controlsButtonText =
        valueButton(p, "SettingsControlsButton", {0, 1}, {CONTROL_X, rowTop(0)}, VALUE_SIZE, &controls);
    controls->onClick.addListener<&SettingsPanel::switchControl>(panel);
    rowLabel(p, "Quality", "Quality", 1);
    panel->qualityButtonText =
        valueButton(p, "SettingsQualityButton", {0, 1}, {CONTROL_X, rowTop(1)}, VALUE_SIZE, &quality);
    quality->onClick.addListener<&SettingsPanel::switchQuality>(panel);
    rowLabel(p, "Window", "Window", 2);
    panel->windowModeButtonText =
        valueButton(p, "SettingsWindowButton", {0, 1}, {CONTROL_X, rowTop(2)}, VALUE_SIZE, &windowMode);
    windowMode->onClick.addListener<&SettingsPanel::switchWindowMode>(panel);
    // A key's name is shown as written, so it goes through kit::text and not through line, which
    // takes a term.
    kit::text(
        node(p, "WindowKeyHint", {0, 1}, {CONTROL_X + VALUE_SIZE.x + 16, rowTop(2)}, {120, VALUE_SIZE.y}),
        "F11", 18, pal::muted, TextAnchor::MIDDLE_LEFT);

    Button *musicLower = nullptr, *musicRise = nullptr, *fxLower = nullptr, *fxRise = nullptr;
    rowLabel(p, "Music", "Music", 3);
    panel->musicLevelFillImage = stepRow(p, "Music", 3, 300, &musicLower, &musicRise);
    musicLower->onClick.addListener<&SettingsPanel::MusicLower>(panel);
    musicRise->onClick.addListener<&SettingsPanel::MusicRise>(panel);
    rowLabel(p, "Effects", "Sound Effects", 4);
    panel->soundLevelFillImage = stepRow(p, "SoundFx", 4, 300, &fxLower, &fxRise);
    fxLower->onClick.addListener<&SettingsPanel::SoundFxLower>(panel);
    fxRise->onClick.addListener<&SettingsPanel::SoundFxRise>(panel);

    Button *tiltLower = nullptr, *tiltRise = nullptr;
    rowLabel(p, "Tilt", "Tilt sensitivity", 5);
    // With a bar of 150, "+" ends at x = 646, the figure takes 658 to 722 and the recentre button
    // 722 to 872. The row is full, so a wider bar would push the figure into that button.
    panel->tiltSensitivityFillImage = stepRow(p, "Tilt", 5, 150, &tiltLower, &tiltRise);
    tiltLower->onClick.addListener<&SettingsPanel::TiltSensitivityLower>(panel);
    tiltRise->onClick.addListener<&SettingsPanel::TiltSensitivityRise>(panel);
    // The figure after "+"; the shorter bar leaves it and the recentre button room.
    panel->tiltSensitivityText = kit::text(
        node(p, "TiltValue", {0, 1}, {CONTROL_X + STEP_SIZE.x + 24 + 150 + STEP_SIZE.x + 12, rowTop(5)},
             {64, VALUE_SIZE.y}),
        "", 20, pal::white, TextAnchor::MIDDLE_LEFT, true);
    Button* recentre =
        button(p, "RecentreTiltButton", {1, 1}, {-48, rowTop(5)}, {150, VALUE_SIZE.y}, "Recentre", false, 19);
    recentre->onClick.addListener<&SettingsPanel::RecentreTilt>(panel);

    rowLabel(p, "Language", "Language", 6);
    // The caption is a fixed term, so button is enough here; valueButton is for captions filled in
    // while the game runs.
    Button* language = button(p, "SettingsLanguageButton", {0, 1}, {CONTROL_X, rowTop(6)}, VALUE_SIZE,
                              "This language", false);
    rowLabel(p, "Keys", "Keys", 7);
    Button* keys =
        button(p, "SettingsKeysButton", {0, 1}, {CONTROL_X, rowTop(7)}, VALUE_SIZE, "Change keys", false);
    // The ads that come unasked (banner, interstitials); a rewarded video plays when asked for.
    rowLabel(p, "Ads", "Ads", 8);
    Button* ads = nullptr;
    // A component of its own on the same root: the ads row is bound to it and not to
    // SettingsPanel.
    auto* adsSetting = w.root->addComponent<Laneweaver::AdsSetting>();
    adsSetting->valueText =
        valueButton(p, "SettingsAdsButton", {0, 1}, {CONTROL_X, rowTop(8)}, VALUE_SIZE, &ads);
    ads->onClick.addListener<&Laneweaver::AdsSetting::toggle>(adsSetting);
    Button* close = closeButton(w, "SettingsCloseButton", {0.5f, 0}, {0, 20}, {260, 60}, "Close", true);

    // Both windows are built before the listeners below, which need their roots, and before
    // finish, which lists them in windowsOver. They have roots of their own, so opening one leaves
    // the settings window active beneath it.
    out.language = buildLanguageWindow(&out.changeLanguage, &out.languageNotSupported);
    out.keys = buildKeysWindow(&out.keyPanel);
    // The listeners copy these handles because out is a local variable that is gone when a click
    // arrives.
    engine::Handle<GameObject> languageRoot(out.language.root), keysRoot(out.keys.root);
    language->onClick.addListener([languageRoot] {
        if (languageRoot) languageRoot->setActive(true);
    });
    keys->onClick.addListener([keysRoot] {
        if (keysRoot) keysRoot->setActive(true);
    });
    // The language list and the keys open over it (and the language's message over that).
    finish(w,
           {controls, quality, windowMode, musicLower, musicRise, fxLower, fxRise, tiltLower, tiltRise,
            recentre, language, keys, ads, close},
           close, controls)
        ->windowsOver = {out.language.root, out.keys.root, out.languageNotSupported.root};
    return out;
}

} // namespace content::dialogs
