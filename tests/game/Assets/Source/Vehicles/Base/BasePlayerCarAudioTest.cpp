// The player car's sounds: set-up of its five sources, the engine pitch through the gear bands,
// one shift sound per up-shift, the looping skid while a skid mark shows, road-edge and traffic
// hits, the crash, and the volumes from the settings.
#include "game/Assets/Source/Vehicles/CarTestSupport/CarTest.h"

#include "content/audio/GameClips.h"
#include "game/Assets/Source/Vehicles/Components/SkidMarksObject.h"
#include "game/Assets/Source/Vehicles/Modules/GearboxModule.h"

#include "engine/audio/AudioSource.h"
#include "engine/audio/ClipLibrary.h"
#include "engine/render/LineRenderer.h"

#include <gtest/gtest.h>
#include <vector>

namespace car_test {
namespace {

using Assets::Source::Vehicles::Components::SkidMarksObject;
using Assets::Source::Vehicles::PlayerVehicle::Vehicle;
using engine::AudioSource;

// Counts the times a source starts from its beginning: a start while stopped, or (for a source that
// does not loop) a restart while it plays.
struct Starts {
    const AudioSource* source = nullptr;
    int count = 0;
    bool wasPlaying = false;
    float lastTime = 0.0f;
    void sample() {
        const bool playing = source->isPlaying();
        const float time = source->time();
        const bool restarted = !source->loop() && time + 1e-4f < lastTime;
        if (playing && (!wasPlaying || restarted)) ++count;
        wasPlaying = playing;
        lastTime = time;
    }
};

class BasePlayerCarAudioTest : public CarTest {
  protected:
    void SetUp() override {
        CarTest::SetUp();
        content::audio::defineGameClips();
        audio.engineSound = engine::AudioClip("car_engine_loop");
        audio.gearShiftSound = engine::AudioClip("car_gear_shift");
        audio.skidSound = engine::AudioClip("car_skid_loop");
        audio.hitSound = engine::AudioClip("car_hit");
        audio.crashSounds = {{"car_crash_heavy"}, {"car_crash_glass"}};
    }
    // The car of the fixture with its five sources (engine, skid, gearbox, crash, hit), as the
    // assembly hands them over.
    Vehicle* buildSoundCar(const CarOptions& options = {}) {
        Vehicle* car = buildCar(options);
        std::vector<AudioSource*> s;
        for (int i = 0; i < 5; ++i) {
            s.push_back(car->gameObject()->addComponent<AudioSource>());
            s.back()->playOnAwake = false;
        }
        car->carAudio.engineSource = s[0];
        car->carAudio.skidSource = s[1];
        car->carAudio.gearBoxSource = s[2];
        car->carAudio.crashSoundSource = s[3];
        car->carAudio.hitSoundSource = s[4];
        return car;
    }
    // Rear-wheel skid marks on the car, which tell it when it slips.
    void addSkidMarks(Vehicle* car) {
        for (auto [name, side, x] : {std::tuple{"SkidMarkLeft", SkidMarksObject::SKID_SIDE::LEFT, -0.75f},
                                     std::tuple{"SkidMarkRight", SkidMarksObject::SKID_SIDE::RIGHT, 0.75f}}) {
            engine::GameObject* g = engine::GameObject::create(name);
            g->transform()->setParent(car->transform(), false);
            g->transform()->setLocalPosition({x, 0, -1.3f});
            g->addComponent<engine::render::LineRenderer>()->useWorldSpace = false;
            g->addComponent<SkidMarksObject>()->skidMarkSide = side;
        }
    }
    // Steps `frames` frames, sampling the watchers after each.
    void run(int frames, std::initializer_list<Starts*> watchers) {
        for (int i = 0; i < frames; ++i) {
            step();
            for (Starts* w : watchers)
                w->sample();
        }
    }
    static float pitchOf(float real, float lower, float upper) {
        return real / (upper - lower) * 0.4f + 0.1f;
    }
};

TEST_F(BasePlayerCarAudioTest, StartingGivesEachSourceItsClipDistanceAndStartFlag) {
    Vehicle* car = buildSoundCar();
    step();
    struct Row {
        const AudioSource* source;
        const engine::AudioClip& kept;
        const char* clip;
        float maxDistance;
        bool playOnAwake, loop;
    };
    const Assets::Source::Vehicles::Base::CarAudio& a = car->carAudio;
    const Row rows[] = {
        {a.engineSource.get(), a.engineSoundClip, "car_engine_loop", 20.0f, true, false},
        {a.gearBoxSource.get(), a.gearShiftSoundClip, "car_gear_shift", 40.0f, false, false},
        // Of two crash clips the draw never picks the last one.
        {a.crashSoundSource.get(), a.crashSoundClip, "car_crash_heavy", 40.0f, false, false},
        {a.hitSoundSource.get(), a.hitSoundClip, "car_hit", 40.0f, false, false},
        {a.skidSource.get(), a.skidSoundClip, "car_skid_loop", 30.0f, false, true},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.clip);
        EXPECT_EQ(r.kept.name, r.clip);
        EXPECT_EQ(r.source->clip().name, r.clip);
        EXPECT_TRUE(r.source->clip().isLoaded());
        EXPECT_FLOAT_EQ(r.source->maxDistance(), r.maxDistance);
        EXPECT_EQ(r.source->playOnAwake, r.playOnAwake);
        EXPECT_EQ(r.source->loop(), r.loop);
    }
    EXPECT_FALSE(log.countContaining(engine::LogLevel::ERROR, ""));
}

TEST_F(BasePlayerCarAudioTest, InRawGearZeroTheEngineIsSilentAndItsPitchUnchanged) {
    Vehicle* car = buildSoundCar();
    step(); // the first frame: the dashboard still reads 0, so no gear is chosen
    EXPECT_EQ(car->CurrentRawGear(), 0);
    EXPECT_FALSE(car->carAudio.engineSource->isPlaying());
    EXPECT_EQ(car->audioPitch(), 0.0f);
    EXPECT_FLOAT_EQ(car->carAudio.engineSource->pitch(), 1.0f);
    step(); // 22 on the dashboard: raw gear 1, and the engine starts
    EXPECT_EQ(car->CurrentRawGear(), 1);
    EXPECT_TRUE(car->carAudio.engineSource->isPlaying());
}

TEST_F(BasePlayerCarAudioTest, EnginePitchIsTheRealSpeedOverTheWidthOfTheGearBand) {
    Vehicle* car = buildSoundCar(); // top speed 100: real bands 14.667, 44, 88, 146.667, 220
    step();
    struct Row {
        float real;
        int frames; // frames coasting at that speed (the gear follows the dashboard a frame late)
        int rawGear;
        float pitch; // by hand: real / band width × 0.4 + 0.1
    };
    const Row rows[] = {
        {25.0f, 2, 1, 0.44091f},  {40.0f, 2, 1, 0.64545f},
        {50.0f, 2, 2, 0.55455f},  {44.0f, 1, 2, 0.5f},     // raw gear 2 at the band's lower boundary
        {87.0f, 2, 2, 0.89091f},  {90.0f, 2, 3, 0.71364f}, // near the bottom of gear 3: 0.2·3 + 0.1
        {100.0f, 2, 3, 0.78182f}, {200.0f, 2, 4, 1.19091f},
        {220.0f, 2, 4, 1.3f}, // the top of gear 4: 0.2·4 + 0.5
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.real);
        gameData.tilesMoveSpeed = r.real / gameData.rawToRealSpeedMultiplier;
        step(r.frames);
        EXPECT_EQ(car->CurrentRawGear(), r.rawGear);
        EXPECT_NEAR(car->audioPitch(), r.pitch, 1e-3f);
        EXPECT_FLOAT_EQ(car->carAudio.engineSource->pitch(), car->audioPitch());
        EXPECT_TRUE(car->carAudio.engineSource->isPlaying());
    }
}

TEST_F(BasePlayerCarAudioTest,
       AtFullThrottleThePitchClimbsThroughEachGearDropsAtEachUpShiftWithOneShiftSoundEach) {
    Vehicle* car = buildSoundCar();
    input->next.driveInput = 1.0f;
    Starts shifts{car->carAudio.gearBoxSource.get()};
    int upShifts = 0, gear = 0;
    float pitch = 0.0f;
    std::vector<float> drops;
    for (int frame = 0; frame < 900; ++frame) {
        run(1, {&shifts});
        const int now = car->CurrentRawGear();
        if (now > gear) {
            ++upShifts;
            if (gear > 0) drops.push_back(pitch - car->audioPitch());
        } else if (gear > 0) {
            EXPECT_GE(car->audioPitch(), pitch) << "frame " << frame; // never falls within a gear
        }
        gear = now;
        pitch = car->audioPitch();
    }
    EXPECT_EQ(gear, 4); // the top gear of five ratios
    EXPECT_NEAR(pitch, 1.3f, 1e-3f);
    EXPECT_EQ(upShifts, 4);
    EXPECT_EQ(shifts.count, upShifts);
    ASSERT_EQ(drops.size(), 3u);
    for (float drop : drops)
        EXPECT_NEAR(drop, 0.2f, 0.02f);
}

TEST_F(BasePlayerCarAudioTest, AShiftSoundWaitsForTheGearChangeToHaveEndedForAFrame) {
    Vehicle* car = buildSoundCar({.raceMaster = true});
    step(3);
    Starts shifts{car->carAudio.gearBoxSource.get()};
    run(60, {&shifts}); // the first gear change (0 → 2) and its lift are over
    ASSERT_FALSE(car->IsChangingGear());
    const int before = shifts.count;
    // Two up-shifts in a row while the lift still runs: one sound.
    car->IsChangingGear(true);
    run(5, {&shifts});
    car->IsChangingGear(true);
    run(5, {&shifts});
    EXPECT_EQ(shifts.count, before + 1);
    car->IsChangingGear(false);
    run(1, {&shifts});
    car->IsChangingGear(true);
    run(1, {&shifts});
    EXPECT_EQ(shifts.count, before + 2);
}

TEST_F(BasePlayerCarAudioTest, TheSkidLoopsWhileASkidMarkShowsAndStopsWithIt) {
    Vehicle* car = buildSoundCar();
    addSkidMarks(car);
    step(3);
    AudioSource* skid = car->carAudio.skidSource.get();
    Starts starts{skid};
    input->next.driveInput = -1.0f; // braking shows both marks
    run(2, {&starts});
    EXPECT_TRUE(car->IsSlipping());
    EXPECT_TRUE(skid->isPlaying());
    run(180, {&starts}); // 3 s: longer than the 2 s clip
    EXPECT_TRUE(skid->isPlaying());
    EXPECT_EQ(starts.count, 1); // looped, not restarted
    input->next.driveInput = 0.0f;
    run(8, {&starts}); // the marks linger 0.15 s
    EXPECT_TRUE(skid->isPlaying());
    run(4, {&starts});
    EXPECT_FALSE(car->IsSlipping());
    EXPECT_FALSE(skid->isPlaying());
}

TEST_F(BasePlayerCarAudioTest, TheRoadEdgePlaysTheHitOncePerContact) {
    Vehicle* car = buildSoundCar();
    announceEdge(0.5f);
    Starts hits{car->carAudio.hitSoundSource.get()};
    input->next.steerInput = 1.0f;
    run(120, {&hits}); // reaches the edge (0.6 units a second) and scrapes along it
    EXPECT_TRUE(car->WasBumperHit());
    EXPECT_EQ(hits.count, 1);
    input->next.steerInput = -1.0f;
    run(10, {&hits});
    EXPECT_FALSE(car->WasBumperHit());
    input->next.steerInput = 1.0f;
    run(40, {&hits});
    EXPECT_EQ(hits.count, 2);
}

TEST_F(BasePlayerCarAudioTest, ATrafficBumpPlaysTheHitUnlessOneAlreadyPlayedThisFrameOrTheCarIsAtAnEdge) {
    Vehicle* car = buildSoundCar();
    announceEdge(3.0f);
    step(3);
    Starts hits{car->carAudio.hitSoundSource.get()};
    car->playHitSound();
    car->playHitSound(); // the same frame: silent
    run(1, {&hits});
    EXPECT_EQ(hits.count, 1);
    run(40, {&hits});    // the clip ends
    car->playHitSound(); // frames later: plays
    run(1, {&hits});
    EXPECT_EQ(hits.count, 2);
    // Held at an edge the road-edge sound has played: a bump is silent.
    input->next.steerInput = 1.0f;
    run(400, {&hits});
    ASSERT_TRUE(car->WasBumperHit());
    const int atEdge = hits.count;
    car->playHitSound();
    run(1, {&hits});
    EXPECT_EQ(hits.count, atEdge);
}

TEST_F(BasePlayerCarAudioTest, ACrashPlaysTheCrashSoundOnceAndSilencesTheEngine) {
    Vehicle* car = buildSoundCar();
    step(10);
    ASSERT_TRUE(car->carAudio.engineSource->isPlaying());
    AudioSource* crash = car->carAudio.crashSoundSource.get();
    Starts crashes{crash};
    // What the traffic car does on a fatal contact: onAccident, then the crash slide.
    car->playCrashSound();
    car->initializeHitAccident(7.0f);
    run(1, {&crashes});
    EXPECT_TRUE(crash->isPlaying());
    EXPECT_EQ(crash->clip().name, "car_crash_heavy");
    EXPECT_FALSE(car->carAudio.engineSource->isPlaying());
    run(180, {&crashes}); // 3 s, past the clip's end
    EXPECT_EQ(crashes.count, 1);
    EXPECT_FALSE(crash->isPlaying());
}

TEST_F(BasePlayerCarAudioTest, VolumesFollowTheEffectsVolumeAtOnce) {
    Vehicle* car = buildSoundCar();
    step(3);
    for (float volume : {0.6f, 0.2f}) {
        SCOPED_TRACE(volume);
        settings.soundEffectsVolume = volume;
        step();
        car->playCrashSound();
        const Assets::Source::Vehicles::Base::CarAudio& a = car->carAudio;
        EXPECT_FLOAT_EQ(a.engineSource->volume(), volume);
        EXPECT_FLOAT_EQ(a.hitSoundSource->volume(), volume);
        // Twice the effects volume is asked for; a source holds at most 1.
        EXPECT_FLOAT_EQ(a.gearBoxSource->volume(), std::min(1.0f, 2 * volume));
        EXPECT_FLOAT_EQ(a.skidSource->volume(), std::min(1.0f, 2 * volume));
        EXPECT_FLOAT_EQ(a.crashSoundSource->volume(), std::min(1.0f, 2 * volume));
    }
}

TEST_F(BasePlayerCarAudioTest, ACarWithoutSourcesRunsSilently) {
    Vehicle* car = buildCar();
    input->next.driveInput = 1.0f;
    step(120);
    car->playHitSound();
    car->playCrashSound();
    step();
    EXPECT_GT(car->CurrentRawGear(), 1);
    EXPECT_FALSE(log.countContaining(engine::LogLevel::ERROR, ""));
    EXPECT_FALSE(log.countContaining(engine::LogLevel::WARNING, ""));
}

} // namespace
} // namespace car_test
