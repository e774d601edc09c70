#include "content/ControlSetTemplates.h"

#include "content/Parts.h"

#include "game/Assets/Source/InputSystem/Components/AccelerometerControls.h"
#include "game/Assets/Source/InputSystem/Components/ButtonsControls.h"
#include "game/Assets/Source/InputSystem/Components/UIButton.h"

#include "engine/core/Log.h"
#include "engine/input/Bindings.h"
#include "engine/input/Input.h"

#include <functional>
#include <optional>

#include <string_view>

namespace content {

namespace {

using namespace Assets::Source::InputSystem::Components;

// On desktop the keys and pad controls of the button's action hold it as a finger would, so the
// button's ramps apply to them too.
std::function<bool()> heldByBinding(const char* action) {
    const std::optional<engine::Action> bound = engine::actionFromName(action);
    if (!bound) {
        engine::Log::error(std::string("The on-screen button action '") + action + "' has no key binding");
        return {};
    }
    return [a = *bound] { return engine::Input::current().actionHeld(a); };
}

UIButton* addButton(engine::GameObject* controls, const char* name, const char* action, glm::vec2 position) {
    engine::GameObject* node = addNode(controls->transform(), name, {position.x, position.y, 0});
    auto* button = node->addComponent<UIButton>();
    button->action = action;
    button->heldBy = heldByBinding(action);
    return button;
}

void addDriveButtons(engine::GameObject* controls, BaseControlsContainer& set) {
    set.brakeButton = addButton(controls, "BrakeButton", "brake", {1010, 110});
    set.gasButton = addButton(controls, "GasButton", "gas", {1170, 130});
    set.hornButton = addButton(controls, "HornButton", "horn", {1170, 300});
}

} // namespace

void buildControlSetTemplate(engine::GameObject* controls) {
    const std::string_view name = controls->name();
    if (name == "Controls_Accelerometer") {
        auto* set = controls->addComponent<AccelerometerControls>();
        addDriveButtons(controls, *set);
    } else if (name == "Controls_Buttons") {
        auto* set = controls->addComponent<ButtonsControls>();
        set->steerLeftButton = addButton(controls, "SteerLeftButton", "steer_left", {110, 120});
        set->steerRightButton = addButton(controls, "SteerRightButton", "steer_right", {270, 120});
        addDriveButtons(controls, *set);
    } else {
        engine::Log::error("No layout for control set template '" + controls->name() + "'");
    }
}

} // namespace content
