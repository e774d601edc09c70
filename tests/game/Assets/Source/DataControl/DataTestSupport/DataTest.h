#pragma once
// A fixture for the data containers: a fresh data folder and preference store per test, a fixed
// random seed, and the application's containers put back to the shipped assets' values.
//
// launch() plays one whole application run over the same data folder: a new runtime, the
// preference store reopened, the containers re-created from the assets (as a new process would
// have them), a scene holding a data master, one frame, and then the end of the runtime, at which
// the data master saves.
#include "support/TestRuntime.h"

#include "content/ContainerAssets.h"
#include "game/Assets/Source/DataControl/Master/DataMaster.h"

#include <functional>
#include <string>

namespace data_test {

class DataTest : public testing_support::RuntimeTest {
  protected:
    void SetUp() override;
    void TearDown() override;

    static content::DataContainers& containers() { return content::dataContainers(); }

    // One application run; `during` runs after its first frame, before the run ends.
    void launch(const std::function<void()>& during = {});

    // Places a data master in the fixture's own runtime and runs its first frame.
    Assets::Source::DataControl::Master::DataMaster* startDataMaster();

    // Index of the first log line at `level` equal to `message` (at or after `from`), or -1.
    long indexOf(engine::LogLevel level, const std::string& message, std::size_t from = 0) const;

    std::string profilePath() const;
    std::string carsPath() const;
};

// The three log reports of each persistent container, each followed by its file path.
std::string profileReport(const char* kind, const std::string& path); // kind: "save", "load", "create"
std::string carsReport(const char* kind, const std::string& path);

} // namespace data_test
