/*
 * Ties a button to one rating, with its label, and calls playClick before the base class handles a
 * click.
 */
#include "game/Assets/Source/UI/Components/UpgradeButton.h"

#include "engine/core/Log.h"
#include "engine/packages/localization/Localize.h"

namespace Assets::Source::UI::Components {

void UpgradeButton::initializeButton(int32_t kind) {
    if (!mainImage) engine::Log::error("Main image is null");
    if (!overlayImage) engine::Log::error("Overlay image is null");
    if (!upgradeFullImage) engine::Log::error("Upgrade is full image is null");
    if (!upgradePrice) engine::Log::error("Upgrade price text is null");
    selectionData = static_cast<GarageSystem::UPGRADE_TYPE>(kind);
    static constexpr const char* names[] = {"Speed", "Handling", "Braking"};
    // The bounds match the three names: kind 1 sets the term "Handling", and a kind outside 0 to 2
    // leaves the label as it was.
    if (engine::ui::Text* text = label.get(); text && kind >= 0 && kind < 3)
        engine::localization::setTerm(text, names[kind]);
}

void UpgradeButton::onPointerClick() {
    playClick();
    BaseSlotButton::onPointerClick();
}

} // namespace Assets::Source::UI::Components
