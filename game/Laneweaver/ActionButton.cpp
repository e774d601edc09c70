/*
 * Turns a key or pad press into one submit of the object's Button or, where there is no Button,
 * into a pointer-down that lasts while an action is held. update() leaves the raycast until the
 * cheaper checks have passed, then claims the frame in a record shared by all action buttons
 * before it acts. A hold is ended by update() or onDisable(), and both clear _holding before they
 * call pointer(false).
 */
#include "game/Laneweaver/ActionButton.h"

#include "game/Assets/Source/Utilities/ClassState.h"

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Interface.h"

namespace Laneweaver {

namespace {

// The frame in which an action button last acted (frames count from 1 in every runtime).
struct ActingFrame {
    std::int64_t frame = -1;
};
std::int64_t& lastActingFrame() {
    static const Assets::Source::Utilities::RunWide<ActingFrame> acting;
    return acting.get().frame;
}

bool isWithin(const engine::GameObject* g, const engine::GameObject* ancestor) {
    for (; g; g = g->parent())
        if (g == ancestor) return true;
    return false;
}

} // namespace

bool ActionButton::reachable() const {
    const engine::RectTransform* rect = gameObject()->rectTransform();
    if (!rect) return false;
    const auto corners = rect->worldCorners();
    // Corners 0 and 2 are taken as opposite ones: (100, 40) and (300, 100) give (200, 70). The hit
    // may be a child such as a label, hence the walk up the parents; no hit counts as covered.
    const glm::vec2 centre = 0.5f * (glm::vec2(corners[0]) + glm::vec2(corners[2]));
    return isWithin(engine::ui::Interface::current().events().raycast(centre), gameObject());
}

bool ActionButton::pressed() const {
    for (engine::Action a : actions)
        if (a != engine::Action::COUNT && engine::Input::getActionDown(a)) return true;
    return false;
}

bool ActionButton::held() const {
    for (engine::Action a : actions)
        if (a != engine::Action::COUNT && engine::Input::getAction(a)) return true;
    return false;
}

void ActionButton::pointer(bool down) {
    engine::ui::PointerEventData data;
    data.pointerPress = gameObject();
    data.pointerEnter = gameObject();
    for (const auto& c : gameObject()->components()) {
        if (!c->isActiveAndEnabled()) continue;
        if (down) {
            if (auto* h = dynamic_cast<engine::ui::IPointerDownHandler*>(c.get())) h->onPointerDown(data);
        } else if (auto* h = dynamic_cast<engine::ui::IPointerUpHandler*>(c.get())) {
            h->onPointerUp(data);
        }
    }
}

void ActionButton::update() {
    if (_holding) {
        if (!held()) {
            _holding = false;
            pointer(false);
        }
        // During a hold neither new presses nor reachable() are looked at, so a panel opening over
        // the button does not end it.
        return;
    }
    const std::int64_t frame = engine::Time::frameCount();
    if (!pressed() || lastActingFrame() == frame || !reachable()) return;
    if (auto* button = getComponent<engine::ui::Button>()) {
        if (!button->isInteractable()) return;
        // Claimed before onSubmit(), so a button that the click shows and that updates later in
        // this frame finds the frame taken.
        lastActingFrame() = frame;
        button->onSubmit();
        return;
    }
    lastActingFrame() = frame;
    _holding = true;
    pointer(true);
}

void ActionButton::onDisable() {
    if (!_holding) return;
    _holding = false;
    pointer(false);
}

} // namespace Laneweaver
