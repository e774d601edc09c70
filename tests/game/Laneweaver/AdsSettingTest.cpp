/*
 * Runs the ads row of the settings against a real runtime, with its text component and the game's
 * own localization data. The row's toggle and the stored preference are two ways to the same
 * setting, and the tests check that the shown word, the preference and Advertising agree.
 * Preferences outlive a single test, so the fixture clears them before and after.
 */
#include "support/TestRuntime.h"

#include "game/Laneweaver/AdsSetting.h"

#include "engine/packages/ads/Advertising.h"
#include "engine/packages/localization/Localization.h"
#include "engine/platform/Prefs.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

namespace {

using engine::ads::Advertising;

class AdsSettingTest : public testing_support::RuntimeTest {
  protected:
    AdsSettingTest() {
        engine::Prefs::deleteAll();
        texts.setSource(std::filesystem::path(LANEWEAVER_TEST_SOURCE_DIR) /
                        "../content/data/localization.json");
        value = engine::GameObject::create("Value")->addComponent<engine::ui::Text>();
        row = engine::GameObject::create("AdsRow")->addComponent<Laneweaver::AdsSetting>();
        row->valueText = value;
        // The text is wired to the row before this first frame, so "On" can be expected without
        // any toggle.
        step();
    }
    ~AdsSettingTest() override { engine::Prefs::deleteAll(); }

    engine::localization::Localization& texts = runtime.service<engine::localization::Localization>();
    engine::ui::Text* value = nullptr;
    Laneweaver::AdsSetting* row = nullptr;
};

TEST_F(AdsSettingTest, TheRowSwitchesTheUnaskedAdsAndSaysWhichWay) {
    EXPECT_EQ(value->text(), "On");
    row->toggle();
    EXPECT_EQ(value->text(), "Off");
    // Only "off" is stored: switching back on removes the key, so a missing key means ads are
    // enabled.
    EXPECT_EQ(engine::Prefs::getInt(Advertising::kAdsOffKey), Advertising::kFlagSet);
    EXPECT_FALSE(Advertising::adsEnabled());
    row->toggle();
    EXPECT_EQ(value->text(), "On");
    EXPECT_TRUE(Advertising::adsEnabled());
    EXPECT_FALSE(engine::Prefs::hasKey(Advertising::kAdsOffKey));
}

TEST_F(AdsSettingTest, ItReadsTheStoredSettingAndFollowsTheLanguage) {
    Advertising::setAdsEnabled(false);
    // The setting was changed behind the row's back; disabling and enabling its object makes it
    // read the stored value again.
    row->gameObject()->setActive(false);
    row->gameObject()->setActive(true);
    EXPECT_EQ(value->text(), "Off");
    ASSERT_TRUE(texts.setCurrentLanguage("German"));
    step();
    EXPECT_EQ(value->text(), "Aus");
}

} // namespace
