#pragma once
// Starts the menu's music and interface sounds (content/RaceAudio.h, addMenuAudio) once their clips
// are made. The clips are made on a worker from the moment the scene is built; the music player
// would wait for its track in its first frame, so the menu would open a second or two late. This
// way the menu shows at once and its music comes in when it is ready.
#include "engine/core/Component.h"

namespace Laneweaver {

class MenuMusic : public engine::Component {
    LW_COMPONENT(MenuMusic)
  public:
    // Whether the music player and the interface sound object are in the scene.
    bool started() const { return _started; }

  protected:
    void awake() override;
    void update() override;

  private:
    bool _started = false;
};

} // namespace Laneweaver
