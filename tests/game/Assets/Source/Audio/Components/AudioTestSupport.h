#pragma once
// A headless runtime with the settings and audio containers published, and short clips of known
// lengths defined in the clip library for the music and interface sounds.
#include "support/TestRuntime.h"

#include "game/Assets/Source/DataControl/AudioData/AudioDataContainer.h"
#include "game/Assets/Source/DataControl/SettingsData/SettingsDataContainer.h"

#include "engine/audio/ClipLibrary.h"
#include "engine/core/Random.h"

#include <cmath>
#include <string>

namespace audio_test {

class AudioTest : public testing_support::RuntimeTest {
  protected:
    void SetUp() override {
        audio.initializeContainer();
        Assets::Source::DataControl::SettingsData::SettingsDataContainer::instance = &settings;
        engine::Random::setSeed(77);
    }
    // A quiet tone of `seconds` called `name`.
    static void defineClip(const std::string& name, double seconds) {
        engine::ClipLibrary::define(name, [seconds] {
            engine::ClipSamples s;
            s.samples.resize(std::size_t(seconds * 44100));
            for (std::size_t i = 0; i < s.samples.size(); ++i)
                s.samples[i] = std::int16_t(3000 * std::sin(double(i) * 0.05));
            return s;
        });
    }

    Assets::Source::DataControl::AudioData::AudioDataContainer audio;
    Assets::Source::DataControl::SettingsData::SettingsDataContainer settings;
};

} // namespace audio_test
