#pragma once
// The wheelie button of the race screen. Holding it sets the car model's animation boolean
// "Wheele" to false (the car lifts its front), releasing sets it back to true (it lands). In the
// first-person view (GameManager::CameraChanged) it eases the first-person camera node every frame
// toward a riding position while the model plays its riding loop ("Base Layer.RideLoop") and
// toward a raised position in any other state; in the chase view no camera moves. The car is
// found by its tag; until then each frame only looks for it.
//
// The riding position is where the car model puts its first-person node (its driver's or bonnet
// view), the raised one that point lifted by RAISED_VIEW: one fixed height for every model would
// sit inside a tall model's cabin and far above a low one's, so the view would start black or
// drift off the car in its first second.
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
    // From the riding view to the raised one: up and back, local y and z.
    static constexpr glm::vec2 RAISED_VIEW{0.62f, -0.88f};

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
    glm::vec3 ridingView(float x) const {
        return {x, fpsCamOrigitionalPosition.y, fpsCamOrigitionalPosition.z};
    }
    glm::vec3 raisedView(float x) const {
        return ridingView(x) + glm::vec3(0.0f, RAISED_VIEW.x, RAISED_VIEW.y);
    }
    engine::Routine ChangeFPSWheeleUpPosition();
    engine::Routine ChangeFPSWheeleDownPosition();

    bool _riding = false; // the last frame eased toward the riding view
};
