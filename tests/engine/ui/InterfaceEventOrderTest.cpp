// Within a frame the interface's events come before trigger contacts, whichever of the two services
// a scene made first.
#include "support/TestRuntime.h"

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/TriggerListener.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"

#include <gmock/gmock.h>

namespace {

using engine::GameObject;
using testing::ElementsAre;

std::vector<std::string>* calls = nullptr;

class Gate : public engine::Component, public engine::TriggerListener {
    LW_COMPONENT(Gate)
  protected:
    void onTriggerEnter(engine::Collider*) override { calls->push_back("trigger enter"); }
};

// A trigger gate at the origin and a car with a rigid body beside it.
void placeGateAndCar() {
    GameObject* gate = GameObject::create("gate");
    gate->addComponent<engine::BoxCollider>()->isTrigger = true;
    gate->addComponent<Gate>();
    GameObject* car = GameObject::create("car");
    car->transform()->setPosition({0, 0, -3});
    car->addComponent<engine::BoxCollider>();
    car->addComponent<engine::RigidBody>();
}

// A canvas with a button filling the middle of the screen.
void placeButton() {
    GameObject* canvas = GameObject::createUi("Canvas");
    canvas->addComponent<engine::ui::Canvas>();
    GameObject* g = GameObject::createUi("Button");
    g->transform()->setParent(canvas->transform(), false);
    g->rectTransform()->setSizeDelta({400, 300});
    g->addComponent<engine::ui::Image>();
    g->addComponent<engine::ui::Button>()->onClick.addListener([] { calls->push_back("click"); });
}

class InterfaceEventOrder : public testing_support::RuntimeTest {
  protected:
    InterfaceEventOrder() {
        engine::SceneManager::registerScene("event-order-physics-first", [] {
            placeGateAndCar();
            placeButton();
        });
        engine::SceneManager::registerScene("event-order-interface-first", [] {
            placeButton();
            placeGateAndCar();
        });
    }

    // In a runtime of its own: a press on the button, then in one frame the release and the car
    // driving into the gate.
    std::vector<std::string> callsIn(const std::string& scene) {
        std::vector<std::string> seen;
        calls = &seen;
        {
            engine::Runtime inner{engine::Runtime::Options{frameTime}};
            auto& input = inner.service<engine::Input>();
            input.setDeviceInput(false);
            inner.startScene(scene);
            input.state().movePointer({640, 360});
            input.state().pressMouse(engine::MouseButton::LEFT);
            inner.step();
            input.state().releaseMouse(engine::MouseButton::LEFT);
            engine::findObject("car")->transform()->setPosition({0, 0, 0});
            inner.step();
            inner.shutdown();
        }
        calls = nullptr;
        return seen;
    }
};

TEST_F(InterfaceEventOrder, ClicksComeBeforeTriggerContactsInEveryScene) {
    EXPECT_THAT(callsIn("event-order-physics-first"), ElementsAre("click", "trigger enter"));
    EXPECT_THAT(callsIn("event-order-interface-first"), ElementsAre("click", "trigger enter"));
}

} // namespace
