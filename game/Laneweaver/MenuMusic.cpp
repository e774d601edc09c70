/*
 * Polls the clip library each frame until no listed clip is still unmade, then runs the callback
 * once and disables itself to end the polling.
 */
#include "game/Laneweaver/MenuMusic.h"

#include "engine/audio/ClipLibrary.h"

namespace Laneweaver {

bool MenuMusic::clipsReady() const {
    for (const std::string& name : clips)
        if (engine::ClipLibrary::has(name) && !engine::ClipLibrary::isMade(name)) return false;
    return true;
}

void MenuMusic::update() {
    if (_started || !clipsReady()) return;
    _started = true;
    if (whenReady) whenReady();
    setEnabled(false);
}

} // namespace Laneweaver
