// The settings container's engine settings: frame rate, vertical sync and quality levels.
#include "game/Assets/Source/DataControl/DataTestSupport/DataTest.h"

#include "engine/platform/Application.h"

#include <gtest/gtest.h>

namespace data_test {
namespace {

using Assets::Source::DataControl::SettingsData::QUALITY_LEVEL;
using Assets::Source::DataControl::SettingsData::SettingsDataContainer;
using engine::Application;

// Checks what the settings container passes on to the engine, by reading back the static state of
// Application. Initialising sets frame pacing only, writing a level reaches the engine when the
// level differs from the stored one, and applyQuality reaches it without touching the stored
// level. The engine's change counter tells a skipped call from one that set the same value again.
class SettingsTest : public DataTest {
  protected:
    SettingsDataContainer& settings() { return containers().settings; }
};

TEST_F(SettingsTest, InitialisationTurnsVerticalSyncOffAndAimsAt75FramesPerSecond) {
    // With vertical sync already at 0, the check after initialising would pass even if nothing had
    // been written.
    ASSERT_NE(Application::vSyncCount(), 0);
    settings().initializeContainer();
    EXPECT_EQ(SettingsDataContainer::instance, &settings());
    EXPECT_EQ(Application::vSyncCount(), 0);
    EXPECT_EQ(Application::targetFrameRate(), 75);
    // The stored level is not applied at start.
    EXPECT_EQ(Application::qualityLevelChanges(), 0);
}

TEST_F(SettingsTest, WritingTheStoredLevelLeavesTheEngineAlone) {
    ASSERT_EQ(settings().QualityLevel(), QUALITY_LEVEL::LOW);
    settings().QualityLevel(QUALITY_LEVEL::LOW);
    EXPECT_EQ(Application::qualityLevelChanges(), 0);

    // The first write differs from the stored LOW and reaches the engine; the second equals the
    // stored MID and is skipped, so the counter stays at 1.
    settings().QualityLevel(QUALITY_LEVEL::MID);
    settings().QualityLevel(QUALITY_LEVEL::MID);
    EXPECT_EQ(settings().QualityLevel(), QUALITY_LEVEL::MID);
    EXPECT_EQ(Application::qualityLevel(), 2);
    EXPECT_EQ(Application::qualityLevelChanges(), 1);
}

TEST_F(SettingsTest, ApplyQualityMapsEachLevelToItsEngineIndexWithExpensiveChanges) {
    const std::pair<QUALITY_LEVEL, int> cases[] = {
        {QUALITY_LEVEL::HIGH, 5}, {QUALITY_LEVEL::MID, 2}, {QUALITY_LEVEL::LOW, 0}};
    int changes = 0;
    for (const auto& [level, index] : cases) {
        // Index 3 is none of the expected 5, 2 and 0, and the expensive flag is off, so both
        // checks below can pass only through applyQuality. Each round adds two changes, giving 6
        // after the last.
        Application::setQualityLevel(3, false);
        ++changes;
        settings().applyQuality(level);
        ++changes;
        EXPECT_EQ(Application::qualityLevel(), index);
        EXPECT_TRUE(Application::qualityExpensiveChangesApplied());
        EXPECT_EQ(Application::qualityLevelChanges(), changes);
    }
    // Applying does not change the stored level.
    EXPECT_EQ(settings().QualityLevel(), QUALITY_LEVEL::LOW);
}

} // namespace
} // namespace data_test
