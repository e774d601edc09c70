#pragma once
// The pieces the race screen is built from, in the interface's look: dark translucent rounded
// panels, figures in DejaVu Sans Bold with a dark outline, labels that show a localisation term,
// round symbol buttons, menu buttons (the one primary action of a panel in green) and cash amounts
// in yellow with a coin.
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <glm/glm.hpp>
#include <string>

namespace content::race_ui {

namespace palette {
inline constexpr glm::vec4 yellow{1.0f, 0.84f, 0.25f, 1.0f};
inline constexpr glm::vec4 green{0.2f, 0.78f, 0.35f, 1.0f};
inline constexpr glm::vec4 red{0.95f, 0.3f, 0.28f, 1.0f};
inline constexpr glm::vec4 slate{0.25f, 0.31f, 0.42f, 1.0f};
inline constexpr glm::vec4 muted{0.66f, 0.74f, 0.84f, 1.0f};
inline constexpr glm::vec4 white{1.0f, 1.0f, 1.0f, 1.0f};
inline constexpr glm::vec4 dim{0.0f, 0.0f, 0.0f, 0.55f};
inline constexpr glm::vec4 buttonFace{0.05f, 0.07f, 0.1f, 0.72f};
} // namespace palette

// A rectangle anchored and pivoted at `anchor` of its parent, `position` from that point.
engine::GameObject* node(engine::GameObject* parent, const char* name, glm::vec2 anchor, glm::vec2 position,
                         glm::vec2 size);
// A rectangle over the whole parent, `inset` in from each side.
engine::GameObject* stretch(engine::GameObject* parent, const char* name, float inset = 0.0f);

engine::ui::Image* image(engine::GameObject* g, const char* sprite, glm::vec4 color,
                         engine::ui::ImageType type = engine::ui::ImageType::SIMPLE);
// The dark translucent rounded panel background.
engine::ui::Image* panelBackground(engine::GameObject* g);

// A text that does not take the pointer; figures are bold with an outline, labels regular with a
// shadow.
engine::ui::Text* figure(engine::GameObject* g, std::string value, int size, glm::vec4 color,
                         engine::ui::TextAnchor alignment);
engine::ui::Text* label(engine::GameObject* g, std::string term, int size, glm::vec4 color,
                        engine::ui::TextAnchor alignment, bool bold = false);

// A round dark button with a symbol.
engine::ui::Button* roundButton(engine::GameObject* parent, const char* name, glm::vec2 anchor,
                                glm::vec2 position, float size, const char* symbol,
                                glm::vec4 symbolColor = palette::white);
// A menu button with a localised caption: green when it is the panel's primary action.
engine::ui::Button* menuButton(engine::GameObject* parent, const char* name, const char* term,
                               glm::vec2 anchor, glm::vec2 position, glm::vec2 size, bool primary);
// A coin and an amount in yellow right-aligned in `g`; returns the amount's text.
engine::ui::Text* cashAmount(engine::GameObject* g, std::string amount, int size);

} // namespace content::race_ui
