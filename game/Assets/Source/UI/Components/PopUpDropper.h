#pragma once
// Slides a pop-up from where it was placed to its resting place (toLocater) with the critically
// damped smoothing; destroyPopUp removes the whole pop-up (its close control calls it).
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/References.h"
#include "engine/core/Transform.h"

#include <glm/vec3.hpp>

namespace Assets::Source::UI::Components {

class PopUpDropper : public engine::Component {
    LW_COMPONENT(PopUpDropper)

  public:
    engine::Handle<engine::GameObject> rootPopUpPanel;
    engine::Handle<engine::Transform> toLocater;
    engine::Handle<engine::Transform> thisTransform;
    float snapSpeed = 5.0f; // the smoothing time

    void destroyPopUp();

    void visitReferences(engine::ReferenceVisitor& v) override {
        v(rootPopUpPanel);
        v(toLocater);
        v(thisTransform);
    }

  protected:
    void awake() override;
    void start() override;
    void update() override;

  private:
    glm::vec3 _toPosition{0.0f};
    glm::vec3 _velocity{0.0f};
};

} // namespace Assets::Source::UI::Components
