#include "content/RaceInterfaceCareer.h"

#include "content/RaceInterfaceWidgets.h"

#include "game/Global/CareerMode.h"
#include "game/Global/GameManager.h"

#include "engine/core/NumberFormat.h"
#include "engine/packages/localization/Localize.h"

namespace content::race_ui {

namespace {

using engine::GameObject;
using engine::ui::TextAnchor;

// Where the panels that slide in wait: far above the screen.
constexpr glm::vec2 WAITING{0, 640};

// The banner's places: hidden above the top edge, then flush with it. It leaves by sliding up by its
// own height, so it is never taller than that.
constexpr glm::vec2 BANNER_SIZE{720, 146};
constexpr glm::vec2 BANNER_HIDDEN{0, 150};

// The mission as the player counts them, "Mission 1" to "Mission 20" (a term of each language).
std::string missionTitle() {
    return "Mission " + engine::formatInt(int64_t(GameManager::Instance().currentMissionNumber) + 1);
}

// The mission's number and reward, clear of the banner's way.
void addMissionBadge(GameObject* panel) {
    GameObject* badge = node(panel, "MissionBadge", {0, 1}, {20, -16}, {220, 92});
    panelBackground(badge);
    label(node(badge, "MissionNumber", {0, 1}, {16, -8}, {190, 36}), missionTitle(), 26, palette::yellow,
          TextAnchor::MIDDLE_LEFT, true);
    cashAmount(node(badge, "MissionBadgeReward", {0, 0}, {16, 10}, {150, 32}),
               engine::formatInt(GameManager::Instance().MissionReward), 22);
}

engine::ui::Text* addTime(GameObject* panel) {
    GameObject* box = node(panel, "MissionTimePanel", {0.5f, 1}, {0, -12}, {260, 108});
    panelBackground(box);
    label(node(box, "Label", {0.5f, 1}, {0, -6}, {240, 24}), "Time Left", 17, palette::muted,
          TextAnchor::MIDDLE_CENTER);
    return figure(node(box, "MissionTime", {0.5f, 0}, {0, 6}, {240, 74}), "00:00", 62, palette::white,
                  TextAnchor::MIDDLE_CENTER);
}

// A progress panel in the slot under the time, waiting above the screen.
GameObject* progressPanel(GameObject* slot, const char* name, const char* term) {
    GameObject* g = node(slot, name, {0.5f, 0.5f}, WAITING, slot->rectTransform()->sizeDelta());
    panelBackground(g);
    label(node(g, "Label", {0, 1}, {16, -8}, {300, 24}), term, 17, palette::muted, TextAnchor::MIDDLE_LEFT);
    return g;
}

// A figure (and its unit) at the right of a progress panel; returns the figure.
engine::ui::Text* progressFigure(GameObject* panel, const char* name, const char* unit) {
    auto* value = figure(node(panel, name, {1, 0}, {unit ? -96.0f : -24.0f, 8}, {220, 60}), "0", 46,
                         palette::white, TextAnchor::MIDDLE_RIGHT);
    if (unit)
        label(node(panel, "Unit", {1, 0}, {-16, 16}, {74, 30}), unit, 20, palette::muted,
              TextAnchor::MIDDLE_LEFT);
    return value;
}

void addProgress(GameObject* panel, CareerMode& mode) {
    GameObject* slot = node(panel, "ProgressSlot", {0.5f, 1}, {0, -132}, {480, 96});

    GameObject* destination = progressPanel(slot, "DestinationProgress", "Destination");
    mode.progressDialog = destination->rectTransform();
    const float half = CareerMode::DESTINATION_BAR_HALF;
    GameObject* track = node(destination, "Track", {0.5f, 0}, {-6, 26}, {2 * half, 14});
    image(track, "ui_bar", {1, 1, 1, 0.22f}, engine::ui::ImageType::SLICED)->borderScale = 0.5f;
    auto* flag = image(node(track, "Finish", {1, 0.5f}, {30, 10}, {40, 40}), "icon_flag", palette::white);
    flag->preserveAspect = true;
    flag->raycastTarget = false;
    GameObject* marker = node(track, "RacingCar", {0.5f, 0.5f}, {-half, 0}, {36, 36});
    image(marker, "ui_disc", palette::green)->raycastTarget = false;
    auto* arrow =
        image(node(marker, "Arrow", {0.5f, 0.5f}, {2, 0}, {22, 22}), "icon_arrow_right", palette::white);
    arrow->raycastTarget = false;
    mode.racingCar = marker->rectTransform();

    GameObject* distance = progressPanel(slot, "DistanceProgress", "Distance Left");
    mode.distanceMissionProgressionDialog = distance->rectTransform();
    mode.leftDistanceText = progressFigure(distance, "LeftDistanceText", "km");

    GameObject* overtakes = progressPanel(slot, "OvertakeProgress", "Cars Left");
    mode.overtakeMissionDialog = overtakes->rectTransform();
    mode.leftOvertakeText = progressFigure(overtakes, "LeftOvertakeText", nullptr);
}

engine::ui::Text* addSpeed(GameObject* panel) {
    GameObject* box = node(panel, "CareerSpeedometer", {0.5f, 0}, {0, 14}, {280, 104});
    panelBackground(box);
    auto* speed = figure(node(box, "CareerSpeedText", {0, 0.5f}, {14, 0}, {170, 86}), "0", 66, palette::white,
                         TextAnchor::MIDDLE_RIGHT);
    label(node(box, "SpeedUnit", {0, 0}, {192, 22}, {70, 28}), "km/h", 20, palette::muted,
          TextAnchor::MIDDLE_LEFT);
    return speed;
}

void addBanner(GameObject* panel, CareerMode& mode) {
    GameObject* banner = node(panel, "ObjectiveBanner", {0.5f, 1}, BANNER_HIDDEN, BANNER_SIZE);
    // Two layers of the translucent panel: the time under the banner does not show through.
    panelBackground(banner);
    panelBackground(stretch(banner, "Backing"));
    image(node(banner, "Stripe", {0.5f, 0}, {0, 10}, {BANNER_SIZE.x - 60, 4}), "", palette::green)
        ->raycastTarget = false;
    label(node(banner, "Heading", {0.5f, 1}, {0, -10}, {BANNER_SIZE.x - 60, 26}), "Objective", 18,
          palette::muted, TextAnchor::MIDDLE_CENTER);
    label(node(banner, "BannerMission", {0, 1}, {30, -8}, {200, 30}), missionTitle(), 22, palette::yellow,
          TextAnchor::MIDDLE_LEFT, true);
    mode.objectiveText =
        figure(node(banner, "ObjectiveText", {0.5f, 0.5f}, {0, -4}, {BANNER_SIZE.x - 60, 52}), "", 32,
               palette::white, TextAnchor::MIDDLE_CENTER);
    GameObject* reward = node(banner, "BannerReward", {1, 1}, {-30, -8}, {220, 30});
    cashAmount(reward, engine::formatInt(GameManager::Instance().MissionReward), 22);
    mode.objectiveDialog = banner->rectTransform();
}

} // namespace

CareerScreen buildCareerPanel(GameObject* canvas) {
    CareerScreen screen;
    auto* mode = GameObject::create("CareerMode")->addComponent<CareerMode>();
    mode->setEnabled(false);
    mode->warningColor = palette::red;
    screen.mode = mode;

    GameObject* panel = stretch(canvas, "CareerStats");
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
