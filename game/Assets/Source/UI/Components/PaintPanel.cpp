/*
 * Gives SlotButtonsPanel its paint-specific parts. The base asks for the template and the slot
 * list once, in start, and for the selection every frame.
 */
#include "game/Assets/Source/UI/Components/PaintPanel.h"

#include "game/Assets/Source/DataControl/UI/UiDataContainer.h"
#include "game/Assets/Source/DataControl/VehiclesData/CarsResourcesContainer.h"
#include "game/Assets/Source/GarageSystem/GarageMaster.h"

namespace Assets::Source::UI::Components {

using DataControl::VehiclesData::CarsResourcesContainer;
using DataControl::VehiclesData::PaintDataSlot;

// An empty handle makes spawnSlotButtons return without making a button.
engine::Handle<engine::GameObject> PaintPanel::slotTemplate() const {
    const auto* ui = DataControl::UI::UiDataContainer::instance.get();
    return ui ? ui->paintSlotButton : engine::Handle<engine::GameObject>();
}

// Points at the container's own vector, which the base keeps and reads again on each lock refresh,
// so the container must outlive the panel.
std::vector<PaintDataSlot>* PaintPanel::slotList() const {
    return CarsResourcesContainer::instance ? &CarsResourcesContainer::instance->paintDataSlots : nullptr;
}

// No button has index -1, so none is framed without a garage.
int PaintPanel::selectedIndex() const {
    const auto* garage = GarageSystem::GarageMaster::instance.get();
    return garage ? garage->paintSelectionIndex : -1;
}

void PaintPanel::dress(PaintButton& button, engine::ui::Button*, const PaintDataSlot& slot) {
    if (engine::ui::Image* swatch = button.paintImage.get())
        swatch->setColor(slot.paintObject.garagePaintColor);
}

} // namespace Assets::Source::UI::Components
