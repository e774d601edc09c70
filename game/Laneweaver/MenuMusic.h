#pragma once
// Starts the menu's music and interface sounds once their clips are made. The clips are made on a
// worker from the moment the scene is built; the music player would wait for its track in its first
// frame, so the menu would open a second or two late. This way the menu shows at once and its
// music comes in when it is ready: the scene builder lists the clips (`clips`) and says what starts
// them (`whenReady`, called once, in the first frame in which every listed clip is made).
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
