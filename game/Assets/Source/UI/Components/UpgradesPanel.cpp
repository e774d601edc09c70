/*
 * Builds the upgrade buttons once, then keeps their prices and full marks in step with the garage
 * master by polling. start fetches the template, spawns the buttons from it and refreshes them, in
 * that order, because each step uses what the one before it stored. update then counts frames and
 * calls refresh again. A button is matched to its rating by its position in upgradesButtons, so
 * the order speed, handling, braking must agree between spawnSlotButtons and refresh.
 */
#include "game/Assets/Source/UI/Components/UpgradesPanel.h"

#include "game/Assets/Source/DataControl/UI/UiDataContainer.h"
#include "game/Assets/Source/GarageSystem/GarageMaster.h"
#include "game/Assets/Source/UI/Components/SlotPanelSupport.h"
#include "game/Assets/Source/UI/Components/WheelsPanel.h"

namespace Assets::Source::UI::Components {

using GarageSystem::UPGRADE_TYPE;

void UpgradesPanel::visitReferences(engine::ReferenceVisitor& v) {
    BasePanel::visitReferences(v);
    v(upgradesButtons);
    v(speedUpgradeButton);
    v(handlingUpgradeButton);
    v(brakingUpgradeButton);
    v(speedPriceText);
    v(handlingPriceText);
    v(brakingPriceText);
}

// Has to run before spawnSlotButtons, which reads both slotButton and panel. Without the data
// container slotButton is not assigned here.
void UpgradesPanel::initializePanel() {
    panel = gameObject();
    if (const auto* ui = DataControl::UI::UiDataContainer::instance.get()) slotButton = ui->upgradeButton;
    counter = counterMax;
}

void UpgradesPanel::spawnSlotButtons() {
    const engine::GameObject* slotTemplate = slotButton.get();
    const auto* ui = DataControl::UI::UiDataContainer::instance.get();
    if (!slotTemplate) return;
    // The arrays in this method share the index k: k = 1 picks the name, kind, button handle,
    // price handle and icon of the handling upgrade. A new entry has to go into each of them at
    // the same place.
    const char* names[] = {"SpeedUpgradeButton", "HandlingUpgradeButton", "BrakingUpgradeButton"};
    const UPGRADE_TYPE kinds[] = {UPGRADE_TYPE::SPEED, UPGRADE_TYPE::HANDLING, UPGRADE_TYPE::BRAKING};
    engine::Handle<engine::ui::Button>* buttons[] = {&speedUpgradeButton, &handlingUpgradeButton,
                                                     &brakingUpgradeButton};
    engine::Handle<engine::ui::Text>* prices[] = {&speedPriceText, &handlingPriceText, &brakingPriceText};
    for (int k = 0; k < 3; ++k) {
        engine::GameObject* copy = engine::instantiate(*slotTemplate);
        copy->setName(names[k]);
        copy->transform()->setParent(panel->transform(), false);
        auto* button = copy->getComponent<UpgradeButton>();
        if (!button) continue;
        button->initializeButton(int32_t(kinds[k]));
        upgradesButtons.emplace_back(button);
        *buttons[k] = copy->getComponent<engine::ui::Button>();
        *prices[k] = button->upgradePrice;
        // Uses the wheel buttons' colour set, so both panels answer the pointer and the focus
        // alike.
        if (engine::ui::Button* control = buttons[k]->get()) control->colors = WheelsPanel::buttonColors();
        // Without the data container there is no sprite to take, and the icon keeps the one from
        // the template.
        if (engine::ui::Image* icon = button->mainImage.get(); icon && ui) {
            const engine::ui::Sprite* sprites[] = {&ui->speedUpgradeSprite, &ui->handlingUpgradeSprite,
                                                   &ui->brakingUpgradeSprite};
            icon->setSprite(*sprites[k]);
        }
    }
}

void UpgradesPanel::start() {
    initializePanel();
    spawnSlotButtons();
    refresh();
}

void UpgradesPanel::update() {
    // With counterMax at 10, nine calls return here and the tenth refreshes.
    if (--counter > 0) return;
    counter = counterMax;
    refresh();
}

void UpgradesPanel::refresh() {
    const auto* garage = GarageSystem::GarageMaster::instance.get();
    if (!garage) return;
    speedUpgradePrice = garage->speedUpgradePrice;
    handlingUpgradePrice = garage->handlingUpgradePrice;
    brakingUpgradePrice = garage->brakingUpgradePrice;
    const uint16_t price[] = {speedUpgradePrice, handlingUpgradePrice, brakingUpgradePrice};
    const bool full[] = {garage->isCurrentSpeedUpgradeFull, garage->isCurrentHandlingUpgradeFull,
                         garage->isCurrentBrakingUpgradeFull};
    // The size check covers an empty list, as when no template was found, and the 3 keeps k inside
    // the local arrays.
    for (std::size_t k = 0; k < upgradesButtons.size() && k < 3; ++k) {
        UpgradeButton* button = upgradesButtons[k].get();
        if (!button) continue;
        slots::showPrice(button->upgradePrice.get(), price[k], _scratch);
        if (engine::ui::Image* mark = button->upgradeFullImage.get())
            slots::show(mark->gameObject(), full[k]);
        // The price row and the full mark get opposite states, so the mark takes the place of the
        // price.
        slots::show(button->priceRow.get(), !full[k]);
    }
}

} // namespace Assets::Source::UI::Components
