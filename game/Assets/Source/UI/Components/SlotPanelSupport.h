#pragma once
// What the paint and wheel panels share: spawning their slot buttons from a template into the
// panel's layout, and the small visibility and text writes that change only what differs.
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"

#include <cstdint>
#include <string>

namespace Assets::Source::UI::Components::slots {

// A copy of `slotTemplate` named `name` followed by `index`, placed in `panel` without keeping its
// world placement (the panel's layout places it).
engine::GameObject* spawn(const engine::GameObject& slotTemplate, engine::GameObject* panel, const char* name,
                          std::size_t index);

inline void show(engine::GameObject* g, bool visible) {
    if (g && g->activeSelf() != visible) g->setActive(visible);
}

// Writes the price as digits when it differs from what the text shows.
void showPrice(engine::ui::Text* text, uint16_t price, std::string& scratch);

} // namespace Assets::Source::UI::Components::slots
