/*
 * Registers the game's sounds in ClipLibrary as names paired with the functions that render them,
 * and checks the audio container's names against that registry before queuing them. The effects
 * table and the two track lists feed both defineGameClips() and gameClipNames(), so an entry added
 * there reaches both. defineGameClips() has to run before prepareGameClips(), because the check
 * asks ClipLibrary which names exist.
 */
#include "content/audio/GameClips.h"

#include "content/audio/CarSounds.h"
#include "content/audio/InterfaceSounds.h"
#include "content/audio/Music.h"
#include "engine/audio/ClipLibrary.h"
#include "engine/core/Log.h"

#include <functional>

namespace content::audio {
namespace {

struct Definition {
    const char* name;
    engine::ClipSamples (*make)();
};

// The names the audio asset uses (content/data/audio.json) and the scene clips.
const Definition effects[] = {
    {"car_engine_loop", engineLoop},
    {"car_gear_shift", gearShift},
    {"car_skid_loop", skidLoop},
    {"car_crash_heavy", crashHeavy},
    {"car_crash_glass", crashGlass},
    {"car_crash_metal", crashMetal},
    {"car_hit", hit},
    {passWhooshClip, passWhoosh},
    {hornClip, hornLoop},
    {"ui_button_click", buttonClick},
    {"ui_purchase", purchase},
    {"ui_upgrade", upgrade},
};

using AudioDataContainer = Assets::Source::DataControl::AudioData::AudioDataContainer;

// Appends the names the library knows to `wanted`, repeats included, and returns the number of
// faults; an empty list counts as one. `isList` only shapes the error text: "crashSounds[2]" for a
// list, plain "engineSound" for a single field.
int checkList(const std::vector<engine::AudioClip>& clips, const char* field, const char* what,
              std::vector<std::string>& wanted, bool isList = true) {
    if (clips.empty()) {
        engine::Log::error(std::string("The audio asset's ") + field + " list is empty: " + what +
                           " stays silent");
        return 1;
    }
    int faults = 0;
    for (std::size_t i = 0; i < clips.size(); ++i) {
        if (engine::ClipLibrary::has(clips[i].name)) {
            wanted.push_back(clips[i].name);
            continue;
        }
        const std::string where =
            isList ? std::string(field) + "[" + std::to_string(i) + "]" : std::string(field);
        engine::Log::error("The audio asset's " + where + " names sound clip '" + clips[i].name +
                           "', which the game does not make: it stays silent");
        ++faults;
    }
    return faults;
}

} // namespace

void defineGameClips() {
    for (const Definition& d : effects)
        engine::ClipLibrary::define(d.name, d.make);
    // The lambda captures `style` by value, so the renderer does not depend on the loop's
    // reference.
    for (const auto* list : {&menuTracks(), &raceTracks()})
        for (const TrackStyle& style : *list)
            engine::ClipLibrary::define(
                style.name, [style] { return renderTrack(style); }, true);
}

std::vector<std::string> gameClipNames() {
    std::vector<std::string> names;
    for (const Definition& d : effects)
        names.emplace_back(d.name);
    for (const auto* list : {&menuTracks(), &raceTracks()})
        for (const TrackStyle& style : *list)
            names.push_back(style.name);
    return names;
}

int prepareGameClips(const AudioDataContainer& audio) {
    std::vector<std::string> wanted;
    int faults = 0;
    // Wraps one clip in a list of one, so checkList's empty-list branch cannot apply; a clip with
    // a blank or unknown name is reported as not made instead.
    auto single = [&](const engine::AudioClip& clip, const char* field) {
        faults += checkList({clip}, field, "that sound", wanted, false);
    };
    single(audio.engineSound, "engineSound");
    single(audio.gearShiftSound, "gearShiftSound");
    single(audio.skidSound, "skidSound");
    single(audio.hitSound, "hitSound");
    faults += checkList(audio.crashSounds, "crashSounds", "the crash", wanted);
    single(audio.buttonClickSound, "buttonClickSound");
    single(audio.purchaseSound, "purchaseSound");
    single(audio.upgradeClickSound, "upgradeClickSound");
    faults += checkList(audio.menuMusicClips, "menuMusicClips", "the menu's music", wanted);
    faults += checkList(audio.raceMusicClips, "raceMusicClips", "the race's music", wanted);
    // These two come from constants, not from the container, so an undefined one is skipped
    // without a log line or a fault.
    for (const char* scene : {passWhooshClip, hornClip})
        if (engine::ClipLibrary::has(scene)) wanted.emplace_back(scene);
    // Runs even when faults were found: `wanted` holds only names that has() confirmed, so one bad
    // name does not hold back the rest.
    engine::ClipLibrary::prepare(wanted);
    return faults;
}

} // namespace content::audio
