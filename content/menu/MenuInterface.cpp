/*
 * Builds the main menu's screen and connects it to the MenuPanel component that runs it. The
 * component is made first, on the canvas, because the helpers store their texts, buttons and ring
 * in its fields and bind the buttons' clicks to its methods. The panel, cash display, help line
 * and veil are children of that canvas, while the windows are built apart from it and linked by
 * their root objects. Figures start as empty texts, to be filled in later through those fields.
 */
#include "content/menu/MenuInterface.h"

#include "content/dialogs/MenuWindows.h"
#include "content/dialogs/SettingsWindows.h"

#include "game/Assets/Source/UI/Components/FadeInScreen.h"
#include "game/Global/MainMenuScene.h"
#include "game/Laneweaver/FirstStartDialogs.h"

#include "content/ui/Widgets.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiObjects.h"

namespace content::menu {

namespace {

namespace pal = content::ui::palette;
namespace kit = content::ui::widgets;
using engine::GameObject;
using engine::ui::TextAnchor;
using Laneweaver::MenuPanel;

// The inner width is 40 less than the panel's, which leaves a margin of 20 on each side of the
// centred rows.
constexpr float PANEL_WIDTH = 392.0f;
constexpr float INNER_WIDTH = 352.0f;

GameObject* node(GameObject* parent, const char* name, glm::vec2 anchor, glm::vec2 position, glm::vec2 size) {
    return engine::ui::createUi(parent, name, anchor, position, size);
}

// Rows are placed by hand from the panel's top edge: Play spans 100 to 184, Garage 200 to 262,
// Settings 276 to 338. Changing one height means moving the rows below it.
void addPanel(GameObject* canvas, MenuPanel& menu) {
    GameObject* panel = node(canvas, "MenuPanel", {0, 0.5f}, {36, -16}, {PANEL_WIDTH, 470});
    kit::picture(panel, "ui_panel", pal::panel, engine::ui::ImageType::SLICED);

    kit::term(node(panel, "Header", {0.5f, 1}, {0, -20}, {INNER_WIDTH, 40}), "Endless", 30, pal::white,
              TextAnchor::MIDDLE_LEFT, true);
    menu.bestText = kit::text(node(panel, "Best", {0.5f, 1}, {0, -60}, {INNER_WIDTH, 28}), "", 20, pal::white,
                              TextAnchor::MIDDLE_LEFT);

    // Play, the primary action: a race at once. The garage, where the car, road and world are
    // chosen, and the settings below it.
    engine::ui::Button* drive = kit::button(panel, "DriveButton", {0.5f, 1}, {0, -100}, {INNER_WIDTH, 84},
                                            content::ui::BUTTON::PRIMARY, "Play", 38);
    // The listener keeps a plain pointer to the menu. That holds because the component lives on
    // the canvas, which is also the ancestor of these buttons.
    drive->onClick.addListener<&MenuPanel::drive>(&menu);
    menu.driveButton = drive;
    engine::ui::Button* garage = kit::button(panel, "GarageButton", {0.5f, 1}, {0, -200}, {INNER_WIDTH, 62},
                                             content::ui::BUTTON::SECONDARY, "Garage", 26);
    garage->onClick.addListener<&MenuPanel::openGarage>(&menu);
    menu.garageButton = garage;
    engine::ui::Button* settings =
        kit::button(panel, "SettingsButton", {0.5f, 1}, {0, -276}, {INNER_WIDTH, 62},
                    content::ui::BUTTON::SECONDARY, "Settings", 26);
    kit::picture(node(settings->gameObject(), "Gear", {0, 0.5f}, {22, 0}, {34, 34}), "icon_settings",
                 pal::white)
        ->raycastTarget = false;
    settings->onClick.addListener<&MenuPanel::openSettings>(&menu);
    menu.settingsButton = settings;

    // Anchored to the bottom, unlike the other rows. In the 470 high panel it spans 400 to 450, so
    // a gap sets it apart from Settings.
    engine::ui::Button* quit = kit::button(panel, "QuitButton", {0.5f, 0}, {0, 20}, {INNER_WIDTH, 50},
                                           content::ui::BUTTON::QUIET, "Quit", 22);
    quit->onClick.addListener<&MenuPanel::quit>(&menu);
    menu.quitButton = quit;
}

// The cash, yellow with the coin, inside a ring filled as far as the cash goes toward the next car.
void addCash(GameObject* canvas, MenuPanel& menu) {
    GameObject* cash = node(canvas, "CashPanel", {1, 1}, {-24, -20}, {330, 104});
    kit::picture(cash, "ui_panel", pal::panel, engine::ui::ImageType::SLICED)->borderScale = 0.7f;
    GameObject* ring = node(cash, "CashRing", {0, 0.5f}, {14, 0}, {82, 82});
    kit::picture(ring, "ui_ring", {1, 1, 1, 0.14f})->raycastTarget = false;
    // Lies over the faint ring, which stays visible as the track for the part not yet filled. No
    // fill amount is set here; nextCarRing is the handle for it.
    auto* fill = kit::picture(engine::ui::createStretched(ring, "Fill"), "ui_ring", pal::yellow,
                              engine::ui::ImageType::FILLED);
    fill->fillMethod = engine::ui::FillMethod::RADIAL_360;
    fill->fillOrigin = engine::ui::FillOrigin::TOP;
    fill->raycastTarget = false;
    menu.nextCarRing = fill;
    kit::picture(node(ring, "Coin", {0.5f, 0.5f}, {0, 0}, {46, 46}), "icon_coin", pal::white)->raycastTarget =
        false;
    // The ring ends at 14 + 82 = 96, so starting at 110 leaves a gap of 14, and the width of 206
    // leaves the same 14 at the panel's right edge.
    menu.cashText = kit::text(node(cash, "Cash", {0, 1}, {110, -14}, {206, 44}), "", 34, pal::yellow,
                              TextAnchor::MIDDLE_LEFT, true);
    menu.nextCarText = kit::text(node(cash, "NextCar", {0, 0}, {110, 14}, {206, 28}), "", 16, pal::muted,
                                 TextAnchor::MIDDLE_LEFT);
}

// The windows over the menu: settings (with language and keys), the first start's questions and
// "Quit the game?".
void addWindows(MenuPanel& menu) {
    // Built first because its language window is used again below, by the first start's dialogs
    // and in the quit dialog's list.
    const dialogs::SettingsWindows settings = dialogs::buildSettingsWindows();
    menu.settingsWindow = settings.settings.root;

    const dialogs::PrivacyWindow privacy = dialogs::buildPrivacyWindow();
    auto* firstStart = GameObject::create("FirstStart")->addComponent<Laneweaver::FirstStartDialogs>();
    firstStart->privacyDialog = privacy.window.root;
    // The same window the settings open, not a second copy, so a change to it shows in both
    // places.
    firstStart->languageDialog = settings.language.root;
    firstStart->privacyURL = dialogs::PRIVACY_URL;
    // The menu's ads wait for the terms they are about.
    GameObject* ads = GameObject::create("MainMenuScene");
    ads->addComponent<MainMenuScene>();
    // While the object is inactive its component gets no updates. The afterConsent field is the
    // only link to it made here, so losing that link would leave the object switched off.
    ads->setActive(false);
    firstStart->afterConsent = ads;
    privacy.readTerms->onClick.addListener<&Laneweaver::FirstStartDialogs::VisitWeb>(firstStart);
    privacy.accept->onClick.addListener<&Laneweaver::FirstStartDialogs::AcceptPrivacy>(firstStart);

    const dialogs::QuitWindow quitWindow = dialogs::buildQuitWindow();
    auto* quit = GameObject::create("QuitDialog")->addComponent<Laneweaver::QuitDialog>();
    quit->dialog = quitWindow.window.root;
    // Lists the roots of the other five windows, leaving out the quit window itself. A window
    // added to this function needs an entry here too, or the quit dialog will not know of it.
    quit->blockers = {settings.settings.root, settings.language.root, settings.keys.root,
                      settings.languageNotSupported.root, privacy.window.root};
    quitWindow.quit->onClick.addListener<&Laneweaver::QuitDialog::confirm>(quit);
    menu.quitDialog = quit;
}

// A dark veil over the menu as it opens, lifting after a moment (the loading screen's dark hands over
// to the menu rather than cutting to it).
void addFadeIn(GameObject* canvas) {
    GameObject* veil = engine::ui::createStretched(canvas, "FadeIn");
    auto* image = kit::picture(veil, "", {pal::screen.r, pal::screen.g, pal::screen.b, 0.6f});
    // The veil covers the whole canvas, so without this it would catch the clicks meant for the
    // menu's buttons.
    image->raycastTarget = false;
    auto* fade = veil->addComponent<Assets::Source::UI::Components::FadeInScreen>();
    fade->imageToFade = image;
    // Repeats the alpha given to the picture above; keep the two equal, or the veil's brightness
    // may jump as the fade begins.
    fade->alphaStart = 0.6f;
}

} // namespace

Laneweaver::MenuPanel* buildMenuInterface(const ShowroomParts&) {
    GameObject* canvas = GameObject::createUi("MenuCanvas");
    canvas->addComponent<engine::ui::Canvas>();
    auto* menu = canvas->addComponent<Laneweaver::MenuPanel>();
    // The texts' colours in rich text, from the palette.
    menu->figureColorTag = pal::yellowTag;
    menu->labelColorTag = pal::mutedTag;
    menu->scenes =
        GameObject::create("ScenesMaster")->addComponent<Assets::Source::Game::Scenes::ScenesMaster>();
    addPanel(canvas, *menu);
    addCash(canvas, *menu);
    kit::term(node(canvas, "Help", {0.5f, 0}, {0, 14}, {900, 26}),
              "Arrows or d-pad to choose, Enter or A to press, Esc or B to go back", 15, pal::muted,
              TextAnchor::MIDDLE_CENTER);
    // Comes after the panel, the cash and the help line, since later children of a canvas draw
    // over earlier ones and the veil has to cover them all.
    addFadeIn(canvas);
    addWindows(*menu);
    return menu;
}

} // namespace content::menu
