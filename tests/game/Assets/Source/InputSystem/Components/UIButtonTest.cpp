// The on-screen button: pressed state from the pointer or a bound key, its own ramp, clicks.
#include "support/TestRuntime.h"

#include "game/Assets/Source/DataControl/SettingsData/SettingsDataContainer.h"
#include "game/Assets/Source/InputSystem/Components/UIButton.h"

#include <gtest/gtest.h>

namespace {

using Assets::Source::DataControl::SettingsData::SettingsDataContainer;
using Assets::Source::InputSystem::Components::UIButton;

class UIButtonTest : public testing_support::RuntimeTest {
  protected:
    void SetUp() override {
        // Set before the button starts, which is when it copies the value. At 2 the full ramp
        // takes half a second, or 30 frames.
        settings.buttonsSensitivity = 2.0f;
        SettingsDataContainer::instance = &settings;
        button = engine::GameObject::create("GasButton")->addComponent<UIButton>();
        step(); // start: the settings' sensitivity
    }
    SettingsDataContainer settings;
    UIButton* button = nullptr;
};

TEST_F(UIButtonTest, HoldingRampsItsValueAtItsSensitivityAndReleasingRampsItBack) {
    EXPECT_EQ(button->inputSensitivity, 2.0f);
    button->onPointerDown();
    EXPECT_TRUE(button->getButton());
    // 15 frames × 1/60 s × 2 = 0.5. The 30 frames after that would add another 1.0, so the exact 1
    // shows the value stops at its upper limit.
    step(15);
    EXPECT_NEAR(button->InputValue(), 0.5f, 1e-5f);
    step(30);
    EXPECT_EQ(button->InputValue(), 1.0f);
    button->onPointerUp();
    EXPECT_FALSE(button->buttonPressed);
    step(15);
    EXPECT_NEAR(button->InputValue(), 0.5f, 1e-5f);
    step(30);
    EXPECT_EQ(button->InputValue(), 0.0f);
}

TEST_F(UIButtonTest, ABoundKeyHoldsTheButtonLikeAPointer) {
    bool key = false;
    // The lambda reads the local by reference, and the button asks it during a step, so a change
    // of key shows only after the next one.
    button->heldBy = [&key] { return key; };
    key = true;
    step();
    EXPECT_TRUE(button->buttonPressed);
    button->onPointerDown();
    button->onPointerUp(); // the key still holds it
    EXPECT_TRUE(button->buttonPressed);
    key = false;
    step();
    EXPECT_FALSE(button->buttonPressed);
}

TEST_F(UIButtonTest, AClickLastsTwoHundredthsOfASecondAndFlipsTheToggle) {
    button->onPointerClick();
    EXPECT_TRUE(button->getButtonDown());
    EXPECT_TRUE(button->getButtonToggle());
    step(); // 1/60 s < 0.02 s
    EXPECT_TRUE(button->buttonClicked);
    // The click is now 2/60 = 0.033 s old and has run out, but the toggle keeps its state until
    // the next click.
    step();
    EXPECT_FALSE(button->buttonClicked);
    button->onPointerClick();
    EXPECT_FALSE(button->getButtonToggle());
}

TEST_F(UIButtonTest, AButtonDisabledWhileHeldReadsAsReleased) {
    button->onPointerDown();
    // Ten frames bring the value to about a third, so the zero below comes from disabling and not
    // from a ramp that never began.
    step(10);
    button->setEnabled(false);
    EXPECT_FALSE(button->buttonPressed);
    EXPECT_EQ(button->InputValue(), 0.0f);
    // No pointer release was sent, yet enabling the button again must not bring the old press
    // back.
    button->setEnabled(true);
    step();
    EXPECT_FALSE(button->buttonPressed);
}

} // namespace
