/*
 * Turns the player's cash into unlocked catalogue entries and prices rating upgrades. A buy click
 * is stored as the current request, paid from the profile, and then opens the catalogue slot that
 * the garage master has selected for that kind of item. Purchases and upgrades share one payment
 * check. The price functions change nothing: they turn a rating into a step number and that into a
 * price.
 */
#include "game/Assets/Source/GarageSystem/GarageMerchant.h"

#include "game/Assets/Source/Audio/Components/AudioObject.h"
#include "game/Assets/Source/DataControl/GamePreferences/GamePrefsContainer.h"
#include "game/Assets/Source/DataControl/Profile/ProfileDataContainer.h"
#include "game/Assets/Source/DataControl/VehiclesData/CarsResourcesContainer.h"
#include "game/Assets/Source/GarageSystem/GarageMaster.h"
#include "game/Assets/Source/UI/Components/BuyButton.h"
#include "game/Assets/Source/UI/Components/BuyCarButton.h"

#include "engine/core/Log.h"

namespace Assets::Source::GarageSystem {

using DataControl::CarsData::Components::PaintSpecifications;
using DataControl::CarsData::Components::WheelSpecifications;
using DataControl::Profile::ProfileDataContainer;
using DataControl::VehiclesData::CarDataSlot;
using DataControl::VehiclesData::CarsResourcesContainer;

GarageMerchant::GarageMerchant(GarageMaster* owner) : _owner(owner) {
    if (const auto* prefs = DataControl::GamePreferences::GamePrefsContainer::instance.get()) {
        // Read once here, so a later change to the preferences does not reach a merchant that
        // already exists.
        upgradePercentage = prefs->upgradePercentage;
        initialUpgradePrice = prefs->startUpgradePrice;
    }
    subscribe();
}

GarageMerchant::~GarageMerchant() {
    unsubscribe();
}

void GarageMerchant::subscribe() {
    UI::Components::BuyButton::onBuyClicked.subscribe<&GarageMerchant::receiveBuyRequest>(this);
    UI::Components::BuyCarButton::onBuyCarClick.subscribe<&GarageMerchant::receiveBuyRequest>(this);
}

// Has to name the same handlers and object as subscribe, because the destructor relies on it to
// leave neither button's event pointing at a destroyed merchant.
void GarageMerchant::unsubscribe() {
    UI::Components::BuyButton::onBuyClicked.unsubscribe<&GarageMerchant::receiveBuyRequest>(this);
    UI::Components::BuyCarButton::onBuyCarClick.unsubscribe<&GarageMerchant::receiveBuyRequest>(this);
}

int32_t GarageMerchant::CurrentCash() const {
    const ProfileDataContainer* profile = ProfileDataContainer::instance;
    return profile ? profile->userCash : 0;
}

bool GarageMerchant::pay(uint16_t price) {
    ProfileDataContainer* profile = ProfileDataContainer::instance;
    // Cash equal to the price is enough. Without a profile even a price of 0 is refused, because
    // this test comes before the comparison.
    if (!profile || CurrentCash() < price) return false;
    profile->subtractCash(price);
    return true;
}

// Plays no sound and raises no event on failure, so the caller has to react to false itself.
bool GarageMerchant::upgradeTransaction(uint16_t price) {
    return pay(price);
}

bool GarageMerchant::purchaseTransaction(uint16_t price) {
    if (!pay(price)) return false;
    if (auto* sounds = Audio::Components::AudioObject::instance.get()) sounds->playPurchaseSound();
    return true;
}

void GarageMerchant::receiveBuyRequest(const BuyRequest& request) {
    buyRequestData = request;
    objectPrice = request.price;
    // The item goes on as a reference into buyRequestData, so the stored request must stay
    // untouched until the kind of item has been tested.
    tryUnlockItem(buyRequestData.item, objectPrice);
}

void GarageMerchant::tryUnlockItem(const BuyItem& item, uint16_t price) {
    if (!purchaseTransaction(price)) {
        triggerAddCashPopUp(price);
    } else if (CarsResourcesContainer* cars = CarsResourcesContainer::instance; cars && _owner) {
        // The item's kind says what is unlocked; which one is the garage's selection of that kind now.
        auto unlock = [](auto& slots, uint8_t index, auto member) {
            // An empty list or a selection past its end leaves the catalogue unchanged.
            if (index >= slots.size()) return;
            auto& specs = slots[index].*member;
            specs.isUnlocked = true;
            specs.price = 0;
        };
        if (std::holds_alternative<PaintSpecifications>(item))
            unlock(cars->paintDataSlots, _owner->paintSelectionIndex,
                   &DataControl::VehiclesData::PaintDataSlot::paintSpecs);
        else if (std::holds_alternative<WheelSpecifications>(item))
            unlock(cars->wheelsDataSlots, _owner->wheelsSelectionIndex,
                   &DataControl::VehiclesData::WheelDataSlot::wheelSpecs);
        else if (std::holds_alternative<CarDataSlot>(item))
            unlock(cars->carsDataSlots, _owner->carSelectionIndex, &CarDataSlot::carSpecs);
    }
    // Runs after success and failure alike. It has to stay last, since clearing the request also
    // resets the item that the tests above read.
    flushPurchaseData();
}

void GarageMerchant::flushPurchaseData() {
    buyRequestData = BuyRequest{};
    objectPrice = 0;
}

void GarageMerchant::triggerAddCashPopUp(uint16_t price) {
    onPurchaseFailed.raise(price);
}

uint16_t GarageMerchant::getNextUpgradeIndex(uint16_t defaultValue, uint16_t current, uint16_t) const {
    // A step of 0 would divide by zero: the price rule then counts every point as a step.
    const int percentage = upgradePercentage == 0 ? 1 : upgradePercentage;
    // Integer division drops a started step. With a default of 100 and a step of 5, a rating of
    // 100 gives 1, and both 110 and 112 give 10 / 5 + 1 = 3.
    return static_cast<uint16_t>((int(current) - int(defaultValue)) / percentage + 1);
}

uint16_t GarageMerchant::getActualUpgradePrice(uint16_t step, uint16_t initialPrice) {
    // The price grows linearly and has to fit in 16 bits: with a first price of 500, step 3 costs
    // 1500 and step 131 costs 65500.
    return static_cast<uint16_t>(step * initialPrice);
}

uint16_t GarageMerchant::updateUpgradePriceForSelection(uint16_t defaultValue, uint16_t current,
                                                        uint16_t limit) const {
    return getActualUpgradePrice(getNextUpgradeIndex(defaultValue, current, limit), initialUpgradePrice);
}

} // namespace Assets::Source::GarageSystem
