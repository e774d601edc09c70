#include "engine/ui/ModalFocus.h"

#include "engine/ui/Canvas.h"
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

int ModalFocus::sortingOrder() const {
    for (const Transform* t = window ? window->transform() : transform(); t; t = t->parent())
        if (const auto* canvas = t->gameObject()->getComponent<Canvas>()) return canvas->sortingOrder;
    return 0;
}

bool ModalFocus::insideWindowOver(const GameObject* g) const {
    for (const auto& over : windowsOver)
        if (const GameObject* w = over.get();
            g && w && w->activeInHierarchy() && (g == w || g->transform()->isChildOf(w->transform())))
            return true;
    return false;
}

void ModalFocus::onEnable() {
    EventSystem& events = EventSystem::current();
    GameObject* selected = events.currentSelectedGameObject();
    ModalFocus* above = events.topModal();
    events.addModal(*this);
    if (above && events.topModal() != this) {
        // Opened under another window: this one takes over that one's way back, and the focus
        // comes here when that one closes.
        _previous = above->_previous;
        above->_previous = first;
        return;
    }
    if (!inside(selected)) _previous = selected;
    events.setSelectedGameObject(first.get());
}

void ModalFocus::update() {
    EventSystem& events = EventSystem::current();
    if (events.topModal() != this) return;
    GameObject* selected = events.currentSelectedGameObject();
    if (selected == first.get() || inside(selected) || insideWindowOver(selected)) return;
    events.setSelectedGameObject(first.get());
}

void ModalFocus::onDisable() {
    EventSystem& events = EventSystem::current();
    events.removeModal(*this);
    // A window over this one that was to give the focus back here gives it where this one would.
    if (ModalFocus* top = events.topModal(); top && inside(top->_previous.get())) top->_previous = _previous;
    if (GameObject* selected = events.currentSelectedGameObject(); selected && !inside(selected)) return;
    GameObject* previous = _previous.get();
    events.setSelectedGameObject(previous && previous->activeInHierarchy() ? previous : nullptr);
    _previous = nullptr;
}

} // namespace engine::ui
