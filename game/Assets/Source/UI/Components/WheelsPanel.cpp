#include "game/Assets/Source/UI/Components/WheelsPanel.h"

#include "game/Assets/Source/DataControl/UI/UiDataContainer.h"
#include "game/Assets/Source/DataControl/VehiclesData/CarsResourcesContainer.h"
#include "game/Assets/Source/GarageSystem/GarageMaster.h"
#include "game/Assets/Source/UI/Components/SlotPanelSupport.h"

namespace Assets::Source::UI::Components {

using DataControl::VehiclesData::CarsResourcesContainer;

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

void WheelsPanel::initializePanel() {
    panel = gameObject();
    if (const auto* ui = DataControl::UI::UiDataContainer::instance) slotButton = ui->wheelSlotButton;
    wheelsSlotsObjects =
        CarsResourcesContainer::instance ? &CarsResourcesContainer::instance->wheelsDataSlots : nullptr;
    counter = counterMax;
    repeatCounter = repeatCounterMax;
}

void WheelsPanel::spawnSlotButtons() {
    const engine::GameObject* slotTemplate = slotButton.get();
    if (!slotTemplate || !wheelsSlotsObjects) return;
    for (std::size_t i = 0; i < wheelsSlotsObjects->size() && i < CarsResourcesContainer::MAX_ENTRIES; ++i) {
        engine::GameObject* copy = slots::spawn(*slotTemplate, panel.get(), "WheelSlotButton", i);
        auto* button = copy->getComponent<WheelButton>();
        if (!button) continue;
        button->initializeButton(int32_t(i));
        auto* control = copy->getComponent<engine::ui::Button>();
        wheelsButtons.emplace_back(control);
        wheelButtonComponents.emplace_back(button);
        if (engine::ui::Image* icon = button->mainImage.get())
            icon->setSprite((*wheelsSlotsObjects)[i].wheelObject.wheelIconSprite);
        if (control) control->colors = buttonColors();
    }
}

void WheelsPanel::onEnable() {
    // Tell the buy button at once which kind the player is looking at.
    if (_started) reportActive(panelType);
}

void WheelsPanel::start() {
    initializePanel();
    spawnSlotButtons();
    refreshLocks();
    refreshChosen();
    _started = true;
    reportActive(panelType);
}

void WheelsPanel::refreshLocks() {
    if (!wheelsSlotsObjects) return;
    for (std::size_t i = 0; i < wheelButtonComponents.size() && i < wheelsSlotsObjects->size(); ++i) {
        WheelButton* button = wheelButtonComponents[i].get();
        if (!button) continue;
        const auto& specs = (*wheelsSlotsObjects)[i].wheelSpecs;
        slots::show(button->lockImage.get(), !specs.isUnlocked);
        if (engine::ui::Text* price = button->priceText.get()) {
            slots::show(price->gameObject(), !specs.isUnlocked);
            if (!specs.isUnlocked) slots::showPrice(price, specs.price, _scratch);
        }
    }
}

void WheelsPanel::refreshChosen() {
    const auto* garage = GarageSystem::GarageMaster::instance.get();
    const int chosen = garage ? garage->wheelsSelectionIndex : -1;
    if (chosen == _chosen) return;
    _chosen = chosen;
    for (std::size_t i = 0; i < wheelButtonComponents.size(); ++i)
        if (WheelButton* button = wheelButtonComponents[i].get())
            slots::show(button->overlayImage ? button->overlayImage->gameObject() : nullptr,
                        int(i) == chosen);
}

void WheelsPanel::update() {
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
