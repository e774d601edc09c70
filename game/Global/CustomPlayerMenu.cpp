/*
 * Logs a message for two named wheel events, ignores events with other names, and hands the tyre
 * and animator handles to the reference visitor.
 */
#include "game/Global/CustomPlayerMenu.h"

#include "engine/core/Log.h"
#include "engine/core/References.h"

void CustomPlayerMenu::onAnimationEvent(const engine::AnimationEvent& event) {
    if (event.name == "WheelDown")
        engine::Log::info("Wheel is dowing Now");
    else if (event.name == "WheelUp")
        engine::Log::info("Wheel is Up Now");
}

void CustomPlayerMenu::visitReferences(engine::ReferenceVisitor& v) {
    v(tyreObj);
    v(frontTyre);
    v(backTyre);
    v(mainMenuAnimator);
    v(gamePlayAnimator);
}
