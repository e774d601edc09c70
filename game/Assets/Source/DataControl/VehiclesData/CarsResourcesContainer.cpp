/*
 * Keeps the garage's slots within their rules and carries them to and from one binary file. Saving
 * turns the slots and the composition into one record, which writeFile writes at once or
 * prepareSave hands out as bytes, with the outcome reported to finishSave. Loading applies the
 * record over the slots index by index, and a load that fails ends in createContainerData. Both
 * directions ask _file to prepare before they read or write.
 */
#include "game/Assets/Source/DataControl/VehiclesData/CarsResourcesContainer.h"

#include "game/Assets/Source/DataControl/VehiclesData/CarsDataObjectBuilder.h"
#include "game/Assets/Source/GarageSystem/Components/GaragePaint.h"
#include "game/Assets/Source/Utilities/Constants.h"
#include "game/KestrowUtility/DataSerializer.h"

#include "engine/core/Log.h"

#include <algorithm>

namespace Assets::Source::DataControl::VehiclesData {

using CarsData::Components::CarSpecifications;
using CarsData::Components::PaintSpecifications;
using CarsData::Components::WheelSpecifications;
using GarageSystem::Components::GaragePaint;
using KestrowUtility::DataSerializer;
using Utilities::Constants;

namespace {

constexpr const char* SAVE_REPORT = "<color=green>[Save report] saved <b>cars</b> resources</color>\npath: ";
constexpr const char* LOAD_REPORT =
    "<color=orange>[Load report] loaded <b>cars</b> resources</color>\npath: ";
constexpr const char* CREATE_REPORT =
    "<color=red>[Create report] created <b>cars</b> resources</color>\npath: ";

// 500 x index, held at the top of the 16-bit price range for very long lists.
uint16_t resetPrice(std::size_t index) {
    // The product is taken in std::size_t and capped before it is narrowed: index 131 gives 65500,
    // while index 132 gives 66000, which becomes 65535 instead of wrapping to 464.
    const std::size_t price = index * CarsResourcesContainer::ITEM_PRICE_STEP;
    return static_cast<uint16_t>(std::min<std::size_t>(price, UINT16_MAX));
}

// The pointer to member limits the copy to one field, here the specs, so a slot's name and
// template never come from the file. With 5 slots and 3 saved elements, indices 0 to 2 are
// replaced and 3 and 4 keep their values.
template <class Slot, class Saved, class Member>
void replaceShared(std::vector<Slot>& slots, const std::vector<Saved>& saved, Member member) {
    const std::size_t shared = std::min(slots.size(), saved.size());
    for (std::size_t i = 0; i < shared; ++i)
        slots[i].*member = saved[i];
}

} // namespace

std::string CarsResourcesContainer::filePath() {
    return persistentFilePath(Constants::PPATH_CARS_DATA);
}

// The instance is published before the check and an empty list is only logged, so the other
// methods must cope with empty lists.
void CarsResourcesContainer::initializeContainer() {
    instance = this;
    if (carsDataSlots.empty() || wheelsDataSlots.empty() || paintDataSlots.empty())
        engine::Log::error("Some array from resources is null. Not allowed!");
}

// The last pass sets both lock state and price itself, so the first items come out unlocked and
// free even if they were locked or priced when the passes began.
void CarsResourcesContainer::updateEditor() {
    updateColorSlots();
    checkUnlockedItemsPrices();
    checkSpecsRanges();
    keepDefaultAlwaysOpenAndFree();
}

void CarsResourcesContainer::updateColorSlots() {
    if (paintDataSlots.empty()) return;
    // All or nothing: one slot without a usable template leaves every colour as it is.
    for (const PaintDataSlot& slot : paintDataSlots) {
        const engine::GameObject* paintTemplate = slot.paintObject.garagePaintPrefab.get();
        if (!paintTemplate || !paintTemplate->getComponent<GaragePaint>()) return;
    }
    // No null checks are needed here: the loop above has already returned if any slot lacked its
    // template or its GaragePaint.
    for (PaintDataSlot& slot : paintDataSlots)
        slot.paintObject.garagePaintColor =
            slot.paintObject.garagePaintPrefab->getComponent<GaragePaint>()->paintColor;
}

// This works one way: the old price is not remembered, so locking an item later does not bring it
// back by itself.
void CarsResourcesContainer::checkUnlockedItemsPrices() {
    for (CarDataSlot& slot : carsDataSlots)
        if (slot.carSpecs.isUnlocked && slot.carSpecs.price != 0) slot.carSpecs.price = 0;
    for (WheelDataSlot& slot : wheelsDataSlots)
        if (slot.wheelSpecs.isUnlocked && slot.wheelSpecs.price != 0) slot.wheelSpecs.price = 0;
    for (PaintDataSlot& slot : paintDataSlots)
        if (slot.paintSpecs.isUnlocked && slot.paintSpecs.price != 0) slot.paintSpecs.price = 0;
}

void CarsResourcesContainer::checkSpecsRanges() {
    for (CarDataSlot& slot : carsDataSlots) {
        CarSpecifications& s = slot.carSpecs;
        if (s.speedLimitVal > RATING_LIMIT) s.speedLimitVal = RATING_LIMIT;
        if (s.handlingLimitVal > RATING_LIMIT) s.handlingLimitVal = RATING_LIMIT;
        if (s.brakingLimitVal > RATING_LIMIT) s.brakingLimitVal = RATING_LIMIT;
    }
}

void CarsResourcesContainer::keepDefaultAlwaysOpenAndFree() {
    if (!carsDataSlots.empty()) {
        carsDataSlots[0].carSpecs.isUnlocked = true;
        carsDataSlots[0].carSpecs.price = 0;
    }
    if (!wheelsDataSlots.empty()) {
        wheelsDataSlots[0].wheelSpecs.isUnlocked = true;
        wheelsDataSlots[0].wheelSpecs.price = 0;
    }
    if (!paintDataSlots.empty()) {
        paintDataSlots[0].paintSpecs.isUnlocked = true;
        paintDataSlots[0].paintSpecs.price = 0;
    }
}

// The default car gets its ratings back too and is spared only the lock, whereas the wheel and
// paint loops start at 1 and leave the default items alone. The wheel pack at index 3, for
// example, ends up locked at 1500.
void CarsResourcesContainer::resetContainer() {
    for (std::size_t i = 0; i < carsDataSlots.size(); ++i) {
        CarSpecifications& s = carsDataSlots[i].carSpecs;
        s.speed = s.speedDefaultVal;
        s.handling = s.handlingDefaultVal;
        s.braking = s.brakingDefaultVal;
        if (i != 0) s.isUnlocked = false;
    }
    for (std::size_t i = 1; i < wheelsDataSlots.size(); ++i) {
        wheelsDataSlots[i].wheelSpecs.price = resetPrice(i);
        wheelsDataSlots[i].wheelSpecs.isUnlocked = false;
    }
    for (std::size_t i = 1; i < paintDataSlots.size(); ++i) {
        paintDataSlots[i].paintSpecs.price = resetPrice(i);
        paintDataSlots[i].paintSpecs.isUnlocked = false;
    }
}

void CarsResourcesContainer::recreateCarsDataSlots(const std::vector<CarSpecifications>& saved) {
    replaceShared(carsDataSlots, saved, &CarDataSlot::carSpecs);
}

void CarsResourcesContainer::recreateWheelsDataSlots(const std::vector<WheelSpecifications>& saved) {
    replaceShared(wheelsDataSlots, saved, &WheelDataSlot::wheelSpecs);
}

void CarsResourcesContainer::recreatePaintsDataSlots(const std::vector<PaintSpecifications>& saved) {
    replaceShared(paintDataSlots, saved, &PaintDataSlot::paintSpecs);
}

bool CarsResourcesContainer::applyRecord(const Components::CarsDataObject& record) {
    // All three lists are tested before any slot changes, so an incomplete record cannot leave
    // cars from the file beside wheels from memory.
    if (!record.carsSpecifications || !record.wheelsSpecifications || !record.paintsSpecification)
        return false;
    recreateCarsDataSlots(*record.carsSpecifications);
    recreateWheelsDataSlots(*record.wheelsSpecifications);
    recreatePaintsDataSlots(*record.paintsSpecification);
    // A file without a composition keeps the current one: the garage rewrites it every frame.
    if (record.vehicleCreationModule) vehicleCreator = *record.vehicleCreationModule;
    return true;
}

bool CarsResourcesContainer::readsAsCatalogue(const std::filesystem::path& path) {
    const auto read = DataSerializer::ReadFromBinaryFile<Components::CarsDataObject>(path);
    return read && read->has_value();
}

bool CarsResourcesContainer::writeFile(const std::string& path) {
    if (!_file.writable() || !_file.prepareWrite(path)) {
        Base::PersistentFile::noteWriteFailure(); // said once, when the file would not move aside
        return false;
    }
    const auto record = buildCarsDataObject(carsDataSlots, wheelsDataSlots, paintDataSlots, vehicleCreator);
    const auto written = DataSerializer::WriteToBinaryFile(path, record, false);
    if (!written) {
        engine::Log::error("Could not write cars resources to " + path + ": " + written.error());
        Base::PersistentFile::noteWriteFailure();
        return false;
    }
    return true;
}

// Encodes the slots as they are at this moment but does not write the bytes itself. An empty
// result means the failure is already counted: through finishSave when the encoding failed,
// directly when the file could not be prepared.
std::optional<Base::BaseDataContainer::SaveContent> CarsResourcesContainer::prepareSave() {
    const std::string path = filePath();
    if (!_file.writable() || !_file.prepareWrite(path)) {
        Base::PersistentFile::noteWriteFailure();
        return std::nullopt;
    }
    auto bytes = DataSerializer::fileBytes(
        path, buildCarsDataObject(carsDataSlots, wheelsDataSlots, paintDataSlots, vehicleCreator));
    if (!bytes) {
        finishSave(bytes.error());
        return std::nullopt;
    }
    return SaveContent{path, std::move(*bytes)};
}

void CarsResourcesContainer::finishSave(const std::string& error) {
    const std::string path = filePath();
    // An empty error text stands for success.
    if (error.empty()) {
        engine::Log::info(SAVE_REPORT + path);
        return;
    }
    engine::Log::error("Could not write cars resources to " + path + ": " + error);
    Base::PersistentFile::noteWriteFailure();
}

void CarsResourcesContainer::saveContainer() {
    const std::string path = filePath();
    if (writeFile(path)) engine::Log::info(SAVE_REPORT + path);
}

void CarsResourcesContainer::loadContainer() {
    const std::string path = filePath();
    _file.prepareLoad(path);
    const auto read = DataSerializer::ReadFromBinaryFile<Components::CarsDataObject>(path);
    // The tests run left to right, so the record is dereferenced only once the read has succeeded
    // and holds a value.
    const bool applied = read && read->has_value() && applyRecord(**read);
    if (!applied) {
        // A read that succeeds without a value gets the same fixed text as a record lacking a
        // list. This call must stay ahead of createContainerData, which writes to the same path.
        _file.loadFailed(path, read ? std::string("the file lacks the catalogue's lists") : read.error());
        createContainerData();
        return;
    }
    _file.loaded();
    if (!read.warning().empty()) engine::Log::warning(read.warning());
    engine::Log::info(LOAD_REPORT + path);
}

// The reset runs whether or not the write succeeded, so the catalogue in memory ends with default
// ratings and its later items locked either way.
void CarsResourcesContainer::createContainerData() {
    const std::string path = filePath();
    if (writeFile(path)) engine::Log::info(CREATE_REPORT + path);
    resetContainer();
}

} // namespace Assets::Source::DataControl::VehiclesData
