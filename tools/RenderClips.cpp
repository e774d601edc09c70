// Renders the game's sound clips to WAV files for listening, with their levels.
//
//   laneweaver_clips OUT_DIR [NAME ...]   every clip (or the named ones) to OUT_DIR/NAME.wav, and a
//                                         table: length, time to make, peak and RMS in dBFS,
//                                         clipped samples, how the loop joins, engine pitch
//   laneweaver_clips --mix FILE.wav       a listening mix through the game's own sound path (the
//                                         loopback device): a race track at the game's default
//                                         music volume, the engine joining at two pitches at the
//                                         default effects volume, a gear shift, a pass and a crash
#include "content/audio/CarSounds.h"
#include "content/audio/GameClips.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/ClipLibrary.h"
#include "engine/audio/SignalAnalysis.h"
#include "engine/audio/WavFile.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace {

namespace signal = engine::signal;

bool isLoop(const std::string& name) {
    return name.find("_loop") != std::string::npos || name.rfind("music_", 0) == 0;
}

int renderClips(const std::filesystem::path& folder, std::vector<std::string> names) {
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (names.empty()) names = content::audio::gameClipNames();
    std::printf("%-26s %2s %7s %8s %8s %8s %7s %6s %8s\n", "clip", "ch", "seconds", "make ms", "peak dB",
                "rms dB", "clipped", "join", "pitch Hz");
    int failures = 0;
    for (const std::string& name : names) {
        const auto started = std::chrono::steady_clock::now();
        auto clip = engine::ClipLibrary::load(name);
        const double ms =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count();
        if (!clip) {
            std::fprintf(stderr, "%s\n", clip.error().c_str());
            ++failures;
            continue;
        }
        const auto levels = signal::levels(*clip);
        const std::vector<float> samples = signal::toFloats(clip->samples());
        const double join = isLoop(name) ? signal::loopJoinRatio(samples, clip->channels()) : 0.0;
        double pitch = 0.0;
        if (name == "car_engine_loop") {
            const std::vector<float> mono = signal::mono(*clip);
            pitch = signal::fundamental(std::span<const float>(mono).first(22050), clip->frequency(), 30.0,
                                        400.0);
        }
        std::printf("%-26s %2d %7.2f %8.1f %8.2f %8.2f %7zu %6.2f %8.2f\n", name.c_str(), clip->channels(),
                    clip->length(), ms, levels.peakDb, levels.rmsDb, levels.clipped, join, pitch);
        if (engine::Status s = engine::writeWav(folder / (name + ".wav"), *clip); !s) {
            std::fprintf(stderr, "%s\n", s.error().c_str());
            ++failures;
        }
    }
    return failures == 0 ? 0 : 1;
}

int renderMix(const std::filesystem::path& file) {
    const double frame = 1.0 / 60.0;
    engine::Runtime runtime{engine::Runtime::Options{frame}};
    auto& audio = runtime.service<engine::Audio>();
    if (engine::Status s = audio.startRecording(file); !s) {
        std::fprintf(stderr, "%s\n", s.error().c_str());
        return 1;
    }
    auto make = [](const char* object, const char* clip, float volume) {
        auto* s = engine::GameObject::create(object)->addComponent<engine::AudioSource>();
        s->playOnAwake = false;
        s->setClip(engine::AudioClip(clip));
        s->setVolume(volume);
        return s;
    };
    // The settings' defaults: music 0.5, effects 0.5 (the gearbox and crash at twice that).
    engine::AudioSource* music = make("Music", "music_race_overdrive", 0.5f);
    engine::AudioSource* engineSound = make("Engine", "car_engine_loop", 0.5f);
    engine::AudioSource* gear = make("Gearbox", "car_gear_shift", 1.0f);
    engine::AudioSource* crash = make("Crash", "car_crash_heavy", 1.0f);
    engine::AudioSource* pass = make("Pass", content::audio::passWhooshClip, 0.5f);
    engineSound->setLoop(true);
    auto seconds = [&](double s) { runtime.run(std::int64_t(s / frame + 0.5)); };
    music->play();
    seconds(4.0);
    engineSound->setPitch(0.7f);
    engineSound->play();
    seconds(3.0);
    gear->play();
    engineSound->setPitch(1.8f);
    seconds(2.0);
    pass->play();
    seconds(1.5);
    engineSound->stop();
    crash->play();
    seconds(2.5);
    runtime.shutdown();
    return audio.stopRecording() ? 0 : 1;
}

} // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    if (args.empty() || args[0] == "-h" || args[0] == "--help") {
        std::printf("usage: laneweaver_clips OUT_DIR [NAME ...]\n       laneweaver_clips --mix FILE.wav\n");
        return args.empty() ? 2 : 0;
    }
    engine::Runtime library; // holds the clip library; the mix runs in a runtime of its own inside it
    content::audio::defineGameClips();
    if (args[0] == "--mix") {
        if (args.size() != 2) {
            std::fprintf(stderr, "laneweaver_clips: --mix needs one FILE.wav\n");
            return 2;
        }
        return renderMix(args[1]);
    }
    return renderClips(args[0], std::vector<std::string>(args.begin() + 1, args.end()));
}
