#pragma once
// The player profile: cash and the best score of each road kind, saved to "ProfileData.dat".
// The cash also has a mirror in the preference store ("UserEarningPreff") that every change of
// cash adjusts; it is not part of the file and the profile never resets it.
//
// When the two disagree at a start, the file wins: it is saved together with the catalogue (what
// the cash bought) and always before the mirror is written, so a game killed in between leaves the
// mirror behind, never the file. The mirror is then set to the file's cash. Only when the file could
// not be loaded (the profile starts afresh) does a positive mirror give the cash back.
#include "game/Assets/Source/DataControl/Base/BaseDataContainer.h"
#include "game/Assets/Source/DataControl/Base/PersistentFile.h"
#include "game/Assets/Source/Utilities/ClassState.h"

#include <cstdint>
#include <filesystem>
#include <string>

namespace Assets::Source::DataControl::Profile {

class ProfileDataContainer : public Base::BaseDataContainer {
  public:
    // The one profile, set by initializeContainer (the last one initialised wins).
    static inline Utilities::RunInstance<ProfileDataContainer> instance;

    static constexpr int32_t START_CASH = 500;

    int32_t userCash = START_CASH;
    int32_t highestScoreOneWay = 0;
    int32_t highestScoreTwoWays = 0;

    int32_t getUserCash() const { return userCash; }
    // Adds to the mirror, then to the cash (both saturate at the 32-bit limits).
    void addUserCash(int32_t amount);
    // Takes from the cash and from the mirror; the mirror may go negative, the cash stops at 0.
    void subtractCash(uint16_t amount);
    // A race's pay, as addUserCash, but the profile file is saved between the two: first the cash,
    // then the file, then the mirror, so that a game killed at any moment keeps either no pay or
    // the pay in the file (which wins at the next start).
    void addUserCashAndSave(int32_t amount);
    // Keep the score only when it beats the stored best of that road kind.
    void setHighestScoreOneWay(int32_t score);
    void setHighestScoreTwoWays(int32_t score);

    void initializeContainer() override { instance = this; }
    // Writes the three values to the file and logs the save report; a failed write logs an error.
    void saveContainer() override;
    // Reads the file and applies it; on any failure, createContainerData (a file that is there but
    // did not load is kept aside first, see PersistentFile).
    void loadContainer() override;
    // Writes the current values to the file, logs the create report, then resets.
    void createContainerData() override;
    // 500 cash and no best scores. The mirror is left alone.
    void resetContainer() override;

    bool isPersistent() const override { return true; }
    std::optional<SaveContent> prepareSave() override;
    void finishSave(const std::string& error) override;

    // The full path of "ProfileData.dat".
    static std::string filePath();

  private:
    // False when nothing was written (a failed write is logged and counted).
    bool writeFile(const std::string& path);
    // After a load: brings the cash mirror in line with the profile (see the top of this file).
    void reconcileMirror(bool loadedFromFile);

    static bool readsAsProfile(const std::filesystem::path& path);
    Base::PersistentFile _file{"Profile data", &readsAsProfile};
};

} // namespace Assets::Source::DataControl::Profile
