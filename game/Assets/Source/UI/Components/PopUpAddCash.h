#pragma once
// The not-enough-cash pop-up: says how much cash the refused purchase still lacks. The interface
// master fills it right after spawning it (setPanelData); its close button is a CancelButton.
#include "game/Assets/Source/UI/Base/BasePanel.h"

#include "engine/core/References.h"
#include "engine/ui/Text.h"

#include <cstdint>
#include <string>

namespace Assets::Source::UI::Components {

class PopUpAddCash : public Base::BasePanel {
    LW_COMPONENT(PopUpAddCash)

  public:
    engine::Handle<engine::ui::Text> popUpMessageText;
    std::string message;
    int32_t moneyToAdd = 0;
    int32_t itemPrice = 0;
    int32_t moneyPresent = 0;

    // The missing amount: the price less the profile's cash.
    void setPanelData(uint16_t price);

    void visitReferences(engine::ReferenceVisitor& v) override {
        BasePanel::visitReferences(v);
        v(popUpMessageText);
    }
};

} // namespace Assets::Source::UI::Components
