/*
 * Looks up catalogue slots by index for the garage and hands back copies of their records, while
 * ratings and chosen names go the other way, into the catalogue itself. Reads and rating writes
 * use the slot list pointers; the composition record is reached through _catalogue. An index past
 * the end of its list gives an empty record or drops the write.
 */
#include "game/Assets/Source/GarageSystem/GarageSynchronizer.h"

#include <optional>
#include <string>

namespace Assets::Source::GarageSystem {

using DataControl::VehiclesData::CarsResourcesContainer;

namespace {

// A null object leaves the previous name standing rather than clearing it.
void setName(std::optional<std::string>& field, const engine::GameObject* object) {
    if (!object) return;
    const std::string& name = object->name();
    if (!field || *field != name) field = name;
}

} // namespace

// The instance is looked up only here, so a catalogue that becomes the instance later is not
// picked up. The pointers refer to the catalogue's own lists, so it must outlive this object.
GarageSynchronizer::GarageSynchronizer(CarsResourcesContainer* catalogue)
    : _catalogue(catalogue ? catalogue : CarsResourcesContainer::instance) {
    if (!_catalogue) return;
    carsSlotObjects = &_catalogue->carsDataSlots;
    wheelSlotObjects = &_catalogue->wheelsDataSlots;
    paintSlotObjects = &_catalogue->paintDataSlots;
}

// Gives a pointer into the list itself, which is how the write methods change the catalogue. Use
// it at once: growing the list can leave it dangling. With 3 cars, index 3 gives null.
GarageSynchronizer::CarSpecifications* GarageSynchronizer::carSpecsAt(uint8_t carIndex) const {
    if (!carsSlotObjects || carIndex >= carsSlotObjects->size()) return nullptr;
    return &(*carsSlotObjects)[carIndex].carSpecs;
}

GarageSynchronizer::CarSpecifications GarageSynchronizer::synchronizeCarSpecs(uint8_t carIndex) const {
    const CarSpecifications* s = carSpecsAt(carIndex);
    if (!s) return {};
    return CarSpecifications(s->speedDefaultVal, s->speedLimitVal, s->speed, s->handlingDefaultVal,
                             s->handlingLimitVal, s->handling, s->brakingDefaultVal, s->brakingLimitVal,
                             s->braking, s->isUnlocked, s->price);
}

GarageSynchronizer::WheelSpecifications GarageSynchronizer::synchronizeWheels(uint8_t wheelsIndex) const {
    if (!wheelSlotObjects || wheelsIndex >= wheelSlotObjects->size()) return {};
    return (*wheelSlotObjects)[wheelsIndex].wheelSpecs;
}

GarageSynchronizer::PaintSpecifications GarageSynchronizer::synchronizePaint(uint8_t paintIndex) const {
    if (!paintSlotObjects || paintIndex >= paintSlotObjects->size()) return {};
    return (*paintSlotObjects)[paintIndex].paintSpecs;
}

void GarageSynchronizer::updateVehicleCreatorBodyResource(const engine::GameObject* body) {
    if (_catalogue) setName(_catalogue->vehicleCreator.bodyResourceName, body);
}

void GarageSynchronizer::updateVehicleCreatorWheelResource(const engine::GameObject* wheel) {
    if (_catalogue) setName(_catalogue->vehicleCreator.wheelResourceName, wheel);
}

void GarageSynchronizer::updateVehicleCreatorPaintResource(const engine::GameObject* paint) {
    if (_catalogue) setName(_catalogue->vehicleCreator.paintResourceName, paint);
}

// The three ratings are stored as given, with no range check here.
void GarageSynchronizer::updateVehicleCreatorSpecsResources(uint16_t speed, uint16_t handling,
                                                            uint16_t braking) {
    if (!_catalogue) return;
    auto& creator = _catalogue->vehicleCreator;
    creator.speed = speed;
    creator.handling = handling;
    creator.braking = braking;
}

// The raw value goes into the slot; it is brought into range only in the copy synchronizeCarSpecs
// returns.
void GarageSynchronizer::writeSpeedToCarsSpecsSlot(uint8_t carIndex, uint16_t value) {
    if (CarSpecifications* s = carSpecsAt(carIndex)) s->speed = value;
}

void GarageSynchronizer::writeHandlingToCarsSpecsSlot(uint8_t carIndex, uint16_t value) {
    if (CarSpecifications* s = carSpecsAt(carIndex)) s->handling = value;
}

void GarageSynchronizer::writeBrakingToCarsSpecsSlot(uint8_t carIndex, uint16_t value) {
    if (CarSpecifications* s = carSpecsAt(carIndex)) s->braking = value;
}

} // namespace Assets::Source::GarageSystem
