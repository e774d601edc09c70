/*
 * Compares each frame whether the control is held with the look now shown, and changes scale and
 * colour only when the two differ. Pointer events just set a flag that the next update reads.
 */
#include "game/Laneweaver/PressedLook.h"

#include "game/Assets/Source/InputSystem/Components/UIButton.h"

#include "engine/core/GameObject.h"

namespace Laneweaver {

void PressedLook::start() {
    // The resting scale and colour are kept once, and show() works from them, so repeated presses
    // cannot shrink the control further.
    _scale = transform()->localScale();
    if (const auto* face = gameObject()->getComponent<engine::ui::Image>()) _face = face->color();
}

bool PressedLook::held() const {
    // A pedal knows its keys too; the wheelie button hears them as pointer presses.
    const auto* button = gameObject()->getComponent<Assets::Source::InputSystem::Components::UIButton>();
    return _pointerDown || (button && button->getButton());
}

void PressedLook::update() {
    const bool pressed = held();
    if (pressed != _shown) show(pressed);
}

void PressedLook::onDisable() {
    // The flag is cleared here so that a press cut short by disabling does not show as held on
    // return.
    _pointerDown = false;
    if (_shown) show(false);
}

void PressedLook::show(bool pressed) {
    _shown = pressed;
    transform()->setLocalScale(pressed ? _scale * PRESSED_SCALE : _scale);
    if (auto* face = gameObject()->getComponent<engine::ui::Image>()) {
        // A colour channel of 0.2 becomes 0.2 * 0.65 + 0.35 = 0.48, and an alpha of 0.8 would
        // reach 1.15 and is capped at 1.
        const glm::vec4 lit{glm::mix(glm::vec3(_face), glm::vec3(1.0f), PRESSED_LIGHT),
                            std::min(1.0f, _face.a + PRESSED_LIGHT)};
        face->setColor(pressed ? lit : _face);
    }
}

} // namespace Laneweaver
