/*
 * Turns each life-cycle call into one pass over the container list, in list order and skipping
 * null entries. Creation finishes initialising every container before a first launch resets any of
 * them.
 */
#include "game/Assets/Source/DataControl/Master/DataMaster.h"

#include "game/Assets/Source/Utilities/Constants.h"

#include "engine/core/Log.h"
#include "engine/platform/Prefs.h"

namespace Assets::Source::DataControl::Master {

using Utilities::Constants;

void DataMaster::awake() {
    initializeContainers();
    // The test also writes the marker, so a second call would answer false.
    if (IsFirstRun()) globalReset();
}

void DataMaster::onEnable() {
    loadData();
}

void DataMaster::update() {
    updateContainers();
}

void DataMaster::onDisable() {
    saveData();
}

void DataMaster::initializeContainers() {
    // An empty list is only logged; the later passes then do nothing.
    if (dataContainers.empty()) engine::Log::error("Data containers array is null");
    // Our save-file serializer writes MS-NRBF itself, so no runtime switch is needed for it.
    for (Base::BaseDataContainer* container : dataContainers)
        if (container) container->initializeContainer();
}

bool DataMaster::IsFirstRun() {
    // Only the key's presence counts; the stored text is not read here.
    if (engine::Prefs::hasKey(Constants::PREF_FIRST_RUN)) {
        engine::Log::info("Data will be loaded from disk.");
        return false;
    }
    engine::Prefs::setString(Constants::PREF_FIRST_RUN, "check");
    engine::Log::info("First launch. Resetting all data containers.");
    return true;
}

void DataMaster::globalReset() {
    for (Base::BaseDataContainer* container : dataContainers)
        if (container) container->resetContainer();
}

// A container whose load relies on another's data has to stand after it in the list.
void DataMaster::loadData() {
    for (Base::BaseDataContainer* container : dataContainers)
        if (container) container->loadContainer();
}

void DataMaster::saveData() {
    for (Base::BaseDataContainer* container : dataContainers)
        if (container) container->saveContainer();
}

// Runs every frame, so slow work in one updateEditor delays each frame.
void DataMaster::updateContainers() {
    for (Base::BaseDataContainer* container : dataContainers)
        if (container) container->updateEditor();
}

} // namespace Assets::Source::DataControl::Master
