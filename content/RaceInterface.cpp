#include "content/RaceInterface.h"

#include "content/ActionButton.h"
#include "content/CarEffects.h"
#include "content/ContainerAssets.h"
#include "content/InterfaceFocus.h"
#include "content/RaceInterfaceCareer.h"
#include "content/RaceInterfaceGameOver.h"
#include "content/RaceInterfaceWidgets.h"

#include "game/Assets/Source/Game/Scenes/ScenesMaster.h"
#include "game/Assets/Source/UI/Components/GameOverPanel.h"
#include "game/Assets/Source/UI/Master/UiRaceMaster.h"
#include "game/Global/CareerMode.h"
#include "game/Global/ChangeCameraButton.h"
#include "game/Global/WheeleButton.h"

#include "content/ui/UiPictures.h"

#include "engine/core/Log.h"
#include "engine/packages/localization/Localization.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Interface.h"

namespace content {

namespace {

using Assets::Source::DataControl::GameData::GAME_TYPE;
using Assets::Source::Game::Scenes::ScenesMaster;
using Assets::Source::UI::Master::UiRaceMaster;
using engine::Action;
using engine::GameObject;
using engine::ui::TextAnchor;
using namespace race_ui;

// A figure panel: a label at the top left, the value below it and, when asked, a score in yellow at
// the bottom right.
struct Readout {
    engine::ui::Text* value = nullptr;
    engine::ui::Text* score = nullptr;
};

Readout readout(GameObject* parent, const char* name, const char* term, const char* unit, glm::vec2 anchor,
                glm::vec2 position, glm::vec2 size, bool withScore) {
    GameObject* g = node(parent, name, anchor, position, size);
    panelBackground(g);
    label(node(g, "Label", {0, 1}, {14, -8}, {size.x - 28, 22}), term, 16, palette::muted,
          TextAnchor::MIDDLE_LEFT);
    Readout r;
    const float valueWidth = withScore ? size.x * 0.5f : size.x * 0.62f;
    r.value = figure(node(g, "Value", {0, 0}, {14, 8}, {valueWidth - 14, size.y - 36}), "0", 28,
                     palette::white, TextAnchor::MIDDLE_RIGHT);
    if (unit)
        label(node(g, "Unit", {0, 0}, {valueWidth + 4, 12}, {40, 24}), unit, 16, palette::muted,
              TextAnchor::MIDDLE_LEFT);
    if (withScore)
        r.score = figure(node(g, "Score", {1, 0}, {-14, 8}, {size.x * 0.4f, size.y - 36}), "0", 22,
                         palette::yellow, TextAnchor::MIDDLE_RIGHT);
    return r;
}

// The figures at the top: the total score in the middle, distance and close overtakes beside it,
// the high-speed and opposite-lane figures under it.
void addScores(GameObject* dashboard, UiRaceMaster& master, bool twoWays) {
    GameObject* top = node(dashboard, "TopBar", {0.5f, 1}, {0, -14}, {780, 180});
    GameObject* score = node(top, "ScorePanel", {0.5f, 1}, {0, 0}, {290, 100});
    panelBackground(score);
    label(node(score, "Label", {0.5f, 1}, {0, -8}, {260, 24}), "Score", 18, palette::muted,
          TextAnchor::MIDDLE_CENTER);
    master.totalScoreText = figure(node(score, "TotalScoreText", {0.5f, 0}, {0, 8}, {270, 62}), "0", 50,
                                   palette::yellow, TextAnchor::MIDDLE_CENTER);

    Readout distance = readout(top, "DistancePanel", "Distance", "m", {0, 1}, {0, -8}, {230, 86}, true);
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
    highSpeed.value->setColor(palette::yellow);
    master.highSpeedScoreText = highSpeed.value;
    if (!twoWays) return;
    Readout opposite =
        readout(top, "OppositeLanePanel", "Opposite Lane", "s", {0.5f, 0}, {112, 0}, {210, 70}, true);
    opposite.value->gameObject()->setName("OppositeDirTimeText");
    opposite.score->gameObject()->setName("OppositeDirScoreText");
    master.oppositeDirTime = opposite.value;
    master.oppositeDirScore = opposite.score;
}

// Speed and gear at the bottom centre, large.
void addSpeedometer(GameObject* dashboard, UiRaceMaster& master) {
    GameObject* g = node(dashboard, "Speedometer", {0.5f, 0}, {0, 14}, {340, 124});
    panelBackground(g);
    master.speedText = figure(node(g, "SpeedText", {0, 0.5f}, {14, 4}, {186, 90}), "0", 76, palette::white,
                              TextAnchor::MIDDLE_RIGHT);
    label(node(g, "SpeedUnit", {0, 0}, {206, 22}, {60, 28}), "km/h", 20, palette::muted,
          TextAnchor::MIDDLE_LEFT);
    GameObject* gearBox = node(g, "GearBox", {1, 0.5f}, {-14, 0}, {76, 96});
    image(gearBox, "ui_rounded", {1, 1, 1, 0.08f}, engine::ui::ImageType::SLICED)->borderScale = 0.6f;
    label(node(gearBox, "GearLabel", {0.5f, 1}, {0, -6}, {76, 22}), "Gear", 15, palette::muted,
          TextAnchor::MIDDLE_CENTER);
    master.gear = figure(node(gearBox, "GearText", {0.5f, 0}, {0, 6}, {76, 62}), "0", 50, palette::green,
                         TextAnchor::MIDDLE_CENTER);
}

// The pause menu over a dimmed screen: resume (the primary action), restart, garage, main menu.
GameObject* addPauseMenu(GameObject* canvas, UiRaceMaster& master, ScenesMaster& scenes) {
    GameObject* menu = stretch(canvas, "PauseMenu");
    image(menu, "", palette::dim);
    GameObject* panel = node(menu, "PausePanel", {0.5f, 0.5f}, {0, 0}, {440, 470});
    panelBackground(panel);
    label(node(panel, "Title", {0.5f, 1}, {0, -24}, {400, 56}), "Paused", 40, palette::white,
          TextAnchor::MIDDLE_CENTER, true);
    auto* resume = menuButton(panel, "ResumeButton", "Resume", {0.5f, 1}, {0, -104}, {320, 78}, true);
    resume->onClick.addListener<&UiRaceMaster::setPause>(&master);
    resume->gameObject()->addComponent<ActionButton>(Action::PAUSE, Action::UI_CANCEL);
    menuButton(panel, "RestartButton", "Restart", {0.5f, 1}, {0, -202}, {320, 64}, false)
        ->onClick.addListener<&ScenesMaster::loadRaceScene>(&scenes);
    menuButton(panel, "GarageButton", "Garage", {0.5f, 1}, {0, -282}, {320, 64}, false)
        ->onClick.addListener<&ScenesMaster::loadGarageScene>(&scenes);
    menuButton(panel, "MainMenuButton", "Main Menu", {0.5f, 1}, {0, -362}, {320, 64}, false)
        ->onClick.addListener<&ScenesMaster::loadMenuScene>(&scenes);
    menu->addComponent<InterfaceFocus>(InterfaceFocus::KIND::PANEL)->firstSelected = resume->gameObject();
    menu->setActive(false);
    return menu;
}

// The pause, camera and wheelie buttons. The car's first-person camera node is found by the camera
// button when it is first pressed.
void addRaceButtons(GameObject* canvas, UiRaceMaster& master, engine::Transform* camera) {
    auto* pause = roundButton(canvas, "PauseButton", {1, 1}, {-22, -22}, 76, "icon_pause");
    pause->onClick.addListener<&UiRaceMaster::setPause>(&master);
    pause->gameObject()->addComponent<ActionButton>(Action::PAUSE);
    master.pauseMenuButton = pause->gameObject();

    auto* cameraButton = roundButton(canvas, "CameraButton", {1, 1}, {-28, -114}, 64, "icon_camera");
    auto* change = cameraButton->gameObject()->addComponent<ChangeCameraButton>();
    change->Cam = camera;
    change->defaultCamerPosition = GameObject::create("DefaultCameraPosition")->transform();
    cameraButton->onClick.addListener<&ChangeCameraButton::ChangeCamera>(change);
    cameraButton->gameObject()->addComponent<ActionButton>(Action::CAMERA);

    // Held like a pedal: the button takes the pointer's down and up itself.
    GameObject* wheelie = node(canvas, "WheelieButton", {0, 0}, {44, 228}, {96, 96});
    image(wheelie, "ui_disc", palette::buttonFace);
    image(node(wheelie, "Rim", {0.5f, 0.5f}, {0, 0}, {96, 96}), "ui_ring", {1, 1, 1, 0.3f})->raycastTarget =
        false;
    auto* wheel = image(node(wheelie, "Symbol", {0.5f, 0.5f}, {0, 9}, {50, 50}), "icon_wheels_turbine",
                        {1, 1, 1, 0.9f});
    wheel->preserveAspect = true;
    wheel->raycastTarget = false;
    figure(node(wheelie, "Caption", {0.5f, 0}, {0, 10}, {96, 16}), "WHEELIE", 12, palette::white,
           TextAnchor::MIDDLE_CENTER);
    wheelie->addComponent<WheeleButton>();
    wheelie->addComponent<ActionButton>(Action::WHEELIE);
}

} // namespace

RaceScreen buildRaceInterface(engine::Transform* camera) {
    // The game installs the interface's pictures at start; a race built without them (a test's
    // runtime) makes them here, before its canvas shows.
    engine::ui::SpriteLibrary& sprites = engine::ui::Interface::current().sprites();
    if (!sprites.contains("ui_panel"))
        if (engine::Status made = ui::installPictures(sprites); !made) engine::Log::error(made.message());
    engine::localization::service().setSource(contentDataDir() / "localization.json");
    RaceScreen screen;
    GameObject* canvas = GameObject::createUi("RaceCanvas");
    canvas->addComponent<engine::ui::Canvas>();
    canvas->addComponent<InterfaceFocus>(InterfaceFocus::KIND::DRIVING);
    screen.canvas = canvas;
    screen.controlsPanel = stretch(canvas, "ControlsPanel")->transform();

    auto* master = canvas->addComponent<UiRaceMaster>();
    master->speedEffectChild = SPEED_EFFECT_NODE;
    screen.master = master;
    auto* scenes = GameObject::create("ScenesMaster")->addComponent<ScenesMaster>();

    GameObject* dashboard = stretch(canvas, "DashBoard");
    scenes->dashBoardPanel = dashboard;
    const bool twoWays = dataContainers().gameData.GameType() == GAME_TYPE::TWO_WAYS;
    addScores(dashboard, *master, twoWays);
    addSpeedometer(dashboard, *master);
    const CareerScreen career = buildCareerPanel(canvas);
    scenes->carrerStats = career.panel;
    scenes->carrerMode = career.mode;
    addRaceButtons(canvas, *master, camera);
    master->pauseMenuPanel = addPauseMenu(canvas, *master, *scenes);
    screen.gameOverPanel = buildGameOverPanel(canvas, scenes);
    master->gameOverPanel = screen.gameOverPanel ? screen.gameOverPanel->gameObject() : nullptr;
    return screen;
}

} // namespace content
