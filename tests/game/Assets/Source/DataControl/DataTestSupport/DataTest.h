#pragma once
// A fixture for the data containers: a fresh data folder and preference store per test (the
// runtime's own), a fixed random seed, and the containers at the shipped assets' values (or at
// those of a fixture catalogue, see useFixtureCatalogue).
//
// launch() plays one whole application run over the same data folder: a new runtime, the
// preference store reopened, the containers re-created from the assets (as a new process would
// have them), a scene holding a data master, one frame, and then the end of the runtime, at which
// the data master saves.
#include "support/TestRuntime.h"

#include "content/ContainerAssets.h"
#include "game/Assets/Source/DataControl/Master/DataMaster.h"

#include <filesystem>
#include <functional>
#include <string>

namespace data_test {

class DataTest : public testing_support::RuntimeTest {
  protected:
    void SetUp() override;

    static content::DataContainers& containers() { return content::dataContainers(); }

    // From here on the containers come from the shipped assets with fixtures/catalogue.json as
    // the catalogue: a catalogue whose state differs from what a reset makes of it (owned cars and
    // wheel packs, ratings above their defaults, prices that are not 500 x index), so that a reset
    // and the order of "write the current state, then reset" show in the files.
    void useFixtureCatalogue();
    // tests/game/Assets/Source/DataControl/fixtures/<name>, or a save fixture's path when `name`
    // starts with "save:" ("save:variants/profile_extra.dat").
    static std::filesystem::path fixture(const std::string& name);

    // One application run; `during` runs after its first frame, before the run ends.
    void launch(const std::function<void()>& during = {});

    // Places a data master in the fixture's own runtime and runs its first frame.
    Assets::Source::DataControl::Master::DataMaster* startDataMaster();

    // Index of the first log line at `level` equal to `message` (at or after `from`), or -1.
    long indexOf(engine::LogLevel level, const std::string& message, std::size_t from = 0) const;

    std::string profilePath() const;
    std::string carsPath() const;

    // Where the container assets are read from.
    std::filesystem::path assetsDir = content::contentDataDir();

  private:
    testing_support::TempDir _assets;
};

// The three log reports of each persistent container, each followed by its file path.
std::string profileReport(const char* kind, const std::string& path); // kind: "save", "load", "create"
std::string carsReport(const char* kind, const std::string& path);

} // namespace data_test
