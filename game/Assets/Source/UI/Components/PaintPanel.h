#pragma once
// The paint panel: one paint button per catalogue paint, its swatch in the paint's colour, a lock
// mark and the price on every paint not owned yet, and a frame round the garage's current paint.
// The lock marks refresh every tenth frame; while the panel is open it reports itself on onActive
// when it opens and then every thirtieth frame, which tells the buy button to buy paints.
#include "game/Assets/Source/DataControl/VehiclesData/DataSlots.h"
#include "game/Assets/Source/UI/Components/PaintButton.h"
#include "game/Assets/Source/UI/Components/SlotButtonsPanel.h"
#include "game/Assets/Source/Utilities/Event.h"

namespace Assets::Source::UI::Components {

class PaintPanel : public SlotButtonsPanel<PaintButton, DataControl::VehiclesData::PaintDataSlot> {
    LW_COMPONENT(PaintPanel)

  public:
    static inline Utilities::Event<PaintPanel, Base::PANEL_TYPE> onActive{
        "onActive", Utilities::NoListeners::Level::SILENT};

    PaintPanel() { panelType = Base::PANEL_TYPE::PAINT; }
    PaintPanel(const PaintPanel& other) : SlotButtonsPanel(other) {}

    void reportActive(Base::PANEL_TYPE type) override { onActive.raise(type); }

  protected:
    engine::Handle<engine::GameObject> slotTemplate() const override;
    std::vector<DataControl::VehiclesData::PaintDataSlot>* slotList() const override;
    const char* buttonName() const override { return "PaintSlotButton"; }
    int selectedIndex() const override;
    // The swatch takes the paint's colour.
    void dress(PaintButton& button, engine::ui::Button* control,
               const DataControl::VehiclesData::PaintDataSlot& slot) override;
    engine::GameObject* chosenMark(PaintButton& button) const override { return button.chosenMark.get(); }
    SlotState stateOf(const DataControl::VehiclesData::PaintDataSlot& slot) const override {
        return {slot.paintSpecs.isUnlocked, slot.paintSpecs.price};
    }
};

} // namespace Assets::Source::UI::Components
