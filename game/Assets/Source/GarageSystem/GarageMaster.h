#pragma once
// The heart of the garage scene. It builds the showroom (every car, each with every wheel pack),
// follows the car, wheel-pack and paint selection the interface sends, shows the selected car with
// the selected wheels and paint, mirrors the catalogue's ratings, prices and lock states into the
// showroom and publishes them for the panels, and writes the shown composition into the
// catalogue's composition record every frame, so the race builds the same car. Upgrade requests
// arrive here and are charged through the merchant.
//
// Each frame, in this order: the selections (car, wheels, paint, the refresh of ratings and prices
// every seventh frame, the swipe), the lock checks, the car's and the wheel pack's records from
// the catalogue into the showroom, and the composition. The first two read what the last two wrote
// one frame earlier, so a purchase shows in the lock fields one frame after it lands in the
// catalogue, and in the prices and "full" flags up to seven frames later.
//
// The composition follows whatever is shown, owned or not; when the garage closes with something not
// owned on show, the last fully owned composition is put back (the scene makes the garage master
// before the data master, so this happens before the catalogue is saved).
//
// One per scene, first wins. Its spawner, synchronizer, merchant and swipe handler live as long as
// it does.
#include "game/Assets/Source/GarageSystem/Components/GarageCar.h"
#include "game/Assets/Source/GarageSystem/GarageMerchant.h"
#include "game/Assets/Source/GarageSystem/GarageSpawner.h"
#include "game/Assets/Source/GarageSystem/GarageSynchronizer.h"
#include "game/Assets/Source/GarageSystem/SwipeHandler.h"
#include "game/Assets/Source/GarageSystem/UpgradeType.h"
#include "game/Assets/Source/Utilities/IMessaging.h"
#include "game/Assets/Source/Utilities/ISingleton.h"

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/render/Material.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Assets::Source::GarageSystem {

class GarageMaster : public engine::Component, public Utilities::IMessaging, public Utilities::ISingleton {
    LW_COMPONENT(GarageMaster)

  public:
    static inline Utilities::SceneInstance<GarageMaster> instance;

    GarageMaster() = default;
    // A copy builds its own showroom and modules when it starts.
    GarageMaster(const GarageMaster& other) : engine::Component(other), counterMax(other.counterMax) {}
    ~GarageMaster() override;

    std::vector<engine::Handle<Components::GarageCar>> garageCars;
    uint8_t carSelectionIndex = 0;
    uint8_t wheelsSelectionIndex = 0;
    uint8_t paintSelectionIndex = 0;
    bool isCurrentCarUnlocked = false;
    bool isCurrentWheelPackUnlocked = false;
    bool isCurrentPaintUnlocked = false;
    uint16_t speed = 0, handling = 0, braking = 0;
    uint16_t speedLimitVal = 0, handlingLimitVal = 0, brakingLimitVal = 0;
    uint16_t speedUpgradePrice = 0, handlingUpgradePrice = 0, brakingUpgradePrice = 0;
    bool isCurrentSpeedUpgradeFull = false;
    bool isCurrentHandlingUpgradeFull = false;
    bool isCurrentBrakingUpgradeFull = false;
    uint16_t selectedCarPrice = 0;
    uint16_t selectedWheelPrice = 0;
    uint16_t selectedPaintPrice = 0;
    engine::Handle<engine::GameObject> carsParent;
    int32_t counter = 0;
    int32_t counterMax = 7;

    GarageSpawner* garageSpawner() const { return _spawner.get(); }
    GarageSynchronizer* garageSync() const { return _sync.get(); }
    GarageMerchant* garageMerchant() const { return _merchant.get(); }
    SwipeHandler* swipeHandler() const { return _swipe.get(); }

    // The shown car, or nullptr before the showroom is built.
    Components::GarageCar* shownCar() const;

    // The event handlers.
    void updateCarSelectionIndex(int32_t step);
    void updateWheelsSelectionIndex(uint8_t index);
    void updatePaintSelectionIndex(uint8_t index);
    void receiveUpgradeRequest(UPGRADE_TYPE kind);

    // Charges the next step of `kind` on the shown car and raises its rating by the upgrade step
    // (never past the limit); a rating at its limit is refused before any payment.
    void upgradeStats(UPGRADE_TYPE kind);
    static uint16_t getNewStatsValue(uint16_t current, uint16_t percentage, uint16_t limit);
    void setUpgradedSpeedValue(uint8_t carIndex, uint16_t value);
    void setUpgradedHandlingValue(uint8_t carIndex, uint16_t value);
    void setUpgradedBrakingValue(uint8_t carIndex, uint16_t value);

    void subscribe() override;
    void unsubscribe() override;
    void singleton() override;
    void visitReferences(engine::ReferenceVisitor& v) override;

  protected:
    void awake() override { singleton(); }
    void onEnable() override { subscribe(); }
    void onDisable() override;
    void start() override;
    void update() override;
    void onDestroy() override;

  private:
    void createGarageModules();
    void createParentObjects();
    void createCars();
    void createRotator();
    void selectComposition();

    void updateSelections();
    void refreshRatingsAndPrices();
    void updatePricing();
    void updateLockChecks();
    void synchronizeCarSpecs();
    void synchronizeWheels();
    void showPaint();
    void updateCreatedComposition();

    std::unique_ptr<GarageSpawner> _spawner;
    std::unique_ptr<GarageSynchronizer> _sync;
    std::unique_ptr<GarageMerchant> _merchant;
    std::unique_ptr<SwipeHandler> _swipe;
    // Each showroom car's own body paint, by car index.
    std::vector<std::shared_ptr<engine::render::Material>> _paints;
    // The last composition whose car, wheel pack and paint were all owned: leaving the garage with
    // something for sale on show puts it back, so no race is ever driven in what was not bought.
    Vehicles::Components::VehicleCreatorModule _lastOwned;
    bool _hasOwned = false;
    bool shownIsOwned() const;
    int _paintedCar = -1;
    int _paintedIndex = -1;
};

} // namespace Assets::Source::GarageSystem
