#pragma once
// A car model's animation set-up: the animator it uses in the menus and the one it uses while
// racing (the wheelie button swaps them when it finds the race's car), and the tyre objects the
// animations move. It logs the wheel events of its clips.
#include "engine/animation/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

class CustomPlayerMenu : public engine::Component, public engine::AnimationEventReceiver {
    LW_COMPONENT(CustomPlayerMenu)

  public:
    engine::Handle<engine::GameObject> tyreObj;
    engine::Handle<engine::GameObject> frontTyre;
    engine::Handle<engine::GameObject> backTyre;
    engine::Handle<engine::Animator> mainMenuAnimator;
    engine::Handle<engine::Animator> gamePlayAnimator;

    // "WheelDown" and "WheelUp" events of the clips.
    void onAnimationEvent(const engine::AnimationEvent& event) override;

    void visitReferences(engine::ReferenceVisitor& v) override;
};
