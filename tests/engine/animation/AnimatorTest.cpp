// The animator: clips drive transform and widget values; bool and trigger parameters and exit times
// move it between states; events reach the object's components; it runs in game time.
#include "support/TestRuntime.h"

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"

#include <string>
#include <vector>

namespace {

using engine::AnimatedProperty;
using engine::AnimationClip;
using engine::AnimationCurve;
using engine::Animator;
using engine::AnimatorController;
using engine::AnimatorParameterType;
using engine::ConditionMode;
using engine::GameObject;

// Notes the animation events of its object.
class EventLog : public engine::Component, public engine::AnimationEventReceiver {
    LW_COMPONENT(EventLog)
  public:
    std::vector<std::string> names;
    void onAnimationEvent(const engine::AnimationEvent& e) override { names.push_back(e.name); }
};

// The car model's controller of the wheelie button: riding in a loop; "Wheele" false lifts the
// front (WheelieUp, 0.5 s), which then holds (WheelieHold) until "Wheele" turns true and it comes
// down (WheelieDown, 0.4 s) and back to riding once that has played.
std::shared_ptr<AnimatorController> wheelieController() {
    auto ride = std::make_shared<AnimationClip>("Ride", true);
    ride->curve("Body", AnimatedProperty::ROTATION_X, AnimationCurve::linear(0, 0, 1, 0));
    auto up = std::make_shared<AnimationClip>("Up");
    up->curve("Body", AnimatedProperty::ROTATION_X, AnimationCurve::linear(0, 0, 0.5f, -20))
        .event(0.5f, "WheelUp");
    auto hold = std::make_shared<AnimationClip>("Hold", true);
    hold->curve("Body", AnimatedProperty::ROTATION_X, AnimationCurve::constant(0, 1, -20));
    auto down = std::make_shared<AnimationClip>("Down");
    down->curve("Body", AnimatedProperty::ROTATION_X, AnimationCurve::linear(0, -20, 0.4f, 0))
        .event(0.0f, "WheelDown");
    auto c = std::make_shared<AnimatorController>("CarModel");
    c->addParameter("Wheele", AnimatorParameterType::BOOL, 1.0f);
    c->addState("RideLoop", ride);
    c->addState("WheelieUp", up);
    c->addState("WheelieHold", hold);
    c->addState("WheelieDown", down);
    c->addTransition("RideLoop", "WheelieUp").when("Wheele", ConditionMode::IF_NOT);
    c->addTransition("WheelieUp", "WheelieHold").exitTime(1.0f);
    c->addTransition("WheelieHold", "WheelieDown").when("Wheele", ConditionMode::IF);
    c->addTransition("WheelieDown", "RideLoop").exitTime(1.0f);
    return c;
}

class Animators : public testing_support::RuntimeTest {
  protected:
    Animators() {
        car = GameObject::create("Car");
        body = GameObject::create("Body");
        body->transform()->setParent(car->transform(), false);
        events = car->addComponent<EventLog>();
    }
    float pitch() const {
        float x = body->transform()->localEulerAngles().x;
        return x > 180 ? x - 360 : x;
    }
    GameObject* car = nullptr;
    GameObject* body = nullptr;
    EventLog* events = nullptr;
};

TEST_F(Animators, BoolsAndExitTimesMoveBetweenStates) {
    auto* animator = car->addComponent<Animator>(wheelieController());
    step();
    EXPECT_TRUE(animator->isInState("RideLoop"));
    const std::uint32_t rideHash = AnimatorController::stringToHash("Base Layer.RideLoop");
    EXPECT_EQ(animator->currentStateInfo().fullPathHash, rideHash);
    EXPECT_TRUE(animator->currentStateInfo().isName("RideLoop"));

    animator->setBool("Wheele", false); // the button is pressed
    step();
    EXPECT_EQ(animator->currentStateName(), "WheelieUp");
    step(15); // 0.25 s in: half way up
    EXPECT_NEAR(animator->normalizedTime(), 0.5f, 0.01f);
    EXPECT_NEAR(pitch(), -10.0f, 0.5f);
    step(15); // the clip has played: on to the hold
    EXPECT_EQ(animator->currentStateName(), "WheelieHold");
    EXPECT_EQ(events->names, (std::vector<std::string>{"WheelUp"}));
    step(60); // holds as long as the button is held
    EXPECT_EQ(animator->currentStateName(), "WheelieHold");
    EXPECT_NEAR(pitch(), -20.0f, 0.01f);

    animator->setBool("Wheele", true); // released
    step();
    EXPECT_EQ(animator->currentStateName(), "WheelieDown");
    EXPECT_EQ(events->names.back(), "WheelDown");
    step(24);
    EXPECT_TRUE(animator->isInState("RideLoop"));
    EXPECT_NEAR(pitch(), 0.0f, 0.01f);
    EXPECT_NE(animator->currentStateInfo().fullPathHash,
              AnimatorController::stringToHash("Base Layer.WheelieUp"));
}

TEST_F(Animators, TriggersFireOnceAndLoopingExitTimesWaitForTheirPoint) {
    auto idle = std::make_shared<AnimationClip>("Idle", true);
    idle->curve("", AnimatedProperty::POSITION_Y, AnimationCurve::linear(0, 0, 1, 1));
    auto blink = std::make_shared<AnimationClip>("Blink");
    blink->curve("", AnimatedProperty::SCALE_X, AnimationCurve::linear(0, 1, 0.2f, 2));
    auto c = std::make_shared<AnimatorController>("Camera");
    c->addParameter("Flash", AnimatorParameterType::TRIGGER);
    c->addParameter("Done", AnimatorParameterType::TRIGGER);
    c->addState("Idle", idle);
    c->addState("Blink", blink);
    // Leaves Idle only at three quarters of a loop; Blink goes back when asked.
    c->addTransition("Idle", "Blink").when("Flash", ConditionMode::IF).exitTime(0.75f);
    c->addAnyStateTransition("Idle").when("Done", ConditionMode::IF);
    auto* a = car->addComponent<Animator>(c);

    step(60); // one whole loop of Idle (1 s); past 0.75 of it already
    a->setTrigger("Flash");
    EXPECT_TRUE(a->getBool("Flash"));
    step(30); // 1.5 s: not yet at 1.75
    EXPECT_TRUE(a->isInState("Idle"));
    step(18); // passes 1.75
    EXPECT_TRUE(a->isInState("Blink"));
    EXPECT_FALSE(a->getBool("Flash")); // the transition used the trigger up
    step(60);
    EXPECT_TRUE(a->isInState("Blink")); // a trigger is needed to go back
    EXPECT_FLOAT_EQ(car->transform()->localScale().x, 2.0f);
    a->setTrigger("Done");
    step();
    EXPECT_TRUE(a->isInState("Idle"));
    step(60);
    EXPECT_TRUE(a->isInState("Idle")); // the used trigger does not fire again
}

TEST_F(Animators, WidgetValuesAndGameTime) {
    // A panel that opens: slides up, fades in and fills its bar.
    auto* panel = GameObject::createUi("Panel");
    auto* bar = GameObject::createUi("Bar");
    bar->transform()->setParent(panel->transform(), false);
    auto* barImage = bar->addComponent<engine::ui::Image>();
    auto* panelImage = panel->addComponent<engine::ui::Image>();
    auto open = std::make_shared<AnimationClip>("Open");
    open->curve("", AnimatedProperty::ANCHORED_Y, AnimationCurve::linear(0, -100, 0.5f, 0))
        .curve("", AnimatedProperty::COLOR_A, AnimationCurve::linear(0, 0, 0.5f, 1))
        .curve("Bar", AnimatedProperty::FILL_AMOUNT, AnimationCurve::linear(0, 0, 0.5f, 0.8f));
    auto c = std::make_shared<AnimatorController>("Panel");
    c->addState("Open", open);
    c->addState("Closed", nullptr);
    auto* a = panel->addComponent<Animator>(c);
    step(15);
    EXPECT_NEAR(panel->rectTransform()->anchoredPosition().y, -50.0f, 0.01f);
    EXPECT_NEAR(panelImage->alpha(), 0.5f, 0.01f);
    EXPECT_NEAR(barImage->fillAmount(), 0.4f, 0.01f);
    EXPECT_EQ(panelImage->color().r, 1.0f); // channels without curves are left alone

    // A time scale of 0 holds it; a disabled animator does not move.
    engine::Time::setTimeScale(0);
    step(30);
    EXPECT_NEAR(panelImage->alpha(), 0.5f, 0.01f);
    engine::Time::setTimeScale(1);
    a->setEnabled(false);
    step(30);
    EXPECT_NEAR(panelImage->alpha(), 0.5f, 0.01f);
    // Enabled again, it starts over in its default state.
    a->setEnabled(true);
    step();
    EXPECT_NEAR(panelImage->alpha(), 1.0f / 30.0f, 0.01f);
    a->play("Closed");
    step(100);
    EXPECT_TRUE(a->isInState("Closed"));
}

TEST_F(Animators, MistakesAreNamed) {
    auto clip = std::make_shared<AnimationClip>("Glow");
    clip->curve("Missing/Child", AnimatedProperty::POSITION_X, AnimationCurve::linear(0, 0, 1, 1))
        .curve("Body", AnimatedProperty::COLOR_A, AnimationCurve::linear(0, 0, 1, 1));
    auto c = std::make_shared<AnimatorController>("Lamp");
    c->addParameter("On", AnimatorParameterType::BOOL);
    c->addState("Glow", clip);
    c->addTransition("Glow", "Nowhere");
    c->addTransition("Glow", "Glow").when("Off", ConditionMode::IF);
    auto* a = car->addComponent<Animator>(c);
    step();
    a->setBool("Missing", true);
    a->setTrigger("On");
    a->play("Nowhere");
    using engine::LogLevel;
    EXPECT_EQ(log.count(LogLevel::ERROR,
                        "Animator controller 'Lamp': the transition Glow -> Nowhere names an "
                        "unknown state; dropped"),
              1u);
    EXPECT_EQ(log.countContaining(LogLevel::ERROR, "a transition tests the unknown parameter 'Off'"), 1u);
    EXPECT_EQ(log.count(LogLevel::WARNING,
                        "Animator on 'Car': clip 'Glow' animates 'Missing/Child', which is not "
                        "below it; that curve is skipped"),
              1u);
    EXPECT_EQ(log.count(LogLevel::WARNING,
                        "Animator on 'Car': clip 'Glow' animates 'Body', which has no image or "
                        "text; that curve is skipped"),
              1u);
    EXPECT_EQ(log.count(LogLevel::ERROR, "Animator on 'Car': no parameter named 'Missing'"), 1u);
    EXPECT_EQ(log.count(LogLevel::ERROR, "Animator on 'Car': parameter 'On' is a bool, not a trigger"), 1u);
    EXPECT_EQ(log.count(LogLevel::ERROR, "Animator on 'Car': no state named 'Nowhere' to play"), 1u);
    EXPECT_TRUE(a->isInState("Glow"));
}

} // namespace
