#pragma once
// The main menu's panel: "Play" (the primary action) starts an endless race at once with the car
// last driven, on the road and in the world last chosen, through the race's loading screen;
// "Garage" opens the garage, where the car, the road and the world are chosen, through its loading
// screen; "Settings" opens the settings window; "Quit" asks whether to quit. Both ways out go
// through the scene's ScenesMaster, which sets the time scale back first. It also shows the
// player's cash with the coin, how far that cash goes toward the cheapest car still locked (a ring
// round the coin), and the best score of the road kind chosen. Texts are refreshed every fifth
// frame and written only when they change.
//
// Keyboard and gamepad: the arrows or the d-pad move between the buttons, Enter or A presses one;
// "Play" is selected when the menu opens.
#include "game/Assets/Source/Game/Scenes/ScenesMaster.h"
#include "game/Laneweaver/QuitDialog.h"

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/References.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <cstdint>
#include <glm/vec4.hpp>
#include <string>

namespace Laneweaver {

class MenuPanel : public engine::Component {
    LW_COMPONENT(MenuPanel)
  public:
    static constexpr int REFRESH_FRAMES = 5;

    engine::Handle<engine::ui::Button> driveButton; // "Play"
    engine::Handle<engine::ui::Button> garageButton;
    engine::Handle<engine::ui::Button> settingsButton;
    engine::Handle<engine::ui::Button> quitButton;
    engine::Handle<engine::GameObject> settingsWindow;
    engine::Handle<Assets::Source::Game::Scenes::ScenesMaster> scenes;
    engine::Handle<Laneweaver::QuitDialog> quitDialog;
    engine::Handle<engine::ui::Text> cashText;
    engine::Handle<engine::ui::Text> bestText;
    engine::Handle<engine::ui::Text> nextCarText;
    engine::Handle<engine::ui::Image> nextCarRing;
    // The look, from the content's palette: the rich-text colours of the figures (cash, scores) and
    // of their labels.
    std::string figureColorTag = "#ffffff";
    std::string labelColorTag = "#ffffff";

    // The buttons' listeners.
    void drive();
    void openGarage();
    void openSettings();
    void quit();

    // True once "Play" or "Garage" started to leave the menu.
    bool driving() const { return _driving; }

    void visitReferences(engine::ReferenceVisitor& v) override;

  protected:
    void start() override;
    void update() override;

  private:
    // Writes the cash, the ring, the next car's price and the best score where they changed.
    void refreshTexts();
    void clicked();

    bool _driving = false;
    int _countdown = 0;
    // What the texts show, so they are written only on change.
    std::int64_t _shownCash = -1, _shownBest = -1, _shownNextPrice = -1;
    std::uint64_t _shownLanguage = 0; // the localisation's change count the texts were written in
    std::string _scratch;
};

} // namespace Laneweaver
