// The cost of the game's sound: making the clips (what start-up would pay to make them all at once)
// and mixing a frame on the loopback device with a race's worth of sources playing.
#include "content/audio/CarSounds.h"
#include "content/audio/InterfaceSounds.h"
#include "content/audio/Music.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"

#include "BenchData.h"
#include <benchmark/benchmark.h>

namespace {

namespace audio = content::audio;

// Every effect and interface sound, made one after the other.
void BM_MakeEffectClips(benchmark::State& state) {
    const bench::Allocations allocs;
    for (auto _ : state) {
        for (auto make : {audio::engineLoop, audio::gearShift, audio::skidLoop, audio::crashHeavy,
                          audio::crashGlass, audio::crashMetal, audio::hit, audio::passWhoosh,
                          audio::hornLoop, audio::buttonClick, audio::purchase, audio::upgrade})
            benchmark::DoNotOptimize(make().samples.data());
    }
    allocs.report(state);
}
BENCHMARK(BM_MakeEffectClips)->Unit(benchmark::kMillisecond);

// One music loop of about 70 s: the first menu track (arg 0) and the first race track (arg 1).
void BM_RenderMusicTrack(benchmark::State& state) {
    const audio::TrackStyle& style = state.range(0) == 0 ? audio::menuTracks()[0] : audio::raceTracks()[0];
    const bench::Allocations allocs;
    for (auto _ : state)
        benchmark::DoNotOptimize(audio::renderTrack(style).samples.data());
    allocs.report(state);
    state.SetLabel(style.name);
}
BENCHMARK(BM_RenderMusicTrack)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// A frame of the audio service on the loopback device: music, the engine changing pitch, a skid
// loop and one-shots starting now and then.
void BM_AudioFrame(benchmark::State& state) {
    engine::Log::setConsoleEnabled(false);
    engine::Runtime runtime{engine::Runtime::Options{1.0 / 60}};
    auto clip = [](const char* name, engine::ClipSamples (*make)()) {
        engine::ClipSamples s = make();
        return engine::AudioClip::fromSamples(name, s.channels, s.frequency, std::move(s.samples));
    };
    auto source = [](const engine::AudioClip& c, bool loop) {
        auto* s = engine::GameObject::create("s")->addComponent<engine::AudioSource>();
        s->setClip(c);
        s->setLoop(loop);
        s->play();
        return s;
    };
    engine::AudioSource* engineSound = source(clip("engine", audio::engineLoop), true);
    source(clip("skid", audio::skidLoop), true);
    source(clip("music", [] { return audio::renderTrack({"m", true, 128.0, 52, true, 8, 1}); }), true);
    engine::AudioSource* effects = source(clip("hit", audio::hit), false);
    const engine::AudioClip whoosh = clip("whoosh", audio::passWhoosh);
    runtime.step();
    std::int64_t frame = 0;
    const bench::Allocations allocs;
    for (auto _ : state) {
        engineSound->setPitch(0.5f + float(frame % 120) / 60.0f);
        if (++frame % 20 == 0) effects->playOneShot(whoosh, 0.5f);
        runtime.step();
    }
    allocs.report(state);
}
BENCHMARK(BM_AudioFrame)->Unit(benchmark::kMicrosecond);

} // namespace
