/*
 * Builds a complete sample screen in one pass, from fixed sample values. A canvas gets a backdrop
 * and soft lights, then the garage panel with its header, timer, rating bars, wheel slots,
 * upgrades and two main buttons, and last a strip of symbols along the bottom. Fixed parts are
 * placed by anchor and offset, while the repeated ones are made in loops over small arrays and
 * lined up by layout groups. The canvas, both main buttons and the timer's fill are handed back so
 * that a caller can drive them afterwards.
 */
#include "content/ui/UiShowcase.h"

#include "content/ui/Styles.h"

#include "engine/core/RectTransform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiObjects.h"

#include <array>
#include <string>

namespace content::ui {

namespace {

using engine::GameObject;
using engine::ui::TextAnchor;
using kit::node;
namespace eui = engine::ui;
namespace pal = palette;

// The stage behind the panel: a blue backdrop and a few soft lights, so its translucency shows.
constexpr glm::vec4 STAGE{0.16f, 0.27f, 0.43f, 1.0f};

// For layers that share their parent's rectangle, so no anchor, offset or size is given.
GameObject* stretch(GameObject* parent, const char* name) {
    return eui::createStretched(parent, name);
}

// The primary action; its tints change at once, so a held button shows pressed in the next frame.
eui::Button* primary(GameObject* parent, const char* name, const char* text, glm::vec2 position) {
    // The style is a local copy, so changing its fade leaves other primary buttons alone.
    kit::ButtonStyle style = buttonStyle(BUTTON::PRIMARY, 30);
    style.states.fadeDuration = 0.0f;
    // The kit's own button, not content::ui::button: the caption is shown as given instead of
    // being looked up as a localisation term.
    return kit::button(parent, name, {0.5f, 0.0f}, position, {220, 70}, text, style);
}

// `name` serves as both the row's object name and its visible caption. `value` runs from 0 to 1
// and sets both the fill and the colour; `y` is the offset from the parent's centre.
void specBar(GameObject* parent, const char* name, float value, float y) {
    GameObject* row = node(parent, name, {0.5f, 0.5f}, {0, y}, {300, 28});
    kit::label(node(row, "Name", {0, 0.5f}, {0, 0}, {100, 28}), name,
               textStyle(18, pal::muted, TextAnchor::MIDDLE_LEFT));
    // The colour moves from green to red as the value rises: 0.45 is 55 % green and 45 % red. The
    // bar's 190 and the caption's 100 leave 10 of the row's 300 between them.
    kit::bar(row, "Back", {1, 0.5f}, {0, 0}, {190, 12}, glm::mix(pal::green, pal::red, value), barStyle())
        ->setFillAmount(value);
}

} // namespace

// Each call builds a new canvas and looks for no earlier one, so calling it twice leaves two in
// the scene.
Showcase buildShowcase() {
    Showcase s;
    s.canvas = GameObject::createUi("ShowcaseCanvas");
    s.canvas->addComponent<eui::Canvas>();

    kit::image(stretch(s.canvas, "Backdrop"), {"", STAGE});
    // Offsets from the canvas centre, one light to each quarter, with alphas from 0.2 to 0.35 so
    // that they only tint the backdrop.
    const std::array<std::pair<glm::vec2, glm::vec4>, 4> lights{{{{-520, 260}, {1.0f, 0.55f, 0.2f, 0.35f}},
                                                                 {{560, 220}, {0.3f, 0.7f, 1.0f, 0.3f}},
                                                                 {{-380, -300}, {0.5f, 0.3f, 0.9f, 0.25f}},
                                                                 {{480, -280}, {1.0f, 0.8f, 0.3f, 0.2f}}}};
    for (const auto& [at, color] : lights)
        kit::image(node(s.canvas, "Light", {0.5f, 0.5f}, at, {420, 420}), {"ui_disc", color});

    // Raised by 30, so its lower edge lies 250 below the centre instead of 280, leaving more room
    // for the symbol strip.
    GameObject* panel = node(s.canvas, "GaragePanel", {0.5f, 0.5f}, {0, 30}, {1000, 560});
    // The qualifier is needed: the local variable `panel` hides the function of the same name.
    kit::image(panel, ui::panel());

    // Header: rich text on the left, the cash on the right.
    kit::label(node(panel, "Title", {0, 1}, {40, -22}, {600, 50}),
               std::string("<b>GARAGE</b>  <size=20><color=") + pal::mutedTag +
                   ">wheels and upgrades</color></size>",
               textStyle(34, pal::white, TextAnchor::MIDDLE_LEFT));
    kit::price(node(panel, "Cash", {1, 1}, {-40, -22}, {220, 50}), "12500", priceStyle(28),
               kit::PriceLayout::COIN_BEFORE);

    // The race timer: a ring filled to 65 % clockwise from the top, the value inside.
    GameObject* timer = node(panel, "Timer", {0, 1}, {80, -110}, {170, 170});
    kit::image(timer, {"ui_ring", pal::track});
    // The same ring picture on the same rectangle as the track, so the coloured part covers it
    // exactly and the rest of the track stays visible.
    s.timer = kit::image(stretch(timer, "TimerFill"), {"ui_ring", pal::green, eui::ImageType::FILLED});
    s.timer->fillMethod = eui::FillMethod::RADIAL_360;
    s.timer->fillOrigin = eui::FillOrigin::TOP;
    // 0.65 of a full turn is 234 degrees.
    s.timer->setFillAmount(0.65f);
    // A fixed text, not tied to the fill: code that changes s.timer's amount leaves it at 65.
    kit::label(stretch(timer, "Value"), "<b>65</b><size=20>%</size>",
               textStyle(40, pal::white, TextAnchor::MIDDLE_CENTER));

    GameObject* specs = node(panel, "Specs", {0, 1}, {40, -310}, {300, 130});
    // Rows 28 high at a step of 40 leave gaps of 12, and the three span 108 of the 130 available.
    specBar(specs, "Speed", 0.75f, 40);
    specBar(specs, "Handling", 0.45f, 0);
    specBar(specs, "Braking", 0.6f, -40);

    // Wheel packs in a row: owned, then locked ones greyed with a lock and their price.
    GameObject* wheels = node(panel, "WheelsPanel", {1, 1}, {-40, -100}, {580, 160});
    auto* row = wheels->addComponent<eui::HorizontalLayoutGroup>();
    // Five slots of 100 with four gaps of 15 take 560 of the 580. A sixth would not fit at this
    // size.
    row->spacing = 15;
    row->childAlignment = TextAnchor::MIDDLE_CENTER;
    // Picture name and price; a null price marks the pack as owned. The names must match those in
    // pictureTable(), which the compiler can't check.
    const std::array<std::pair<const char*, const char*>, 5> packs{{{"icon_wheels_stock_steel", nullptr},
                                                                    {"icon_wheels_rally_mesh", "500"},
                                                                    {"icon_wheels_turbine", "1000"},
                                                                    {"icon_wheels_split_spoke", "1500"},
                                                                    {"icon_wheels_carbon_race", "2000"}}};
    for (const auto& [icon, amount] : packs) {
        GameObject* slot =
            kit::plainButton(wheels, "WheelSlotButton", {0.5f, 0.5f}, {0, 0}, {100, 150}, slotFace(), {})
                ->gameObject();
        // Made before the branch because kit::lock() needs the picture as well as the slot.
        eui::Image* picture =
            kit::image(node(slot, "Icon", {0.5f, 1}, {0, -10}, {84, 84}), {icon, pal::white});
        // Tests the pointer, not the number: a price of "0" would still show as locked.
        if (amount) {
            kit::lock(slot, picture, lockStyle());
            kit::price(node(slot, "Price", {0.5f, 0}, {0, 10}, {100, 30}), amount, priceStyle(18),
                       kit::PriceLayout::COIN_BEFORE);
        } else {
            kit::outline(slot, "Selected", selectedFrame());
            kit::label(node(slot, "Owned", {0.5f, 0}, {0, 10}, {100, 30}), "OWNED",
                       textStyle(16, pal::green, TextAnchor::MIDDLE_CENTER, true));
        }
    }

    // Upgrades with their prices.
    GameObject* upgrades = node(panel, "UpgradesPanel", {1, 1}, {-40, -290}, {580, 80});
    auto* upgradeRow = upgrades->addComponent<eui::HorizontalLayoutGroup>();
    // Three buttons of 180 with two gaps of 15 take 570 of the 580.
    upgradeRow->spacing = 15;
    upgradeRow->childAlignment = TextAnchor::MIDDLE_CENTER;
    const std::array<std::pair<const char*, const char*>, 3> kinds{
        {{"icon_upgrade_speed", "750"}, {"icon_upgrade_handling", "600"}, {"icon_upgrade_braking", "450"}}};
    for (const auto& [icon, amount] : kinds) {
        GameObject* b =
            kit::plainButton(upgrades, "UpgradeButton", {0.5f, 0.5f}, {0, 0}, {180, 76}, slotFace(), {})
                ->gameObject();
        kit::image(node(b, "Icon", {0, 0.5f}, {12, 0}, {52, 52}), {icon, pal::white});
        kit::price(node(b, "Price", {1, 0.5f}, {-6, 0}, {100, 40}), amount, priceStyle(20),
                   kit::PriceLayout::COIN_BEFORE);
    }

    // The primary action, normal and held down.
    s.play = primary(panel, "PlayButton", "PLAY", {-130, 36});
    s.race = primary(panel, "RaceButton", "RACE", {130, 36});

    // The race's symbols on round dark faces along the bottom of the screen.
    GameObject* strip = node(s.canvas, "Symbols", {0.5f, 0}, {0, 14}, {900, 64});
    auto* symbols = strip->addComponent<eui::HorizontalLayoutGroup>();
    // Eleven faces of 64 with ten gaps of 14 take 844 of the 900, so one more would overflow the
    // strip.
    symbols->spacing = 14;
    symbols->childAlignment = TextAnchor::MIDDLE_CENTER;
    const std::array<std::pair<const char*, glm::vec4>, 11> icons{{{"icon_pause", pal::white},
                                                                   {"icon_camera", pal::white},
                                                                   {"icon_horn", pal::white},
                                                                   {"icon_arrow_left", pal::white},
                                                                   {"icon_arrow_right", pal::white},
                                                                   {"icon_pedal_gas", pal::greenSymbol},
                                                                   {"icon_pedal_brake", pal::redSymbol},
                                                                   {"icon_play", pal::white},
                                                                   {"icon_settings", pal::white},
                                                                   {"icon_check", pal::greenSymbol},
                                                                   {"icon_close", pal::redSymbol}}};
    for (const auto& [icon, color] : icons) {
        // The picture's name doubles as the object's name, so each face in the strip can be told
        // apart.
        GameObject* b = node(strip, icon, {0.5f, 0.5f}, {0, 0}, {64, 64});
        kit::image(b, {"ui_disc", pal::controlFace});
        // A 40 symbol centred on a 64 disc leaves a margin of 12 on each side.
        kit::image(node(b, "Symbol", {0.5f, 0.5f}, {0, 0}, {40, 40}), {icon, color});
    }
    // The members are plain pointers to objects in the scene, so dropping the Showcase destroys
    // nothing.
    return s;
}

} // namespace content::ui
