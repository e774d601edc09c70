/*
 * Runs each pass over one list of containers and turns their separate saves into one write.
 * Initialisation has to come before the first-launch reset, and the reset before loading, since a
 * reset run later would wipe what was loaded. On saving, each persistent container hands over its
 * path and bytes, the files are written, and the result goes back to that container. A null entry
 * in the list is skipped by every pass.
 */
#include "game/Assets/Source/DataControl/Master/DataMaster.h"

#include "game/Assets/Source/Utilities/Constants.h"

#include "game/KestrowUtility/SaveFile.h"
#include "game/KestrowUtility/SaveSet.h"

#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "engine/platform/Prefs.h"

#include <algorithm>
#include <filesystem>

namespace Assets::Source::DataControl::Master {

using Utilities::Constants;

void DataMaster::awake() {
    initializeContainers();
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
    if (dataContainers.empty()) engine::Log::error("Data containers array is null");
    // Our save-file serializer writes MS-NRBF itself, so no runtime switch is needed for it.
    for (Base::BaseDataContainer* container : dataContainers)
        if (container) container->initializeContainer();
}

// Not a plain query: a missing marker is written here, so a second call already returns false.
// Only the presence of the key counts; this test does not read its value.
bool DataMaster::IsFirstRun() {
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

void DataMaster::finishPendingSave() {
    namespace SaveFile = KestrowUtility::SaveFile;
    const std::string names[] = {Constants::PPATH_PROFILE_DATA, Constants::PPATH_CARS_DATA};
    const SaveFile::FinishedSet finished =
        SaveFile::finishPendingSet(engine::Application::persistentDataPath(), names);
    if (!finished.found) return;
    if (!finished.problem.empty()) {
        engine::Log::warning(finished.problem);
        return;
    }
    std::string files;
    for (const std::filesystem::path& file : finished.files)
        files += (files.empty() ? "" : ", ") + SaveFile::quoted(file);
    engine::Log::info(
        "The last save of the game was cut short after its files were complete; " +
        (files.empty() ? std::string("they were already in place") : "it is finished now: " + files));
}

void DataMaster::loadData() {
    // Must run before the first container reads, otherwise one container could load an old file
    // and another a new one from the same save.
    finishPendingSave();
    for (Base::BaseDataContainer* container : dataContainers)
        if (container) container->loadContainer();
}

void DataMaster::saveData() {
    namespace SaveFile = KestrowUtility::SaveFile;
    std::vector<Base::BaseDataContainer*> saving;
    std::vector<SaveFile::FileWrite> files;
    for (Base::BaseDataContainer* container : dataContainers) {
        if (!container) continue;
        // Non-persistent containers save on the spot; for the others the writing waits until the
        // loop has collected them all.
        if (!container->isPersistent()) {
            container->saveContainer();
            continue;
        }
        if (auto content = container->prepareSave()) {
            // Both lists grow together, so files[i] belongs to saving[i]. A container whose
            // prepareSave gives nothing is in neither and gets no finishSave from this method.
            saving.push_back(container);
            files.push_back({content->path, std::move(content->bytes)});
        }
    }
    // Also guards files.front() below, which must not be called on an empty vector.
    if (files.empty()) return;
    // The files are saved as one: a purchase never reaches the profile without the catalogue.
    const std::filesystem::path folder = std::filesystem::path(files.front().path).parent_path();
    const bool oneFolder = std::all_of(files.begin(), files.end(), [&](const SaveFile::FileWrite& f) {
        return f.path.parent_path() == folder;
    });
    if (oneFolder) {
        const auto saved = SaveFile::replaceTogether(folder, files);
        // The set has a single outcome, so each container gets the same answer; an empty string
        // stands for success.
        for (Base::BaseDataContainer* container : saving)
            container->finishSave(saved ? std::string() : saved.error());
        return;
    }
    // Files in different folders are replaced one by one. Here one may succeed while another
    // fails, and each container hears its own result.
    for (std::size_t i = 0; i < files.size(); ++i) {
        const auto saved = SaveFile::replace(files[i].path, files[i].bytes);
        saving[i]->finishSave(saved ? std::string() : saved.error());
    }
}

void DataMaster::updateContainers() {
    for (Base::BaseDataContainer* container : dataContainers)
        if (container) container->updateEditor();
}

} // namespace Assets::Source::DataControl::Master
