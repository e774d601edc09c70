/*
 * Assembles the race screen as a tree of UI objects under one canvas and wires it to the
 * components that run it. Small helpers each build one region and store the texts or objects they
 * create in fields of the shared UiRaceMaster, so the figures shown during a race are written
 * through those fields. Buttons are bound to that same UiRaceMaster or to a ScenesMaster, so both
 * components have to exist before the helpers that take them run. The career and game-over panels
 * come from their own builders, and their results are handed to the two masters here.
 */
#include "content/RaceInterface.h"

#include "content/CarEffects.h"
#include "content/ContainerAssets.h"
#include "content/RaceInterfaceCareer.h"
#include "content/RaceInterfaceGameOver.h"
#include "content/ui/Styles.h"
#include "content/ui/UiPictures.h"

#include "game/Assets/Source/Game/Scenes/ScenesMaster.h"
#include "game/Assets/Source/UI/Components/GameOverPanel.h"
#include "game/Assets/Source/UI/Master/UiRaceMaster.h"
#include "game/Global/CareerMode.h"
#include "game/Global/ChangeCameraButton.h"
#include "game/Global/WheeleButton.h"
#include "game/Laneweaver/ActionButton.h"
#include "game/Laneweaver/InterfaceFocus.h"
#include "game/Laneweaver/PressedLook.h"

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/packages/localization/Localization.h"
#include "engine/render/Rendering.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Interface.h"
#include "engine/ui/UiObjects.h"

namespace content {

namespace {

using Assets::Source::DataControl::GameData::GAME_TYPE;
using Assets::Source::Game::Scenes::ScenesMaster;
using Assets::Source::UI::Master::UiRaceMaster;
using engine::Action;
using engine::GameObject;
using engine::ui::ImageType;
using engine::ui::TextAnchor;
using engine::ui::kit::node;
namespace kit = engine::ui::kit;
namespace palette = ui::palette;

// The wheel on the wheelie button, a little softer than the symbols of the other buttons.
constexpr glm::vec4 WHEELIE_SYMBOL{1.0f, 1.0f, 1.0f, 0.9f};

// A figure panel: a label at the top left, the value below it and, when asked, a score in yellow at
// the bottom right.
struct Readout {
    // Set by readout() for each panel it builds.
    engine::ui::Text* value = nullptr;
    // Stays null unless the panel was asked for with a score, so read it only after passing
    // withScore as true.
    engine::ui::Text* score = nullptr;
};

// Builds one panel and returns its texts for the caller to store. The value's width depends on
// withScore, and everything to its right is placed from that width. A null unit means no unit node
// is made at all. Both figures start as "0", which is what shows until something writes to them.
Readout readout(GameObject* parent, const char* name, const char* term, const char* unit, glm::vec2 anchor,
                glm::vec2 position, glm::vec2 size, bool withScore) {
    GameObject* g = node(parent, name, anchor, position, size);
    kit::image(g, ui::panel(0.6f));
    ui::term(node(g, "Label", {0, 1}, {14, -8}, {size.x - 28, 22}), term,
             ui::raceTextStyle(16, palette::muted, TextAnchor::MIDDLE_LEFT));
    Readout r;
    // A score takes the right part of the panel, so the value gives up room for it. For the
    // 230-wide distance panel this gives 115: the value box is 115 - 14 = 101 wide and the unit
    // starts at 119. Without a score a 210-wide panel gives about 130.
    const float valueWidth = withScore ? size.x * 0.5f : size.x * 0.62f;
    r.value = kit::label(node(g, "Value", {0, 0}, {14, 8}, {valueWidth - 14, size.y - 36}), "0",
                         ui::figureStyle(28, palette::white, TextAnchor::MIDDLE_RIGHT));
    if (unit)
        ui::term(node(g, "Unit", {0, 0}, {valueWidth + 4, 12}, {40, 24}), unit,
                 ui::raceTextStyle(16, palette::muted, TextAnchor::MIDDLE_LEFT));
    if (withScore)
        r.score = kit::label(node(g, "Score", {1, 0}, {-14, 8}, {size.x * 0.4f, size.y - 36}), "0",
                             ui::figureStyle(22, palette::yellow, TextAnchor::MIDDLE_RIGHT));
    return r;
}

// The figures at the top: the total score in the middle, distance and close overtakes beside it,
// the high-speed and opposite-lane figures under it.
void addScores(GameObject* dashboard, UiRaceMaster& master, bool twoWays) {
    // The sizes inside are fitted to this 780 x 180 box. Across the top, 230 + 290 + 230 leaves 15
    // on either side of the score panel. Downwards, the 100-high score panel and the 70-high lower
    // row leave 10 between them. Changing one panel's size means checking its neighbours.
    GameObject* top = node(dashboard, "TopBar", {0.5f, 1}, {0, -14}, {780, 180});
    GameObject* score = node(top, "ScorePanel", {0.5f, 1}, {0, 0}, {290, 100});
    kit::image(score, ui::panel(0.6f));
    ui::term(node(score, "Label", {0.5f, 1}, {0, -8}, {260, 24}), "Score",
             ui::raceTextStyle(18, palette::muted, TextAnchor::MIDDLE_CENTER));
    master.totalScoreText = kit::label(node(score, "TotalScoreText", {0.5f, 0}, {0, 8}, {270, 62}), "0",
                                       ui::figureStyle(50, palette::yellow, TextAnchor::MIDDLE_CENTER));

    Readout distance = readout(top, "DistancePanel", "Distance", "m", {0, 1}, {0, -8}, {230, 86}, true);
    // readout() calls these nodes "Value" and "Score" in each panel, so they are renamed here to
    // tell one panel's figures from another's.
    distance.value->gameObject()->setName("DistanceText");
    distance.score->gameObject()->setName("DistanceScoreText");
    master.distanceText = distance.value;
    master.distanceScoreText = distance.score;

    Readout overtakes =
        readout(top, "OvertakesPanel", "Close Overtakes", nullptr, {1, 1}, {0, -8}, {230, 86}, true);
    overtakes.value->gameObject()->setName("CloseOvertakesText");
    overtakes.score->gameObject()->setName("OvertakesScoreText");
    master.closeOvertakes = overtakes.value;
    master.overtakesScore = overtakes.score;

    // A one-way road has no opposite lane: its panel stays away and the high-speed one is centred.
    Readout highSpeed = readout(top, "HighSpeedPanel", "High Speed", nullptr, {0.5f, 0},
                                {twoWays ? -112.0f : 0.0f, 0}, {210, 70}, false);
    highSpeed.value->gameObject()->setName("HighSpeedScoreText");
    // The number in this panel is itself a score, so it takes the yellow that readout() gives to
    // scores instead of the white of a plain value.
    highSpeed.value->setColor(palette::yellow);
    master.highSpeedScoreText = highSpeed.value;
    // On a one-way road oppositeDirTime and oppositeDirScore are left as they were, without a
    // text, so code that writes to them must allow for that.
    if (!twoWays) return;
    // Mirrors the high-speed panel: centres at -112 and 112 are 224 apart, which leaves a gap of
    // 14 between two panels 210 wide.
    Readout opposite =
        readout(top, "OppositeLanePanel", "Opposite Lane", "s", {0.5f, 0}, {112, 0}, {210, 70}, true);
    opposite.value->gameObject()->setName("OppositeDirTimeText");
    opposite.score->gameObject()->setName("OppositeDirScoreText");
    master.oppositeDirTime = opposite.value;
    master.oppositeDirScore = opposite.score;
}

// Speed and gear at the bottom centre: large figures in a low panel, so the lower part of the
// chase view (the car's rear bumper and wheels) stays in sight above it.
void addSpeedometer(GameObject* dashboard, UiRaceMaster& master) {
    // The parts share the 300 width from left to right: the speed ends at 160, its unit runs from
    // 164 to 220, and the gear box takes 228 to 290.
    GameObject* g = node(dashboard, "Speedometer", {0.5f, 0}, {0, 8}, {300, 88});
    kit::image(g, ui::panel(0.6f));
    master.speedText = kit::label(node(g, "SpeedText", {0, 0.5f}, {10, 2}, {150, 74}), "0",
                                  ui::figureStyle(62, palette::white, TextAnchor::MIDDLE_RIGHT));
    ui::term(node(g, "SpeedUnit", {0, 0}, {164, 14}, {56, 26}), "km/h",
             ui::raceTextStyle(18, palette::muted, TextAnchor::MIDDLE_LEFT));
    GameObject* gearBox = node(g, "GearBox", {1, 0.5f}, {-10, 0}, {62, 72});
    kit::image(gearBox, {"ui_rounded", palette::well, ImageType::SLICED, 0.6f});
    ui::term(node(gearBox, "GearLabel", {0.5f, 1}, {0, -4}, {62, 18}), "Gear",
             ui::raceTextStyle(13, palette::muted, TextAnchor::MIDDLE_CENTER));
    master.gear = kit::label(node(gearBox, "GearText", {0.5f, 0}, {0, 4}, {62, 48}), "0",
                             ui::figureStyle(40, palette::green, TextAnchor::MIDDLE_CENTER));
}

// The pause menu over a dimmed screen: resume (the primary action), restart, garage, main menu.
GameObject* addPauseMenu(GameObject* canvas, UiRaceMaster& master, ScenesMaster& scenes) {
    GameObject* menu = engine::ui::createStretched(canvas, "PauseMenu");
    kit::image(menu, {"", palette::dim});
    GameObject* panel = node(menu, "PausePanel", {0.5f, 0.5f}, {0, 0}, {440, 470});
    kit::image(panel, ui::panel(0.6f));
    ui::term(node(panel, "Title", {0.5f, 1}, {0, -24}, {400, 56}), "Paused",
             ui::raceTextStyle(40, palette::white, TextAnchor::MIDDLE_CENTER, true));
    // The offsets down the panel follow from the heights. Resume starts at 104 and is 78 high, so
    // it ends at 182 and Restart follows at 202. The 64-high buttons then come every 80, and the
    // last ends at 426 of the panel's 470.
    auto* resume = ui::button(panel, "ResumeButton", {0.5f, 1}, {0, -104}, {320, 78}, "Resume",
                              ui::raceButtonStyle(ui::BUTTON::PRIMARY));
    // The pause button in addRaceButtons calls the same setPause, so neither button says which way
    // to switch; that is left to the method.
    resume->onClick.addListener<&UiRaceMaster::setPause>(&master);
    // Resume answers the cancel action as well as pause, so backing out of the menu continues the
    // race.
    resume->gameObject()->addComponent<Laneweaver::ActionButton>(Action::PAUSE, Action::UI_CANCEL);
    ui::button(panel, "RestartButton", {0.5f, 1}, {0, -202}, {320, 64}, "Restart",
               ui::raceButtonStyle(ui::BUTTON::SECONDARY))
        ->onClick.addListener<&ScenesMaster::loadRaceScene>(&scenes);
    ui::button(panel, "GarageButton", {0.5f, 1}, {0, -282}, {320, 64}, "Garage",
               ui::raceButtonStyle(ui::BUTTON::SECONDARY))
        ->onClick.addListener<&ScenesMaster::loadGarageScene>(&scenes);
    ui::button(panel, "MainMenuButton", {0.5f, 1}, {0, -362}, {320, 64}, "Main Menu",
               ui::raceButtonStyle(ui::BUTTON::SECONDARY))
        ->onClick.addListener<&ScenesMaster::loadMenuScene>(&scenes);
    // Selection starts on Resume, so confirming straight away continues the race instead of
    // leaving it.
    menu->addComponent<Laneweaver::InterfaceFocus>(Laneweaver::InterfaceFocus::KIND::PANEL)->firstSelected =
        resume->gameObject();
    // The menu starts hidden. The returned root includes the dimmed background, so switching it
    // shows or hides both together.
    menu->setActive(false);
    return menu;
}

// The pause, camera and wheelie buttons. The car's first-person camera node is found by the camera
// button when it is first pressed.
void addRaceButtons(GameObject* canvas, UiRaceMaster& master, engine::Transform* camera) {
    auto* pause = kit::iconButton(canvas, "PauseButton", {1, 1}, {-22, -22}, 76, "icon_pause", palette::white,
                                  ui::roundButtonStyle());
    pause->onClick.addListener<&UiRaceMaster::setPause>(&master);
    pause->gameObject()->addComponent<Laneweaver::ActionButton>(Action::PAUSE);
    master.pauseMenuButton = pause->gameObject();

    // Smaller than the pause button but centred under it: 28 + 64 / 2 and 22 + 76 / 2 both put the
    // centre 60 from the right edge.
    auto* cameraButton = kit::iconButton(canvas, "CameraButton", {1, 1}, {-28, -114}, 64, "icon_camera",
                                         palette::white, ui::roundButtonStyle());
    auto* change = cameraButton->gameObject()->addComponent<ChangeCameraButton>();
    change->Cam = camera;
    // A separate object made for this component alone; it is not placed under the canvas.
    change->defaultCamerPosition = GameObject::create("DefaultCameraPosition")->transform();
    cameraButton->onClick.addListener<&ChangeCameraButton::ChangeCamera>(change);
    cameraButton->gameObject()->addComponent<Laneweaver::ActionButton>(Action::CAMERA);

    // Held like a pedal: the button takes the pointer's down and up itself.
    GameObject* wheelie = node(canvas, "WheelieButton", {0, 0}, {44, 228}, {96, 96});
    kit::image(wheelie, {"ui_disc", palette::controlFace});
    kit::decoration(node(wheelie, "Rim", {0.5f, 0.5f}, {0, 0}, {96, 96}), {"ui_ring", palette::rim});
    // Raised by 9 to make room for the caption: in the 96-high button the symbol covers 32 to 82,
    // and the caption covers 10 to 26.
    auto* wheel = kit::decoration(node(wheelie, "Symbol", {0.5f, 0.5f}, {0, 9}, {50, 50}),
                                  {"icon_wheels_turbine", WHEELIE_SYMBOL});
    wheel->preserveAspect = true;
    kit::label(node(wheelie, "Caption", {0.5f, 0}, {0, 10}, {96, 16}), "WHEELIE",
               ui::figureStyle(12, palette::white, TextAnchor::MIDDLE_CENTER));
    wheelie->addComponent<WheeleButton>();
    wheelie->addComponent<Laneweaver::ActionButton>(Action::WHEELIE);
    wheelie->addComponent<Laneweaver::PressedLook>();
}

} // namespace

// Needs a current Interface and Runtime. The road type is read once while building, so the game
// data must hold the chosen race before this is called; a later change does not add or remove the
// opposite-lane panel.
RaceScreen buildRaceInterface(engine::Transform* camera) {
    // The game installs the interface's pictures at start; a race built without them (a test's
    // runtime) makes them here, before its canvas shows.
    // A run that draws nothing needs no pictures.
    engine::ui::SpriteLibrary& sprites = engine::ui::Interface::current().sprites();
    const bool drawn = engine::Runtime::current().service<engine::render::Rendering>().drawsPictures();
    // The one name "ui_panel" stands for the whole set, so an already filled library is not filled
    // again. A failure is only logged, and the screen is still built.
    if (drawn && !sprites.contains("ui_panel"))
        if (engine::Status made = ui::installPictures(sprites); !made) engine::Log::error(made.message());
    // Set before the ui::term calls below, which name their texts by term.
    engine::localization::service().setSource(contentDataDir() / "localization.json");
    RaceScreen screen;
    GameObject* canvas = GameObject::createUi("RaceCanvas");
    canvas->addComponent<engine::ui::Canvas>();
    canvas->addComponent<Laneweaver::InterfaceFocus>(Laneweaver::InterfaceFocus::KIND::DRIVING);
    screen.canvas = canvas;
    // Made empty; the caller receives its transform to fill it with controls.
    screen.controlsPanel = engine::ui::createStretched(canvas, "ControlsPanel")->transform();

    auto* master = canvas->addComponent<UiRaceMaster>();
    master->speedEffectChild = SPEED_EFFECT_NODE;
    screen.master = master;
    auto* scenes = GameObject::create("ScenesMaster")->addComponent<ScenesMaster>();

    GameObject* dashboard = engine::ui::createStretched(canvas, "DashBoard");
    scenes->dashBoardPanel = dashboard;
    const bool twoWays = dataContainers().gameData.GameType() == GAME_TYPE::TWO_WAYS;
    addScores(dashboard, *master, twoWays);
    addSpeedometer(dashboard, *master);
    // Built for every race, career or not. The panel comes back inactive and the mode disabled, so
    // an endless race keeps the dashboard until the ScenesMaster, given both here, changes that.
    const race_ui::CareerScreen career = race_ui::buildCareerPanel(canvas);
    scenes->carrerStats = career.panel;
    scenes->carrerMode = career.mode;
    addRaceButtons(canvas, *master, camera);
    master->pauseMenuPanel = addPauseMenu(canvas, *master, *scenes);
    screen.gameOverPanel = race_ui::buildGameOverPanel(canvas, scenes);
    // The master gets the object that carries the component, which is the full-screen dimmed
    // holder and not the smaller panel inside it, so activating it brings up the dimming too.
    master->gameOverPanel = screen.gameOverPanel ? screen.gameOverPanel->gameObject() : nullptr;
    return screen;
}

} // namespace content
