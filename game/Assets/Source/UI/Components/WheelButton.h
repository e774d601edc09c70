#pragma once
// A wheel-pack slot button: the pack's icon, a lock mark (and the price) while the pack is not
// owned, and an overlay; a click selects the pack (onWheelSelect carries the slot index).
#include "game/Assets/Source/UI/Base/BaseSlotButton.h"
#include "game/Assets/Source/Utilities/Event.h"

#include "engine/core/References.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <cstdint>

namespace Assets::Source::UI::Components {

class WheelButton : public Base::BaseSlotButton {
    LW_COMPONENT(WheelButton)

  public:
    static inline Utilities::Event<WheelButton, uint8_t> onWheelSelect{
        "onWheelSelect",
        Utilities::NoListeners::capitalL("onWheelSelect", Utilities::NoListeners::Level::WARNING)};

    engine::Handle<engine::GameObject> lockImage;
    engine::Handle<engine::ui::Image> mainImage;
    engine::Handle<engine::ui::Image> overlayImage;
    engine::Handle<engine::ui::Text> priceText;
    uint8_t selectionData = 0;

    // Logs each missing image and goes on.
    void initializeButton(int32_t index) override;
    void onPointerClick() override;
    void sendSelectionData() override { onWheelSelect.raise(selectionData); }

    void visitReferences(engine::ReferenceVisitor& v) override {
        v(lockImage);
        v(mainImage);
        v(overlayImage);
        v(priceText);
    }
};

} // namespace Assets::Source::UI::Components
