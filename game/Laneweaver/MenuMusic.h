#pragma once
// Starts the menu's music and interface sounds once the clips they need at once are made. The clips
// are made on a worker from the moment the scene is built, so the menu shows at once: the scene
// builder lists the clips (`clips`) and says what starts them (`whenReady`, called once, in the
// first frame in which every listed clip is made). The music's track needs no waiting for: its
// player makes it and it comes in when ready.
#include "engine/core/Component.h"

#include <functional>
#include <string>
#include <vector>

namespace Laneweaver {

class MenuMusic : public engine::Component {
    LW_COMPONENT(MenuMusic)
  public:
    // The clips to wait for, by name; a name the clip library does not define is not waited for
    // (the player it is given to reports it).
    std::vector<std::string> clips;
    std::function<void()> whenReady;

    // Whether `whenReady` has run.
    bool started() const { return _started; }

  protected:
    void update() override;

  private:
    bool clipsReady() const;
    bool _started = false;
};

} // namespace Laneweaver
