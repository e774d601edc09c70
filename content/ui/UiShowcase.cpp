/*
 * Builds a sample garage screen from the generated pictures, to be looked at or measured and not
 * played. Small helpers create a node, put an image or a text on it, and combine these into
 * prices, buttons and bars; buildShowcase() then assembles the tree from the canvas down. Parts
 * are made from back to front: backdrop, lights, panel, then the panel's contents. Sprites are
 * referred to by name only, so the pictures should be installed first. The few widgets a caller
 * needs later are returned as pointers.
 */
#include "content/ui/UiShowcase.h"

#include "engine/core/RectTransform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiObjects.h"

#include <array>
#include <cstring>
#include <string>

namespace content::ui {

namespace {

using engine::GameObject;
namespace eui = engine::ui;

const glm::vec4 kYellow{1.0f, 0.84f, 0.25f, 1.0f};
const glm::vec4 kGreen{0.2f, 0.78f, 0.35f, 1.0f};
const glm::vec4 kSlate{0.25f, 0.31f, 0.42f, 1.0f};
const glm::vec4 kMuted{0.62f, 0.7f, 0.8f, 1.0f};

// `anchor` is a fraction of the parent with y upwards, unlike the pictures' own pixels: {0, 1} is
// the top left, {0.5, 0} the bottom middle. `position` is an offset from there, so things hung
// from the top have a negative y.
GameObject* node(GameObject* parent, const char* name, glm::vec2 anchor, glm::vec2 position, glm::vec2 size) {
    return eui::createUi(parent, name, anchor, position, size);
}

GameObject* stretch(GameObject* parent, const char* name) {
    return eui::createStretched(parent, name);
}

eui::Image* picture(GameObject* g, const char* sprite, glm::vec4 color,
                    eui::ImageType type = eui::ImageType::SIMPLE) {
    // The image is returned so that callers can set what only some need, such as the border scale
    // or the fill.
    auto* img = g->addComponent<eui::Image>(eui::Sprite{sprite}, color);
    img->type = type;
    return img;
}

eui::Text* label(GameObject* g, std::string text, int size, glm::vec4 color, eui::TextAnchor alignment,
                 bool bold = false) {
    auto* t = g->addComponent<eui::Text>(std::move(text));
    t->fontSize = size;
    t->setColor(color);
    t->alignment = alignment;
    t->fontStyle = bold ? eui::FontStyle::BOLD : eui::FontStyle::NORMAL;
    t->effect = eui::TextEffect::SHADOW;
    t->effectColor = {0, 0, 0, 0.6f};
    t->effectDistance = 2.0f;
    // Keeps the text out of pointer hits, so a press on a caption reaches the button behind it.
    t->raycastTarget = false;
    return t;
}

// A price: a coin and the amount in yellow after it. `g` is sized to about the width of both, so
// centring `g` centres the price (the texts of the interface are not measured).
void price(GameObject* g, const char* amount, int size) {
    const float coin = float(size) * 1.1f, gap = float(size) * 0.3f;
    // Each character is taken as 0.7 of the font size wide. "12500" at size 28 gives a coin of
    // 30.8, a gap of 8.4 and 98 for the digits, 137.2 in all. `amount` must not be null, and
    // strlen counts bytes, so it suits plain digits.
    const float width = coin + gap + float(std::strlen(amount)) * float(size) * 0.7f;
    // Replaces the size the node was created with: the cash node's 220 by 50 becomes 137.2 by
    // 39.2.
    g->rectTransform()->setSizeDelta({width, float(size) * 1.4f});
    picture(node(g, "Coin", {0, 0.5f}, {0, 0}, glm::vec2(coin)), "icon_coin", glm::vec4(1));
    // The amount starts after the coin and the gap and gets the width that is left.
    label(node(g, "Amount", {0, 0.5f}, {coin + gap, 0}, {width - coin - gap, float(size) * 1.4f}), amount,
          size, kYellow, eui::TextAnchor::MIDDLE_LEFT, true);
}

eui::Button* primary(GameObject* parent, const char* name, const char* text, glm::vec2 position) {
    GameObject* g = node(parent, name, {0.5f, 0.0f}, position, {220, 70});
    picture(g, "ui_button", kGreen, eui::ImageType::SLICED);
    auto* b = g->addComponent<eui::Button>();
    // Without a fade the pressed colours apply at once, so a test need not wait for them.
    b->colors.fadeDuration = 0.0f;
    label(stretch(g, "Label"), text, 30, glm::vec4(1), eui::TextAnchor::MIDDLE_CENTER, true);
    return b;
}

// `value` runs from 0 to 1 and sets both the length and the colour of the bar; `name` is both the
// object's name and the caption.
void specBar(GameObject* parent, const char* name, float value, float y) {
    GameObject* row = node(parent, name, {0.5f, 0.5f}, {0, y}, {300, 28});
    label(node(row, "Name", {0, 0.5f}, {0, 0}, {100, 28}), name, 18, kMuted, eui::TextAnchor::MIDDLE_LEFT);
    // The name's 100 and the bar's 190 leave 10 free in the row of 300.
    GameObject* back = node(row, "Back", {1, 0.5f}, {0, 0}, {190, 12});
    picture(back, "ui_bar", {1, 1, 1, 0.15f}, eui::ImageType::SLICED);
    // The colour goes from green at 0 to red at 1, so a fuller bar is redder: 0.75 gives {0.75,
    // 0.25, 0}.
    auto* fill =
        picture(stretch(back, "Fill"), "", glm::mix(glm::vec4(0, 1, 0, 1), glm::vec4(1, 0, 0, 1), value));
    // picture() made it SIMPLE; the fill amount needs the FILLED type.
    fill->type = eui::ImageType::FILLED;
    fill->setFillAmount(value);
}

} // namespace

Showcase buildShowcase() {
    Showcase s;
    // The root of everything below; each later node hangs from it directly or through the panel.
    s.canvas = GameObject::createUi("ShowcaseCanvas");
    s.canvas->addComponent<eui::Canvas>();

    // A backdrop with a few soft lights, so the panel's translucency shows.
    picture(stretch(s.canvas, "Backdrop"), "", {0.16f, 0.27f, 0.43f, 1.0f});
    // Offsets from the middle of the canvas with a faint colour each; the alpha is the light's
    // strength.
    const std::array<std::pair<glm::vec2, glm::vec4>, 4> lights{{{{-520, 260}, {1.0f, 0.55f, 0.2f, 0.35f}},
                                                                 {{560, 220}, {0.3f, 0.7f, 1.0f, 0.3f}},
                                                                 {{-380, -300}, {0.5f, 0.3f, 0.9f, 0.25f}},
                                                                 {{480, -280}, {1.0f, 0.8f, 0.3f, 0.2f}}}};
    for (const auto& [at, color] : lights)
        picture(node(s.canvas, "Light", {0.5f, 0.5f}, at, {420, 420}), "ui_disc", color);

    GameObject* panel = node(s.canvas, "GaragePanel", {0.5f, 0.5f}, {0, 30}, {1000, 560});
    picture(panel, "ui_panel", glm::vec4(1), eui::ImageType::SLICED);

    // Header: rich text on the left, the cash on the right.
    label(node(panel, "Title", {0, 1}, {40, -22}, {600, 50}),
          "<b>GARAGE</b>  <size=20><color=#9fb4cc>wheels and upgrades</color></size>", 34, glm::vec4(1),
          eui::TextAnchor::MIDDLE_LEFT);
    price(node(panel, "Cash", {1, 1}, {-40, -22}, {220, 50}), "12500", 28);

    // The race timer: a ring filled to 65 % clockwise from the top, the value inside.
    GameObject* timer = node(panel, "Timer", {0, 1}, {80, -110}, {170, 170});
    // A faint full ring as the track. The green one is stretched over the same rectangle with the
    // same sprite, so the two line up exactly.
    picture(timer, "ui_ring", {1, 1, 1, 0.12f});
    s.timer = picture(stretch(timer, "TimerFill"), "ui_ring", kGreen, eui::ImageType::FILLED);
    s.timer->fillMethod = eui::FillMethod::RADIAL_360;
    s.timer->fillOrigin = eui::FillOrigin::TOP;
    // The number in the middle is separate text, so it has to be changed along with this.
    s.timer->setFillAmount(0.65f);
    label(stretch(timer, "Value"), "<b>65</b><size=20>%</size>", 40, glm::vec4(1),
          eui::TextAnchor::MIDDLE_CENTER);

    // Three rows of 28 at 40, 0 and -40 reach 54 from the middle, inside the half height of 65.
    GameObject* specs = node(panel, "Specs", {0, 1}, {40, -310}, {300, 130});
    specBar(specs, "Speed", 0.75f, 40);
    specBar(specs, "Handling", 0.45f, 0);
    specBar(specs, "Braking", 0.6f, -40);

    // Wheel packs in a row: owned, then locked ones greyed with a lock and their price.
    GameObject* wheels = node(panel, "WheelsPanel", {1, 1}, {-40, -100}, {580, 160});
    auto* row = wheels->addComponent<eui::HorizontalLayoutGroup>();
    // Five slots of 100 with four gaps of 15 take 560 of the row's 580. The group places the
    // slots, which is why they are all created at {0, 0}.
    row->spacing = 15;
    row->childAlignment = eui::TextAnchor::MIDDLE_CENTER;
    // A null price marks a pack as owned; the others are shown locked.
    const std::array<std::pair<const char*, const char*>, 5> packs{{{"icon_wheels_stock_steel", nullptr},
                                                                    {"icon_wheels_rally_mesh", "500"},
                                                                    {"icon_wheels_turbine", "1000"},
                                                                    {"icon_wheels_split_spoke", "1500"},
                                                                    {"icon_wheels_carbon_race", "2000"}}};
    for (std::size_t i = 0; i < packs.size(); ++i) {
        GameObject* slot = node(wheels, "WheelSlotButton", {0.5f, 0.5f}, {0, 0}, {100, 150});
        // Brings the sprite's 20 pixel borders down to 12, so the corners suit a small button. The
        // green frame below uses the same scale to follow the same corners.
        picture(slot, "ui_button", kSlate, eui::ImageType::SLICED)->borderScale = 0.6f;
        slot->addComponent<eui::Button>();
        const bool locked = packs[i].second != nullptr;
        picture(node(slot, "Icon", {0.5f, 1}, {0, -10}, {84, 84}), packs[i].first,
                locked ? glm::vec4(0.55f, 0.55f, 0.58f, 1) : glm::vec4(1));
        if (locked) {
            picture(node(slot, "Lock", {1, 1}, {-4, -4}, {34, 34}), "icon_lock", glm::vec4(1));
            // The longest price here, four digits at size 18, comes to 75.6 wide and fits the
            // slot's 100.
            price(node(slot, "Price", {0.5f, 0}, {0, 10}, {100, 30}), packs[i].second, 18);
        } else {
            picture(stretch(slot, "Selected"), "ui_frame", kGreen, eui::ImageType::SLICED)->borderScale =
                0.6f;
            label(node(slot, "Owned", {0.5f, 0}, {0, 10}, {100, 30}), "OWNED", 16, kGreen,
                  eui::TextAnchor::MIDDLE_CENTER, true);
        }
    }

    // Upgrades with their prices.
    GameObject* upgrades = node(panel, "UpgradesPanel", {1, 1}, {-40, -290}, {580, 80});
    auto* upgradeRow = upgrades->addComponent<eui::HorizontalLayoutGroup>();
    // Three buttons of 180 with two gaps of 15 take 570 of the 580.
    upgradeRow->spacing = 15;
    upgradeRow->childAlignment = eui::TextAnchor::MIDDLE_CENTER;
    const std::array<std::pair<const char*, const char*>, 3> kinds{
        {{"icon_upgrade_speed", "750"}, {"icon_upgrade_handling", "600"}, {"icon_upgrade_braking", "450"}}};
    for (const auto& [icon, amount] : kinds) {
        GameObject* b = node(upgrades, "UpgradeButton", {0.5f, 0.5f}, {0, 0}, {180, 76});
        picture(b, "ui_button", kSlate, eui::ImageType::SLICED)->borderScale = 0.6f;
        b->addComponent<eui::Button>();
        picture(node(b, "Icon", {0, 0.5f}, {12, 0}, {52, 52}), icon, glm::vec4(1));
        // Three digits at size 20 make the price 70 wide, which leaves it clear of the icon on the
        // left.
        price(node(b, "Price", {1, 0.5f}, {-6, 0}, {100, 40}), amount, 20);
    }

    // The primary action, normal and held down.
    s.play = primary(panel, "PlayButton", "PLAY", {-130, 36});
    s.race = primary(panel, "RaceButton", "RACE", {130, 36});

    // The race's symbols on round dark buttons along the bottom of the screen.
    GameObject* strip = node(s.canvas, "Symbols", {0.5f, 0}, {0, 14}, {900, 64});
    auto* symbols = strip->addComponent<eui::HorizontalLayoutGroup>();
    // Eleven buttons of 64 with ten gaps of 14 take 844 of the strip's 900, so there is hardly
    // room for another.
    symbols->spacing = 14;
    symbols->childAlignment = eui::TextAnchor::MIDDLE_CENTER;
    const std::array<std::pair<const char*, glm::vec4>, 11> icons{{{"icon_pause", glm::vec4(1)},
                                                                   {"icon_camera", glm::vec4(1)},
                                                                   {"icon_horn", glm::vec4(1)},
                                                                   {"icon_arrow_left", glm::vec4(1)},
                                                                   {"icon_arrow_right", glm::vec4(1)},
                                                                   {"icon_pedal_gas", {0.45f, 1, 0.55f, 1}},
                                                                   {"icon_pedal_brake", {1, 0.45f, 0.4f, 1}},
                                                                   {"icon_play", glm::vec4(1)},
                                                                   {"icon_settings", glm::vec4(1)},
                                                                   {"icon_check", {0.45f, 1, 0.55f, 1}},
                                                                   {"icon_close", {1, 0.45f, 0.4f, 1}}}};
    for (const auto& [icon, color] : icons) {
        // Each button is named after its icon, so it can be told apart from its neighbours in the
        // tree.
        GameObject* b = node(strip, icon, {0.5f, 0.5f}, {0, 0}, {64, 64});
        // The disc is tinted dark and partly transparent; the symbol is a smaller child with its
        // own tint, so the two colours stay independent.
        picture(b, "ui_disc", {0.05f, 0.07f, 0.1f, 0.7f});
        picture(node(b, "Symbol", {0.5f, 0.5f}, {0, 0}, {40, 40}), icon, color);
    }
    // These are plain pointers into the tree just built: they own nothing and must not be used
    // once its objects are destroyed.
    return s;
}

} // namespace content::ui
