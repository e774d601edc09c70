#pragma once
// The camera button of the race screen: switches the main camera between its starting view and
// the first-person view, in which the camera rides on the player car's first child node (the
// first-person camera node at the driver's eyes). The car is found by its tag on first use. The
// first-person flag is shared with the wheelie button through GameManager::CameraChanged.
//
// If the car crashes in the first-person view, the car lets go of the camera, which stays where it
// was; the next press brings it back to the starting view. Each race starts in the chase view: the
// button clears the shared flag before its first frame.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

class ChangeCameraButton : public engine::Component {
    LW_COMPONENT(ChangeCameraButton)

  public:
    // The main camera, and a node that keeps its starting pose (both set in the scene).
    engine::Handle<engine::Transform> Cam;
    engine::Handle<engine::Transform> player;
    engine::Handle<engine::Transform> fpsCam;
    bool isFirstPerson = false;
    engine::Handle<engine::Transform> defaultCamerPosition;

    // Bound to the camera button.
    void ChangeCamera();

    void visitReferences(engine::ReferenceVisitor& v) override;

  protected:
    void start() override;
};
