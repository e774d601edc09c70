#pragma once
// Clips and a fixture for the audio tests: a headless runtime whose audio service mixes into
// nothing, advanced by the fixed frame time.
#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "support/TestRuntime.h"

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

namespace testing_support {

// A sine of `hz` lasting `seconds`, mono (or the same in both channels).
inline engine::AudioClip sineClip(std::string name, double hz, double seconds, float amplitude = 0.5f,
                                  int channels = 1) {
    const auto frames = std::size_t(std::llround(seconds * engine::AudioClip::defaultFrequency));
    std::vector<float> samples(frames * std::size_t(channels));
    for (std::size_t i = 0; i < frames; ++i)
        for (int c = 0; c < channels; ++c)
            samples[i * std::size_t(channels) + std::size_t(c)] =
                amplitude * float(std::sin(2.0 * std::numbers::pi * hz * double(i) /
                                           engine::AudioClip::defaultFrequency));
    return engine::AudioClip::fromFloats(std::move(name), channels, engine::AudioClip::defaultFrequency,
                                         samples);
}

class AudioTest : public RuntimeTest {
  protected:
    engine::Audio& audio() { return runtime.service<engine::Audio>(); }

    // A source on a new active object, holding `clip`, not playing.
    engine::AudioSource* source(const engine::AudioClip& clip, std::string name = "Speaker") {
        engine::GameObject* g = engine::GameObject::create(std::move(name));
        auto* s = g->addComponent<engine::AudioSource>();
        s->playOnAwake = false;
        s->setClip(clip);
        return s;
    }
    // Steps whole frames until `seconds` of game time have passed.
    void stepSeconds(double seconds) { step(int(std::lround(seconds / frameTime))); }
};

} // namespace testing_support
