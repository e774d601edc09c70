// The held look of the on-screen pedals, horn and wheelie button: smaller and lit while held, back
// as it was once let go, whether a finger, the mouse or a key holds it.
#include "support/TestRuntime.h"

#include "game/Assets/Source/InputSystem/Components/UIButton.h"
#include "game/Laneweaver/PressedLook.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"

#include <gtest/gtest.h>

namespace {

using Laneweaver::PressedLook;

class PressedLookTest : public testing_support::RuntimeTest {
  protected:
    // A control with its face image, the pedal's button if asked, and the look.
    engine::GameObject* control(bool pedal) {
        engine::GameObject* g = engine::GameObject::createUi(pedal ? "GasButton" : "WheelieButton");
        g->addComponent<engine::ui::Image>()->setColor(FACE);
        if (pedal) button = g->addComponent<Assets::Source::InputSystem::Components::UIButton>();
        look = g->addComponent<PressedLook>();
        step();
        return g;
    }
    static constexpr glm::vec4 FACE{0.1f, 0.1f, 0.2f, 0.5f};
    Assets::Source::InputSystem::Components::UIButton* button = nullptr;
    PressedLook* look = nullptr;
};

TEST_F(PressedLookTest, AHeldControlShrinksAndLightsUpUntilLetGo) {
    for (bool pedal : {true, false}) {
        SCOPED_TRACE(pedal ? "pedal" : "wheelie");
        engine::GameObject* g = control(pedal);
        auto* face = g->getComponent<engine::ui::Image>();
        if (pedal)
            button->onPointerDown(); // the pedal takes the press itself
        else
            look->onPointerDown({}); // the wheelie button's press, or its key through ActionButton
        step();
        EXPECT_TRUE(look->IsPressed());
        EXPECT_FLOAT_EQ(g->transform()->localScale().x, PressedLook::PRESSED_SCALE);
        EXPECT_GT(face->color().r, FACE.r + 0.2f);
        EXPECT_GT(face->color().a, FACE.a);
        step(30);
        EXPECT_TRUE(look->IsPressed()); // as long as it is held
        if (pedal)
            button->onPointerUp();
        else
            look->onPointerUp({});
        step();
        EXPECT_FALSE(look->IsPressed());
        EXPECT_EQ(g->transform()->localScale(), glm::vec3(1.0f));
        EXPECT_EQ(face->color(), FACE);
        engine::destroyImmediate(g);
    }
}

} // namespace
