#include "game/Laneweaver/MenuMusic.h"

#include "content/ContainerAssets.h"
#include "content/RaceAudio.h"

#include "engine/audio/ClipLibrary.h"

namespace Laneweaver {

namespace {

// Every clip the menu plays that the game defines has been made (a name it does not define is left
// to the player, which reports it).
bool clipsReady() {
    const auto& audio = content::dataContainers().audio;
    auto ready = [](const engine::AudioClip& clip) {
        return !engine::ClipLibrary::has(clip.name) || engine::ClipLibrary::isMade(clip.name);
    };
    for (const engine::AudioClip* clip :
         {&audio.buttonClickSound, &audio.purchaseSound, &audio.upgradeClickSound})
        if (!ready(*clip)) return false;
    for (const engine::AudioClip& clip : audio.menuMusicClips)
        if (!ready(clip)) return false;
    return true;
}

} // namespace

void MenuMusic::awake() {
    content::prepareSceneSounds(false);
}

void MenuMusic::update() {
    if (_started || !clipsReady()) return;
    _started = true;
    content::addMenuAudio();
    // While the player chooses, the race's sounds are made too, so the race starts without waiting.
    content::prepareSceneSounds(true);
    setEnabled(false);
}

} // namespace Laneweaver
