// The input master: the control set of the player's mode, the matching reader, the frame's record.
#include "support/TestRuntime.h"

#include "content/Templates.h"
#include "game/Assets/Source/DataControl/SettingsData/SettingsDataContainer.h"
#include "game/Assets/Source/InputControl/InputTypes/InputAccelerometer.h"
#include "game/Assets/Source/InputControl/InputTypes/InputAllButtons.h"
#include "game/Assets/Source/InputControl/InputTypes/InputAutopilot.h"
#include "game/Global/InputMaster.h"

#include <gtest/gtest.h>

namespace {

using Assets::Source::DataControl::SettingsData::INPUT_TYPE;
using Assets::Source::DataControl::SettingsData::SettingsDataContainer;
namespace InputTypes = Assets::Source::InputControl::InputTypes;

// A device with a fixed reading of 0.3 on x and nothing on the other axes, so the steering it
// should lead to is a known number.
struct Tilt : Assets::Source::InputControl::Base::IAccelerometerSource {
    glm::vec3 acceleration() const override { return {0.3f, 0, 0}; }
};

// Each test has a settings container of its own and freshly made templates. The tilt and no-panel
// tests leave the input type alone and still get the accelerometer set, so they depend on that
// being the container's default.
class InputMasterTest : public testing_support::RuntimeTest {
  protected:
    void SetUp() override {
        // The shared instance must point at the fixture's container before a master takes its
        // first step, because the tests choose the input type through it.
        SettingsDataContainer::instance = &settings;
        content::createTemplates();
        settings.accelerometerControls = content::findTemplate("Controls_Accelerometer");
        settings.buttonsControls = content::findTemplate("Controls_Buttons");
    }
    // The master and its link to the panel are made inside one batch, which ends when the function
    // returns. Callers set anything else, such as the tilt source or the autopilot flag, after
    // that and before their first step.
    InputMaster* makeMaster(bool withPanel = true) {
        engine::Runtime::Batch batch(runtime);
        auto* master = engine::GameObject::create("InputMaster")->addComponent<InputMaster>();
        if (withPanel) {
            panel = engine::GameObject::create("ControlsPanel");
            panel->transform()->setPosition({640, 360, 0});
            master->controlsPanel = panel->transform();
        }
        return master;
    }
    SettingsDataContainer settings;
    engine::GameObject* panel = nullptr;
};

TEST_F(InputMasterTest, ButtonSteeringPlacesItsSetUnderThePanelAndDrivesFromItsButtons) {
    settings.inputType = INPUT_TYPE::BUTTONS;
    InputMaster* master = makeMaster();
    step();
    ASSERT_TRUE(master->buttonsControls);
    engine::Transform* set = master->buttonsControls->transform();
    EXPECT_EQ(set->parent(), panel->transform());
    EXPECT_EQ(set->localPosition(), glm::vec3(0.0f)); // the template's own layout, under the panel
    EXPECT_FALSE(set->gameObject()->isTemplate());
    for (auto* button : {master->steerLeftButton.get(), master->steerRightButton.get(),
                         master->gasButton.get(), master->brakeButton.get(), master->hornButton.get()}) {
        ASSERT_NE(button, nullptr);
        EXPECT_TRUE(button->transform()->isChildOf(set));
    }
    EXPECT_EQ(master->steerRightButton->action, "steer_right");
    EXPECT_NE(dynamic_cast<InputTypes::InputAllButtons*>(master->input()), nullptr);

    master->gasButton->onPointerDown();
    master->steerRightButton->onPointerDown();
    // Held buttons build up instead of jumping to full: 30 frames, half a second at 60 frames a
    // second, bring both drive and steering to 0.5.
    step(30);
    EXPECT_NEAR(master->control.driveInput, 0.5f, 1e-5f);
    EXPECT_NEAR(master->control.steerInput, 0.5f, 1e-5f);
    EXPECT_FALSE(log.countContaining(engine::LogLevel::ERROR, ""));
}

TEST_F(InputMasterTest, TiltSteeringHasNoSteeringButtonsAndReadsTheDevice) {
    Tilt tilt;
    InputMaster* master = makeMaster();
    master->accelerometerSource = &tilt;
    // Forty frames must be enough for the steering to come within 0.001 of the 0.3 that the device
    // reports.
    step(40);
    ASSERT_TRUE(master->accelerometerControls);
    EXPECT_FALSE(master->steerLeftButton);
    EXPECT_FALSE(master->steerRightButton);
    EXPECT_TRUE(master->gasButton && master->brakeButton && master->hornButton);
    EXPECT_NE(dynamic_cast<InputTypes::InputAccelerometer*>(master->input()), nullptr);
    EXPECT_NEAR(master->control.steerInput, 0.3f, 1e-3f);
}

// A missing panel is logged once as an error but does not stop the set from being made; the set
// then has no parent.
TEST_F(InputMasterTest, WithoutAPanelTheSetIsPlacedWithoutAParent) {
    InputMaster* master = makeMaster(false);
    step();
    EXPECT_EQ(log.count(engine::LogLevel::ERROR, "Controls panel is null"), 1u);
    ASSERT_TRUE(master->accelerometerControls);
    EXPECT_EQ(master->accelerometerControls->transform()->parent(), nullptr);
}

TEST_F(InputMasterTest, TheAutopilotOrAnInstalledReaderTakesThePlayersPlace) {
    InputMaster* autopilot = makeMaster();
    autopilot->useAutopilot = true;
    step();
    EXPECT_NE(dynamic_cast<InputTypes::InputAutopilot*>(autopilot->input()), nullptr);
    EXPECT_TRUE(autopilot->accelerometerControls); // the screen still shows its controls

    InputMaster* replay = makeMaster();
    auto reader = std::make_unique<InputTypes::InputAllButtons>(InputTypes::ButtonSet{});
    // The plain pointer is taken before the move, since the unique pointer is empty afterwards. It
    // lets the test check that this very reader is in use and not merely one of the same type.
    auto* installed = reader.get();
    replay->installInput(std::move(reader));
    step();
    EXPECT_EQ(replay->input(), installed);
}

TEST_F(InputMasterTest, TheLastInputMasterMadeIsTheRegisteredOne) {
    InputMaster* first = makeMaster();
    InputMaster* second = makeMaster();
    EXPECT_EQ(InputMaster::instance.get(), second);
    // The registration empties at once, without a step, and does not fall back to the first
    // master, although that one is still alive.
    engine::destroyImmediate(second->gameObject());
    EXPECT_FALSE(InputMaster::instance);
    EXPECT_TRUE(first->isAlive());
}

} // namespace
