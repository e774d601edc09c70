/*
 * Runs the showroom around three indexes: car, wheel pack and paint. Selection events only change
 * an index; the next update() brings it into range, copies the catalogue's values onto the shown
 * car, and writes the composition into the vehicleCreator. Upgrades are the exception: they are
 * paid for and written at once, but to the catalogue slot, from which the car gets them with the
 * next copy. The parts of start() depend on each other, since cars need the spawner and their
 * parent, and prices need the merchant and the copied ratings.
 */
#include "game/Assets/Source/GarageSystem/GarageMaster.h"

#include "game/Assets/Source/Audio/Components/AudioObject.h"
#include "game/Assets/Source/DataControl/GamePreferences/GamePrefsContainer.h"
#include "game/Assets/Source/GarageSystem/Components/GarageRotator.h"
#include "game/Assets/Source/GarageSystem/Components/GarageWheel.h"
#include "game/Assets/Source/UI/Components/PaintButton.h"
#include "game/Assets/Source/UI/Components/UpgradeButton.h"
#include "game/Assets/Source/UI/Components/WheelButton.h"
#include "game/Assets/Source/UI/Master/UiMaster.h"

#include "engine/core/Log.h"
#include "engine/core/References.h"
#include "engine/render/MeshRenderer.h"

#include <algorithm>

namespace Assets::Source::GarageSystem {

using Components::GarageCar;
using Components::GarageWheel;
using DataControl::VehiclesData::CarsResourcesContainer;

namespace {

// The points one upgrade adds, 5 when there are no preferences. Despite the setting's name it is
// added as it is, not taken as a share of the rating.
uint16_t upgradeStep() {
    const auto* prefs = DataControl::GamePreferences::GamePrefsContainer::instance.get();
    return prefs ? prefs->upgradePercentage : 5;
}

// Gives every renderer of `car` that draws with the body's material one new material of its own,
// and returns it (nullptr when the car has no body mesh).
std::shared_ptr<engine::render::Material> ownPaint(GarageCar& car) {
    engine::GameObject* body = car.bodyMeshObject.get();
    auto* renderer = body ? body->getComponent<engine::render::MeshRenderer>() : nullptr;
    if (!renderer || !renderer->sharedMaterial) return nullptr;
    // Held separately because the loop below also replaces this renderer's own material; comparing
    // with renderer->sharedMaterial would stop matching the remaining parts from then on.
    const std::shared_ptr<engine::render::Material> original = renderer->sharedMaterial;
    // A copy for each car, so that setting a colour in showPaint() does not recolour other objects
    // drawn with the same material.
    std::shared_ptr<engine::render::Material> paint = original->copy("GaragePaint");
    for (auto* r : car.gameObject()->getComponentsInChildren<engine::render::MeshRenderer>(true))
        if (r->sharedMaterial == original) r->sharedMaterial = paint;
    return paint;
}

} // namespace

GarageMaster::~GarageMaster() = default;

void GarageMaster::singleton() {
    Utilities::registerFirstWins(instance, this);
}

void GarageMaster::visitReferences(engine::ReferenceVisitor& v) {
    v(garageCars);
    v(carsParent);
}

void GarageMaster::subscribe() {
    UI::Master::UiMaster::onCarSwitch.subscribe<&GarageMaster::updateCarSelectionIndex>(this);
    UI::Components::WheelButton::onWheelSelect.subscribe<&GarageMaster::updateWheelsSelectionIndex>(this);
    UI::Components::PaintButton::onPaintSelect.subscribe<&GarageMaster::updatePaintSelectionIndex>(this);
    UI::Components::UpgradeButton::onUpgradeSelect.subscribe<&GarageMaster::receiveUpgradeRequest>(this);
}

void GarageMaster::unsubscribe() {
    UI::Master::UiMaster::onCarSwitch.unsubscribe<&GarageMaster::updateCarSelectionIndex>(this);
    UI::Components::WheelButton::onWheelSelect.unsubscribe<&GarageMaster::updateWheelsSelectionIndex>(this);
    UI::Components::PaintButton::onPaintSelect.unsubscribe<&GarageMaster::updatePaintSelectionIndex>(this);
    UI::Components::UpgradeButton::onUpgradeSelect.unsubscribe<&GarageMaster::receiveUpgradeRequest>(this);
}

void GarageMaster::start() {
    createGarageModules();
    createParentObjects();
    createCars();
    createRotator();
    selectComposition();
    counter = counterMax;
    // The first prices come before the first frame, so no upgrade is ever charged a price of 0.
    synchronizeCarSpecs();
    // Needs the ratings and limits that the line above has just copied onto the car.
    refreshRatingsAndPrices();
}

// update() writes whatever is shown into the vehicleCreator, locked or not. If the player leaves
// while looking at something not owned, the last fully owned composition is put back, so the
// locked one is not carried out of the garage. If none was ever shown, there is nothing to put
// back.
void GarageMaster::onDisable() {
    unsubscribe();
    CarsResourcesContainer* cars = CarsResourcesContainer::instance;
    if (cars && _hasOwned && !shownIsOwned()) cars->vehicleCreator = _lastOwned;
}

// Car, wheels and paint must all be unlocked; one locked part makes the whole composition not
// owned. An index past its list also counts as not owned, which matters when a selection has
// changed but updateSelections() has not yet brought it into range.
bool GarageMaster::shownIsOwned() const {
    const CarsResourcesContainer* cars = CarsResourcesContainer::instance;
    return cars && carSelectionIndex < cars->carsDataSlots.size() &&
           cars->carsDataSlots[carSelectionIndex].carSpecs.isUnlocked &&
           wheelsSelectionIndex < cars->wheelsDataSlots.size() &&
           cars->wheelsDataSlots[wheelsSelectionIndex].wheelSpecs.isUnlocked &&
           paintSelectionIndex < cars->paintDataSlots.size() &&
           cars->paintDataSlots[paintSelectionIndex].paintSpecs.isUnlocked;
}

void GarageMaster::onDestroy() {
    // The merchant stops listening to the buy buttons with its garage.
    _merchant.reset();
}

// Must run before createCars(), which uses _spawner without checking it.
void GarageMaster::createGarageModules() {
    _spawner = std::make_unique<GarageSpawner>();
    _sync = std::make_unique<GarageSynchronizer>();
    _merchant = std::make_unique<GarageMerchant>(this);
    _swipe = std::make_unique<SwipeHandler>();
}

// The cars hang below this object, so turning it, by the rotator or by a swipe, turns the whole
// showroom.
void GarageMaster::createParentObjects() {
    engine::GameObject* parent = engine::GameObject::create("CarsParent");
    parent->transform()->setParent(gameObject()->transform(), false);
    carsParent = parent;
}

void GarageMaster::createCars() {
    garageCars.clear();
    _paints.clear();
    for (GarageCar* car : _spawner->createBodiesObject(carsParent->transform())) {
        garageCars.emplace_back(car);
        // Added even when it is nullptr, so that _paints[i] stays the paint of garageCars[i];
        // showPaint() relies on the two lists running in step.
        _paints.push_back(ownPaint(*car));
    }
    if (garageCars.empty()) engine::Log::error("The garage has no cars to show");
}

void GarageMaster::createRotator() {
    gameObject()->addComponent<Components::GarageRotator>();
}

// The wheels and paint the race drives are the ones shown first, when they are owned, so coming
// back from a race does not quietly put the stock wheels and paint back on the car.
void GarageMaster::selectComposition() {
    const CarsResourcesContainer* cars = CarsResourcesContainer::instance;
    if (!cars) return;
    const auto& creator = cars->vehicleCreator;
    // The names are compared with the vehicleCreator's. Without a match the index keeps its value,
    // and if two unlocked slots share the name the later one wins, as the loop runs to the end.
    for (std::size_t i = 0; i < cars->wheelsDataSlots.size() && i < CarsResourcesContainer::MAX_ENTRIES;
         ++i) {
        const auto& slot = cars->wheelsDataSlots[i];
        if (slot.wheelSpecs.isUnlocked && slot.wheelObject.garageWheelPrefab && creator.wheelResourceName &&
            slot.wheelObject.garageWheelPrefab->name() == *creator.wheelResourceName)
            wheelsSelectionIndex = static_cast<uint8_t>(i);
    }
    for (std::size_t i = 0; i < cars->paintDataSlots.size() && i < CarsResourcesContainer::MAX_ENTRIES; ++i) {
        const auto& slot = cars->paintDataSlots[i];
        if (slot.paintSpecs.isUnlocked && slot.paintObject.garagePaintPrefab && creator.paintResourceName &&
            slot.paintObject.garagePaintPrefab->name() == *creator.paintResourceName)
            paintSelectionIndex = static_cast<uint8_t>(i);
    }
}

// nullptr when the index is past the last car, which can happen between a switch event and the
// next update(), or when the handle is empty. Callers have to check.
GarageCar* GarageMaster::shownCar() const {
    return carSelectionIndex < garageCars.size() ? garageCars[carSelectionIndex].get() : nullptr;
}

// The result may be out of range until updateSelections() corrects it. With four cars, +1 from 3
// gives 4, which becomes 0; -1 from 0 wraps to 255, which also becomes 0.
void GarageMaster::updateCarSelectionIndex(int32_t step) {
    carSelectionIndex = static_cast<uint8_t>(carSelectionIndex + step);
}

void GarageMaster::updateWheelsSelectionIndex(uint8_t index) {
    wheelsSelectionIndex = index;
}

void GarageMaster::updatePaintSelectionIndex(uint8_t index) {
    paintSelectionIndex = index;
}

// Handled inside the event rather than in the next frame, with the prices of the last refresh.
void GarageMaster::receiveUpgradeRequest(UPGRADE_TYPE kind) {
    upgradeStats(kind);
}

void GarageMaster::update() {
    // Also protects the steps below: updateSelections() takes size() - 1 and front() of this list.
    if (garageCars.empty()) return;
    // First, because the later steps use the three indexes. The lock flags are read before the
    // catalogue is copied, so a purchase reaches isCurrentCarUnlocked one frame after the car's
    // own field.
    updateSelections();
    updateLockChecks();
    synchronizeCarSpecs();
    synchronizeWheels();
    showPaint();
    updateCreatedComposition();
}

void GarageMaster::updateSelections() {
    // The car: past the last one means the first; only the shown car is active, so the hidden
    // copies stay out of the draw list.
    if (carSelectionIndex > static_cast<uint8_t>(garageCars.size() - 1)) carSelectionIndex = 0;
    for (std::size_t i = 0; i < garageCars.size(); ++i)
        if (GarageCar* car = garageCars[i].get();
            car && car->gameObject()->activeSelf() != (i == carSelectionIndex))
            car->gameObject()->setActive(i == carSelectionIndex);
    // The wheel pack, the same on every car.
    const GarageCar* first = garageCars.front().get();
    // The first car stands for all when the packs are counted.
    const std::size_t packs = first ? first->wheelsFL.size() : 0;
    // With 5 packs, index 5 is past 4 and becomes 0. With no packs the limit wraps to 255, so the
    // index is left alone and visibleWheels() returns on its empty list.
    if (wheelsSelectionIndex > static_cast<uint8_t>(packs - 1)) wheelsSelectionIndex = 0;
    for (auto& car : garageCars)
        if (GarageCar* c = car.get()) c->visibleWheels(wheelsSelectionIndex);
    // The paint: past the last one means the first.
    const CarsResourcesContainer* cars = CarsResourcesContainer::instance;
    const std::size_t paints = cars ? cars->paintDataSlots.size() : 0;
    // The check for an empty list keeps paints - 1 from wrapping; without any paints the index
    // stays as it is.
    if (paints > 0 && paintSelectionIndex > static_cast<uint8_t>(paints - 1)) paintSelectionIndex = 0;
    // The slower refresh, every seventh frame.
    if (--counter <= 0) {
        counter = counterMax;
        refreshRatingsAndPrices();
    }
    if (_swipe) {
        _swipe->updateSwipe();
        _swipe->rotateObject(gameObject()->transform());
    }
}

// Copies the shown car's ratings and limits for display and has the merchant work out each upgrade
// price from the default, current and limit values. start() calls it once, then updateSelections()
// at its slower pace.
void GarageMaster::refreshRatingsAndPrices() {
    const GarageCar* car = shownCar();
    if (!car || !_merchant) return;
    speed = car->speed;
    handling = car->handling;
    braking = car->braking;
    speedLimitVal = car->speedLimitVal;
    handlingLimitVal = car->handlingLimitVal;
    brakingLimitVal = car->brakingLimitVal;
    speedUpgradePrice =
        _merchant->updateUpgradePriceForSelection(car->speedDefaultVal, car->speed, car->speedLimitVal);
    handlingUpgradePrice = _merchant->updateUpgradePriceForSelection(car->handlingDefaultVal, car->handling,
                                                                     car->handlingLimitVal);
    brakingUpgradePrice =
        _merchant->updateUpgradePriceForSelection(car->brakingDefaultVal, car->braking, car->brakingLimitVal);
    // Equality is enough, as getNewStatsValue() stops an upgrade exactly at the limit.
    isCurrentSpeedUpgradeFull = car->speed == car->speedLimitVal;
    isCurrentHandlingUpgradeFull = car->handling == car->handlingLimitVal;
    isCurrentBrakingUpgradeFull = car->braking == car->brakingLimitVal;
    updatePricing();
}

void GarageMaster::updatePricing() {
    const GarageCar* car = shownCar();
    if (!car) return;
    selectedCarPrice = car->price;
    // The wheel price is read from the car's own front-left copy, which synchronizeWheels() fills.
    // Paint has no such object on the car, so its price comes straight from _sync. A missing wheel
    // gives a price of 0.
    const engine::GameObject* wheel = car->frontLeftWheel(wheelsSelectionIndex);
    const GarageWheel* w = wheel ? wheel->getComponent<GarageWheel>() : nullptr;
    selectedWheelPrice = w ? w->price : 0;
    selectedPaintPrice = _sync ? _sync->synchronizePaint(paintSelectionIndex).price : 0;
}

void GarageMaster::updateLockChecks() {
    const GarageCar* car = shownCar();
    if (!car) return;
    isCurrentCarUnlocked = car->isUnlocked;
    const engine::GameObject* wheel = car->frontLeftWheel(wheelsSelectionIndex);
    const GarageWheel* w = wheel ? wheel->getComponent<GarageWheel>() : nullptr;
    // A car without this wheel copy counts as having the pack locked.
    isCurrentWheelPackUnlocked = w && w->isUnlocked;
    isCurrentPaintUnlocked = _sync && _sync->synchronizePaint(paintSelectionIndex).isUnlocked;
}

// Overwrites the shown car's fields every frame, so a rating or lock state written only to the car
// would be lost with the next copy; lasting changes belong in the catalogue slot. Hidden cars keep
// their older values until they are shown.
void GarageMaster::synchronizeCarSpecs() {
    GarageCar* car = shownCar();
    if (!car || !_sync) return;
    const auto s = _sync->synchronizeCarSpecs(carSelectionIndex);
    car->speed = s.speed;
    car->handling = s.handling;
    car->braking = s.braking;
    car->isUnlocked = s.isUnlocked;
    car->speedLimitVal = s.speedLimitVal;
    car->handlingLimitVal = s.handlingLimitVal;
    car->brakingLimitVal = s.brakingLimitVal;
    car->speedDefaultVal = s.speedDefaultVal;
    car->handlingDefaultVal = s.handlingDefaultVal;
    car->brakingDefaultVal = s.brakingDefaultVal;
    car->price = s.price;
}

void GarageMaster::synchronizeWheels() {
    GarageCar* car = shownCar();
    if (!car || !_sync) return;
    const auto s = _sync->synchronizeWheels(wheelsSelectionIndex);
    // All four corners get the same state, although the price and lock checks here read only the
    // front left. Each list is checked on its own, as their lengths may differ.
    for (auto* list : {&car->wheelsFL, &car->wheelsFR, &car->wheelsRL, &car->wheelsRR}) {
        if (wheelsSelectionIndex >= list->size()) continue;
        if (engine::GameObject* wheel = (*list)[wheelsSelectionIndex].get())
            if (auto* w = wheel->getComponent<GarageWheel>()) {
                w->isUnlocked = s.isUnlocked;
                w->price = s.price;
            }
    }
}

// The selected paint on the shown car, written when the car or the paint changes (so a custom
// colour the player put on since stays until then).
void GarageMaster::showPaint() {
    const CarsResourcesContainer* cars = CarsResourcesContainer::instance;
    if (!cars || paintSelectionIndex >= cars->paintDataSlots.size() || carSelectionIndex >= _paints.size())
        return;
    // Going from car 0 to car 1 and back paints car 0 again with the selected paint, because only
    // the last painted pair is remembered.
    if (_paintedCar == carSelectionIndex && _paintedIndex == paintSelectionIndex) return;
    // Noted before the null check below, so a car without a material of its own is not tried again
    // every frame.
    _paintedCar = carSelectionIndex;
    _paintedIndex = paintSelectionIndex;
    if (const auto& paint = _paints[carSelectionIndex])
        paint->setColor(cars->paintDataSlots[paintSelectionIndex].paintObject.garagePaintColor);
}

// Writes the shown body, wheels, paint and current ratings into the vehicleCreator without asking
// whether they are owned. onDisable() relies on the snapshot taken at the end to undo a locked
// choice.
void GarageMaster::updateCreatedComposition() {
    const GarageCar* car = shownCar();
    if (!car || !_sync) return;
    _sync->updateVehicleCreatorBodyResource(car->gameObject());
    _sync->updateVehicleCreatorWheelResource(car->frontLeftWheel(wheelsSelectionIndex));
    const CarsResourcesContainer* cars = CarsResourcesContainer::instance;
    if (cars && paintSelectionIndex < cars->paintDataSlots.size())
        _sync->updateVehicleCreatorPaintResource(
            cars->paintDataSlots[paintSelectionIndex].paintObject.garagePaintPrefab.get());
    // The arguments go default, limit, current for each rating. They share one type, so a swapped
    // pair would still compile.
    const DataControl::CarsData::Components::CarSpecifications ratings(
        car->speedDefaultVal, car->speedLimitVal, car->speed, car->handlingDefaultVal, car->handlingLimitVal,
        car->handling, car->brakingDefaultVal, car->brakingLimitVal, car->braking, car->isUnlocked,
        car->price);
    _sync->updateVehicleCreatorSpecsResources(ratings.speed, ratings.handling, ratings.braking);
    // After the writes above, so the snapshot holds this frame's composition rather than the
    // previous one.
    if (cars && shownIsOwned()) {
        _lastOwned = cars->vehicleCreator; // the names' storage is reused from the second frame on
        _hasOwned = true;
    }
}

// With a step of 5 and a limit of 100, 60 becomes 65 and 98 becomes 100 instead of 103.
uint16_t GarageMaster::getNewStatsValue(uint16_t current, uint16_t percentage, uint16_t limit) {
    const auto raised = static_cast<uint16_t>(current + percentage);
    return std::clamp<uint16_t>(raised, 0, limit);
}

// Checks the limit, then takes the payment, then writes the value. In this order a full rating
// costs nothing and a refused payment changes nothing.
void GarageMaster::upgradeStats(UPGRADE_TYPE kind) {
    const uint16_t step = upgradeStep();
    const GarageCar* car = shownCar();
    if (!car || !_merchant) return;
    uint16_t limit = 0, current = 0, price = 0;
    const char* full = nullptr;
    switch (kind) {
    case UPGRADE_TYPE::SPEED:
        limit = car->speedLimitVal, current = car->speed, price = speedUpgradePrice;
        full = "Speed upgrade has reached its limitations.";
        break;
    case UPGRADE_TYPE::HANDLING:
        limit = car->handlingLimitVal, current = car->handling, price = handlingUpgradePrice;
        full = "Handling upgrade has reached its limitations.";
        break;
    case UPGRADE_TYPE::BRAKING:
        limit = car->brakingLimitVal, current = car->braking, price = brakingUpgradePrice;
        full = "Braking upgrade has reached its limitations.";
        break;
    // An unknown kind ends here, before any money moves, so the code below has a limit, a price
    // and a message to work with.
    default:
        return;
    }
    if (current == limit) {
        engine::Log::warning(full);
        return;
    }
    // A refusal opens the add-cash pop-up with the price and leaves the rating as it was.
    if (!_merchant->upgradeTransaction(price)) {
        _merchant->triggerAddCashPopUp(price);
        return;
    }
    if (auto* sounds = Audio::Components::AudioObject::instance.get()) sounds->playUpgradeSound();
    const uint16_t value = getNewStatsValue(current, step, limit);
    switch (kind) {
    case UPGRADE_TYPE::SPEED:
        setUpgradedSpeedValue(carSelectionIndex, value);
        break;
    case UPGRADE_TYPE::HANDLING:
        setUpgradedHandlingValue(carSelectionIndex, value);
        break;
    case UPGRADE_TYPE::BRAKING:
        setUpgradedBrakingValue(carSelectionIndex, value);
        break;
    }
}

// Like its two siblings below, writes to the catalogue slot and not to the car;
// synchronizeCarSpecs() brings the value to the shown car in the next update().
void GarageMaster::setUpgradedSpeedValue(uint8_t carIndex, uint16_t value) {
    if (_sync) _sync->writeSpeedToCarsSpecsSlot(carIndex, value);
}

void GarageMaster::setUpgradedHandlingValue(uint8_t carIndex, uint16_t value) {
    if (_sync) _sync->writeHandlingToCarsSpecsSlot(carIndex, value);
}

void GarageMaster::setUpgradedBrakingValue(uint8_t carIndex, uint16_t value) {
    if (_sync) _sync->writeBrakingToCarsSpecsSlot(carIndex, value);
}

} // namespace Assets::Source::GarageSystem
