/*
 * Builds the pages and windows that the garage page leads to, and the links between them.
 * buildRaceSetup creates a GaragePages, which keeps the pages with the control to focus first on
 * each, and a Custom2, which keeps the locked buttons and their locks; the helpers build one part
 * each and store their widgets there. Drive leads to the set-up, whose Start begins the race and
 * whose Career button leads on to the level selection. Some buttons get listeners in two places,
 * because the object behind the second is built later: the mode buttons are made with the set-up
 * and joined to the level selection's CustomScripts at the end.
 */
#include "content/garage/GarageRaceSetup.h"

#include "content/dialogs/MenuWindows.h"
#include "content/dialogs/SettingsWindows.h"
#include "content/garage/GarageLevelSelection.h"
#include "content/garage/GarageTemplates.h"
#include "content/menu/MenuWorlds.h"

#include "game/Assets/Source/UI/Components/ControlPanel.h"
#include "game/Assets/Source/UI/Components/FadeInScreen.h"
#include "game/Assets/Source/UI/Components/GameTypePanel.h"
#include "game/Assets/Source/UI/Components/LocationPanel.h"
#include "game/Assets/Source/UI/Master/UiMaster.h"
#include "game/Global/Custom2.h"
#include "game/Global/CustomLocation.h"
#include "game/Global/CustomScripts.h"
#include "game/Laneweaver/ChoiceMark.h"
#include "game/Laneweaver/GaragePages.h"

#include "content/ui/Widgets.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/UiObjects.h"

#include <array>
#include <string_view>

namespace content::garage {

namespace {

namespace kit = content::ui::widgets;
namespace pal = content::ui::palette;
using namespace Assets::Source::UI::Components;
using Assets::Source::UI::Master::UiMaster;
using engine::GameObject;
using engine::ui::Button;
using engine::ui::TextAnchor;

constexpr float COLUMN = 360.0f;
// Width of the content in a column: 360 less a margin of 24 on either side.
constexpr float INNER = 312.0f;
// Fully opaque, so the world's own button does not show through the lock laid over it.
constexpr glm::vec4 LOCKED_FACE{0.07f, 0.09f, 0.13f, 1.0f};
constexpr glm::vec4 OFFER_FACE{0.05f, 0.07f, 0.1f, 0.82f};

GameObject* node(GameObject* parent, const char* name, glm::vec2 anchor, glm::vec2 position, glm::vec2 size) {
    return engine::ui::createUi(parent, name, anchor, position, size);
}

// Moves a stretched child (a button's label) in from its parent's edges.
void inset(engine::Transform* t, engine::ui::Padding p) {
    // The callers pass the result of a lookup by name, so a button without a label is simply left
    // alone.
    if (!t) return;
    auto* r = static_cast<engine::RectTransform*>(t);
    // The size of a stretched child is counted from its parent's, so a negative value shrinks it;
    // the shift then puts the space on the right side. A left padding of 40 gives a width change
    // of -40 and a shift of 20: the left edge moves in by 40 and the right edge stays.
    r->setSizeDelta({-(p.left + p.right), -(p.top + p.bottom)});
    r->setAnchoredPosition({(p.left - p.right) * 0.5f, (p.bottom - p.top) * 0.5f});
}

GameObject* box(GameObject* parent, const char* name, glm::vec2 anchor, glm::vec2 position, glm::vec2 size) {
    GameObject* g = node(parent, name, anchor, position, size);
    kit::picture(g, "ui_panel", pal::panel, engine::ui::ImageType::SLICED)->borderScale = 0.7f;
    return g;
}

void header(GameObject* parent, const char* term, float y) {
    // The object is named after its term, so "Mode" makes "ModeHeader".
    kit::term(node(parent, (std::string(term) + "Header").c_str(), {0.5f, 1}, {0, y}, {INNER, 32}), term, 22,
              pal::white, TextAnchor::MIDDLE_LEFT, true);
}

// A choice button with the frame that marks it chosen (Laneweaver::markChoice shows it).
Button* choice(GameObject* parent, const char* name, glm::vec2 position, glm::vec2 size, const char* term,
               TextAnchor alignment = TextAnchor::MIDDLE_CENTER) {
    Button* b =
        kit::button(parent, name, {0.5f, 1}, position, size, content::ui::BUTTON::SECONDARY, term, 22);
    setGarageColors(b->gameObject());
    if (engine::Transform* label = b->gameObject()->transform()->find("Label"))
        if (auto* t = label->gameObject()->getComponent<engine::ui::Text>()) t->alignment = alignment;
    // Covers the whole button but takes no presses, and starts hidden, so a new choice is unmarked
    // until something marks it. The level selection's tiles give their frame the same name.
    GameObject* frame = engine::ui::createStretched(b->gameObject(), "Chosen");
    auto* image = kit::picture(frame, "ui_frame", {1, 1, 1, 0.9f}, engine::ui::ImageType::SLICED);
    image->borderScale = 0.6f;
    image->raycastTarget = false;
    frame->setActive(false);
    return b;
}

// The road kinds, each with its best score, and the endless mode (open to every player: see
// addModes).
std::vector<Button*> addGameType(GameObject* page) {
    // addModes and wireModes find this box by its name, so the string has to match theirs. Its 340
    // are shared with addModes: the roads reach down to -220, and the mode header and buttons take
    // -236 to -322.
    GameObject* left = box(page, "GameTypeBox", {0, 1}, {24, -100}, {COLUMN, 340});
    auto* panel = left->addComponent<GameTypePanel>();
    panel->panelType = Assets::Source::UI::Base::PANEL_TYPE::MISC;
    header(left, "Game Type", -14);
    struct Road {
        const char* name;
        const char* term;
        // Pointers to members, so that the one loop can fill a different pair of the panel's
        // handles for each road.
        engine::Handle<engine::GameObject> GameTypePanel::*button;
        engine::Handle<engine::ui::Text> GameTypePanel::*best;
        void (GameTypePanel::*select)();
    };
    std::vector<Button*> out;
    const Road roads[] = {
        {"OneWayButton", "One Way", &GameTypePanel::oneWayButton, &GameTypePanel::highestScoreOneWayText,
         &GameTypePanel::selectGameTypeOneWay},
        {"TwoWaysButton", "Two Ways", &GameTypePanel::twoWayButton, &GameTypePanel::highestScoreTwoWaysText,
         &GameTypePanel::selectGameTypeTwoWays},
    };
    for (std::size_t i = 0; i < 2; ++i) {
        const Road& r = roads[i];
        // Each button is 76 high and the step is 88, which leaves 12 between them. The term sits
        // at the top to leave room for the best score below it.
        Button* b =
            choice(left, r.name, {0, -56 - 88.0f * float(i)}, {INNER, 76}, r.term, TextAnchor::UPPER_CENTER);
        GameObject* g = b->gameObject();
        inset(g->transform()->find("Label"), {0, 0, 8, 0});
        // The label's box runs from -144 to -4 and the score's from 4 to 144. With the first
        // aligned right and the second left, they meet round the button's middle however long the
        // number gets.
        kit::term(node(g, "BestLabel", {0.5f, 0}, {-74, 8}, {140, 26}), "Best Score", 16, pal::muted,
                  TextAnchor::MIDDLE_RIGHT);
        (panel->*r.best) = kit::text(node(g, "Best", {0.5f, 0}, {74, 8}, {140, 26}), "0", 20, pal::yellow,
                                     TextAnchor::MIDDLE_LEFT, true);
        (panel->*r.button) = g;
        // The method is a template argument and has to be fixed at compile time, so the index
        // picks a branch here.
        if (i == 0)
            b->onClick.addListener<&GameTypePanel::selectGameTypeOneWay>(panel);
        else
            b->onClick.addListener<&GameTypePanel::selectGameTypeTwoWays>(panel);
        out.push_back(b);
    }
    return out;
}

// The mode: endless, and the career's level selection. The endless race is open from the start:
// with the lock the scene could give it until nine career missions are won, a new player would
// find the mode most of the game is played in locked behind the career (Custom2 still lifts that
// lock at nine missions if a scene sets it).
void addModes(GameObject* page, Custom2& locks, Laneweaver::GaragePages& pages,
              std::vector<Button*>& controls) {
    // Adds to the box that addGameType made, so that has to run first. The result of the lookup is
    // used at once.
    GameObject* left = page->transform()->find("GameTypeBox")->gameObject();
    header(left, "Mode", -236);
    Button* endless = choice(left, "EndlessButton", {-82, -272}, {148, 50}, "Endless");
    // The set-up opens with Endless marked as the chosen mode.
    Laneweaver::markChoice(endless->gameObject(), true);
    GameObject* lock = node(endless->gameObject(), "EndlessLock", {1, 0.5f}, {-8, 0}, {28, 28});
    kit::picture(lock, "icon_lock", pal::red)->raycastTarget = false;
    lock->setActive(false);
    Button* career = choice(left, "CareerButton", {82, -272}, {148, 50}, "Career");
    // Only opens the page. wireModes adds a second listener, SetCareerModeTrue, once the level
    // selection exists.
    career->onClick.addListener<&Laneweaver::GaragePages::openLevelSelection>(&pages);
    controls.push_back(career);
    locks.endlessModeButton = endless;
    locks.lockEndlessMode = lock;
    controls.push_back(endless);
}

// The worlds; the desert and the island wait behind a lock that a rewarded video lifts.
std::vector<Button*> addLocations(GameObject* page, Custom2& locks,
                                  const std::array<GameObject*, 3>& worlds) {
    GameObject* right = box(page, "LocationBox", {1, 1}, {-24, -100}, {COLUMN, 340});
    auto* panel = right->addComponent<LocationPanel>();
    panel->panelType = Assets::Source::UI::Base::PANEL_TYPE::MISC;
    auto* ads = right->addComponent<CustomLocation>();
    // Entries may be null, as the header of the garage interface allows leaving the worlds out;
    // they are stored as they come.
    for (std::size_t i = 0; i < worlds.size(); ++i)
        panel->worlds[i] = worlds[i];
    header(right, "Location", -14);
    // Read by the same index as the choices below, so both have to be in the same order. Only the
    // term and the colour of the horizon are used here.
    const auto looks = menu::worldLooks(glm::vec3(0, -1, 0));
    struct World {
        const char* name;
        const char* lockName;
    };
    // A null lock name means the world is open from the start, as the city is.
    const World choices[] = {
        {"CityButton", nullptr}, {"DesertButton", "DesertLockButton"}, {"BridgeButton", "BridgeLockButton"}};
    std::vector<Button*> out;
    for (std::size_t i = 0; i < 3; ++i) {
        const World& w = choices[i];
        Button* b = choice(right, w.name, {0, -56 - 90.0f * float(i)}, {INNER, 78}, looks[i].term);
        GameObject* g = b->gameObject();
        kit::picture(node(g, "Chip", {0, 0.5f}, {16, 0}, {24, 24}), "ui_disc",
                     glm::vec4(looks[i].environment.skyHorizon, 1.0f))
            ->raycastTarget = false;
        // A world's button gets two listeners, the first on the LocationPanel and the second on
        // CustomLocation, both chosen by the same index.
        if (i == 0) b->onClick.addListener<&LocationPanel::chooseLocationWorldA>(panel);
        if (i == 1) b->onClick.addListener<&LocationPanel::chooseLocationWorldB>(panel);
        if (i == 2) b->onClick.addListener<&LocationPanel::chooseLocationWorldC>(panel);
        if (i == 0) b->onClick.addListener<&CustomLocation::CityHighWay>(ads);
        if (i == 1) b->onClick.addListener<&CustomLocation::DesertHighWay>(ads);
        // The third world goes by several names: BridgeButton here, WorldC in LocationPanel,
        // IceLand in CustomLocation and IsLand in Custom2. All of them mean index 2.
        if (i == 2) b->onClick.addListener<&CustomLocation::IceLandHighWay>(ads);
        panel->worldButtons[i] = g;
        (i == 0 ? ads->cityButton : i == 1 ? ads->desertButton : ads->iceLandButton) = g;
        out.push_back(b);
        // An open world is finished here; its button is already in the list.
        if (!w.lockName) continue;
        // Locked: the world's button cannot be pressed; over it the lock offers the video.
        b->setInteractable(false);
        // A child of the world's button with the same size, so it covers it whole, and with a
        // Button of its own, so a press goes to the offer. Opening a world therefore takes two
        // things, the button made interactable again and the lock gone, which is why Custom2 is
        // given both.
        GameObject* lock = node(g, w.lockName, {0.5f, 0.5f}, {0, 0}, {INNER, 78});
        kit::picture(lock, "ui_button", LOCKED_FACE, engine::ui::ImageType::SLICED)->borderScale = 0.7f;
        auto* unlock = lock->addComponent<Button>();
        kit::picture(node(lock, "Lock", {0, 0.5f}, {14, 0}, {30, 30}), "icon_lock", pal::red)->raycastTarget =
            false;
        kit::term(node(lock, "World", {0, 1}, {56, -8}, {240, 30}), looks[i].term, 20, pal::muted,
                  TextAnchor::MIDDLE_LEFT, true);
        kit::picture(node(lock, "Play", {0, 0}, {56, 12}, {20, 20}), "icon_play", pal::green)->raycastTarget =
            false;
        kit::term(node(lock, "Offer", {0, 0}, {82, 8}, {220, 28}), "Watch a video to unlock", 14, pal::white,
                  TextAnchor::MIDDLE_LEFT);
        if (i == 1) {
            unlock->onClick.addListener<&Custom2::UnLockDesertHighway>(&locks);
            locks.desertMapButton = b;
            locks.desertLockButton = lock;
        } else {
            unlock->onClick.addListener<&Custom2::UnLockIsLandHighway>(&locks);
            locks.isLandMapButton = b;
            locks.islandLockButton = lock;
        }
        // Shared by both locks and called without an argument, so the listener added before it is
        // what tells the worlds apart. Keep that order.
        unlock->onClick.addListener<&Custom2::ShowRewardAd>(&locks);
        // A locked world puts two entries in the list, its button and its lock, so the three
        // worlds give five: city, desert, desert's lock, bridge, bridge's lock. The lock has to be
        // there for Esc or B to work while it has the focus.
        out.push_back(unlock);
    }
    return out;
}

// Back to the garage page, and the race.
std::pair<Button*, Button*> addRaceBar(GameObject* page, UiMaster& ui, Laneweaver::GaragePages& pages) {
    // Same place and size as the garage's ControlBar, so Start stands where Drive stood. Back
    // takes 170 of the 180 to the left of Start, leaving 10 between them.
    GameObject* bar = node(page, "RaceBar", {0.5f, 0}, {0, 22}, {780, 92});
    Button* back = kit::button(bar, "RaceBackButton", {0, 0.5f}, {0, 0}, {170, 88},
                               content::ui::BUTTON::SECONDARY, "Back", 24);
    setGarageColors(back->gameObject());
    back->onClick.addListener<&Laneweaver::GaragePages::openGarage>(&pages);
    Button* race = kit::button(bar, "RaceButton", {0.5f, 0.5f}, {0, 0}, {420, 88},
                               content::ui::BUTTON::PRIMARY, "Start", 40);
    setGarageColors(race->gameObject());
    // A single call here; the level selection's Start binds SaveSelectedCar and startGame instead,
    // to keep the race a career one.
    race->onClick.addListener<&UiMaster::driveSelectedCar>(&ui);
    // The caller unpacks the pair by position, Back first. Both are the same type, so a swap would
    // compile.
    return {back, race};
}

// The mode buttons and the level selection: the career's grows, the endless one also makes the race
// an endless one.
void wireModes(GameObject* setup, CustomScripts& levels) {
    // The buttons are found by the names addModes gave them. If the box or a button is not found
    // it is skipped, and its handle in CustomScripts stays unset.
    engine::Transform* modes = setup->transform()->find("GameTypeBox");
    for (const char* name : {"CareerButton", "EndlessButton"}) {
        engine::Transform* t = modes ? modes->find(name) : nullptr;
        Button* b = t ? t->gameObject()->getComponent<Button>() : nullptr;
        if (!b) continue;
        // Compared as a string_view because == on two char pointers would compare addresses, not
        // letters.
        if (std::string_view(name) == "CareerButton") {
            levels.careerButton = b->gameObject();
            b->onClick.addListener<&CustomScripts::SetCareerModeTrue>(&levels);
        } else {
            levels.endlessButton = b->gameObject();
            b->onClick.addListener<&CustomScripts::SetCareerModeFalse>(&levels);
        }
    }
}

// The second car's other way in: a rewarded video, offered under the car while it is shown locked.
void addCarVideo(GameObject* garagePage, UiMaster& ui) {
    // The bar at the bottom reaches up to 22 + 92 = 114, so 124 puts the offer 10 above it. As a
    // child of the garage page it is hidden along with that page.
    Button* video = kit::button(garagePage, "UnlockCarVideoButton", {0.5f, 0}, {0, 124}, {420, 48},
                                OFFER_FACE, "Watch a video to unlock", 18);
    setGarageColors(video->gameObject());
    // Moves the words clear of the play icon at the left, so they are centred in the space beside
    // it.
    inset(video->gameObject()->transform()->find("Label"), {40, 0, 0, 0});
    kit::picture(node(video->gameObject(), "Play", {0, 0.5f}, {18, 0}, {26, 26}), "icon_play", pal::green)
        ->raycastTarget = false;
    video->onClick.addListener<&UiMaster::UnlockCarByWatchingVideoAd>(&ui);
    // Starts hidden and is handed to the UiMaster, which keeps it as unlockCarButton.
    video->gameObject()->setActive(false);
    ui.unlockCarButton = video->gameObject();
}

void addWindows(GameObject* canvas, UiMaster& ui, Custom2& locks) {
    const dialogs::SettingsWindows settings = dialogs::buildSettingsWindows();
    // Bottom right, beside the bar of either page (the top-left corner is the ad banner's).
    Button* gear = kit::button(canvas, "GarageSettingsButton", {1, 0}, {-24, 24}, {110, 88},
                               content::ui::BUTTON::SECONDARY, "", 20);
    setGarageColors(gear->gameObject());
    kit::picture(node(gear->gameObject(), "Gear", {0.5f, 0.5f}, {0, 0}, {44, 44}), "icon_settings",
                 pal::white)
        ->raycastTarget = false;
    // The listener outlives the local settings struct, so it keeps its own handle to the window
    // and tests it at each press.
    engine::Handle<GameObject> window(settings.settings.root);
    gear->onClick.addListener([window] {
        if (window) window->setActive(true);
    });
    // The settings window is opened by the gear above; the language window that comes with it is
    // given to Custom2.
    locks.languageSelection = settings.language.root;

    const dialogs::PrivacyWindow privacy = dialogs::buildPrivacyWindow();
    ui.privacyDialog = privacy.window.root;
    ui.privacyURL = dialogs::PRIVACY_URL;
    privacy.readTerms->onClick.addListener<&UiMaster::VisitWeb>(&ui);
    privacy.accept->onClick.addListener<&UiMaster::AcceptPrivacy>(&ui);

    const dialogs::Window unavailable =
        dialogs::messageWindow("VideoUnavailableWindow", "Please try again later.",
                               dialogs::WINDOW_ORDER + 30, "Video not available");
    // One window serves both holders: Custom2 for the worlds' videos and the UiMaster for the
    // car's.
    locks.videoAdNotAvialableDialog = unavailable.root;
    ui.videoAdNotAvailableDialog = unavailable.root;
}

void addFadeIn(GameObject* canvas) {
    GameObject* veil = engine::ui::createStretched(canvas, "FadeIn");
    auto* image = kit::picture(veil, "", {pal::screen.r, pal::screen.g, pal::screen.b, 0.6f});
    // The veil stretches over the whole canvas, so if it took the pointer no button under it could
    // be pressed.
    image->raycastTarget = false;
    auto* fade = veil->addComponent<FadeInScreen>();
    fade->imageToFade = image;
    // The same alpha as the image is built with, so the fade starts from what is already on
    // screen. Change the two together.
    fade->alphaStart = 0.6f;
}

} // namespace

// Expects a finished garage page: the Drive button in control and MenuButton under the canvas.
// Everything made here hangs from the canvas beside that page, except the menu button and the
// car's video offer, which go on the page itself, and the Custom2 and windows, which are not given
// the canvas as parent.
void buildRaceSetup(GameObject* canvas, GameObject* garagePage, UiMaster& ui, ControlPanel& control,
                    const std::array<GameObject*, 3>& worlds) {
    auto* pages = canvas->addComponent<Laneweaver::GaragePages>();
    // The way back to the main menu belongs to the garage page: the race's set-up has its own Back,
    // to the garage page, and two ways back side by side would read alike.
    if (engine::Transform* toMenu = canvas->transform()->find("MenuButton"))
        toMenu->setParent(garagePage->transform(), false);
    auto* locks = GameObject::create("Custom2")->addComponent<Custom2>();
    pages->garagePage = garagePage;
    locks->garagePanel = garagePage;
    // With no Drive button in the control panel, the set-up is still built, but nothing on the
    // garage page is given the way to it.
    if (engine::ui::Button* play = control.playButton.get()) {
        play->onClick.addListener<&Laneweaver::GaragePages::openRaceSetup>(pages);
        pages->garageFirst = play->gameObject();
    }
    addCarVideo(garagePage, ui);

    GameObject* setup = engine::ui::createStretched(canvas, "RaceSetupPage");
    // Collects the buttons that are to answer Esc or B: two roads, Career and Endless, five from
    // the locations, and Start, ten in all.
    std::vector<Button*> controls = addGameType(setup);
    addModes(setup, *locks, *pages, controls);
    for (Button* b : addLocations(setup, *locks, worlds))
        controls.push_back(b);
    const auto [back, race] = addRaceBar(setup, ui, *pages);
    controls.push_back(race);
    // Esc or B on the set-up goes back to the garage page.
    for (Button* b : controls)
        b->gameObject()->addComponent<kit::CancelClicks>()->button = back;
    pages->raceSetupPage = setup;
    pages->raceSetupFirst = race->gameObject();
    // Hidden until GaragePages opens it. wireModes still looks up its buttons by name after this.
    setup->setActive(false);

    // Comes after the GaragePages, which its Back button calls, and before wireModes, which needs
    // the CustomScripts it creates.
    const LevelSelection levels = buildLevelSelection(canvas, *pages, ui);
    pages->levelSelectionPage = levels.page;
    pages->levelSelectionFirst = levels.first->gameObject();
    // The same page goes to both GaragePages and Custom2, as the garage page did above.
    locks->levelSelectionPanel = levels.page;
    wireModes(setup, *levels.scripts);

    // Added after the three pages, so that the veil lies over them.
    addFadeIn(canvas);
    addWindows(canvas, ui, *locks);
}

} // namespace content::garage
