/*
 * Carries the player's input from the on-screen buttons or tilt to the control record in two
 * stages. Start places the control set and takes its button handles, then builds the reader from
 * those handles, so the order of its two calls matters. After that each update runs the reader and
 * stores its record in control. The same settings lookup decides both the set and the reader,
 * which keeps the two matched.
 */
#include "game/Global/InputMaster.h"

#include "game/Assets/Source/DataControl/SettingsData/SettingsDataContainer.h"
#include "game/Assets/Source/InputControl/InputTypes/InputAccelerometer.h"
#include "game/Assets/Source/InputControl/InputTypes/InputAllButtons.h"

#include "engine/core/Log.h"
#include "engine/core/References.h"
#include "engine/core/Runtime.h"

namespace {

using Assets::Source::DataControl::SettingsData::INPUT_TYPE;
using Assets::Source::DataControl::SettingsData::SettingsDataContainer;
namespace InputTypes = Assets::Source::InputControl::InputTypes;
namespace Controls = Assets::Source::InputSystem::Components;

// Tilt is the fallback when no settings container exists, both for the set placed and for the
// reader chosen.
INPUT_TYPE inputType() {
    return SettingsDataContainer::instance ? SettingsDataContainer::instance->inputType : INPUT_TYPE::TILT;
}

// A copy of the control-set template under the panel, keeping the template's own layout.
engine::GameObject* placeControlSet(engine::GameObject* controlSet, engine::Transform* panel,
                                    const char* what) {
    // A missing template is logged and gives null, which the caller treats as having no control
    // set; the start goes on.
    if (!controlSet) {
        engine::Log::error(std::string(what) + " template is null");
        return nullptr;
    }
    engine::GameObject* copy =
        engine::instantiate(*controlSet, glm::vec3(0.0f), glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    if (copy && panel) copy->transform()->setParent(panel, false);
    return copy;
}

} // namespace

void InputMaster::visitReferences(engine::ReferenceVisitor& v) {
    // Only the panel gets a name: the null report runs before initializeButtons fills the handles
    // below it.
    v(controlsPanel, "Controls panel");
    v(steerLeftButton);
    v(steerRightButton);
    v(gasButton);
    v(brakeButton);
    v(hornButton);
    v(accelerometerControls);
    v(buttonsControls);
}

void InputMaster::start() {
    initializeButtons();
    createInput();
}

void InputMaster::update() {
    updateInput();
}

void InputMaster::initializeButtons() {
    reportNullReferences(); // "Controls panel is null"; the set is then placed without a parent
    const SettingsDataContainer* settings = SettingsDataContainer::instance;
    if (inputType() == INPUT_TYPE::BUTTONS) {
        engine::GameObject* copy = placeControlSet(settings ? settings->buttonsControls.get() : nullptr,
                                                   controlsPanel.get(), "Buttons controls");
        buttonsControls = copy ? copy->getComponent<Controls::ButtonsControls>() : nullptr;
        if (!buttonsControls) {
            // A copy exists only if settings gave a template, so settings is not null inside this
            // branch.
            if (copy)
                engine::Log::error("Buttons controls template '" + settings->buttonsControls->name() +
                                   "' carries no ButtonsControls; the buttons stay released");
            return;
        }
        steerLeftButton = buttonsControls->steerLeftButton;
        steerRightButton = buttonsControls->steerRightButton;
        gasButton = buttonsControls->gasButton;
        brakeButton = buttonsControls->brakeButton;
        hornButton = buttonsControls->hornButton;
    } else {
        engine::GameObject* copy = placeControlSet(settings ? settings->accelerometerControls.get() : nullptr,
                                                   controlsPanel.get(), "Accelerometer controls");
        accelerometerControls = copy ? copy->getComponent<Controls::AccelerometerControls>() : nullptr;
        // Tilt mode has no steering buttons; clearing them ahead of the early return keeps old
        // handles from reaching the reader.
        steerLeftButton = nullptr;
        steerRightButton = nullptr;
        if (!accelerometerControls) {
            if (copy)
                engine::Log::error("Accelerometer controls template '" +
                                   settings->accelerometerControls->name() +
                                   "' carries no AccelerometerControls; the buttons stay released");
            return;
        }
        gasButton = accelerometerControls->gasButton;
        brakeButton = accelerometerControls->brakeButton;
        hornButton = accelerometerControls->hornButton;
    }
}

void InputMaster::createInput() {
    // An installed reader wins over the autopilot flag as well as over the settings; the control
    // set has been placed already.
    if (_input) return; // installed before start
    if (useAutopilot) {
        _input = std::make_unique<InputTypes::InputAutopilot>(autopilot);
        return;
    }
    // Handles left empty by a missing control set are passed on as they are.
    const InputTypes::ButtonSet buttons{steerLeftButton, steerRightButton, gasButton, brakeButton,
                                        hornButton};
    if (inputType() == INPUT_TYPE::BUTTONS)
        _input = std::make_unique<InputTypes::InputAllButtons>(buttons);
    else
        _input = std::make_unique<InputTypes::InputAccelerometer>(buttons, accelerometerSource);
}

void InputMaster::updateInput() {
    // Without a reader, control keeps its last record.
    if (!_input) return;
    // updateInput comes first so that getInput returns this frame's record.
    _input->updateInput();
    control = _input->getInput();
}
