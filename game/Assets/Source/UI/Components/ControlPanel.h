#pragma once
// The garage's control panel. Every fifth frame (the first in the first frame) it shows what the
// player can do with the shown car: Drive (green and pressable on an owned car, grey and not
// pressable on a locked one) or, on an owned car with a wheel pack or paint selected that is not
// owned, Buy in its place; the previous / next car buttons, grey and not pressable at the ends of
// the showroom; the navigation panel while the car is owned and the unlock panel (the buy-car
// button) while it is not. Visibility changes only when it differs.
#include "game/Assets/Source/UI/Base/BasePanel.h"

#include "engine/core/References.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <cstdint>
#include <glm/vec4.hpp>

namespace Assets::Source::UI::Components {

class ControlPanel : public Base::BasePanel {
    LW_COMPONENT(ControlPanel)

  public:
    engine::Handle<engine::ui::Button> playButton;
    engine::Handle<engine::ui::Button> buyButton;
    engine::Handle<engine::ui::Image> playButtonImage;
    engine::Handle<engine::ui::Button> prevCarButton;
    engine::Handle<engine::ui::Button> nextCarButton;
    engine::Handle<engine::ui::Image> prevCarButtonImage;
    engine::Handle<engine::ui::Image> nextCarButtonImage;
    glm::vec4 availableColor{0.0f, 1.0f, 0.0f, 1.0f};
    glm::vec4 unavailableColor{0.5f, 0.5f, 0.5f, 1.0f};
    // The colour of an available car switch button (the play button takes availableColor).
    glm::vec4 availableSwitchColor{0.0f, 1.0f, 0.0f, 1.0f};
    engine::Handle<engine::GameObject> navigationPanel;
    engine::Handle<engine::GameObject> unlockPanel;
    // The unlock panel's buy-car button, which takes the focus when the panel replaces Drive.
    engine::Handle<engine::ui::Button> buyCarButton;
    // The shown car's name (its catalogue slot's), written when the car changes.
    engine::Handle<engine::ui::Text> carNameText;
    uint16_t wheelPrice = 0;
    uint16_t paintPrice = 0;
    int32_t counter = 0;
    int32_t counterMax = 5;

    // Logs each missing scene reference and goes on.
    void initializePanel() override;
    void refresh();
    bool isCarUnlocked() const { return _isCarUnlocked; }

    void visitReferences(engine::ReferenceVisitor& v) override;

  protected:
    void start() override { initializePanel(); }
    void update() override;

  private:
    void keepFocus(bool buy);
    bool _isCarUnlocked = false;
    int _namedCar = -1;
};

} // namespace Assets::Source::UI::Components
