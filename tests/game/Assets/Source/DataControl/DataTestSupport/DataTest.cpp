/*
 * Gives each test its own data folder and preference store, and plays whole application runs over
 * them. SetUp fills the containers from the shipped assets; useFixtureCatalogue points assetsDir
 * at a private copy, which later launch() calls of that test then read too. The report functions
 * rebuild complete log messages, which indexOf compares by equality.
 */
#include "DataTest.h"

#include "content/DataScene.h"

#include "engine/core/Random.h"
#include "engine/platform/Application.h"
#include "engine/platform/Prefs.h"

#include <string_view>

namespace data_test {

void DataTest::SetUp() {
    ASSERT_TRUE(engine::Application::setDataDir(tempDir.path()).ok());
    ASSERT_TRUE(engine::Prefs::open(tempDir.path()).ok());
    engine::Random::setSeed(20240611);
    const engine::Status loaded = content::loadContainerAssets(content::contentDataDir());
    ASSERT_TRUE(loaded.ok()) << loaded.message();
}

void DataTest::useFixtureCatalogue() {
    for (const auto& entry : std::filesystem::directory_iterator(content::contentDataDir()))
        std::filesystem::copy_file(entry.path(), _assets.path() / entry.path().filename(),
                                   std::filesystem::copy_options::overwrite_existing);
    // Comes after the loop so that the fixture wins over a shipped catalogue of the same name;
    // without overwrite_existing, copy_file fails on a target that exists.
    std::filesystem::copy_file(fixture("catalogue.json"), _assets.path() / content::CATALOGUE_ASSET,
                               std::filesystem::copy_options::overwrite_existing);
    assetsDir = _assets.path();
    const engine::Status loaded = content::loadContainerAssets(assetsDir);
    ASSERT_TRUE(loaded.ok()) << loaded.message();
}

std::filesystem::path DataTest::fixture(const std::string& name) {
    const std::filesystem::path tests(LANEWEAVER_TEST_SOURCE_DIR);
    // The 5 drops the "save:" prefix: "save:variants/profile_extra.dat" ends in
    // fixtures/variants/profile_extra.dat.
    if (name.starts_with("save:")) return tests / "game" / "KestrowUtility" / "fixtures" / name.substr(5);
    return tests / "game" / "Assets" / "Source" / "DataControl" / "fixtures" / name;
}

// The runtime is a local, so it ends when this function returns, after `during`. What the end of a
// run writes can therefore be checked only after launch(). A failed ASSERT leaves this function
// only, and the calling test goes on.
void DataTest::launch(const std::function<void()>& during) {
    engine::Prefs::close();
    ASSERT_TRUE(engine::Prefs::open(tempDir.path()).ok());
    engine::Runtime app{engine::Runtime::Options{frameTime}};
    const engine::Status loaded = content::loadContainerAssets(assetsDir);
    ASSERT_TRUE(loaded.ok()) << loaded.message();
    // The assets come first because the master loads or resets the containers; filling them
    // afterwards would undo its work.
    content::addDataMaster();
    app.step();
    if (during) during();
}

Assets::Source::DataControl::Master::DataMaster* DataTest::startDataMaster() {
    auto* master = content::addDataMaster();
    step();
    return master;
}

// A `from` beyond the last line gives -1.
long DataTest::indexOf(engine::LogLevel level, const std::string& message, std::size_t from) const {
    const auto& lines = log.lines();
    for (std::size_t i = from; i < lines.size(); ++i)
        if (lines[i].level == level && lines[i].message == message) return static_cast<long>(i);
    return -1;
}

std::string DataTest::profilePath() const {
    return tempDir.path().string() + "/ProfileData.dat";
}
std::string DataTest::carsPath() const {
    return tempDir.path().string() + "/CarsData.dat";
}

namespace {

// A kind other than "save" or "load" gives the create report.
std::string report(const char* kind, std::string_view what, const std::string& path) {
    const std::string_view k(kind);
    if (k == "save")
        return "<color=green>[Save report] saved " + std::string(what) + "</color>\npath: " + path;
    if (k == "load")
        return "<color=orange>[Load report] loaded " + std::string(what) + "</color>\npath: " + path;
    return "<color=red>[Create report] created " + std::string(what) + "</color>\npath: " + path;
}

} // namespace

std::string profileReport(const char* kind, const std::string& path) {
    return report(kind, "<b>profile</b> data", path);
}
std::string carsReport(const char* kind, const std::string& path) {
    return report(kind, "<b>cars</b> resources", path);
}

} // namespace data_test
