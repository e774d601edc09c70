// The settings panel on the game's settings container: the control scheme and quality cycles with
// what they show and apply, the volume steps and their fills, the tilt sensitivity and recentre,
// the quality applied when the panel starts and again at the next start, and what is kept in the
// preference store (only what the player changed; stored values that do not read are ignored).
#include "game/Assets/Source/DataControl/DataTestSupport/DataTest.h"

#include "game/Assets/Source/UI/Components/SettingsPanel.h"

#include "engine/core/Runtime.h"
#include "engine/input/Input.h"
#include "engine/platform/Application.h"
#include "engine/platform/Prefs.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiObjects.h"

#include <gtest/gtest.h>

namespace data_test {
namespace {

using Assets::Source::DataControl::SettingsData::INPUT_TYPE;
using Assets::Source::DataControl::SettingsData::QUALITY_LEVEL;
using Assets::Source::DataControl::SettingsData::SettingsDataContainer;
using Assets::Source::UI::Components::SettingsPanel;
using engine::Application;

class SettingsPanelTest : public DataTest {
  protected:
    SettingsDataContainer& settings() { return containers().settings; }
    // The panel with its texts and fills, started.
    SettingsPanel* makePanel() {
        SettingsPanel* panel = nullptr;
        {
            engine::Runtime::Batch wired(runtime);
            engine::GameObject* root = engine::GameObject::createUi("Settings");
            auto text = [&](const char* name) {
                return engine::ui::createUi(root, name, {0, 0}, {0, 0}, {10, 10})
                    ->addComponent<engine::ui::Text>();
            };
            auto fill = [&](const char* name) {
                auto* image = engine::ui::createUi(root, name, {0, 0}, {0, 0}, {10, 10})
                                  ->addComponent<engine::ui::Image>();
                image->type = engine::ui::ImageType::FILLED;
                return image;
            };
            panel = root->addComponent<SettingsPanel>();
            panel->controlsButtonText = text("Controls");
            panel->qualityButtonText = text("Quality");
            panel->windowModeButtonText = text("Window");
            panel->tiltSensitivityText = text("Tilt");
            panel->musicLevelFillImage = fill("Music");
            panel->soundLevelFillImage = fill("Effects");
            panel->tiltSensitivityFillImage = fill("TiltBar");
        }
        step();
        return panel;
    }
    // Keys of the store that hold settings.
    static std::vector<std::string> settingKeys() {
        std::vector<std::string> keys;
        for (const auto& e : engine::Prefs::entries())
            if (e.key != "run0") keys.push_back(e.key);
        return keys;
    }
};

TEST_F(SettingsPanelTest, TheSchemeAndTheQualityCycleAndShowTheirNames) {
    startDataMaster();
    SettingsPanel* panel = makePanel();
    EXPECT_EQ(panel->controlsButtonText->text(), "TILT");
    EXPECT_EQ(panel->windowModeButtonText->text(), "WINDOWED") << "a headless run has no window";
    panel->switchControl();
    step();
    EXPECT_EQ(settings().inputType, INPUT_TYPE::BUTTONS);
    EXPECT_EQ(panel->controlsButtonText->text(), "BUTTONS");
    panel->switchControl();
    EXPECT_EQ(settings().inputType, INPUT_TYPE::TILT);

    // From LOW, three presses pass MID and HIGH and come back, applying each level on the way.
    settings().QualityLevel(QUALITY_LEVEL::LOW);
    const int before = Application::qualityLevelChanges();
    const std::pair<const char*, int> steps[] = {{"MID", 2}, {"HIGH", 5}, {"LOW", 0}};
    for (const auto& [name, index] : steps) {
        panel->switchQuality();
        step();
        EXPECT_EQ(panel->qualityButtonText->text(), name);
        EXPECT_EQ(Application::qualityLevel(), index);
    }
    EXPECT_EQ(Application::qualityLevelChanges(), before + 3);
    const auto writes = panel->qualityButtonText->textWrites();
    step(10);
    EXPECT_EQ(panel->qualityButtonText->textWrites(), writes) << "written only when it changes";
}

TEST_F(SettingsPanelTest, TheVolumesStepByATenthAndStopAtTheirEnds) {
    startDataMaster();
    SettingsPanel* panel = makePanel();
    ASSERT_FLOAT_EQ(settings().soundEffectsVolume, 0.5f);
    for (int i = 0; i < 8; ++i)
        panel->SoundFxRise();
    EXPECT_NEAR(settings().soundEffectsVolume, 1.0f, 1e-5f) << "five steps, then no more";
    for (int i = 0; i < 12; ++i)
        panel->MusicLower();
    EXPECT_NEAR(settings().musicVolume, 0.0f, 1e-5f);
    step();
    EXPECT_FLOAT_EQ(panel->soundLevelFillImage->fillAmount(), 1.0f);
    EXPECT_NEAR(panel->musicLevelFillImage->fillAmount(), 0.0f, 1e-5f);
    panel->MusicRise();
    step();
    EXPECT_NEAR(panel->musicLevelFillImage->fillAmount(), 0.1f, 1e-5f);
}

TEST_F(SettingsPanelTest, TiltSensitivityStepsWithinItsRangeAndRecentreTakesTheReading) {
    startDataMaster();
    SettingsPanel* panel = makePanel();
    EXPECT_EQ(panel->tiltSensitivityText->text(), "1.00");
    for (int i = 0; i < 10; ++i)
        panel->TiltSensitivityRise();
    EXPECT_FLOAT_EQ(settings().tiltSensitivity, SettingsDataContainer::TILT_SENSITIVITY_MAX);
    for (int i = 0; i < 10; ++i)
        panel->TiltSensitivityLower();
    EXPECT_FLOAT_EQ(settings().tiltSensitivity, SettingsDataContainer::TILT_SENSITIVITY_MIN);
    step();
    EXPECT_EQ(panel->tiltSensitivityText->text(), "0.25");
    EXPECT_FLOAT_EQ(panel->tiltSensitivityFillImage->fillAmount(), 0.125f);
    engine::Input::current().state().injectAcceleration({0.3f, 0.0f, -0.95f});
    step();
    panel->RecentreTilt();
    EXPECT_FLOAT_EQ(settings().tiltCentre, 0.3f);
}

TEST_F(SettingsPanelTest, TheQualityIsAppliedWhenThePanelStartsAndAtTheNextStart) {
    startDataMaster();
    // Nothing chosen yet: the settings show the level the engine runs at.
    EXPECT_EQ(settings().QualityLevel(), QUALITY_LEVEL::HIGH);
    settings().QualityLevel(QUALITY_LEVEL::MID); // applied...
    Application::setQualityLevel(4, true);       // ...and moved off by something else
    makePanel();
    EXPECT_EQ(Application::qualityLevel(), 2) << "the panel's start applies the settings' level";

    SettingsPanel* panel = makePanel();
    panel->switchQuality(); // MID -> HIGH
    panel->switchQuality(); // HIGH -> LOW, kept
    EXPECT_EQ(engine::Prefs::getString(SettingsDataContainer::QUALITY_KEY), "LOW");
    runtime.shutdown();
    // The next start begins at the engine's own level, as a new process does.
    Application::setQualityLevel(Application::kDefaultQualityLevel, true);
    launch([&] {
        EXPECT_EQ(settings().QualityLevel(), QUALITY_LEVEL::LOW);
        EXPECT_EQ(Application::qualityLevel(), 0) << "applied as the first scene loads";
    });
}

TEST_F(SettingsPanelTest, OnlyWhatThePlayerChangedIsKeptAndComesBack) {
    launch([&] {});
    EXPECT_TRUE(settingKeys().empty()) << "a run that changes nothing stores nothing";
    launch([&] {
        SettingsPanel* panel = nullptr;
        {
            engine::Runtime::Batch wired(engine::Runtime::current());
            panel = engine::GameObject::createUi("Settings")->addComponent<SettingsPanel>();
        }
        engine::Runtime::current().step();
        panel->switchControl();
        panel->SoundFxLower();
        panel->TiltSensitivityRise();
    });
    EXPECT_EQ(settingKeys(), (std::vector<std::string>{"InputType", "SoundFxVolume", "TiltSensitivity"}));
    launch([&] {
        EXPECT_EQ(settings().inputType, INPUT_TYPE::BUTTONS);
        EXPECT_NEAR(settings().soundEffectsVolume, 0.4f, 1e-6f);
        EXPECT_FLOAT_EQ(settings().tiltSensitivity, 1.25f);
        EXPECT_FLOAT_EQ(settings().musicVolume, 0.5f);
    });

    // Values that do not read are left out, each with a warning; the asset's values stand.
    engine::Prefs::setString("InputType", "JOYSTICK");
    engine::Prefs::setFloat("MusicVolume", 7.5f);
    engine::Prefs::setString("QualityLevel", "ULTRA");
    launch([&] {
        EXPECT_EQ(settings().inputType, INPUT_TYPE::TILT);
        EXPECT_FLOAT_EQ(settings().musicVolume, 0.5f);
    });
    EXPECT_EQ(log.countContaining(engine::LogLevel::WARNING, "The stored setting"), 3u);
}

} // namespace
} // namespace data_test
