#pragma once
// A paint slot button: its swatch shows the paint's colour, a lock mark (and the price) while the
// paint is not owned; a click selects the paint (onPaintSelect carries the slot index).
#include "game/Assets/Source/UI/Base/BaseSlotButton.h"
#include "game/Assets/Source/Utilities/Event.h"

#include "engine/core/References.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <cstdint>

namespace Assets::Source::UI::Components {

class PaintButton : public Base::BaseSlotButton {
    LW_COMPONENT(PaintButton)

  public:
    static inline Utilities::Event<PaintButton, uint8_t> onPaintSelect{
        "onPaintSelect",
        Utilities::NoListeners::capitalL("onPaintSelect", Utilities::NoListeners::Level::WARNING)};

    engine::Handle<engine::GameObject> lockImage;
    engine::Handle<engine::ui::Image> paintImage;
    // Beside the lock: the price of a paint still for sale.
    engine::Handle<engine::ui::Text> priceText;
    // The frame that marks the garage's current paint.
    engine::Handle<engine::GameObject> chosenMark;
    uint8_t selectionData = 0;

    void initializeButton(int32_t index) override { selectionData = static_cast<uint8_t>(index); }
    void onPointerClick() override;
    void sendSelectionData() override { onPaintSelect.raise(selectionData); }

    void visitReferences(engine::ReferenceVisitor& v) override {
        v(lockImage);
        v(paintImage);
        v(priceText);
        v(chosenMark);
    }
};

} // namespace Assets::Source::UI::Components
