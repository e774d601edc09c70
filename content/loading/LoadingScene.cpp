#include "content/loading/LoadingScene.h"

#include "content/ContainerAssets.h"
#include "content/DataScene.h"
#include "content/menu/MenuWorlds.h"

#include "game/Assets/Source/Loading/Loading.h"
#include "game/Global/Indicator.h"
#include "game/Global/Starter.h"

#include "content/ui/Widgets.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiObjects.h"

#include <array>
#include <cmath>

namespace content {

namespace {

namespace kit = content::ui::widgets;
namespace pal = content::ui::palette;
using Assets::Source::UI::Loading::Base::BaseLoadingScreen;
using LOADING_TARGET = BaseLoadingScreen::LOADING_TARGET;
using Assets::Source::DataControl::GameData::WORLD_TYPE;
using engine::GameObject;
using engine::ui::TextAnchor;

constexpr int SKY_BANDS = 48;
constexpr float HORIZON = 0.34f; // of the screen's height, from the bottom

constexpr std::array<const char*, 6> TIPS{{
    "Pass traffic close: every close pass in a row is worth more than the last.",
    "On a two-way road the opposite lane scores faster, if you dare.",
    "Keep your speed up: time at high speed earns points of its own.",
    "Cash buys upgrades in the garage: a speed upgrade makes the car pull harder.",
    "Better brakes stop you behind a slow truck in time.",
    "A crash ends the run: the cash it earned is yours all the same.",
}};

// Each loading screen of a run shows the next tip.
std::size_t nextTip() {
    static std::size_t shown = 0;
    return shown++ % TIPS.size();
}

GameObject* node(GameObject* parent, const char* name, glm::vec2 anchor, glm::vec2 position, glm::vec2 size) {
    return engine::ui::createUi(parent, name, anchor, position, size);
}

// A band of the screen between two heights (fractions from the bottom), in one colour.
void band(GameObject* parent, const char* name, float from, float to, glm::vec4 color) {
    GameObject* g = GameObject::createUi(name);
    g->transform()->setParent(parent->transform(), false);
    engine::RectTransform* r = g->rectTransform();
    r->setAnchors({0, from}, {1, to});
    r->setSizeDelta({0, 0});
    r->setAnchoredPosition({0, 0});
    kit::picture(g, "", color)->raycastTarget = false;
}

void addWorld(GameObject* canvas, WORLD_TYPE world) {
    const auto looks = menu::worldLooks(glm::vec3(0, -1, 0));
    const menu::WorldLook& look = looks[std::size_t(world)];
    const glm::vec3 zenith = look.environment.skyZenith, horizon = look.environment.skyHorizon;
    for (int i = 0; i < SKY_BANDS; ++i) {
        const float t0 = float(i) / SKY_BANDS, t1 = float(i + 1) / SKY_BANDS;
        // Eased toward the horizon, as the sky brightens near it.
        const glm::vec3 c = glm::mix(horizon, zenith, std::pow((t0 + t1) * 0.5f, 0.7f));
        band(canvas, "Sky", HORIZON + (1 - HORIZON) * t0, HORIZON + (1 - HORIZON) * t1 + 0.002f,
             glm::vec4(c, 1));
    }
    band(canvas, "Ground", 0, HORIZON + 0.002f, look.floor * glm::vec4(0.7f, 0.7f, 0.7f, 1.0f));
    // The skyline stands on the horizon, darker than the sky behind it.
    static constexpr std::array<const char*, 3> skylines{{"world_city", "world_desert", "world_bridge"}};
    GameObject* skyline = GameObject::createUi("Skyline");
    skyline->transform()->setParent(canvas->transform(), false);
    engine::RectTransform* r = skyline->rectTransform();
    r->setAnchors({0, HORIZON}, {1, HORIZON});
    r->setPivot({0.5f, 0});
    r->setSizeDelta({0, 220});
    r->setAnchoredPosition({0, -2});
    // Tower blocks against the dusk, red-brown rock against the desert's day, the bridge in the sea's blue.
    static constexpr std::array<glm::vec3, 3> shades{
        {{0.06f, 0.07f, 0.11f}, {0.5f, 0.27f, 0.18f}, {0.09f, 0.25f, 0.38f}}};
    const glm::vec3 shade = shades[std::size_t(world)];
    kit::picture(skyline, skylines[std::size_t(world)], glm::vec4(shade, 1.0f))->raycastTarget = false;
    // The city's lit windows, sodium-warm.
    if (world == WORLD_TYPE::WORLD_A)
        kit::picture(engine::ui::createStretched(skyline, "Windows"), "world_city_windows",
                     {1.0f, 0.78f, 0.42f, 0.9f})
            ->raycastTarget = false;
}

// The game's name, what loads with the world's name, the tip.
void addTexts(GameObject* canvas, LOADING_TARGET target, WORLD_TYPE world) {
    kit::text(node(canvas, "GameName", {0.5f, 1}, {0, -48}, {900, 90}), "LANEWEAVER", 72, pal::white,
              TextAnchor::MIDDLE_CENTER, true);
    const auto looks = menu::worldLooks(glm::vec3(0, -1, 0));
    const char* what = target == LOADING_TARGET::MENU_SCENE     ? "Main Menu"
                       : target == LOADING_TARGET::GARAGE_SCENE ? "Garage"
                                                                : looks[std::size_t(world)].term;
    // The spinner at the left, what loads beside it and "Loading..." under that, the tip below.
    GameObject* panel = node(canvas, "LoadingPanel", {0.5f, 0}, {0, 36}, {1040, 170});
    kit::picture(panel, "ui_panel", pal::panel, engine::ui::ImageType::SLICED)->borderScale = 0.7f;
    kit::term(node(panel, "Target", {0, 1}, {150, -20}, {700, 44}), what, 30, pal::white,
              TextAnchor::MIDDLE_LEFT, true);
    kit::term(node(panel, "Loading", {0, 1}, {150, -62}, {700, 28}), "Loading...", 20, pal::muted,
              TextAnchor::MIDDLE_LEFT);
    kit::term(node(panel, "Tip", {0, 0}, {150, 18}, {860, 52}), TIPS[nextTip()], 18, pal::white,
              TextAnchor::MIDDLE_LEFT);
}

// The spinner at the left of the panel: a faint ring and, over it, the ring that fills and empties.
void addSpinner(GameObject* canvas) {
    GameObject* anchor = node(canvas->transform()->find("LoadingPanel")->gameObject(), "Spinner", {0, 0.5f},
                              {28, 0}, {96, 96});
    GameObject* turning = engine::ui::createStretched(anchor, "Turning");
    kit::picture(turning, "ui_ring", {1, 1, 1, 0.16f})->raycastTarget = false;
    auto* ring = kit::picture(engine::ui::createStretched(turning, "Fill"), "ui_ring", pal::yellow,
                              engine::ui::ImageType::FILLED);
    ring->fillMethod = engine::ui::FillMethod::RADIAL_360;
    ring->fillOrigin = engine::ui::FillOrigin::TOP;
    ring->setFillAmount(0.0f);
    ring->raycastTarget = false;
    auto* indicator = canvas->addComponent<Indicator>();
    indicator->loadingIndicator = ring;
    indicator->anchorIndicator = anchor;
    indicator->loadingPanel = turning->transform();
}

void buildLoading(LOADING_TARGET target) {
    // As every scene: the data containers loaded when it starts (the first launch is seen in the
    // first scene of a run) and saved when it ends.
    addDataMaster();
    const WORLD_TYPE world = dataContainers().gameData.worldType;
    GameObject* canvas = GameObject::createUi("LoadingCanvas");
    canvas->addComponent<engine::ui::Canvas>();
    addWorld(canvas, world);
    addTexts(canvas, target, world);
    addSpinner(canvas);
    auto* loading = GameObject::create("Loading")->addComponent<Assets::Source::Loading::Loading>();
    loading->loadingTarget = target;
}

} // namespace

void buildLoadingMenu() {
    buildLoading(LOADING_TARGET::MENU_SCENE);
    // The start of the run: the starter stays from then on, so a later way back to the menu finds it.
    if (!engine::findObject("Starter")) {
        auto* starter = GameObject::create("Starter")->addComponent<Starter>();
        starter->sceneName.clear();
    }
}

void buildLoadingGarage() {
    buildLoading(LOADING_TARGET::GARAGE_SCENE);
}

void buildLoadingRace() {
    buildLoading(LOADING_TARGET::RACE_SCENE);
}

} // namespace content
