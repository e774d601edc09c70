/*
 * Keeps the cash and the two best scores in fields and moves them to and from the profile file,
 * with a second copy of the cash in the preferences. Saving goes either straight to the file
 * through writeFile, or in two halves: prepareSave hands out the bytes and finishSave receives the
 * result from the caller that wrote them. Loading fills the fields from the file, or falls back to
 * fresh values, and then settles the mirror. Both save routes ask _file first, since a file that
 * could not be moved aside must not be overwritten.
 */
#include "game/Assets/Source/DataControl/Profile/ProfileDataContainer.h"

#include "game/Assets/Source/DataControl/Components/ProfileDataObject.h"
#include "game/Assets/Source/Utilities/Constants.h"
#include "game/KestrowUtility/DataSerializer.h"

#include "engine/core/Log.h"
#include "engine/platform/Prefs.h"

#include <algorithm>
#include <limits>

namespace Assets::Source::DataControl::Profile {

using Components::ProfileDataObject;
using KestrowUtility::DataSerializer;
using Utilities::Constants;

namespace {

constexpr const char* SAVE_REPORT = "<color=green>[Save report] saved <b>profile</b> data</color>\npath: ";
constexpr const char* LOAD_REPORT = "<color=orange>[Load report] loaded <b>profile</b> data</color>\npath: ";
constexpr const char* CREATE_REPORT =
    "<color=red>[Create report] created <b>profile</b> data</color>\npath: ";

// Cash is a 32-bit amount; sums that would leave its range stop at the limit.
int32_t saturatingAdd(int32_t a, int64_t b) {
    // The sum is formed in 64 bits, because a 32-bit one would overflow before it could be
    // clamped: 2147483600 + 100 gives 2147483700 and is returned as 2147483647.
    const int64_t sum = static_cast<int64_t>(a) + b;
    return static_cast<int32_t>(
        std::clamp<int64_t>(sum, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

} // namespace

std::string ProfileDataContainer::filePath() {
    return persistentFilePath(Constants::PPATH_PROFILE_DATA);
}

void ProfileDataContainer::addUserCash(int32_t amount) {
    const int32_t mirror = engine::Prefs::getInt(Constants::PREF_USER_EARNING, 0);
    engine::Prefs::setInt(Constants::PREF_USER_EARNING, saturatingAdd(mirror, amount));
    userCash = saturatingAdd(userCash, amount);
}

// With 300 in both places and an amount of 500, the cash goes to -200 and is raised to 0 by the
// last line, while the mirror keeps -200.
void ProfileDataContainer::subtractCash(uint16_t amount) {
    userCash = saturatingAdd(userCash, -static_cast<int64_t>(amount));
    const int32_t mirror = engine::Prefs::getInt(Constants::PREF_USER_EARNING, 0);
    engine::Prefs::setInt(Constants::PREF_USER_EARNING, saturatingAdd(mirror, -static_cast<int64_t>(amount)));
    if (userCash < 0) userCash = 0;
}

void ProfileDataContainer::addUserCashAndSave(int32_t amount) {
    const int32_t mirror = engine::Prefs::getInt(Constants::PREF_USER_EARNING, 0);
    userCash = saturatingAdd(userCash, amount);
    // With a cash of 500 and a pay of 120, the file now holds 620 while the mirror still says 500.
    // If the game stops here, reconcileMirror sets the mirror to 620 at the next load.
    saveContainer();
    engine::Prefs::setInt(Constants::PREF_USER_EARNING, saturatingAdd(mirror, amount));
}

void ProfileDataContainer::setHighestScoreOneWay(int32_t score) {
    if (score > highestScoreOneWay) highestScoreOneWay = score;
}

void ProfileDataContainer::setHighestScoreTwoWays(int32_t score) {
    if (score > highestScoreTwoWays) highestScoreTwoWays = score;
}

bool ProfileDataContainer::readsAsProfile(const std::filesystem::path& path) {
    // Two things can go wrong separately: the read can fail, or it can succeed on a file whose
    // stored object is null. Only an actual record counts as a profile.
    const auto read = DataSerializer::ReadFromBinaryFile<ProfileDataObject>(path);
    return read && read->has_value();
}

// Shared by saveContainer and createContainerData, which add their own report when it returns
// true.
bool ProfileDataContainer::writeFile(const std::string& path) {
    if (!_file.writable() || !_file.prepareWrite(path)) {
        Base::PersistentFile::noteWriteFailure(); // said once, when the file would not move aside
        return false;
    }
    const ProfileDataObject record(userCash, highestScoreOneWay, highestScoreTwoWays);
    const auto written = DataSerializer::WriteToBinaryFile(path, record, false);
    if (!written) {
        engine::Log::error("Could not write profile data to " + path + ": " + written.error());
        Base::PersistentFile::noteWriteFailure();
        return false;
    }
    return true;
}

void ProfileDataContainer::saveContainer() {
    const std::string path = filePath();
    if (writeFile(path)) engine::Log::info(SAVE_REPORT + path);
}

// Makes the same checks as writeFile but leaves the writing to the caller, so the bytes are a
// snapshot of the values at this moment. Returning nothing keeps the profile out of the joint
// save.
std::optional<Base::BaseDataContainer::SaveContent> ProfileDataContainer::prepareSave() {
    const std::string path = filePath();
    if (!_file.writable() || !_file.prepareWrite(path)) {
        Base::PersistentFile::noteWriteFailure();
        return std::nullopt;
    }
    auto bytes =
        DataSerializer::fileBytes(path, ProfileDataObject(userCash, highestScoreOneWay, highestScoreTwoWays));
    if (!bytes) {
        // The failure is logged and counted here, because DataMaster::saveData calls finishSave
        // only for containers that handed over bytes.
        finishSave(bytes.error());
        return std::nullopt;
    }
    return SaveContent{path, std::move(*bytes)};
}

void ProfileDataContainer::finishSave(const std::string& error) {
    const std::string path = filePath();
    if (error.empty()) {
        engine::Log::info(SAVE_REPORT + path);
        return;
    }
    engine::Log::error("Could not write profile data to " + path + ": " + error);
    Base::PersistentFile::noteWriteFailure();
}

// Without a loaded file, a mirror of 900 replaces the fresh 500, while one of 0 or -200 leaves it
// alone. With a loaded file of 700, a mirror of 900 is set back to 700.
void ProfileDataContainer::reconcileMirror(bool loadedFromFile) {
    // Without this test a missing key would read as the fallback 0, look like a disagreement with
    // the file and be created.
    if (!engine::Prefs::hasKey(Constants::PREF_USER_EARNING)) return;
    const int32_t mirror = engine::Prefs::getInt(Constants::PREF_USER_EARNING, 0);
    if (!loadedFromFile) {
        if (mirror <= 0) return;
        userCash = mirror;
        engine::Log::info("The profile's cash is taken from the cash mirror '" +
                          std::string(Constants::PREF_USER_EARNING) + "': " + std::to_string(mirror));
        return;
    }
    if (mirror == userCash) return;
    engine::Prefs::setInt(Constants::PREF_USER_EARNING, userCash);
    engine::Log::info("The cash mirror '" + std::string(Constants::PREF_USER_EARNING) + "' held " +
                      std::to_string(mirror) + " and the profile file " + std::to_string(userCash) +
                      "; the file wins (it is saved first), and the mirror holds its cash again");
}

void ProfileDataContainer::loadContainer() {
    const std::string path = filePath();
    _file.prepareLoad(path);
    const auto read = DataSerializer::ReadFromBinaryFile<ProfileDataObject>(path);
    if (!read || !read->has_value()) {
        // Has to precede createContainerData, which writes to the same path and would otherwise
        // replace the file that did not load.
        _file.loadFailed(path, read ? "the file holds no profile" : read.error());
        createContainerData();
        // Comes after createContainerData, whose reset to 500 would undo an amount taken from the
        // mirror.
        reconcileMirror(false);
        return;
    }
    _file.loaded();
    // A read can succeed and still carry a warning; its values are applied all the same.
    if (!read.warning().empty()) engine::Log::warning(read.warning());
    // The first star opens the read result, the second the optional record inside it; both were
    // tested above.
    const ProfileDataObject& record = **read;
    userCash = record.cash;
    highestScoreOneWay = record.highestScoreOneWay;
    highestScoreTwoWays = record.highestScoreTwoWays;
    engine::Log::info(LOAD_REPORT + path);
    reconcileMirror(true);
}

void ProfileDataContainer::createContainerData() {
    const std::string path = filePath();
    if (writeFile(path)) engine::Log::info(CREATE_REPORT + path);
    resetContainer();
}

// Changes the fields only; the file keeps its contents until the next save.
void ProfileDataContainer::resetContainer() {
    userCash = START_CASH;
    highestScoreOneWay = 0;
    highestScoreTwoWays = 0;
}

} // namespace Assets::Source::DataControl::Profile
