#include "content/RaceInterfaceGameOver.h"

#include "content/WebAddresses.h"
#include "content/ui/Styles.h"

#include "game/Assets/Source/Game/Scenes/ScenesMaster.h"
#include "game/Assets/Source/UI/Components/GameOverPanel.h"
#include "game/Assets/Source/UI/Screens/GameOverScreen.h"
#include "game/Global/GameManager.h"
#include "game/Laneweaver/InterfaceFocus.h"
#include "game/Laneweaver/LinkNotice.h"

#include "engine/ui/UiObjects.h"

#include <string>

namespace content::race_ui {

namespace {

using Assets::Source::Game::Scenes::ScenesMaster;
using Assets::Source::UI::Base::PANEL_TYPE;
using Assets::Source::UI::Components::GameOverPanel;
using Assets::Source::UI::Screens::GameOverScreen;
using engine::GameObject;
using engine::ui::TextAnchor;
using engine::ui::kit::node;
namespace kit = engine::ui::kit;
namespace palette = ui::palette;

// The line above the total.
constexpr glm::vec4 DIVIDER{1.0f, 1.0f, 1.0f, 0.18f};

constexpr glm::vec2 PANEL_SIZE{900, 640};
constexpr float ROW_HEIGHT = 48;
constexpr float FIRST_ROW = -118; // the top of the first statistic, from the panel's top
constexpr float LABEL_X = 44;
constexpr float VALUE_RIGHT = 560; // the values end here, from the panel's left edge
// 900 - 44 = 856, which mirrors the margin that LABEL_X leaves on the left.
constexpr float REWARD_RIGHT = PANEL_SIZE.x - 44;

// The label is present in every row; the other pointers stay null when the row was built without a
// value or a reward. The reward object holds the amount's text, so hiding it hides the amount too.
struct Row {
    GameObject* label = nullptr;
    engine::ui::Text* value = nullptr;
    GameObject* reward = nullptr;
    engine::ui::Text* rewardAmount = nullptr;
};

// Offsets go down from the panel's top and so are negative: row 0 starts at -118, row 1 at -166
// and row 5 at -358.
float rowTop(int index) {
    return FIRST_ROW - ROW_HEIGHT * float(index);
}

// One statistic: its name, its value (and unit), and the cash it earns when `withReward`.
Row statisticRow(GameObject* panel, const char* name, const char* term, const char* unit, int index,
                 bool withValue, bool withReward) {
    Row r;
    const float top = rowTop(index);
    r.label = node(panel, (std::string(name) + "Label").c_str(), {0, 1}, {LABEL_X, top}, {300, ROW_HEIGHT});
    ui::term(r.label, term, ui::raceTextStyle(22, palette::muted, TextAnchor::MIDDLE_LEFT));
    if (withValue) {
        r.value = kit::label(node(panel, (std::string(name) + "Text").c_str(), {0, 1},
                                  {VALUE_RIGHT - 200, top}, {200, ROW_HEIGHT}),
                             "0", ui::figureStyle(26, palette::white, TextAnchor::MIDDLE_RIGHT));
        if (unit)
            ui::term(node(panel, (std::string(name) + "Unit").c_str(), {0, 1}, {VALUE_RIGHT + 6, top},
                          {40, ROW_HEIGHT}),
                     unit, ui::raceTextStyle(18, palette::muted, TextAnchor::MIDDLE_LEFT));
    }
    if (withReward) {
        r.reward = node(panel, (std::string(name) + "Reward").c_str(), {0, 1}, {REWARD_RIGHT - 220, top},
                        {220, ROW_HEIGHT});
        r.rewardAmount = kit::price(r.reward, "0", ui::cashStyle(24), kit::PriceLayout::COIN_AFTER);
    }
    return r;
}

void addTable(GameObject* panel, GameOverPanel& p) {
    ui::term(node(panel, "RewardHeader", {0, 1}, {REWARD_RIGHT - 220, -84}, {220, 30}), "Reward",
             ui::raceTextStyle(18, palette::muted, TextAnchor::MIDDLE_RIGHT));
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
    kit::image(node(panel, "Divider", {0.5f, 1}, {0, totalTop + 4}, {PANEL_SIZE.x - 88, 2}), {"", DIVIDER});
    ui::term(node(panel, "TotalCashLabel", {0, 1}, {LABEL_X, totalTop - 8}, {260, 56}), "Total Cash",
             ui::raceTextStyle(28, palette::white, TextAnchor::MIDDLE_LEFT, true));
    // The race pays twice the sum of its rewards; the badge says so.
    kit::label(node(panel, "Doubled", {0, 1}, {LABEL_X + 250, totalTop - 8}, {80, 56}), "x2",
               ui::figureStyle(26, palette::green, TextAnchor::MIDDLE_LEFT));
    GameObject* total = node(panel, "TotalCash", {0, 1}, {REWARD_RIGHT - 300, totalTop - 6}, {300, 60});
    p.totalCashRewardText = kit::price(total, "0", ui::cashStyle(40), kit::PriceLayout::COIN_AFTER);
}

// Under the rating button: the small notice shown when the store page cannot be opened.
void addLinkNotice(GameObject* panel) {
    GameObject* holder = node(panel, "LinkNotice", {1, 1}, {-24, -84}, {460, 64});
    auto* notice = holder->addComponent<Laneweaver::LinkNotice>();
    GameObject* box = node(holder, "Box", {0.5f, 0.5f}, {0, 0}, {460, 64});
    kit::decoration(box, {"ui_rounded", palette::dim, engine::ui::ImageType::SLICED});
    notice->box = box;
    notice->message = kit::label(node(box, "Message", {0.5f, 0.5f}, {0, 0}, {440, 56}), "",
                                 ui::figureStyle(16, palette::white, TextAnchor::MIDDLE_CENTER));
}

// The controls of an endless race: main menu, garage and restart (the primary action) at the
// bottom. The screen's holder lists the panel, four of its figures and four of its buttons.
engine::ui::Button* addEndlessControls(GameObject* panel, ScenesMaster* scenes, GameOverScreen& screen) {
    auto* restart = ui::button(panel, "GameOverRestartButton", {0.5f, 0}, {230, 24}, {240, 76}, "Restart",
                               ui::raceButtonStyle(ui::BUTTON::PRIMARY));
    auto* garage = ui::button(panel, "GameOverGarageButton", {0.5f, 0}, {0, 28}, {190, 66}, "Garage",
                              ui::raceButtonStyle(ui::BUTTON::SECONDARY));
    auto* menu = ui::button(panel, "GameOverMainMenuButton", {0.5f, 0}, {-220, 28}, {210, 66}, "Main Menu",
                            ui::raceButtonStyle(ui::BUTTON::SECONDARY));
    if (scenes) {
        restart->onClick.addListener<&ScenesMaster::loadRaceScene>(scenes);
        garage->onClick.addListener<&ScenesMaster::loadGarageScene>(scenes);
        menu->onClick.addListener<&ScenesMaster::loadMenuScene>(scenes);
    }
    screen.buttons = {restart, garage, menu};
    return restart;
}

// The controls of a career race, in one row: main menu, garage, the level selection, and the one
// primary action of the result in the same place: the next mission when it is won, the same mission
// again when it is lost (the panel shows the one that fits; after the last mission neither).
engine::ui::Button* addCareerControls(GameObject* panel, GameOverPanel& p, ScenesMaster* scenes,
                                      GameOverScreen& screen) {
    const auto secondary = ui::raceButtonStyle(ui::BUTTON::SECONDARY);
    const auto primary = ui::raceButtonStyle(ui::BUTTON::PRIMARY);
    auto* menu =
        ui::button(panel, "GameOverMainMenuButton", {0.5f, 0}, {-325, 28}, {190, 66}, "Main Menu", secondary);
    auto* garage =
        ui::button(panel, "GameOverGarageButton", {0.5f, 0}, {-135, 28}, {170, 66}, "Garage", secondary);
    auto* levels = ui::button(panel, "LevelsButton", {0.5f, 0}, {45, 28}, {170, 66}, "Levels", secondary);
    auto* next =
        ui::button(panel, "NextMissionButton", {0.5f, 0}, {290, 24}, {250, 76}, "Next Mission", primary);
    auto* retry =
        ui::button(panel, "RetryMissionButton", {0.5f, 0}, {290, 24}, {250, 76}, "Restart", primary);
    if (scenes) {
        menu->onClick.addListener<&ScenesMaster::loadMenuScene>(scenes);
        garage->onClick.addListener<&ScenesMaster::loadGarageScene>(scenes);
        next->onClick.addListener<&ScenesMaster::LoadNewLevel>(scenes);
        // The game state still holds the mission: the race starts it again.
        retry->onClick.addListener<&ScenesMaster::loadRaceScene>(scenes);
    }
    levels->onClick.addListener<&GameOverPanel::LoadLevelScene>(&p);
    p.levelButton = levels->gameObject();
    p.nextLevelButton = next->gameObject();
    p.retryButton = retry->gameObject();
    for (engine::ui::Button* b : {levels, next, retry})
        b->gameObject()->setActive(false);
    screen.buttons = {menu, garage, levels, next};
    return menu;
}

// A disc of the result's colour with its symbol, at the heading's left; hidden until the result is
// known.
GameObject* resultMark(GameObject* panel, const char* name, const char* symbol, glm::vec4 color) {
    GameObject* mark = node(panel, name, {0, 1}, {LABEL_X, -22}, {62, 62});
    kit::decoration(mark, {"ui_disc", color});
    kit::decoration(node(mark, "Symbol", {0.5f, 0.5f}, {0, 0}, {38, 38}), {symbol, palette::white})
        ->preserveAspect = true;
    mark->setActive(false);
    return mark;
}

} // namespace

GameOverPanel* buildGameOverPanel(GameObject* canvas, ScenesMaster* scenes) {
    GameObject* holder = engine::ui::createStretched(canvas, "GameOver");
    kit::image(holder, {"", palette::dim});
    auto* p = holder->addComponent<GameOverPanel>();
    p->panelType = PANEL_TYPE::MISC;
    GameObject* panel = node(holder, "GameOverPanel", {0.5f, 0.5f}, {0, 0}, PANEL_SIZE);
    p->panel = panel;
    kit::image(panel, ui::panel(0.6f));
    // A career race's result: its mark (a green tick or a red cross) before the heading.
    const bool career = GameManager::Instance().isCareerMode;
    const float headingX = career ? LABEL_X + 76 : LABEL_X;
    p->endLable = ui::term(node(panel, "EndLable", {0, 1}, {headingX, -22}, {560, 60}), "Game Over",
                           ui::raceTextStyle(44, palette::white, TextAnchor::MIDDLE_LEFT, true));
    p->missionCompleteColor = palette::green;
    p->missionFailedColor = palette::red;
    if (career) {
        p->missionCompleteMark = resultMark(panel, "MissionCompleteMark", "icon_check", palette::green);
        p->missionFailedMark = resultMark(panel, "MissionFailedMark", "icon_close", palette::red);
    }
    addTable(panel, *p);
    auto* screen = holder->addComponent<GameOverScreen>();
    screen->gameOverPanel = panel;
    screen->score = p->totalScoreText;
    screen->closeOvertakes = p->closeOvertakesCount;
    screen->oppositeDirection = p->oppositeDirection;
    screen->cashAmountEarned = p->totalCashRewardText;
    auto* rate = ui::button(panel, "RateButton", {1, 1}, {-24, -24}, {170, 50}, "Rate Us",
                            ui::raceButtonStyle(ui::BUTTON::SECONDARY));
    rate->onClick.addListener<&GameOverPanel::RateUs>(p);
    p->ratingURL = webAddresses().ratingPage;
    addLinkNotice(panel);
    engine::ui::Button* first =
        career ? addCareerControls(panel, *p, scenes, *screen) : addEndlessControls(panel, scenes, *screen);
    holder->addComponent<Laneweaver::InterfaceFocus>(Laneweaver::InterfaceFocus::KIND::PANEL)->firstSelected =
        first->gameObject();
    holder->setActive(false);
    return p;
}

} // namespace content::race_ui
