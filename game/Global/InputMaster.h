#pragma once
// Turns the player's buttons or tilt into the Controls record of each frame. At start it places the
// on-screen control set of the player's input mode (settings: tilt or buttons) into the race
// screen's controls panel and picks the matching reader; every frame it asks the reader for the
// record the car then copies. One per race scene; the last one made is registered.
//
// Seams for the integration: `accelerometerSource` is where tilt steering reads the device (the
// engine's input devices), and `useAutopilot` lets the built-in driver fill the record instead of
// the player (the control set is still placed, for the screen).
#include "game/Assets/Source/InputControl/Base/BaseInput.h"
#include "game/Assets/Source/InputControl/Base/Controls.h"
#include "game/Assets/Source/InputControl/Base/IAccelerometerSource.h"
#include "game/Assets/Source/InputControl/InputTypes/InputAutopilot.h"
#include "game/Assets/Source/InputSystem/Components/AccelerometerControls.h"
#include "game/Assets/Source/InputSystem/Components/ButtonsControls.h"
#include "game/Assets/Source/InputSystem/Components/UIButton.h"
#include "game/Assets/Source/Utilities/ClassState.h"

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

#include <memory>

// What a copy of the input master takes, whole: its set-up in the scene.
struct InputMasterSettings {
    engine::Handle<engine::Transform> controlsPanel;
    const Assets::Source::InputControl::Base::IAccelerometerSource* accelerometerSource = nullptr;
    bool useAutopilot = false;
    Assets::Source::InputControl::InputTypes::AutopilotSettings autopilot;
};

class InputMaster : public engine::Component, public InputMasterSettings {
    LW_COMPONENT(InputMaster)

  public:
    using UIButton = Assets::Source::InputSystem::Components::UIButton;

    static inline Assets::Source::Utilities::SceneInstance<InputMaster> instance;

    InputMaster() = default;
    // A copy takes the set-up; its buttons are found and its reader made at its own start.
    InputMaster(const InputMaster& other) : engine::Component(other), InputMasterSettings(other) {}

    engine::Handle<UIButton> steerLeftButton;
    engine::Handle<UIButton> steerRightButton;
    engine::Handle<UIButton> gasButton;
    engine::Handle<UIButton> brakeButton;
    engine::Handle<UIButton> hornButton;
    Assets::Source::InputControl::Base::Controls control;
    engine::Handle<Assets::Source::InputSystem::Components::AccelerometerControls> accelerometerControls;
    engine::Handle<Assets::Source::InputSystem::Components::ButtonsControls> buttonsControls;

    // The active reader; empty before start.
    Assets::Source::InputControl::Base::BaseInput* input() const { return _input.get(); }
    // Puts another driver in the player's place (a replay, an input script, a test's own reader).
    // Installed before start, it is kept instead of the reader of the settings' mode.
    void installInput(std::unique_ptr<Assets::Source::InputControl::Base::BaseInput> reader) {
        _input = std::move(reader);
    }

    void visitReferences(engine::ReferenceVisitor& v) override;

  protected:
    void awake() override { instance = this; }
    void start() override;
    void update() override;

  private:
    void initializeButtons();
    void createInput();
    void updateInput();

    std::unique_ptr<Assets::Source::InputControl::Base::BaseInput> _input;
};
