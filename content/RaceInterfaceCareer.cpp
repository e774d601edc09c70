#include "content/RaceInterfaceCareer.h"

#include "content/ui/Styles.h"

#include "game/Global/CareerMode.h"
#include "game/Global/GameManager.h"

#include "engine/core/NumberFormat.h"
#include "engine/ui/UiObjects.h"
#include "engine/ui/WidgetKit.h"

namespace content::race_ui {

namespace {

using engine::GameObject;
using engine::ui::ImageType;
using engine::ui::TextAnchor;
using engine::ui::kit::node;
namespace kit = engine::ui::kit;
namespace palette = ui::palette;

// Where the panels that slide in wait: far above the screen.
constexpr glm::vec2 WAITING{0, 640};

// The banner's places: hidden above the top edge, then flush with it. It leaves by sliding up by its
// own height, so it is never taller than that.
constexpr glm::vec2 BANNER_SIZE{720, 146};
constexpr glm::vec2 BANNER_HIDDEN{0, 150};

// The destination bar's track, and the stripe under the banner's objective.
constexpr glm::vec4 TRACK{1.0f, 1.0f, 1.0f, 0.22f};

// The mission as the player counts them, "Mission 1" to "Mission 20" (a term of each language).
std::string missionTitle() {
    return "Mission " + engine::formatInt(int64_t(GameManager::Instance().currentMissionNumber) + 1);
}

GameObject* panelNode(GameObject* parent, const char* name, glm::vec2 anchor, glm::vec2 position,
                      glm::vec2 size) {
    GameObject* g = node(parent, name, anchor, position, size);
    kit::image(g, ui::panel(0.6f));
    return g;
}

// The mission's number and reward, clear of the banner's way.
void addMissionBadge(GameObject* panel) {
    GameObject* badge = panelNode(panel, "MissionBadge", {0, 1}, {20, -16}, {220, 92});
    ui::term(node(badge, "MissionNumber", {0, 1}, {16, -8}, {190, 36}), missionTitle(),
             ui::raceTextStyle(26, palette::yellow, TextAnchor::MIDDLE_LEFT, true));
    kit::price(node(badge, "MissionBadgeReward", {0, 0}, {16, 10}, {150, 32}),
               engine::formatInt(GameManager::Instance().MissionReward), ui::cashStyle(22),
               kit::PriceLayout::COIN_AFTER);
}

engine::ui::Text* addTime(GameObject* panel) {
    GameObject* box = panelNode(panel, "MissionTimePanel", {0.5f, 1}, {0, -12}, {260, 108});
    ui::term(node(box, "Label", {0.5f, 1}, {0, -6}, {240, 24}), "Time Left",
             ui::raceTextStyle(17, palette::muted, TextAnchor::MIDDLE_CENTER));
    return kit::label(node(box, "MissionTime", {0.5f, 0}, {0, 6}, {240, 74}), "00:00",
                      ui::figureStyle(62, palette::white, TextAnchor::MIDDLE_CENTER));
}

// A progress panel in the slot under the time, waiting above the screen.
GameObject* progressPanel(GameObject* slot, const char* name, const char* term) {
    GameObject* g = panelNode(slot, name, {0.5f, 0.5f}, WAITING, slot->rectTransform()->sizeDelta());
    ui::term(node(g, "Label", {0, 1}, {16, -8}, {300, 24}), term,
             ui::raceTextStyle(17, palette::muted, TextAnchor::MIDDLE_LEFT));
    return g;
}

// A figure (and its unit) at the right of a progress panel; returns the figure.
engine::ui::Text* progressFigure(GameObject* panel, const char* name, const char* unit) {
    auto* value = kit::label(node(panel, name, {1, 0}, {unit ? -96.0f : -24.0f, 8}, {220, 60}), "0",
                             ui::figureStyle(46, palette::white, TextAnchor::MIDDLE_RIGHT));
    if (unit)
        ui::term(node(panel, "Unit", {1, 0}, {-16, 16}, {74, 30}), unit,
                 ui::raceTextStyle(20, palette::muted, TextAnchor::MIDDLE_LEFT));
    return value;
}

void addProgress(GameObject* panel, CareerMode& mode) {
    GameObject* slot = node(panel, "ProgressSlot", {0.5f, 1}, {0, -132}, {480, 96});

    GameObject* destination = progressPanel(slot, "DestinationProgress", "Destination");
    mode.progressDialog = destination->rectTransform();
    const float half = CareerMode::DESTINATION_BAR_HALF;
    GameObject* track = node(destination, "Track", {0.5f, 0}, {-6, 26}, {2 * half, 14});
    kit::decoration(track, {"ui_bar", TRACK, ImageType::SLICED, 0.5f});
    kit::decoration(node(track, "Finish", {1, 0.5f}, {30, 10}, {40, 40}), {"icon_flag", palette::white})
        ->preserveAspect = true;
    GameObject* marker = node(track, "RacingCar", {0.5f, 0.5f}, {-half, 0}, {36, 36});
    kit::decoration(marker, {"ui_disc", palette::green});
    kit::decoration(node(marker, "Arrow", {0.5f, 0.5f}, {2, 0}, {22, 22}),
                    {"icon_arrow_right", palette::white});
    mode.racingCar = marker->rectTransform();

    GameObject* distance = progressPanel(slot, "DistanceProgress", "Distance Left");
    mode.distanceMissionProgressionDialog = distance->rectTransform();
    mode.leftDistanceText = progressFigure(distance, "LeftDistanceText", "km");

    GameObject* overtakes = progressPanel(slot, "OvertakeProgress", "Cars Left");
    mode.overtakeMissionDialog = overtakes->rectTransform();
    mode.leftOvertakeText = progressFigure(overtakes, "LeftOvertakeText", nullptr);
}

// The speed in a low panel at the bottom edge, as the endless race's speedometer (without its
// gear): the car's rear bumper and wheels stay in sight above it.
engine::ui::Text* addSpeed(GameObject* panel) {
    GameObject* box = panelNode(panel, "CareerSpeedometer", {0.5f, 0}, {0, 8}, {232, 88});
    auto* speed = kit::label(node(box, "CareerSpeedText", {0, 0.5f}, {10, 2}, {150, 74}), "0",
                             ui::figureStyle(62, palette::white, TextAnchor::MIDDLE_RIGHT));
    ui::term(node(box, "SpeedUnit", {0, 0}, {164, 14}, {56, 26}), "km/h",
             ui::raceTextStyle(18, palette::muted, TextAnchor::MIDDLE_LEFT));
    return speed;
}

void addBanner(GameObject* panel, CareerMode& mode) {
    // Two layers of the translucent panel: the time under the banner does not show through.
    GameObject* banner = panelNode(panel, "ObjectiveBanner", {0.5f, 1}, BANNER_HIDDEN, BANNER_SIZE);
    kit::image(engine::ui::createStretched(banner, "Backing"), ui::panel(0.6f));
    kit::decoration(node(banner, "Stripe", {0.5f, 0}, {0, 10}, {BANNER_SIZE.x - 60, 4}),
                    {"", palette::green});
    ui::term(node(banner, "Heading", {0.5f, 1}, {0, -10}, {BANNER_SIZE.x - 60, 26}), "Objective",
             ui::raceTextStyle(18, palette::muted, TextAnchor::MIDDLE_CENTER));
    ui::term(node(banner, "BannerMission", {0, 1}, {30, -8}, {200, 30}), missionTitle(),
             ui::raceTextStyle(22, palette::yellow, TextAnchor::MIDDLE_LEFT, true));
    mode.objectiveText =
        kit::label(node(banner, "ObjectiveText", {0.5f, 0.5f}, {0, -4}, {BANNER_SIZE.x - 60, 52}), "",
                   ui::figureStyle(32, palette::white, TextAnchor::MIDDLE_CENTER));
    kit::price(node(banner, "BannerReward", {1, 1}, {-30, -8}, {220, 30}),
               engine::formatInt(GameManager::Instance().MissionReward), ui::cashStyle(22),
               kit::PriceLayout::COIN_AFTER);
    mode.objectiveDialog = banner->rectTransform();
}

} // namespace

CareerScreen buildCareerPanel(GameObject* canvas) {
    CareerScreen screen;
    auto* mode = GameObject::create("CareerMode")->addComponent<CareerMode>();
    mode->setEnabled(false);
    mode->warningColor = palette::red;
    screen.mode = mode;

    GameObject* panel = engine::ui::createStretched(canvas, "CareerStats");
    addMissionBadge(panel);
    mode->missionTime = addTime(panel);
    addProgress(panel, *mode);
    mode->speedText = addSpeed(panel);
    addBanner(panel, *mode);
    panel->setActive(false);
    screen.panel = panel;
    return screen;
}

} // namespace content::race_ui
