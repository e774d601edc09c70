/*
 * Runs playClick first, then the base class's own click handling.
 */
#include "game/Assets/Source/UI/Components/PaintButton.h"

namespace Assets::Source::UI::Components {

void PaintButton::onPointerClick() {
    playClick();
    BaseSlotButton::onPointerClick();
}

} // namespace Assets::Source::UI::Components
