#pragma once
// The root of an on-screen control set: its buttons, set in the control set's template. Tilt
// steering's set has no steering buttons.
#include "game/Assets/Source/InputSystem/Components/UIButton.h"
#include "game/Assets/Source/Utilities/CustomMono.h"

#include "engine/core/Object.h"
#include "engine/core/References.h"

namespace Assets::Source::InputSystem::Components {

class BaseControlsContainer : public Utilities::CustomMono {
  public:
    engine::Handle<UIButton> steerLeftButton;
    engine::Handle<UIButton> steerRightButton;
    engine::Handle<UIButton> gasButton;
    engine::Handle<UIButton> brakeButton;
    engine::Handle<UIButton> hornButton;

    void visitReferences(engine::ReferenceVisitor& v) override {
        v(steerLeftButton);
        v(steerRightButton);
        v(gasButton);
        v(brakeButton);
        v(hornButton);
    }

  protected:
    void awake() override { initializeCustomMono(); }
};

} // namespace Assets::Source::InputSystem::Components
