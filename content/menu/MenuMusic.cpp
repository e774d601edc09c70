#include "content/menu/MenuMusic.h"

#include "content/ContainerAssets.h"
#include "content/RaceAudio.h"

#include "engine/audio/ClipLibrary.h"

namespace content::menu {

namespace {

// Every interface sound the menu plays that the game defines has been made (a name it does not
// define is left to the player, which reports it). The music is not waited for: its player makes
// its track and it comes in when ready. Without sound nothing is made and nothing is waited for.
bool clipsReady() {
    if (!soundIsHeard()) return true;
    const auto& audio = dataContainers().audio;
    auto ready = [](const engine::AudioClip& clip) {
        return !engine::ClipLibrary::has(clip.name) || engine::ClipLibrary::isMade(clip.name);
    };
    for (const engine::AudioClip* clip :
         {&audio.buttonClickSound, &audio.purchaseSound, &audio.upgradeClickSound})
        if (!ready(*clip)) return false;
    return true;
}

} // namespace

void MenuMusic::awake() {
    prepareSceneSounds(false);
}

void MenuMusic::update() {
    if (_started || !clipsReady()) return;
    _started = true;
    addMenuAudio();
    // While the player chooses, the race's sounds are made too, so the race starts without waiting.
    prepareSceneSounds(true);
    setEnabled(false);
}

} // namespace content::menu
