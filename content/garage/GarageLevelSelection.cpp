#include "content/garage/GarageLevelSelection.h"

#include "content/garage/GarageTemplates.h"
#include "content/ui/Widgets.h"

#include "game/Assets/Source/UI/Master/UiMaster.h"
#include "game/Global/CustomScripts.h"
#include "game/Laneweaver/ChoiceMark.h"
#include "game/Laneweaver/GaragePages.h"
#include "game/Laneweaver/MissionTables.h"

#include "engine/core/NumberFormat.h"
#include "engine/platform/Prefs.h"
#include "engine/ui/UiObjects.h"

#include <algorithm>
#include <string>
#include <vector>

namespace content::garage {

namespace {

namespace kit = content::ui::widgets;
namespace pal = content::ui::palette;
namespace career = Laneweaver::Career;
using Assets::Source::UI::Master::UiMaster;
using content::ui::BUTTON;
using engine::GameObject;
using engine::ui::Button;
using engine::ui::ImageType;
using engine::ui::TextAnchor;

constexpr int COLUMNS = 4;
constexpr glm::vec2 TILE{290, 80};
constexpr glm::vec2 GAP{20, 10};
constexpr float GRID_WIDTH = COLUMNS * TILE.x + (COLUMNS - 1) * GAP.x;
constexpr float GRID_TOP = -150; // under the garage's top bar and the page's header
// A chosen tile grows a little and shows its frame; at the full 1.3 it would cover its neighbours.
constexpr float MARKED_SCALE = 1.06f;
// Over a locked tile: its number and objective still read through.
constexpr glm::vec4 COVER{0.02f, 0.03f, 0.05f, 0.6f};
// Behind the grid: the showroom darkens, the garage's top bar stays as it is on every page.
constexpr glm::vec4 SHADE{0.01f, 0.02f, 0.05f, 0.6f};
constexpr float TOP_BAR = 92;

GameObject* node(GameObject* parent, const std::string& name, glm::vec2 anchor, glm::vec2 position,
                 glm::vec2 size) {
    return engine::ui::createUi(parent, name, anchor, position, size);
}

// The tile's place: four columns centred on the page, rows down from the grid's top.
glm::vec2 tilePosition(int32_t n) {
    const int column = n % COLUMNS, row = n / COLUMNS;
    return {-GRID_WIDTH * 0.5f + TILE.x * 0.5f + float(column) * (TILE.x + GAP.x),
            GRID_TOP - float(row) * (TILE.y + GAP.y)};
}

Button* addTile(GameObject* page, CustomScripts& scripts, int32_t n) {
    const career::MissionRow& row = *career::missionRow(career::LEVEL_SELECTION_MISSIONS, n);
    // Named by the mission's number as --mission takes it (0 to 19); the tile shows it from 1.
    const std::string name = "Mission" + std::to_string(n);
    Button* b =
        kit::button(page, name + "Button", {0.5f, 1}, tilePosition(n), TILE, Laneweaver::PLAIN_FACE, "", 16);
    setGarageColors(b->gameObject());
    b->onClick.addListener<&CustomScripts::SetLevelData>(&scripts, n);
    GameObject* g = b->gameObject();

    // The number and the reward on the top line, the objective across the tile under them.
    kit::text(node(g, "Number", {0, 1}, {14, -6}, {52, 34}), engine::formatInt(n + 1), 26, pal::white,
              TextAnchor::MIDDLE_LEFT, true);
    kit::decoration(node(g, "Coin", {0, 1}, {66, -11}, {24, 24}), "icon_coin", pal::white);
    kit::text(node(g, "Reward", {0, 1}, {96, -7}, {120, 32}), engine::formatInt(row.reward), 20, pal::yellow,
              TextAnchor::MIDDLE_LEFT, true);
    kit::term(node(g, "Objective", {0, 0}, {14, 8}, {TILE.x - 24, 28}), row.objective, 14, pal::white,
              TextAnchor::MIDDLE_LEFT);

    GameObject* chosen = engine::ui::createStretched(g, "Chosen");
    kit::decoration(chosen, "ui_frame", pal::frame, ImageType::SLICED, 0.6f);
    chosen->setActive(false);

    GameObject* won = node(g, name + "Won", {1, 1}, {-10, -8}, {30, 30});
    kit::decoration(won, "ui_disc", pal::green);
    kit::decoration(node(won, "Tick", {0.5f, 0.5f}, {0, 0}, {20, 20}), "icon_check", pal::white);
    won->setActive(false);
    scripts.wonMarks.push_back(won);

    if (n > 0) {
        // The lock takes the pointer's presses, so a locked tile cannot be pressed through it.
        GameObject* lock = engine::ui::createStretched(g, name + "Lock");
        kit::picture(lock, "ui_button", COVER, ImageType::SLICED);
        kit::decoration(node(lock, "Padlock", {1, 1}, {-10, -6}, {30, 30}), "icon_lock", pal::lockedIcon);
        scripts.levels.push_back(lock);
    }
    scripts.levelButtons.push_back(b);
    return b;
}

void addHeader(GameObject* page, CustomScripts& scripts) {
    GameObject* header = node(page, "LevelsHeader", {0.5f, 1}, {0, -96}, {GRID_WIDTH, 44});
    kit::term(node(header, "Title", {0, 0.5f}, {0, 0}, {400, 44}), "Career", 32, pal::white,
              TextAnchor::MIDDLE_LEFT, true);
    kit::term(node(header, "WonLabel", {1, 0.5f}, {-110, 0}, {300, 40}), "Missions won", 20, pal::muted,
              TextAnchor::MIDDLE_RIGHT);
    scripts.wonCountText = kit::text(node(header, "WonCount", {1, 0.5f}, {0, 0}, {100, 40}), "0 / 20", 26,
                                     pal::green, TextAnchor::MIDDLE_RIGHT, true);
}

// Back to the garage page, and the chosen mission's start, laid out as the race set-up's bar
// between the garage's own corner buttons.
void addBar(GameObject* page, CustomScripts& scripts, Laneweaver::GaragePages& pages, UiMaster& ui,
            const std::vector<Button*>& tiles) {
    GameObject* bar = node(page, "LevelsBar", {0.5f, 0}, {0, 22}, {780, 92});
    Button* back =
        kit::button(bar, "LevelsBackButton", {0, 0.5f}, {0, 0}, {170, 88}, BUTTON::SECONDARY, "Back", 24);
    setGarageColors(back->gameObject());
    back->onClick.addListener<&CustomScripts::BackToGameMode>(&scripts);
    back->onClick.addListener<&Laneweaver::GaragePages::leaveLevelSelection>(&pages);
    Button* start =
        kit::button(bar, "StartMissionButton", {0.5f, 0.5f}, {0, 0}, {420, 88}, BUTTON::PRIMARY, "Start", 40);
    setGarageColors(start->gameObject());
    // As the garage's Drive does, but the race stays a career one.
    start->onClick.addListener<&UiMaster::SaveSelectedCar>(&ui);
    start->onClick.addListener<&UiMaster::startGame>(&ui);
    scripts.startButton = start;
    // Esc or B anywhere on the page goes back.
    for (Button* b : tiles)
        b->gameObject()->addComponent<kit::CancelClicks>()->button = back;
    back->gameObject()->addComponent<kit::CancelClicks>()->button = back;
    start->gameObject()->addComponent<kit::CancelClicks>()->button = back;
}

} // namespace

LevelSelection buildLevelSelection(GameObject* canvas, Laneweaver::GaragePages& pages, UiMaster& ui) {
    LevelSelection out;
    auto* scripts = GameObject::create("CustomScripts")->addComponent<CustomScripts>();
    scripts->markedScale = MARKED_SCALE;
    out.scripts = scripts;
    GameObject* page = engine::ui::createStretched(canvas, "LevelSelectionPanel");
    kit::picture(engine::ui::createStretched(page, "Shade", {0, 0, TOP_BAR, 0}), "", SHADE);
    addHeader(page, *scripts);
    std::vector<Button*> tiles;
    for (int32_t n = 0; n < career::MISSION_COUNT; ++n)
        tiles.push_back(addTile(page, *scripts, n));
    addBar(page, *scripts, pages, ui, tiles);
    // The focus goes to the next mission to play.
    const int32_t next =
        std::clamp(engine::Prefs::getInt(career::UNLOCKED_LEVELS_KEY), 0, career::LAST_MISSION);
    out.first = tiles[std::size_t(next)];
    page->setActive(false);
    out.page = page;
    return out;
}

} // namespace content::garage
