#include "engine/ui/ModalFocus.h"

#include "engine/ui/EventSystem.h"

namespace engine::ui {

ModalFocus* addModalFocus(GameObject* window, GameObject* first) {
    GameObject* holder = GameObject::createUi("ModalFocus");
    holder->transform()->setParent(window->transform(), false);
    // Wired while switched off, so it first takes the focus with its window and `first` in place.
    holder->setActive(false);
    auto* focus = holder->addComponent<ModalFocus>();
    focus->window = window;
    focus->first = first;
    holder->setActive(true);
    return focus;
}

bool ModalFocus::inside(const GameObject* g) const {
    const GameObject* w = window.get();
    return g && w && (g == w || g->transform()->isChildOf(w->transform()));
}

void ModalFocus::onEnable() {
    EventSystem& events = EventSystem::current();
    GameObject* selected = events.currentSelectedGameObject();
    if (!inside(selected)) _previous = selected;
    events.setSelectedGameObject(first.get());
}

void ModalFocus::update() {
    EventSystem& events = EventSystem::current();
    GameObject* selected = events.currentSelectedGameObject();
    if (selected == first.get() || inside(selected)) return;
    events.setSelectedGameObject(first.get());
}

void ModalFocus::onDisable() {
    EventSystem& events = EventSystem::current();
    if (GameObject* selected = events.currentSelectedGameObject(); selected && !inside(selected)) return;
    GameObject* previous = _previous.get();
    events.setSelectedGameObject(previous && previous->activeInHierarchy() ? previous : nullptr);
    _previous = nullptr;
}

} // namespace engine::ui
