#pragma once
// The buy-car button of the unlock panel: every frame it takes the shown car's catalogue slot and
// price and shows the price; a click asks the merchant to buy that car (onBuyCarClick).
#include "game/Assets/Source/GarageSystem/BuyRequest.h"
#include "game/Assets/Source/UI/Base/BaseSlotButton.h"
#include "game/Assets/Source/Utilities/Event.h"

#include "engine/core/References.h"
#include "engine/ui/Text.h"

#include <string>

namespace Assets::Source::UI::Components {

class BuyCarButton : public Base::BaseSlotButton {
    LW_COMPONENT(BuyCarButton)

  public:
    static inline Utilities::Event<BuyCarButton, const GarageSystem::BuyRequest&> onBuyCarClick{
        "onBuyCarClick", Utilities::NoListeners::Level::WARNING};

    BuyCarButton() = default;
    BuyCarButton(const BuyCarButton& other)
        : BaseSlotButton(other), purchasePrice(other.purchasePrice), priceText(other.priceText) {}

    uint16_t purchasePrice = 0;
    engine::Handle<engine::ui::Text> priceText;

    void onPointerClick() override;
    void sendSelectionDatas() override;
    uint8_t carIndex() const { return _carIndex; }

    void visitReferences(engine::ReferenceVisitor& v) override { v(priceText); }

  protected:
    void update() override;

  private:
    void refresh();
    GarageSystem::BuyRequest _request;
    uint8_t _carIndex = 0;
    int32_t _shownPrice = -1;
    std::string _scratch;
};

} // namespace Assets::Source::UI::Components
