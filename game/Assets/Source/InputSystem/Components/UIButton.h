#pragma once
// An on-screen control of the race: gas, brake, steering or horn. The interface calls
// onPointerDown / onPointerUp / onPointerClick; on desktops the button can also be held through
// `heldBy`, which the game wires to a key or a pad control, so keyboard and pad input go through
// the same pressed state (and the same ramps) as a finger on the screen.
//
// `inputValue` is the button's own ramp (0 … 1, rising and falling at `inputSensitivity` per
// second); the input readers ramp the pressed state themselves.
#include "engine/core/Component.h"
#include "engine/ui/PointerEvents.h"

#include <functional>
#include <string>

namespace Assets::Source::InputSystem::Components {

class UIButton final : public engine::Component,
                       public engine::ui::IPointerDownHandler,
                       public engine::ui::IPointerUpHandler,
                       public engine::ui::IPointerClickHandler {
    LW_COMPONENT(UIButton)

  public:
    float inputSensitivity = 1.5f; // replaced by the settings' sensitivity at start
    bool buttonPressed = false;    // a pointer (or the bound key) holds the button
    bool buttonClicked = false;    // true for 0.02 s after a click
    bool buttonToggled = false;    // flips on every click

    // The desktop binding's action ("gas", "brake", "steer_left", "steer_right", "horn"), set in the
    // control set's template; the game wires `heldBy` to the keys and pad controls of that action.
    std::string action;
    // Optional: true while the bound key or pad control is held. Read every frame.
    std::function<bool()> heldBy;

    static constexpr float CLICK_TIME = 0.02f;

    float InputValue() const { return _inputValue; }
    bool getButtonDown() const { return buttonClicked; }
    bool getButton() const { return buttonPressed; }
    bool getButtonToggle() const { return buttonToggled; }

    // Pointer notifications of the interface (a finger or the mouse on the button).
    void onPointerDown();
    void onPointerUp();
    void onPointerClick();
    void onPointerDown(const engine::ui::PointerEventData&) override { onPointerDown(); }
    void onPointerUp(const engine::ui::PointerEventData&) override { onPointerUp(); }
    void onPointerClick(const engine::ui::PointerEventData&) override { onPointerClick(); }

  protected:
    void onEnable() override { release(); }
    void onDisable() override { release(); }
    void start() override;
    void update() override;

  private:
    void release();
    bool heldByBinding() const { return heldBy && heldBy(); }
    engine::Routine clearClick();

    float _inputValue = 0.0f;
    bool _pointerDown = false;
};

} // namespace Assets::Source::InputSystem::Components
