#pragma once
// The title menu's panel: "Drive" (the primary action) loads the race through the scene loader's
// loading screen; "Garage" opens the garage the same way; the road-kind and world choices write the race
// configuration as the garage's game type and location panels do (GameDataContainer's game type and world)
// and show the chosen world's sky in the showroom at once; "Quit" asks the application to end. It also shows
// the player's cash with the coin, how far that cash goes toward the cheapest car still locked (a ring round
// the coin), and the best score of the chosen road kind. Texts are refreshed every fifth frame and written
// only when they change.
//
// Keyboard and gamepad: the arrows or the d-pad move between the buttons, Enter or A presses one;
// "Drive" is selected when the menu opens.
#include "game/Assets/Source/DataControl/GameData/GameDataContainer.h"
#include "game/Laneweaver/Worlds.h"

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/References.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <array>
#include <cstdint>
#include <glm/vec4.hpp>
#include <string>

namespace Laneweaver {

using Assets::Source::DataControl::GameData::GAME_TYPE;

class MenuPanel : public engine::Component {
    LW_COMPONENT(MenuPanel)
  public:
    static constexpr int REFRESH_FRAMES = 5;
    static constexpr const char* RACE_SCENE = "race";
    static constexpr const char* GARAGE_SCENE = "garage";

    engine::Handle<engine::ui::Button> driveButton;
    engine::Handle<engine::ui::Button> garageButton;
    engine::Handle<engine::ui::Button> quitButton;
    std::array<engine::Handle<engine::ui::Button>, 2> roadButtons;            // one-way, two-way
    std::array<engine::Handle<engine::ui::Button>, WORLD_COUNT> worldButtons; // in WORLD_TYPE order
    std::array<engine::Handle<engine::GameObject>, WORLD_COUNT> worlds;       // the showroom's skies
    engine::Handle<engine::ui::Text> cashText;
    engine::Handle<engine::ui::Text> bestText;
    engine::Handle<engine::ui::Text> nextCarText;
    engine::Handle<engine::ui::Image> nextCarRing;
    // The look, from the content's palette: the faces of a choice not taken and of the one taken,
    // and the rich-text colours of the figures (cash, scores) and of their labels.
    glm::vec4 choiceFace{1.0f};
    glm::vec4 chosenFace{1.0f};
    std::string figureColorTag = "#ffffff";
    std::string labelColorTag = "#ffffff";

    // The buttons' listeners.
    void drive();
    // Opens the garage (through the scene loader's loading screen).
    void openGarage();
    void quit();
    void chooseRoad(int gameType); // a GAME_TYPE value
    void chooseWorld(int world);   // a WORLD_TYPE value

    // True once "Drive" started the race's load.
    bool driving() const { return _driving; }

    void visitReferences(engine::ReferenceVisitor& v) override;

  protected:
    void start() override;
    void update() override;

  private:
    // Marks the chosen buttons (growing or shrinking them over a moment when `animate`) and shows
    // the chosen world's sky.
    void showChoices(bool animate);
    // Writes the cash, the ring, the next car's price and the best score where they changed.
    void refreshTexts();
    void clicked();

    bool _driving = false;
    int _countdown = 0;
    // What the texts show, so they are written only on change.
    std::int64_t _shownCash = -1, _shownBest = -1, _shownNextPrice = -1;
    std::string _scratch;
};

} // namespace Laneweaver
