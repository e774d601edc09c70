/*
 * Builds four clips from the car's own node heights, joins them in a state machine driven by one
 * boolean, and attaches an animator with a menu component that points to it. All clips move the
 * same nodes, so the riding loop sets them to their rest height again after a wheelie. The nodes
 * must be at rest when this runs, because their current positions are taken as the rest pose.
 */
#include "content/CarAnimation.h"

#include "game/Global/CustomPlayerMenu.h"

#include "engine/animation/Animator.h"
#include "engine/core/Log.h"

#include <array>
#include <memory>

namespace content {

namespace {

using engine::AnimatedProperty;
using engine::AnimationClip;
using engine::AnimationCurve;
using engine::Keyframe;

// The nodes the clips move and how far each rises in a wheelie.
struct Lifted {
    const char* path;
    float lift;
};
constexpr std::array<Lifted, 3> LIFTED{{
    {"Body", WHEELIE_BODY_LIFT},
    {"WheelAnchorFL", WHEELIE_WHEEL_LIFT},
    {"WheelAnchorFR", WHEELIE_WHEEL_LIFT},
}};

constexpr float UP_SECONDS = 0.35f;
constexpr float DOWN_SECONDS = 0.3f;

// Eases from `a` to `b` over `seconds` (flat tangents at both keys).
AnimationCurve ease(float a, float b, float seconds) {
    return AnimationCurve({Keyframe{0.0f, a, 0.0f, 0.0f}, Keyframe{seconds, b, 0.0f, 0.0f}});
}

} // namespace

void addRideAnimation(engine::GameObject* car) {
    engine::Transform* root = car->transform();
    // The two looping clips last until "Wheele" changes; the rise and the descent play once and
    // leave at their end.
    auto ride = std::make_shared<AnimationClip>("RideLoop", true);
    auto up = std::make_shared<AnimationClip>("WheelieUp");
    auto hold = std::make_shared<AnimationClip>("WheelieHold", true);
    auto down = std::make_shared<AnimationClip>("WheelieDown");
    for (const Lifted& node : LIFTED) {
        const engine::Transform* t = root->find(node.path);
        if (!t) {
            engine::Log::error("Car model '" + car->name() + "' has no '" + node.path +
                               "' node: its wheelie leaves it out");
            // The node is missing from all four clips, but the other nodes and the animator are
            // still set up.
            continue;
        }
        const float rest = t->localPosition().y;
        // The curves hold local heights, not offsets, so the lift is added to the rest height: a
        // wheel anchor at 0.35 rises to 0.67.
        const float raised = rest + node.lift;
        ride->curve(node.path, AnimatedProperty::POSITION_Y, AnimationCurve::constant(0.0f, 1.0f, rest));
        up->curve(node.path, AnimatedProperty::POSITION_Y, ease(rest, raised, UP_SECONDS));
        hold->curve(node.path, AnimatedProperty::POSITION_Y, AnimationCurve::constant(0.0f, 1.0f, raised));
        down->curve(node.path, AnimatedProperty::POSITION_Y, ease(raised, rest, DOWN_SECONDS));
    }
    up->event(UP_SECONDS, "WheelUp");
    down->event(DOWN_SECONDS, "WheelDown");

    auto controller = std::make_shared<engine::AnimatorController>(car->name());
    // Held down, the button clears "Wheele"; so it starts set, and the car rides.
    controller->addParameter("Wheele", engine::AnimatorParameterType::BOOL, 1.0f);
    controller->addState("RideLoop", ride);
    controller->addState("WheelieUp", up);
    controller->addState("WheelieHold", hold);
    controller->addState("WheelieDown", down);
    controller->addTransition("RideLoop", "WheelieUp").when("Wheele", engine::ConditionMode::IF_NOT);
    // A release during the rise leads straight to the descent, without waiting for the hold.
    controller->addTransition("WheelieUp", "WheelieDown").when("Wheele", engine::ConditionMode::IF);
    controller->addTransition("WheelieUp", "WheelieHold").exitTime(1.0f);
    controller->addTransition("WheelieHold", "WheelieDown").when("Wheele", engine::ConditionMode::IF);
    // The descent has no condition on "Wheele", so a new press during it takes effect only once
    // the riding loop is reached.
    controller->addTransition("WheelieDown", "RideLoop").exitTime(1.0f);

    auto* animator = car->addComponent<engine::Animator>(controller);
    animator->setEnabled(false);
    auto* menu = car->addComponent<CustomPlayerMenu>();
    menu->gamePlayAnimator = animator;
}

} // namespace content
