#include "content/menu/MenuInterface.h"

#include "content/ui/Styles.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/UiObjects.h"

namespace content::menu {

namespace {

namespace kit = engine::ui::kit;
namespace pal = ui::palette;
using engine::GameObject;
using engine::ui::ImageType;
using engine::ui::TextAnchor;
using kit::node;
using Laneweaver::MenuPanel;

constexpr float PANEL_WIDTH = 392.0f;
constexpr float INNER_WIDTH = 352.0f;

// A button of a choice, with the frame that marks it as chosen (MenuPanel shows it).
engine::ui::Button* choice(GameObject* panel, const char* name, glm::vec2 position, glm::vec2 size,
                           const char* term, glm::vec4 chip = glm::vec4(0.0f)) {
    engine::ui::Button* b =
        ui::button(panel, name, {0.5f, 1}, position, size, term, ui::buttonStyle(ui::BUTTON::SECONDARY, 20));
    kit::outline(b->gameObject(), "Chosen", {"ui_frame", pal::frame, ImageType::SLICED, 0.6f})
        ->gameObject()
        ->setActive(false);
    if (chip.a > 0.0f)
        kit::decoration(node(b->gameObject(), "Chip", {0, 0.5f}, {16, 0}, {22, 22}), {"ui_disc", chip});
    return b;
}

void addPanel(GameObject* canvas, MenuPanel& menu) {
    GameObject* panel = node(canvas, "MenuPanel", {0, 0.5f}, {36, -16}, {PANEL_WIDTH, 572});
    kit::image(panel, ui::panel());

    ui::term(node(panel, "Header", {0.5f, 1}, {0, -20}, {INNER_WIDTH, 40}), "Endless",
             ui::textStyle(30, pal::white, TextAnchor::MIDDLE_LEFT, true));
    menu.bestText = kit::label(node(panel, "Best", {0.5f, 1}, {0, -60}, {INNER_WIDTH, 28}), "",
                               ui::textStyle(20, pal::white, TextAnchor::MIDDLE_LEFT));

    // Drive, the primary action, and beside it the garage, where the cash buys cars and upgrades.
    constexpr float GARAGE_WIDTH = 128.0f;
    constexpr float DRIVE_WIDTH = INNER_WIDTH - GARAGE_WIDTH - 12.0f;
    engine::ui::Button* drive =
        ui::button(panel, "DriveButton", {0.5f, 1}, {(DRIVE_WIDTH - INNER_WIDTH) / 2.0f, -100},
                   {DRIVE_WIDTH, 78}, "Drive", ui::buttonStyle(ui::BUTTON::PRIMARY, 36));
    drive->onClick.addListener<&MenuPanel::drive>(&menu);
    menu.driveButton = drive;
    engine::ui::Button* garage =
        ui::button(panel, "GarageButton", {0.5f, 1}, {(INNER_WIDTH - GARAGE_WIDTH) / 2.0f, -100},
                   {GARAGE_WIDTH, 78}, "Garage", ui::buttonStyle(ui::BUTTON::SECONDARY, 22));
    garage->onClick.addListener<&MenuPanel::openGarage>(&menu);
    menu.garageButton = garage;

    ui::term(node(panel, "RoadLabel", {0.5f, 1}, {0, -196}, {INNER_WIDTH, 24}), "Game Type",
             ui::textStyle(16, pal::muted, TextAnchor::MIDDLE_LEFT));
    const float half = (INNER_WIDTH - 12.0f) / 2.0f;
    const char* roads[] = {"One Way", "Two Ways"};
    const char* roadNames[] = {"OneWayButton", "TwoWaysButton"};
    for (int i = 0; i < 2; ++i) {
        engine::ui::Button* b =
            choice(panel, roadNames[i], {(half + 12.0f) * (float(i) - 0.5f), -224}, {half, 52}, roads[i]);
        b->onClick.addListener<&MenuPanel::chooseRoad>(&menu, i);
        menu.roadButtons[std::size_t(i)] = b;
    }

    ui::term(node(panel, "WorldLabel", {0.5f, 1}, {0, -292}, {INNER_WIDTH, 24}), "Location",
             ui::textStyle(16, pal::muted, TextAnchor::MIDDLE_LEFT));
    const char* worldNames[] = {"CityButton", "DesertButton", "BridgeButton"};
    const auto looks = worldLooks(glm::vec3(0, -1, 0));
    for (int i = 0; i < WORLD_COUNT; ++i) {
        const auto& look = looks[std::size_t(i)];
        engine::ui::Button* b = choice(panel, worldNames[i], {0, -320 - 56.0f * float(i)}, {INNER_WIDTH, 48},
                                       look.term, glm::vec4(look.environment.skyHorizon, 1.0f));
        b->onClick.addListener<&MenuPanel::chooseWorld>(&menu, i);
        menu.worldButtons[std::size_t(i)] = b;
    }

    engine::ui::Button* quit = ui::button(panel, "QuitButton", {0.5f, 0}, {0, 20}, {INNER_WIDTH, 50}, "Quit",
                                          ui::buttonStyle(ui::BUTTON::QUIET, 22));
    quit->onClick.addListener<&MenuPanel::quit>(&menu);
    menu.quitButton = quit;
}

// The cash, yellow with the coin, inside a ring filled as far as the cash goes toward the next car.
void addCash(GameObject* canvas, MenuPanel& menu) {
    GameObject* cash = node(canvas, "CashPanel", {1, 1}, {-24, -20}, {330, 104});
    kit::image(cash, ui::panel(0.7f));
    GameObject* ring = node(cash, "CashRing", {0, 0.5f}, {14, 0}, {82, 82});
    kit::decoration(ring, {"ui_ring", pal::track});
    auto* fill = kit::decoration(engine::ui::createStretched(ring, "Fill"),
                                 {"ui_ring", pal::yellow, ImageType::FILLED});
    fill->fillMethod = engine::ui::FillMethod::RADIAL_360;
    fill->fillOrigin = engine::ui::FillOrigin::TOP;
    menu.nextCarRing = fill;
    kit::decoration(node(ring, "Coin", {0.5f, 0.5f}, {0, 0}, {46, 46}), {"icon_coin", pal::white});
    menu.cashText = kit::label(node(cash, "Cash", {0, 1}, {110, -14}, {206, 44}), "",
                               ui::textStyle(34, pal::yellow, TextAnchor::MIDDLE_LEFT, true));
    menu.nextCarText = kit::label(node(cash, "NextCar", {0, 0}, {110, 14}, {206, 28}), "",
                                  ui::textStyle(16, pal::muted, TextAnchor::MIDDLE_LEFT));
}

} // namespace

MenuPanel* buildMenuInterface(const ShowroomParts& showroom) {
    GameObject* canvas = GameObject::createUi("MenuCanvas");
    canvas->addComponent<engine::ui::Canvas>();
    auto* menu = canvas->addComponent<MenuPanel>();
    // The choices' faces and the texts' colours in rich text, from the palette.
    menu->choiceFace = pal::choice;
    menu->chosenFace = pal::chosen;
    menu->figureColorTag = pal::yellowTag;
    menu->labelColorTag = pal::mutedTag;
    for (std::size_t i = 0; i < showroom.worlds.size(); ++i)
        menu->worlds[i] = showroom.worlds[i];
    addPanel(canvas, *menu);
    addCash(canvas, *menu);
    ui::term(node(canvas, "Help", {0.5f, 0}, {0, 14}, {900, 26}),
             "Arrows or d-pad to choose, Enter or A to press",
             ui::textStyle(15, pal::muted, TextAnchor::MIDDLE_CENTER));
    return menu;
}

} // namespace content::menu
