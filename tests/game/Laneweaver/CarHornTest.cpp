// The horn in the race as the game builds it: it sounds for as long as the horn button is held,
// stops on release, stays silent while the game is paused, and is heard in the mix (its two notes).
#include "game/content/RaceTest.h"

#include "content/audio/GameClips.h"

#include "game/Assets/Source/InputSystem/Components/UIButton.h"
#include "game/Global/InputMaster.h"
#include "game/Laneweaver/CarHorn.h"

#include "engine/audio/Audio.h"
#include "engine/audio/ClipLibrary.h"
#include "engine/audio/SignalAnalysis.h"
#include "engine/audio/WavFile.h"
#include "engine/core/Time.h"

#include <gtest/gtest.h>

namespace data_test {
namespace {

namespace signal = engine::signal;

class CarHornTest : public RaceTest {
  protected:
    static Laneweaver::CarHorn* horn() {
        engine::GameObject* g = engine::findObject("Horn");
        return g ? g->getComponent<Laneweaver::CarHorn>() : nullptr;
    }
    static Assets::Source::InputSystem::Components::UIButton& button() {
        return *InputMaster::instance->hornButton;
    }
};

TEST_F(CarHornTest, ItSoundsWhileHeldStopsOnReleaseAndIsSilentWhilePaused) {
    engine::Runtime race{engine::Runtime::Options{raceFrame}};
    startRace(race);
    race.run(60);
    Laneweaver::CarHorn* car = horn();
    ASSERT_NE(car, nullptr);
    engine::AudioSource& source = *car->hornSource;
    EXPECT_EQ(source.clip().name, content::audio::hornClip);
    EXPECT_TRUE(source.loop());
    EXPECT_FALSE(source.isPlaying());

    button().onPointerDown();
    race.step();
    EXPECT_TRUE(source.isPlaying());
    race.run(150); // two seconds: a loop of half a second goes on
    EXPECT_TRUE(source.isPlaying());
    button().onPointerUp();
    race.step();
    EXPECT_FALSE(source.isPlaying());

    // Held through a pause: silent while paused, sounding again on resuming.
    button().onPointerDown();
    race.step();
    engine::Time::setTimeScale(0.0f);
    race.step();
    EXPECT_FALSE(source.isPlaying());
    engine::Time::setTimeScale(1.0f);
    race.step();
    EXPECT_TRUE(source.isPlaying());
    button().onPointerUp();
    race.step();
    EXPECT_FALSE(source.isPlaying());
    race.shutdown();
}

TEST_F(CarHornTest, AHeldHornIsHeardInTheMixAndEndsWithTheRelease) {
    engine::Runtime race{engine::Runtime::Options{raceFrame}};
    startRace(race, [] { containers().settings.musicVolume = 0.0f; });
    race.run(30);
    // The race's clips are made on a worker; the horn must be ready before the second it is held.
    engine::ClipLibrary::finishPreparing();
    race.step();
    auto& audio = race.service<engine::Audio>();
    ASSERT_TRUE(audio.startRecording(tempDir.path() / "horn.wav").ok());
    race.run(75); // 1 s without the horn
    button().onPointerDown();
    race.run(75); // 1 s held
    button().onPointerUp();
    race.run(75); // 1 s after
    ASSERT_TRUE(audio.stopRecording().ok());
    race.shutdown();
    auto wav = engine::readWav(tempDir.path() / "horn.wav", "horn");
    ASSERT_TRUE(wav.ok()) << wav.error();
    const std::vector<float> all = signal::toFloats(wav->samples());
    const std::vector<float> mono = signal::channel(all, wav->channels(), wav->channels());
    const int rate = wav->frequency();
    // The horn's two notes (420 and 526 Hz), in the middle half of each second.
    auto notes = [&](double from) {
        const auto start = std::size_t((from + 0.25) * rate), length = std::size_t(0.5 * rate);
        const std::span<const float> w = std::span<const float>(mono).subspan(start, length);
        return signal::toneAmplitude(w, rate, 420.0) + signal::toneAmplitude(w, rate, 526.0);
    };
    const double before = notes(0.0), held = notes(1.0), after = notes(2.0);
    EXPECT_GT(held, 10.0 * before) << before << " " << held;
    EXPECT_GT(held, 10.0 * after) << after << " " << held;
}

} // namespace
} // namespace data_test
