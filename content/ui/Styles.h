#pragma once
// The game's look for the widget kit (engine/ui/WidgetKit.h): its text, panel and button styles
// made from the palette (content/ui/Palette.h), and the kit's widgets with localised texts. Every
// screen is built from these.
//
//     namespace kit = engine::ui::kit;
//     namespace pal = content::ui::palette;
//     // A panel: the dark translucent rounded background on a rectangle.
//     GameObject* panel = kit::node(canvas, "CarPanel", {0, 0.5f}, {36, 0}, {400, 560});
//     kit::image(panel, content::ui::panel());
//     // Its primary action: large and green, the caption a localisation term.
//     auto* buy = content::ui::button(panel, "BuyButton", {0.5f, 0}, {0, 24}, {352, 78}, "Buy",
//                                     content::ui::buttonStyle(content::ui::BUTTON::PRIMARY, 36));
//     buy->onClick.addListener<&CarPanel::buy>(carPanel);
//     // A price: the amount in yellow after the coin.
//     kit::price(kit::node(panel, "Price", {0.5f, 0}, {0, 110}, {160, 34}), "2500",
//                content::ui::priceStyle(24), kit::PriceLayout::COIN_BEFORE);
//     // A locked slot: a slot button with the item's picture, greyed, with the lock.
//     auto* slot = kit::plainButton(row, "WheelSlotButton", {0.5f, 0.5f}, {0, 0}, {100, 150},
//                                   content::ui::slotFace(), {});
//     auto* icon = kit::image(kit::node(slot->gameObject(), "Icon", {0.5f, 1}, {0, -10}, {84, 84}),
//                             {"icon_wheels_turbine"});
//     kit::lock(slot->gameObject(), icon, content::ui::lockStyle());
#include "content/ui/Palette.h"

#include "engine/ui/WidgetKit.h"

#include <string>
#include <string_view>

namespace content::ui {

namespace kit = engine::ui::kit;
using engine::ui::TextAnchor;

// Texts in DejaVu Sans with a soft shadow; the race screen's are a little finer.
kit::TextStyle textStyle(int size, glm::vec4 color, TextAnchor alignment, bool bold = false);
kit::TextStyle raceTextStyle(int size, glm::vec4 color, TextAnchor alignment, bool bold = false);
// Figures: bold with a dark outline, so they read over the road at speed.
kit::TextStyle figureStyle(int size, glm::vec4 color, TextAnchor alignment);

// The kit's label showing the localisation term `term` in the current language.
engine::ui::Text* term(engine::GameObject* g, std::string term, const kit::TextStyle& style);

// The dark translucent rounded panel, with nine-slice borders at `borderScale`.
kit::ImageStyle panel(float borderScale = 1.0f);

// A button's kind: the one primary action of a panel (green), the others (slate), a destructive
// one (red), and the way out of a screen (darker still).
enum class BUTTON { PRIMARY, SECONDARY, DANGER, QUIET };
kit::ButtonStyle buttonStyle(BUTTON kind, int fontSize);
// The race screen's panels (pause menu, game over) round their buttons a little more and size the
// captions for a glance: 28 on the primary action, 22 on the others.
kit::ButtonStyle raceButtonStyle(BUTTON kind);
// The kit's button with a localised caption.
engine::ui::Button* button(engine::GameObject* parent, std::string_view name, glm::vec2 anchor,
                           glm::vec2 position, glm::vec2 size, std::string term,
                           const kit::ButtonStyle& style);

// The round dark controls of the race screen (pause, camera).
kit::IconButtonStyle roundButtonStyle();
kit::BarStyle barStyle();
// Cash in a table or on the race screen (a figure, the coin after it) and a price on a slot (the
// coin first).
kit::PriceStyle cashStyle(int size);
kit::PriceStyle priceStyle(int size);
// The face of a slot button (a car, a wheel pack, an upgrade), its frame when selected, the lock.
kit::ImageStyle slotFace();
kit::ImageStyle selectedFrame();
kit::LockStyle lockStyle();

} // namespace content::ui
