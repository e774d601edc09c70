/*
 * Copies slot buttons out of a template and into a panel, and writes prices through a buffer lent
 * by the caller, so repeated refreshes can reuse its storage.
 */
#include "game/Assets/Source/UI/Components/SlotPanelSupport.h"

#include "engine/core/Runtime.h"

#include <fmt/format.h>
#include <iterator>

namespace Assets::Source::UI::Components::slots {

engine::GameObject* spawn(const engine::GameObject& slotTemplate, engine::GameObject* panel, const char* name,
                          std::size_t index) {
    engine::GameObject* button = engine::instantiate(slotTemplate);
    // The index is appended directly: "Slot" with 2 gives "Slot2". A null panel leaves the copy
    // where instantiate put it.
    button->setName(fmt::format("{}{}", name, index));
    if (panel) button->transform()->setParent(panel->transform(), false);
    return button;
}

void showPrice(engine::ui::Text* text, uint16_t price, std::string& scratch) {
    if (!text) return;
    scratch.clear();
    fmt::format_to(std::back_inserter(scratch), "{}", price);
    if (text->text() != scratch) text->setText(scratch);
}

} // namespace Assets::Source::UI::Components::slots
