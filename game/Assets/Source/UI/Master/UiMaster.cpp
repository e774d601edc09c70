/*
 * Runs the garage interface: which panels start open, switching cars, starting a race, unlocking a
 * car through a video ad, and the add-cash pop-up. start restores stored unlocks before it raises
 * the first car switch, so ownership is current when listeners and the unlock button use it. Car
 * changes go out through onCarSwitch, and the resulting selection is read back from the garage
 * master. A failed purchase arrives as an event and opens the pop-up; the cancel button's event
 * allows the next one. Prefs keep the selected car, the unlocks and the privacy answer.
 */
#include "game/Assets/Source/UI/Master/UiMaster.h"

#include "game/Assets/Source/DataControl/UI/UiDataContainer.h"
#include "game/Assets/Source/DataControl/VehiclesData/CarsResourcesContainer.h"
#include "game/Assets/Source/GarageSystem/GarageMaster.h"
#include "game/Assets/Source/GarageSystem/GarageMerchant.h"
#include "game/Assets/Source/UI/Components/CancelButton.h"
#include "game/Assets/Source/UI/Components/PopUpAddCash.h"

#include "game/Global/GameManager.h"

#include "engine/core/Log.h"
#include "engine/core/References.h"
#include "engine/core/Runtime.h"
#include "engine/packages/ads/Advertising.h"
#include "engine/platform/Application.h"
#include "engine/platform/Prefs.h"

namespace Assets::Source::UI::Master {

using DataControl::VehiclesData::CarsResourcesContainer;
using GarageSystem::GarageMaster;

void UiMaster::visitReferences(engine::ReferenceVisitor& v) {
    v(rootPanel);
    v(garagePanel);
    v(panels);
    v(unlockCarButton);
    v(privacyDialog);
    v(videoAdNotAvailableDialog);
}

void UiMaster::awake() {
    if (panels.empty()) engine::Log::error("Panels are null");
}

// Each subscription here has its counterpart in unsubscribe. Change both together, since the
// events are given a pointer to this object.
void UiMaster::subscribe() {
    GarageSystem::GarageMerchant::onPurchaseFailed.subscribe<&UiMaster::spawnPopUpPanel>(this);
    Components::CancelButton::onCancelClose.subscribe<&UiMaster::resetPopUpPanelSpawnCondition>(this);
}

void UiMaster::unsubscribe() {
    GarageSystem::GarageMerchant::onPurchaseFailed.unsubscribe<&UiMaster::spawnPopUpPanel>(this);
    Components::CancelButton::onCancelClose.unsubscribe<&UiMaster::resetPopUpPanelSpawnCondition>(this);
}

void UiMaster::start() {
    // The dialog is opened only while the key is absent; AcceptPrivacy writes it, so an accepted
    // dialog is not opened again here.
    if (engine::GameObject* dialog = privacyDialog.get(); dialog && !engine::Prefs::hasKey(PRIVACY_KEY))
        dialog->setActive(true);
    for (auto& p : panels)
        if (Base::BasePanel* panel = p.get()) panel->gameObject()->setActive(false);
    // Comes after the loop, so the garage panel ends up active even if it is also listed in
    // panels.
    if (engine::GameObject* garage = garagePanel.get()) garage->setActive(true);
    // Restores the stored unlocks of slots 1 and 2, under the same slotName key that
    // unlockCarByReward writes. A missing key reads as 0, and the size check allows for a shorter
    // catalogue.
    if (CarsResourcesContainer* cars = CarsResourcesContainer::instance)
        for (std::size_t i = 1; i <= 2 && i < cars->carsDataSlots.size(); ++i)
            if (engine::Prefs::getInt(cars->carsDataSlots[i].slotName, 0) == FLAG_SET)
                cars->carsDataSlots[i].carSpecs.isUnlocked = true;
    switchCar(engine::Prefs::getInt(SELECTED_CAR_KEY, 0));
}

void UiMaster::switchCar(int32_t step) {
    if (!onCarSwitch.hasListeners()) {
        engine::Log::warning("No listeners found for event 'onCarSwitch'");
        return;
    }
    onCarSwitch.raise(step);
    const GarageMaster* garage = GarageMaster::instance.get();
    const CarsResourcesContainer* cars = CarsResourcesContainer::instance;
    if (!garage || !cars) return;
    // Read after the raise, so a selection changed by a listener during the event is the one the
    // unlock button follows.
    const uint8_t index = garage->carSelectionIndex;
    engine::GameObject* unlock = unlockCarButton.get();
    if (!unlock) return;
    // Slot 1 is the one that can bring up the unlock button, and only while its car is locked; any
    // other slot hides it.
    if (index == 1) {
        if (index < cars->carsDataSlots.size() && cars->carsDataSlots[index].carSpecs.isUnlocked) return;
        unlock->setActive(true);
    } else {
        unlock->setActive(false);
    }
}

void UiMaster::startGame() {
    onStartGame.raise();
}

void UiMaster::SaveSelectedCar() {
    // The interstitial is requested whether or not there is a garage master to save from.
    engine::ads::service().showInterstitial(INTERSTITIAL_PLACEMENT);
    if (const GarageMaster* garage = GarageMaster::instance.get())
        engine::Prefs::setInt(SELECTED_CAR_KEY, garage->carSelectionIndex);
}

void UiMaster::driveSelectedCar() {
    const GarageMaster* garage = GarageMaster::instance.get();
    // Only an owned car with owned wheels and paint goes on the road (the control panel shows the
    // buy controls otherwise).
    if (garage && !(garage->isCurrentCarUnlocked && garage->isCurrentWheelPackUnlocked &&
                    garage->isCurrentPaintUnlocked))
        return;
    SaveSelectedCar();
    // Set before the start event, so its listeners already see that this is not a career race.
    GameManager::Instance().isCareerMode = false;
    startGame();
}

void UiMaster::UnlockCarByWatchingVideoAd() {
    const CarsResourcesContainer* cars = CarsResourcesContainer::instance;
    // Stops before an ad is requested when its reward would change nothing: no catalogue, no such
    // slot, or a car already owned.
    if (!cars || REWARD_CAR_SLOT >= cars->carsDataSlots.size() ||
        cars->carsDataSlots[REWARD_CAR_SLOT].carSpecs.isUnlocked)
        return;
    // The unlock is passed as a callback and does not happen on this line. A false result falls
    // through to the dialog that says no video is available.
    if (_carVideo.show(this, [this] { unlockCarByReward(REWARD_CAR_SLOT); })) return;
    engine::Log::info("Reward unavailable");
    if (engine::GameObject* dialog = videoAdNotAvailableDialog.get()) dialog->setActive(true);
}

void UiMaster::unlockCarByReward(std::size_t slot) {
    CarsResourcesContainer* cars = CarsResourcesContainer::instance;
    // Checked again because this runs from the ad's callback, and the catalogue is looked up
    // afresh.
    if (!cars || slot >= cars->carsDataSlots.size()) return;
    auto& car = cars->carsDataSlots[slot];
    // The pref carries the unlock into later runs, while the flag and the zero price apply it to
    // the catalogue already in memory.
    engine::Prefs::setInt(car.slotName, FLAG_SET);
    car.carSpecs.isUnlocked = true;
    car.carSpecs.price = 0;
    if (engine::GameObject* unlock = unlockCarButton.get()) unlock->setActive(false);
}

void UiMaster::AcceptPrivacy() {
    engine::Prefs::setInt(PRIVACY_KEY, FLAG_SET);
    if (engine::GameObject* dialog = privacyDialog.get()) dialog->setActive(false);
}

void UiMaster::VisitWeb() {
    if (!privacyURL.empty()) engine::Application::openURL(privacyURL);
}

void UiMaster::spawnPopUpPanel(uint16_t price) {
    // Further failed purchases while the pop-up is open would stack more copies; the flag drops
    // them until the cancel event clears it.
    if (_wasPopUpPanelSpawned) return;
    const auto* ui = DataControl::UI::UiDataContainer::instance.get();
    const engine::GameObject* popUpTemplate = ui ? ui->popUpAddCashPanel.get() : nullptr;
    if (!popUpTemplate) {
        engine::Log::error("Pop up add cash panel is null");
        return;
    }
    // Set only once a template is found, so a failed attempt does not block later ones.
    _wasPopUpPanelSpawned = true;
    engine::GameObject* popUp = engine::instantiate(*popUpTemplate);
    popUp->setName(popUpTemplate->name());
    if (engine::GameObject* root = rootPanel.get()) popUp->transform()->setParent(root->transform(), false);
    if (auto* panel = popUp->getComponentInChildren<Components::PopUpAddCash>()) panel->setPanelData(price);
}

void UiMaster::resetPopUpPanelSpawnCondition() {
    _wasPopUpPanelSpawned = false;
}

} // namespace Assets::Source::UI::Master
