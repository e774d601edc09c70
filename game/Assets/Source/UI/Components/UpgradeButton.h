#pragma once
// An upgrade button: the rating's icon, the price of its next step, and a mark while the rating is
// at its limit; a click asks the garage master to upgrade that rating (onUpgradeSelect).
#include "game/Assets/Source/GarageSystem/UpgradeType.h"
#include "game/Assets/Source/UI/Base/BaseSlotButton.h"
#include "game/Assets/Source/Utilities/Event.h"

#include "engine/core/References.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Assets::Source::UI::Components {

class UpgradeButton : public Base::BaseSlotButton {
    LW_COMPONENT(UpgradeButton)

  public:
    static inline Utilities::Event<UpgradeButton, GarageSystem::UPGRADE_TYPE> onUpgradeSelect{
        "onUpgradeSelect",
        Utilities::NoListeners::capitalL("onUpgradeSelect", Utilities::NoListeners::Level::WARNING)};

    engine::Handle<engine::ui::Image> mainImage;
    engine::Handle<engine::ui::Image> overlayImage;
    engine::Handle<engine::ui::Image> upgradeFullImage;
    engine::Handle<engine::ui::Text> upgradePrice;
    // The row that shows the price with the coin; hidden while the rating is full.
    engine::Handle<engine::GameObject> priceRow;
    // The rating's name ("Speed", "Handling", "Braking"), set by initializeButton.
    engine::Handle<engine::ui::Text> label;
    GarageSystem::UPGRADE_TYPE selectionData = GarageSystem::UPGRADE_TYPE::SPEED;

    // Logs each missing element and goes on.
    void initializeButton(int32_t kind) override;
    void onPointerClick() override;
    void sendSelectionData() override { onUpgradeSelect.raise(selectionData); }

    void visitReferences(engine::ReferenceVisitor& v) override {
        v(mainImage);
        v(overlayImage);
        v(upgradeFullImage);
        v(upgradePrice);
        v(priceRow);
        v(label);
    }
};

} // namespace Assets::Source::UI::Components
