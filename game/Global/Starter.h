#pragma once
// The start of a run: before its first frame it keeps its object alive across scene loads,
// initialises the ad service with the player's consent given and asks it to load a rewarded video
// for placement 0, then has the scene loader load `sceneName`. An empty `sceneName` loads nothing:
// in the game's first scene ("loadingMenu") the scene's own loading screen leads on to the menu.
#include "engine/core/Component.h"

#include <string>

class Starter : public engine::Component {
    LW_COMPONENT(Starter)

  public:
    static constexpr int REWARDED_PLACEMENT = 0;

    std::string sceneName = "SampleScene";

  protected:
    void start() override;
};
