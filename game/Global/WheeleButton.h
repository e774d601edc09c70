#pragma once
// The wheelie button of the race screen. Holding it sets the car model's animation boolean
// "Wheele" to false (the car lifts its front), releasing sets it back to true (it lands). In the
// first-person view (GameManager::CameraChanged) it eases the first-person camera node every frame
// toward a riding position while the model plays its riding loop ("Base Layer.RideLoop") and
// toward a raised position in any other state; in the chase view no camera moves. The car is
// found by its tag; until then each frame only looks for it.
//
// A car model without an animation controller still takes the presses (nothing to animate) and
// its first-person camera node then stays where it is.
#include "engine/animation/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/ui/PointerEvents.h"

#include <cstdint>
#include <glm/glm.hpp>

class WheeleButton : public engine::Component,
                     public engine::ui::IPointerDownHandler,
                     public engine::ui::IPointerUpHandler {
    LW_COMPONENT(WheeleButton)

  public:
    static constexpr glm::vec2 RIDE_CAMERA{1.63f, 0.38f};   // local y, z of the riding view
    static constexpr glm::vec2 WHEELE_CAMERA{2.25f, -0.5f}; // local y, z of the raised view

    engine::Handle<engine::Animator> playerAnimator;
    engine::Handle<engine::Transform> player;
    bool buttonPressed = false;
    engine::Handle<engine::Transform> fpsCam;
    glm::vec3 fpsCamOrigitionalPosition{0.0f};
    glm::vec3 fpsCamNewPosition{0.0f};
    bool wheeleCamUp = false;
    bool wheeleCamDown = false;
    float fpsCamUpLerpTime = 0.8f;
    float fpsCamDownLerpTime = 0.5f;
    std::uint32_t rideHash = engine::Animator::stringToHash("Base Layer.RideLoop");

    void WheelDown();
    void onPointerDown(const engine::ui::PointerEventData& data) override;
    void onPointerUp(const engine::ui::PointerEventData& data) override;

    void visitReferences(engine::ReferenceVisitor& v) override;

  protected:
    void onEnable() override;
    void update() override;

  private:
    void findCar();
    void easeCamera();
    engine::Routine ChangeFPSWheeleUpPosition();
    engine::Routine ChangeFPSWheeleDownPosition();

    bool _riding = false; // the last frame eased toward the riding view
};
