#pragma once
// The settings panel: control scheme (TILT / BUTTONS), graphics quality (LOW / MID / HIGH), music
// and effect volumes in steps of `soundIncrementValue`, and for desktop players the window mode
// (WINDOWED / FULLSCREEN, F11 too), the tilt steering's sensitivity and its recentre. Every choice
// goes straight into the settings container, takes effect at once (the quality is applied, the
// music and the interface sounds follow the volumes, the steering mode and tilt are read by the
// next race) and is kept for the next start (the container's saveContainer, after every change).
//
// Before its first frame it applies the container's quality level. Every frame it shows the
// current names and fills, each written only when it differs from what is shown.
#include "game/Assets/Source/UI/Base/BasePanel.h"

#include "engine/core/References.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <string>

namespace Assets::Source::UI::Components {

class SettingsPanel : public Base::BasePanel {
    LW_COMPONENT(SettingsPanel)

  public:
    engine::Handle<engine::ui::Image> musicLevelFillImage;
    engine::Handle<engine::ui::Image> soundLevelFillImage;
    engine::Handle<engine::ui::Text> controlsButtonText;
    engine::Handle<engine::ui::Text> qualityButtonText;
    float soundIncrementValue = 0.1f;
    // The desktop rows.
    engine::Handle<engine::ui::Text> windowModeButtonText;
    engine::Handle<engine::ui::Image> tiltSensitivityFillImage;
    engine::Handle<engine::ui::Text> tiltSensitivityText;

    void switchControl();
    void switchQuality();
    void SoundFxRise();
    void SoundFxLower();
    void MusicRise();
    void MusicLower();
    void switchWindowMode();
    void TiltSensitivityRise();
    void TiltSensitivityLower();
    // Takes the tilt the device reads now as level.
    void RecentreTilt();

    void visitReferences(engine::ReferenceVisitor& v) override {
        BasePanel::visitReferences(v);
        v(musicLevelFillImage);
        v(soundLevelFillImage);
        v(controlsButtonText);
        v(qualityButtonText);
        v(windowModeButtonText);
        v(tiltSensitivityFillImage);
        v(tiltSensitivityText);
    }

  protected:
    void start() override;
    void update() override;

  private:
    void changed(); // keeps the choices and plays the click
    void stepVolume(float& volume, float current, float step);

    float currentMusicVolume = 0.0f;
    float currentSoundFxVolume = 0.0f;
    std::string _scratch;
};

} // namespace Assets::Source::UI::Components
