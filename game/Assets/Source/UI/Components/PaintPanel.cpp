#include "game/Assets/Source/UI/Components/PaintPanel.h"

#include "game/Assets/Source/DataControl/UI/UiDataContainer.h"
#include "game/Assets/Source/DataControl/VehiclesData/CarsResourcesContainer.h"
#include "game/Assets/Source/GarageSystem/GarageMaster.h"
#include "game/Assets/Source/UI/Components/SlotPanelSupport.h"

namespace Assets::Source::UI::Components {

using DataControl::VehiclesData::CarsResourcesContainer;

void PaintPanel::initializePanel() {
    panel = gameObject();
    if (const auto* ui = DataControl::UI::UiDataContainer::instance) slotButton = ui->paintSlotButton;
    paintSlotsObjects =
        CarsResourcesContainer::instance ? &CarsResourcesContainer::instance->paintDataSlots : nullptr;
    counter = counterMax;
    repeatCounter = repeatCounterMax;
}

void PaintPanel::spawnSlotButtons() {
    const engine::GameObject* slotTemplate = slotButton.get();
    if (!slotTemplate || !paintSlotsObjects) return;
    for (std::size_t i = 0; i < paintSlotsObjects->size() && i < CarsResourcesContainer::MAX_ENTRIES; ++i) {
        engine::GameObject* copy = slots::spawn(*slotTemplate, panel.get(), "PaintSlotButton", i);
        auto* button = copy->getComponent<PaintButton>();
        if (!button) continue;
        button->initializeButton(int32_t(i));
        paintButtonsObjs.emplace_back(copy->getComponent<engine::ui::Button>());
        paintButtons.emplace_back(button);
        if (engine::ui::Image* swatch = button->paintImage.get())
            swatch->setColor((*paintSlotsObjects)[i].paintObject.garagePaintColor);
    }
}

void PaintPanel::onEnable() {
    // Tell the buy button at once which kind the player is looking at.
    if (_started) reportActive(panelType);
}

void PaintPanel::start() {
    initializePanel();
    spawnSlotButtons();
    refreshLocks();
    refreshChosen();
    _started = true;
    reportActive(panelType);
}

void PaintPanel::refreshLocks() {
    if (!paintSlotsObjects) return;
    for (std::size_t i = 0; i < paintButtons.size() && i < paintSlotsObjects->size(); ++i) {
        PaintButton* button = paintButtons[i].get();
        if (!button) continue;
        const auto& specs = (*paintSlotsObjects)[i].paintSpecs;
        slots::show(button->lockImage.get(), !specs.isUnlocked);
        if (engine::ui::Text* price = button->priceText.get()) {
            slots::show(price->gameObject(), !specs.isUnlocked);
            if (!specs.isUnlocked) slots::showPrice(price, specs.price, _scratch);
        }
    }
}

void PaintPanel::refreshChosen() {
    const auto* garage = GarageSystem::GarageMaster::instance.get();
    const int chosen = garage ? garage->paintSelectionIndex : -1;
    if (chosen == _chosen) return;
    _chosen = chosen;
    for (std::size_t i = 0; i < paintButtons.size(); ++i)
        if (PaintButton* button = paintButtons[i].get())
            slots::show(button->chosenMark.get(), int(i) == chosen);
}

void PaintPanel::update() {
    refreshChosen();
    if (--counter <= 0) {
        counter = counterMax;
        refreshLocks();
    }
    if (--repeatCounter <= 0) {
        repeatCounter = repeatCounterMax;
        reportActive(panelType);
    }
}

} // namespace Assets::Source::UI::Components
