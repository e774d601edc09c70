#pragma once
// The cash pop-up's close button: raises onCancelClose, on which the interface master allows the
// next pop-up.
#include "game/Assets/Source/UI/Base/BaseSlotButton.h"
#include "game/Assets/Source/Utilities/Event.h"

namespace Assets::Source::UI::Components {

class CancelButton : public Base::BaseSlotButton {
    LW_COMPONENT(CancelButton)

  public:
    static inline Utilities::Event<CancelButton> onCancelClose{"onCancelClose",
                                                               Utilities::NoListeners::Level::INFO};

    void onPointerClick() override {
        playClick();
        onCancelClose.raise();
    }
};

} // namespace Assets::Source::UI::Components
