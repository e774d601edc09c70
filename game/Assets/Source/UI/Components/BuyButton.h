#pragma once
// The buy button of the control panel: buys the selected wheel pack or paint. The wheel and paint
// panels report while they are open (onActive); the button keeps the kind last reported and
// prepares the request for the garage master's selection of that kind, every frame, so the price
// it shows and charges is always the one of the item the click unlocks. When the reported kind's
// selection is owned and the other kind's is not, it buys the other (the control panel shows the
// buy button for either). Until a panel has reported it takes the wheel packs, so a button that was
// hidden while the panels last reported still buys what the player lacks. Its price text shows the
// prepared price.
//
// It has no click sound of its own: a purchase that goes through plays the purchase sound.
#include "game/Assets/Source/GarageSystem/BuyRequest.h"
#include "game/Assets/Source/UI/Base/BasePanel.h"
#include "game/Assets/Source/UI/Base/BaseSlotButton.h"
#include "game/Assets/Source/Utilities/Event.h"
#include "game/Assets/Source/Utilities/IMessaging.h"

#include "engine/core/References.h"
#include "engine/ui/Text.h"

#include <optional>
#include <string>

namespace Assets::Source::UI::Components {

class BuyButton : public Base::BaseSlotButton, public Utilities::IMessaging {
    LW_COMPONENT(BuyButton)

  public:
    static inline Utilities::Event<BuyButton, const GarageSystem::BuyRequest&> onBuyClicked{
        "onBuyClicked", Utilities::NoListeners::Level::WARNING};

    BuyButton() = default;
    BuyButton(const BuyButton& other)
        : BaseSlotButton(other), purchasePaintObject(other.purchasePaintObject),
          purchaseWheelObject(other.purchaseWheelObject), purchasePrice(other.purchasePrice),
          priceText(other.priceText) {}

    DataControl::CarsData::Components::PaintSpecifications purchasePaintObject;
    DataControl::CarsData::Components::WheelSpecifications purchaseWheelObject;
    uint16_t purchasePrice = 0;
    engine::Handle<engine::ui::Text> priceText;
    // The prepared request; empty until a panel has reported.
    std::optional<GarageSystem::BuyRequest> selectionDatas;

    // A panel's report: prepares the request for that kind (WHEELS or PAINT; others change nothing).
    void receivePanelReport(Base::PANEL_TYPE type);
    void sendSelectionDatas() override;

    void subscribe() override;
    void unsubscribe() override;
    void visitReferences(engine::ReferenceVisitor& v) override { v(priceText); }

  protected:
    // It hears the panels only while it is enabled. It stays on their lists from its creation to
    // its destruction and ignores a report while disabled, so showing and hiding it (the control
    // panel does, as the player browses) allocates nothing.
    void awake() override;
    void onEnable() override;
    void onDestroy() override { unsubscribe(); }
    void update() override;

  private:
    void prepare(Base::PANEL_TYPE type);
    std::optional<Base::PANEL_TYPE> _reported;
    int32_t _shownPrice = -1;
    std::string _scratch;
};

} // namespace Assets::Source::UI::Components
