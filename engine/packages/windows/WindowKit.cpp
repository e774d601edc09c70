/*
 * Builds window parts from interface objects and components, and holds the behaviour of two of
 * them. The larger builders rest on the smaller: addButton() uses addPicture() and addTerm(),
 * which itself starts from addLabel(). ModalFocus remembers the outside selection when enabled,
 * guards the focus each update and hands it back when disabled.
 */
#include "engine/packages/windows/WindowKit.h"

#include "engine/core/RectTransform.h"
#include "engine/packages/localization/Localize.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UiObjects.h"

#include <algorithm>

namespace engine::windows {

GameObject* createWindowCanvas(std::string_view name, int sortingOrder) {
    GameObject* root = GameObject::createUi(name);
    root->addComponent<ui::Canvas>()->sortingOrder = sortingOrder;
    return root;
}

ui::Image* addBackdrop(GameObject* parent, glm::vec4 color) {
    ui::Image* image = addPicture(ui::createStretched(parent, "Backdrop"), "", color);
    image->raycastTarget = true;
    return image;
}

ui::Image* addPicture(GameObject* g, std::string_view sprite, glm::vec4 color, ui::ImageType type) {
    auto* image = g->addComponent<ui::Image>(ui::Sprite{std::string(sprite)}, color);
    image->type = type;
    return image;
}

ui::Text* addLabel(GameObject* g, std::string_view text, int size, glm::vec4 color, ui::TextAnchor alignment,
                   bool bold) {
    auto* t = g->addComponent<ui::Text>(std::string(text));
    t->fontSize = size;
    t->setColor(color);
    t->alignment = alignment;
    t->fontStyle = bold ? ui::FontStyle::BOLD : ui::FontStyle::NORMAL;
    t->effect = ui::TextEffect::SHADOW;
    t->effectColor = {0.0f, 0.0f, 0.0f, 0.6f};
    t->effectDistance = 2.0f;
    t->raycastTarget = false;
    return t;
}

ui::Text* addTerm(GameObject* g, std::string term, int size, glm::vec4 color, ui::TextAnchor alignment,
                  bool bold) {
    // The label is made from `term` before the string is moved away on the next line; the two
    // calls can't be swapped.
    ui::Text* t = addLabel(g, term, size, color, alignment, bold);
    localization::setTerm(t, std::move(term));
    return t;
}

ui::Image* addBar(GameObject* parent, std::string_view name, glm::vec2 anchor, glm::vec2 position,
                  glm::vec2 size, glm::vec4 color) {
    GameObject* track = ui::createUi(parent, name, anchor, position, size);
    addPicture(track, "ui_bar", {1, 1, 1, 0.14f}, ui::ImageType::SLICED)->raycastTarget = false;
    // A plain fill: a stretched picture would squeeze its rounded ends into points.
    const float inset = std::min(3.0f, size.y / 4.0f);
    // The inset is 3 or a quarter of the height, whichever is less, so a thin bar keeps half its
    // height for the fill: height 8 gives 2 and leaves 4, height 20 gives 3 and leaves 14.
    ui::Image* fill = addPicture(ui::createStretched(track, "Fill", {inset, inset, inset, inset}), "", color,
                                 ui::ImageType::FILLED);
    fill->fillMethod = ui::FillMethod::HORIZONTAL;
    fill->fillOrigin = ui::FillOrigin::LEFT;
    fill->raycastTarget = false;
    return fill;
}

ui::Button* addButton(GameObject* parent, std::string_view name, glm::vec2 anchor, glm::vec2 position,
                      glm::vec2 size, glm::vec4 face, std::string term, int fontSize) {
    GameObject* g = ui::createUi(parent, name, anchor, position, size);
    addPicture(g, "ui_button", face, ui::ImageType::SLICED)->borderScale = 0.7f;
    auto* button = g->addComponent<ui::Button>();
    button->colors.fadeDuration = 0.05f;
    // The label covers the button, but addLabel() turns its raycastTarget off, so presses reach
    // the face beneath.
    addTerm(ui::createStretched(g, "Label"), std::move(term), fontSize, palette::white,
            ui::TextAnchor::MIDDLE_CENTER, true);
    return button;
}

// ---- ModalFocus ----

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

// The window itself counts as inside, as do its descendants. No object, or a window handle that is
// empty, gives false.
bool ModalFocus::inside(const GameObject* g) const {
    const GameObject* w = window.get();
    return g && w && (g == w || g->transform()->isChildOf(w->transform()));
}

void ModalFocus::onEnable() {
    ui::EventSystem& events = ui::EventSystem::current();
    GameObject* selected = events.currentSelectedGameObject();
    // A selection already inside the window is not recorded, since giving the focus back to it on
    // closing would select a control of the closed window.
    if (!inside(selected)) _previous = selected;
    events.setSelectedGameObject(first.get());
}

void ModalFocus::update() {
    ui::EventSystem& events = ui::EventSystem::current();
    GameObject* selected = events.currentSelectedGameObject();
    // The first test also covers a window without controls: `first` and the selection are both
    // null, so nothing is done. With a `first` set, an empty selection fails both tests and is
    // replaced.
    if (selected == first.get() || inside(selected)) return;
    events.setSelectedGameObject(first.get());
}

void ModalFocus::onDisable() {
    ui::EventSystem& events = ui::EventSystem::current();
    // If something outside the window has been selected by now, that choice stands. An empty
    // selection goes on, as the window's controls may already have let go.
    if (GameObject* selected = events.currentSelectedGameObject(); selected && !inside(selected)) return;
    GameObject* previous = _previous.get();
    // The earlier selection may be gone or switched off by now; then nothing is selected.
    events.setSelectedGameObject(previous && previous->activeInHierarchy() ? previous : nullptr);
    // Forgotten so that the next opening can't return the focus to an object from this one.
    _previous = nullptr;
}

// ---- CancelClicks ----

void CancelClicks::onCancel() {
    ui::Button* b = button.get();
    // A button that can't be clicked can't be triggered by cancel either.
    if (!b || !b->isInteractable()) return;
    // The flash goes before the click because a click handler may close the window; `b` is not
    // used after it.
    b->flashPressed();
    b->onClick.invoke();
}

} // namespace engine::windows
