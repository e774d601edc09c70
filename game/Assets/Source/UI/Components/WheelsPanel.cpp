#include "game/Assets/Source/UI/Components/WheelsPanel.h"

#include "game/Assets/Source/DataControl/UI/UiDataContainer.h"
#include "game/Assets/Source/DataControl/VehiclesData/CarsResourcesContainer.h"
#include "game/Assets/Source/GarageSystem/GarageMaster.h"

namespace Assets::Source::UI::Components {

using DataControl::VehiclesData::CarsResourcesContainer;
using DataControl::VehiclesData::WheelDataSlot;

// The wheel buttons' colour set: plain white, pressed and disabled darker, no fade. The highlight
// (the mouse over it) and the focus take a light blue, so a pointer and a pad both show where they
// are.
engine::ui::ColorBlock WheelsPanel::buttonColors() {
    engine::ui::ColorBlock colors;
    colors.normalColor = {1.0f, 1.0f, 1.0f, 1.0f};
    colors.highlightedColor = {0.82f, 0.93f, 1.0f, 1.0f};
    colors.selectedColor = {0.82f, 0.93f, 1.0f, 1.0f};
    colors.pressedColor = {0.75f, 0.75f, 0.75f, 1.0f};
    colors.disabledColor = {0.75f, 0.75f, 0.75f, 0.5f};
    colors.colorMultiplier = 1.0f;
    colors.fadeDuration = 0.0f;
    return colors;
}

engine::Handle<engine::GameObject> WheelsPanel::slotTemplate() const {
    const auto* ui = DataControl::UI::UiDataContainer::instance.get();
    return ui ? ui->wheelSlotButton : engine::Handle<engine::GameObject>();
}

std::vector<WheelDataSlot>* WheelsPanel::slotList() const {
    return CarsResourcesContainer::instance ? &CarsResourcesContainer::instance->wheelsDataSlots : nullptr;
}

int WheelsPanel::selectedIndex() const {
    const auto* garage = GarageSystem::GarageMaster::instance.get();
    return garage ? garage->wheelsSelectionIndex : -1;
}

void WheelsPanel::dress(WheelButton& button, engine::ui::Button* control, const WheelDataSlot& slot) {
    if (engine::ui::Image* icon = button.mainImage.get()) icon->setSprite(slot.wheelObject.wheelIconSprite);
    if (control) control->colors = buttonColors();
}

} // namespace Assets::Source::UI::Components
