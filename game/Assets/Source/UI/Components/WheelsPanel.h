#pragma once
// The wheels panel: one wheel button per catalogue wheel pack with the pack's icon, a lock mark and
// the price on every pack not owned yet, and a frame round the garage's current pack. The lock
// marks refresh every tenth frame; while the panel is open it reports itself on onActive when it
// opens and then every thirtieth frame, which tells the buy button to buy wheel packs.
#include "game/Assets/Source/DataControl/VehiclesData/DataSlots.h"
#include "game/Assets/Source/UI/Components/SlotButtonsPanel.h"
#include "game/Assets/Source/UI/Components/WheelButton.h"
#include "game/Assets/Source/Utilities/Event.h"

namespace Assets::Source::UI::Components {

class WheelsPanel : public SlotButtonsPanel<WheelButton, DataControl::VehiclesData::WheelDataSlot> {
    LW_COMPONENT(WheelsPanel)

  public:
    static inline Utilities::Event<WheelsPanel, Base::PANEL_TYPE> onActive{
        "onActive", Utilities::NoListeners::Level::SILENT};

    WheelsPanel() { panelType = Base::PANEL_TYPE::WHEELS; }
    WheelsPanel(const WheelsPanel& other) : SlotButtonsPanel(other) {}

    void reportActive(Base::PANEL_TYPE type) override { onActive.raise(type); }
    // The colour set of the wheel and upgrade buttons.
    static engine::ui::ColorBlock buttonColors();

  protected:
    engine::Handle<engine::GameObject> slotTemplate() const override;
    std::vector<DataControl::VehiclesData::WheelDataSlot>* slotList() const override;
    const char* buttonName() const override { return "WheelSlotButton"; }
    int selectedIndex() const override;
    // The icon takes the pack's picture and the button the wheel buttons' colours.
    void dress(WheelButton& button, engine::ui::Button* control,
               const DataControl::VehiclesData::WheelDataSlot& slot) override;
    engine::GameObject* chosenMark(WheelButton& button) const override {
        return button.overlayImage ? button.overlayImage->gameObject() : nullptr;
    }
    SlotState stateOf(const DataControl::VehiclesData::WheelDataSlot& slot) const override {
        return {slot.wheelSpecs.isUnlocked, slot.wheelSpecs.price};
    }
};

} // namespace Assets::Source::UI::Components
