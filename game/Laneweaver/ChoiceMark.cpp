/*
 * Marks a menu button as chosen or plain through its face colour and its "Chosen" child, and reads
 * the mark back from that child alone.
 */
#include "game/Laneweaver/ChoiceMark.h"

#include "engine/core/Transform.h"
#include "engine/ui/Image.h"

namespace Laneweaver {

void markChoice(engine::GameObject* button, bool chosen) {
    if (!button) return;
    if (auto* face = button->getComponent<engine::ui::Image>()) {
        const glm::vec4 color = chosen ? CHOSEN_FACE : PLAIN_FACE;
        if (face->color() != color) face->setColor(color);
    }
    if (engine::Transform* frame = button->transform()->find("Chosen");
        frame && frame->gameObject()->activeSelf() != chosen)
        frame->gameObject()->setActive(chosen);
}

// A button without a "Chosen" child reads as not chosen, even if markChoice() gave its face the
// chosen colour.
bool markedChosen(const engine::GameObject* button) {
    if (!button) return false;
    const engine::Transform* frame = button->transform()->find("Chosen");
    return frame && frame->gameObject()->activeSelf();
}

} // namespace Laneweaver
