#pragma once
// The merchant turns the player's cash into ownership and ratings: it answers the two buy buttons'
// requests (a wheel pack or a paint, or a car), prices the next upgrade step of a rating and charges
// for the upgrades the garage master carries out. When the cash does not cover a price it raises
// onPurchaseFailed with the price, and the garage's interface opens the pop-up that says how much
// is missing.
//
// The garage master makes one when it starts and drops it when it is destroyed; the merchant
// listens to the buy buttons for exactly that long, so one merchant answers each click.
#include "game/Assets/Source/GarageSystem/BuyRequest.h"
#include "game/Assets/Source/Utilities/Event.h"
#include "game/Assets/Source/Utilities/IMessaging.h"

#include <cstdint>

namespace Assets::Source::GarageSystem {

class GarageMaster;

class GarageMerchant : public Utilities::IMessaging {
  public:
    // Raised with the price when a purchase or an upgrade cannot be paid.
    static inline Utilities::Event<GarageMerchant, uint16_t> onPurchaseFailed{
        "onPurchaseFailed", Utilities::NoListeners::Level::WARNING};

    // Copies the upgrade step and the first price from GamePrefsContainer (5 and 500 without one)
    // and starts listening to the buy buttons. `owner` is the garage master whose selection a
    // purchase unlocks.
    explicit GarageMerchant(GarageMaster* owner);
    ~GarageMerchant() override;
    GarageMerchant(const GarageMerchant&) = delete;
    GarageMerchant& operator=(const GarageMerchant&) = delete;

    uint16_t upgradePercentage = 5;
    uint16_t initialUpgradePrice = 500;
    // The request being handled; empty between requests.
    BuyRequest buyRequestData;
    uint16_t objectPrice = 0;

    // The profile's cash (0 without a profile).
    int32_t CurrentCash() const;

    void receiveBuyRequest(const BuyRequest& request);
    // True when the cash covers the price; then the price is taken (and, for a purchase, the
    // purchase sound plays).
    bool purchaseTransaction(uint16_t price);
    bool upgradeTransaction(uint16_t price);
    void tryUnlockItem(const BuyItem& item, uint16_t price);
    void triggerAddCashPopUp(uint16_t price);

    // The number of the next upgrade step of a rating: (current - default) / upgradePercentage + 1.
    uint16_t getNextUpgradeIndex(uint16_t defaultValue, uint16_t current, uint16_t limit) const;
    static uint16_t getActualUpgradePrice(uint16_t step, uint16_t initialPrice);
    uint16_t updateUpgradePriceForSelection(uint16_t defaultValue, uint16_t current, uint16_t limit) const;

    void subscribe() override;
    void unsubscribe() override;

  private:
    void flushPurchaseData();
    bool pay(uint16_t price);

    GarageMaster* _owner;
};

} // namespace Assets::Source::GarageSystem
