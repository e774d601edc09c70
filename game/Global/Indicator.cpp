/*
 * Runs two separate clocks while shown: the ring's fill, bouncing between empty and full, and the
 * countdown that ends the display.
 */
#include "game/Global/Indicator.h"

#include "engine/core/Time.h"

void Indicator::update() {
    // Compared first, so setActive is called only on a change; a countdown that ends below reaches
    // the anchor on the next update.
    if (engine::GameObject* anchor = anchorIndicator.get(); anchor && anchor->activeSelf() != isLoadingShown)
        anchor->setActive(isLoadingShown);
    if (!isLoadingShown) return;
    const float dt = engine::Time::deltaTime();
    if (engine::Transform* panel = loadingPanel.get())
        panel->rotate(glm::vec3(0.0f, 0.0f, rotationSpeed * dt));
    engine::ui::Image* ring = loadingIndicator.get();
    if (!isFilled) {
        fillAmount += dt * fillSpeed;
        if (ring) ring->setFillAmount(fillAmount);
        if (fillAmount >= 1.0f) {
            if (ring) ring->fillClockwise = true;
            isFilled = true;
        }
    }
    // Straight on from a fill that just completed, in the same frame.
    if (isFilled) {
        // From 0.98 with a step of 0.04 the fill reaches 1.02 above and is back at 0.98 here.
        fillAmount -= dt * fillSpeed;
        if (ring) ring->setFillAmount(fillAmount);
        if (fillAmount <= 0.0f) {
            if (ring) ring->fillClockwise = false;
            isFilled = false;
        }
    }
    loadingScreenDuration -= dt;
    if (loadingScreenDuration <= 0.0f) {
        isLoadingShown = false;
        loadingScreenDuration = DURATION;
    }
}
