/*
 * Ties a wheel button to its slot index and calls playClick before the base class handles a click.
 */
#include "game/Assets/Source/UI/Components/WheelButton.h"

#include "engine/core/Log.h"

namespace Assets::Source::UI::Components {

void WheelButton::initializeButton(int32_t index) {
    if (!lockImage) engine::Log::error("Lock image is null");
    if (!mainImage) engine::Log::error("Main image is null");
    if (!overlayImage) engine::Log::error("Overlay image is null");
    // onWheelSelect carries a uint8_t, so slot indices must stay within 0 to 255.
    selectionData = static_cast<uint8_t>(index);
}

void WheelButton::onPointerClick() {
    playClick();
    BaseSlotButton::onPointerClick();
}

} // namespace Assets::Source::UI::Components
