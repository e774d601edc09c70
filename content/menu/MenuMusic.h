#pragma once
// Starts the menu's music and interface sounds (content/RaceAudio.h, addMenuAudio) once the
// interface sounds are made on their worker (from the moment the scene is built), so the menu shows
// at once; the music player's track is made when it starts it and comes in when it is ready.
#include "engine/core/Component.h"

namespace content::menu {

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

} // namespace content::menu
