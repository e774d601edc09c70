#include "content/RaceInterfaceGameOver.h"

#include "content/InterfaceFocus.h"
#include "content/RaceInterfaceWidgets.h"
#include "content/WebAddresses.h"

#include "game/Assets/Source/Game/Scenes/ScenesMaster.h"
#include "game/Assets/Source/UI/Components/GameOverPanel.h"
#include "game/Assets/Source/UI/Screens/GameOverScreen.h"

namespace content::race_ui {

namespace {

using Assets::Source::Game::Scenes::ScenesMaster;
using Assets::Source::UI::Base::PANEL_TYPE;
using Assets::Source::UI::Components::GameOverPanel;
using Assets::Source::UI::Screens::GameOverScreen;
using engine::GameObject;
using engine::ui::TextAnchor;

constexpr glm::vec2 PANEL_SIZE{900, 640};
constexpr float ROW_HEIGHT = 48;
constexpr float FIRST_ROW = -118; // the top of the first statistic, from the panel's top
constexpr float LABEL_X = 44;
constexpr float VALUE_RIGHT = 560; // the values end here, from the panel's left edge
constexpr float REWARD_RIGHT = PANEL_SIZE.x - 44;

struct Row {
    GameObject* label = nullptr;
    engine::ui::Text* value = nullptr;
    GameObject* reward = nullptr;
    engine::ui::Text* rewardAmount = nullptr;
};

float rowTop(int index) {
    return FIRST_ROW - ROW_HEIGHT * float(index);
}

// One statistic: its name, its value (and unit), and the cash it earns when `withReward`.
Row statisticRow(GameObject* panel, const char* name, const char* term, const char* unit, int index,
                 bool withValue, bool withReward) {
    Row r;
    const float top = rowTop(index);
    r.label = node(panel, (std::string(name) + "Label").c_str(), {0, 1}, {LABEL_X, top}, {300, ROW_HEIGHT});
    label(r.label, term, 22, palette::muted, TextAnchor::MIDDLE_LEFT);
    if (withValue) {
        r.value = figure(node(panel, (std::string(name) + "Text").c_str(), {0, 1}, {VALUE_RIGHT - 200, top},
                              {200, ROW_HEIGHT}),
                         "0", 26, palette::white, TextAnchor::MIDDLE_RIGHT);
        if (unit)
            label(node(panel, (std::string(name) + "Unit").c_str(), {0, 1}, {VALUE_RIGHT + 6, top},
                       {40, ROW_HEIGHT}),
                  unit, 18, palette::muted, TextAnchor::MIDDLE_LEFT);
    }
    if (withReward) {
        r.reward = node(panel, (std::string(name) + "Reward").c_str(), {0, 1}, {REWARD_RIGHT - 220, top},
                        {220, ROW_HEIGHT});
        r.rewardAmount = cashAmount(r.reward, "0", 24);
    }
    return r;
}

void addTable(GameObject* panel, GameOverPanel& p) {
    label(node(panel, "RewardHeader", {0, 1}, {REWARD_RIGHT - 220, -84}, {220, 30}), "Reward", 18,
          palette::muted, TextAnchor::MIDDLE_RIGHT);
    Row score = statisticRow(panel, "TotalScore", "Total Score", nullptr, 0, true, false);
    score.value->setColor(palette::yellow);
    score.value->fontSize = 30;
    p.totalScoreText = score.value;
    // The four statistics that earn cash: the panel's value and reward texts of each.
    using TextField = engine::Handle<engine::ui::Text> GameOverPanel::*;
    struct Earning {
        const char* name;
        const char* term;
        const char* unit;
        TextField value, reward;
    };
    const Earning earnings[] = {
        {"TotalDistance", "Total Distance", "m", &GameOverPanel::totalDistanceText,
         &GameOverPanel::totalDistanceRewardText},
        {"CloseOvertakes", "Close Overtakes", nullptr, &GameOverPanel::closeOvertakesCount,
         &GameOverPanel::closeOvertakesCountRewardText},
        {"KeepAbove", "Keep Above", "s", &GameOverPanel::keepAboveText, &GameOverPanel::keepAboveRewardText},
        {"OppositeDirection", "Opposite Direction", "s", &GameOverPanel::oppositeDirection,
         &GameOverPanel::oppositeDirectionRewardText},
    };
    int index = 1;
    for (const Earning& e : earnings) {
        const Row row = statisticRow(panel, e.name, e.term, e.unit, index++, true, true);
        p.*e.value = row.value;
        p.*e.reward = row.rewardAmount;
    }
    // Shown in career races only.
    Row mission = statisticRow(panel, "MissionReward", "Mission Reward", nullptr, 5, false, true);
    p.missionRewardText = mission.rewardAmount;
    p.missionRewardLableObj = mission.label;
    p.missionRewadTextObj = mission.reward;
    mission.label->setActive(false);
    mission.reward->setActive(false);

    const float totalTop = rowTop(6) - 14;
    image(node(panel, "Divider", {0.5f, 1}, {0, totalTop + 4}, {PANEL_SIZE.x - 88, 2}), "", {1, 1, 1, 0.18f});
    label(node(panel, "TotalCashLabel", {0, 1}, {LABEL_X, totalTop - 8}, {260, 56}), "Total Cash", 28,
          palette::white, TextAnchor::MIDDLE_LEFT, true);
    // The race pays twice the sum of its rewards; the badge says so.
    figure(node(panel, "Doubled", {0, 1}, {LABEL_X + 250, totalTop - 8}, {80, 56}), "x2", 26, palette::green,
           TextAnchor::MIDDLE_LEFT);
    GameObject* total = node(panel, "TotalCash", {0, 1}, {REWARD_RIGHT - 300, totalTop - 6}, {300, 60});
    p.totalCashRewardText = cashAmount(total, "0", 40);
}

// The controls: main menu, garage and restart (the primary action) at the bottom; the level
// selection and the next mission above them in career races; the rating page at the top right.
// The screen's holder lists the panel, four of its figures and four of its buttons.
engine::ui::Button* addControls(GameObject* panel, GameOverPanel& p, ScenesMaster* scenes,
                                GameOverScreen& screen) {
    auto* restart =
        menuButton(panel, "GameOverRestartButton", "Restart", {0.5f, 0}, {230, 24}, {240, 76}, true);
    auto* garage = menuButton(panel, "GameOverGarageButton", "Garage", {0.5f, 0}, {0, 28}, {190, 66}, false);
    auto* menu =
        menuButton(panel, "GameOverMainMenuButton", "Main Menu", {0.5f, 0}, {-220, 28}, {210, 66}, false);
    auto* levels = menuButton(panel, "LevelsButton", "Levels", {0.5f, 0}, {-110, 110}, {210, 62}, false);
    auto* next =
        menuButton(panel, "NextMissionButton", "Next Mission", {0.5f, 0}, {130, 110}, {250, 62}, true);
    auto* rate = menuButton(panel, "RateButton", "Rate Us", {1, 1}, {-24, -24}, {170, 50}, false);
    if (scenes) {
        restart->onClick.addListener<&ScenesMaster::loadRaceScene>(scenes);
        garage->onClick.addListener<&ScenesMaster::loadGarageScene>(scenes);
        menu->onClick.addListener<&ScenesMaster::loadMenuScene>(scenes);
        next->onClick.addListener<&ScenesMaster::LoadNewLevel>(scenes);
    }
    levels->onClick.addListener<&GameOverPanel::LoadLevelScene>(&p);
    rate->onClick.addListener<&GameOverPanel::RateUs>(&p);
    p.ratingURL = webAddresses().ratingPage;
    p.levelButton = levels->gameObject();
    p.nextLevelButton = next->gameObject();
    levels->gameObject()->setActive(false);
    next->gameObject()->setActive(false);
    screen.buttons = {restart, garage, menu, levels};
    return restart;
}

} // namespace

GameOverPanel* buildGameOverPanel(GameObject* canvas, ScenesMaster* scenes) {
    GameObject* holder = stretch(canvas, "GameOver");
    image(holder, "", palette::dim);
    auto* p = holder->addComponent<GameOverPanel>();
    p->panelType = PANEL_TYPE::MISC;
    GameObject* panel = node(holder, "GameOverPanel", {0.5f, 0.5f}, {0, 0}, PANEL_SIZE);
    p->panel = panel;
    panelBackground(panel);
    p->endLable = label(node(panel, "EndLable", {0, 1}, {LABEL_X, -22}, {560, 60}), "Game Over", 44,
                        palette::white, TextAnchor::MIDDLE_LEFT, true);
    addTable(panel, *p);
    auto* screen = holder->addComponent<GameOverScreen>();
    screen->gameOverPanel = panel;
    screen->score = p->totalScoreText;
    screen->closeOvertakes = p->closeOvertakesCount;
    screen->oppositeDirection = p->oppositeDirection;
    screen->cashAmountEarned = p->totalCashRewardText;
    engine::ui::Button* restart = addControls(panel, *p, scenes, *screen);
    holder->addComponent<InterfaceFocus>(InterfaceFocus::KIND::PANEL)->firstSelected = restart->gameObject();
    holder->setActive(false);
    return p;
}

} // namespace content::race_ui
