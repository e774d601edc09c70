/*
 * Assembles dialog windows from the widget kit. A window starts as a hidden root with a backdrop
 * and a panel; captions and buttons are then placed on the panel, and finish comes last because it
 * needs the buttons that already exist. messageWindow runs through the whole sequence once and is
 * the shortest example of it. Closing only deactivates the root, so the same objects serve the
 * next opening.
 */
#include "content/dialogs/Dialogs.h"

#include "engine/ui/UiObjects.h"

namespace content::dialogs {

namespace kit = content::ui::widgets;
using engine::GameObject;
using engine::ui::TextAnchor;

GameObject* node(GameObject* parent, std::string_view name, glm::vec2 anchor, glm::vec2 position,
                 glm::vec2 size) {
    return engine::ui::createUi(parent, name, anchor, position, size);
}

Window window(std::string_view name, glm::vec2 size, int sortingOrder, std::string title) {
    Window w;
    w.root = kit::canvas(name, sortingOrder);
    // Hidden from the start, so nothing of it wakes (or takes the focus) before it is opened.
    w.root->setActive(false);
    kit::backdrop(w.root);
    // A little below the middle, clear of the ad banner's corner.
    w.panel = node(w.root, std::string(name) + "Panel", {0.5f, 0.5f}, {0, -16}, size);
    kit::picture(w.panel, "ui_panel", pal::panel, engine::ui::ImageType::SLICED);
    // An empty title makes no text object at all. The text is 60 narrower than the panel, so a
    // window 620 wide gets a title box of 560.
    if (!title.empty())
        line(w.panel, "Title", {0.5f, 1}, {0, -22}, {size.x - 60, 44}, std::move(title), 32, pal::white,
             TextAnchor::MIDDLE_CENTER, true);
    return w;
}

engine::ui::Button* button(GameObject* parent, std::string_view name, glm::vec2 anchor, glm::vec2 position,
                           glm::vec2 size, std::string term, bool primary, int fontSize) {
    return kit::button(parent, name, anchor, position, size,
                       primary ? content::ui::BUTTON::PRIMARY : content::ui::BUTTON::SECONDARY,
                       std::move(term), fontSize);
}

engine::ui::Text* valueButton(GameObject* parent, std::string_view name, glm::vec2 anchor, glm::vec2 position,
                              glm::vec2 size, engine::ui::Button** made) {
    GameObject* g = node(parent, name, anchor, position, size);
    kit::picture(g, "ui_button", pal::slate, engine::ui::ImageType::SLICED)->borderScale = 0.7f;
    auto* b = g->addComponent<engine::ui::Button>();
    b->colors.fadeDuration = 0.05f;
    // The return value is the caption, so the button itself goes out through this optional
    // pointer; a caller that needs only the text leaves it null.
    if (made) *made = b;
    return kit::text(engine::ui::createStretched(g, "Label"), "", 22, pal::white, TextAnchor::MIDDLE_CENTER,
                     true);
}

engine::ui::Button* closeButton(const Window& w, std::string_view name, glm::vec2 anchor, glm::vec2 position,
                                glm::vec2 size, std::string term, bool primary) {
    engine::ui::Button* b = button(w.panel, name, anchor, position, size, std::move(term), primary, 24);
    // The click can come long after this call, so the listener keeps a handle and tests it before
    // touching the root.
    engine::Handle<GameObject> root(w.root);
    b->onClick.addListener([root] {
        if (root) root->setActive(false);
    });
    return b;
}

engine::ui::ModalFocus* finish(const Window& w, std::initializer_list<engine::ui::Button*> controls,
                               engine::ui::Button* wayOut, engine::ui::Button* first) {
    // Null entries are skipped. With an empty list, as the privacy window passes, no control gets
    // a CancelClicks and wayOut goes unused.
    for (engine::ui::Button* control : controls)
        if (control) control->gameObject()->addComponent<kit::CancelClicks>()->button = wayOut;
    return kit::addModalFocus(w.root, first ? first->gameObject() : nullptr);
}

engine::ui::Text* line(GameObject* parent, std::string_view name, glm::vec2 anchor, glm::vec2 position,
                       glm::vec2 size, std::string term, int fontSize, glm::vec4 color, TextAnchor alignment,
                       bool bold) {
    return kit::term(node(parent, name, anchor, position, size), std::move(term), fontSize, color, alignment,
                     bold);
}

Window messageWindow(std::string_view name, std::string message, int sortingOrder, std::string title) {
    // Read before title is moved into window on the next line. The message then starts 80 below
    // the top edge under a title, or 50 without one.
    const bool titled = !title.empty();
    Window w = window(name, {620, 280}, sortingOrder, std::move(title));
    line(w.panel, "Message", {0.5f, 1}, {0, titled ? -80.0f : -50.0f}, {560, 90}, std::move(message), 24,
         pal::white);
    engine::ui::Button* ok =
        closeButton(w, std::string(name) + "OkButton", {0.5f, 0}, {0, 28}, {220, 62}, "OK", true);
    finish(w, {ok}, ok, ok);
    return w;
}

} // namespace content::dialogs
