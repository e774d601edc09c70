/*
 * Builds the race screen's widgets as game objects with image, text and button components. Each
 * component builder returns the component it added, so the caller can go on to adjust it or keep a
 * reference. Rectangles come from node and stretch, while figure and label share one private text
 * helper and differ in weight and effect. The two buttons and the cash amount are put together
 * from those smaller builders.
 */
#include "content/RaceInterfaceWidgets.h"

#include "engine/core/RectTransform.h"
#include "engine/packages/localization/Localize.h"
#include "engine/ui/UiObjects.h"

namespace content::race_ui {

namespace eui = engine::ui;

engine::GameObject* node(engine::GameObject* parent, const char* name, glm::vec2 anchor, glm::vec2 position,
                         glm::vec2 size) {
    return eui::createUi(parent, name, anchor, position, size);
}

engine::GameObject* stretch(engine::GameObject* parent, const char* name, float inset) {
    return eui::createStretched(parent, name, eui::Padding{inset, inset, inset, inset});
}

eui::Image* image(engine::GameObject* g, const char* sprite, glm::vec4 color, eui::ImageType type) {
    auto* img = g->addComponent<eui::Image>(eui::Sprite{sprite}, color);
    img->type = type;
    return img;
}

eui::Image* panelBackground(engine::GameObject* g) {
    auto* img = image(g, "ui_panel", palette::white, eui::ImageType::SLICED);
    img->borderScale = 0.6f;
    return img;
}

namespace {

// Common base of figure and label. Turning raycastTarget off matters for captions, which lie over
// a button's image and would otherwise stand between it and the pointer.
eui::Text* text(engine::GameObject* g, std::string value, int size, glm::vec4 color,
                eui::TextAnchor alignment, bool bold) {
    auto* t = g->addComponent<eui::Text>(std::move(value));
    t->fontSize = size;
    t->setColor(color);
    t->alignment = alignment;
    t->fontStyle = bold ? eui::FontStyle::BOLD : eui::FontStyle::NORMAL;
    t->raycastTarget = false;
    return t;
}

} // namespace

eui::Text* figure(engine::GameObject* g, std::string value, int size, glm::vec4 color,
                  eui::TextAnchor alignment) {
    auto* t = text(g, std::move(value), size, color, alignment, true);
    t->effect = eui::TextEffect::OUTLINE;
    t->effectColor = {0.0f, 0.0f, 0.0f, 0.85f};
    // Large figures get the wider outline: size 40 gives 2.0, size 39 gives 1.5.
    t->effectDistance = size >= 40 ? 2.0f : 1.5f;
    return t;
}

eui::Text* label(engine::GameObject* g, std::string term, int size, glm::vec4 color,
                 eui::TextAnchor alignment, bool bold) {
    // The term is copied here, not moved, because setTerm still needs it below. Until a
    // translation replaces it, the text holds the term itself.
    auto* t = text(g, term, size, color, alignment, bold);
    t->effect = eui::TextEffect::SHADOW;
    t->effectColor = {0.0f, 0.0f, 0.0f, 0.6f};
    t->effectDistance = 1.5f;
    engine::localization::setTerm(t, std::move(term));
    return t;
}

eui::Button* roundButton(engine::GameObject* parent, const char* name, glm::vec2 anchor, glm::vec2 position,
                         float size, const char* symbol, glm::vec4 symbolColor) {
    engine::GameObject* g = node(parent, name, anchor, position, glm::vec2(size));
    image(g, "ui_disc", palette::buttonFace);
    // The rim has the button's full size and lies over the disc, so it must not be a raycast
    // target; the disc is left as the part that takes the pointer.
    image(node(g, "Rim", {0.5f, 0.5f}, {0, 0}, glm::vec2(size)), "ui_ring", {1, 1, 1, 0.3f})->raycastTarget =
        false;
    // The symbol's box is 56% of the button, so a button of size 100 gets a box of 56, and
    // preserveAspect keeps a sprite that isn't square undistorted inside it.
    auto* icon = image(node(g, "Symbol", {0.5f, 0.5f}, {0, 0}, glm::vec2(size * 0.56f)), symbol, symbolColor);
    icon->preserveAspect = true;
    icon->raycastTarget = false;
    auto* b = g->addComponent<eui::Button>();
    b->colors.fadeDuration = 0.05f;
    return b;
}

eui::Button* menuButton(engine::GameObject* parent, const char* name, const char* term, glm::vec2 anchor,
                        glm::vec2 position, glm::vec2 size, bool primary) {
    engine::GameObject* g = node(parent, name, anchor, position, size);
    image(g, "ui_button", primary ? palette::green : palette::slate, eui::ImageType::SLICED)->borderScale =
        primary ? 1.0f : 0.8f;
    auto* b = g->addComponent<eui::Button>();
    b->colors.fadeDuration = 0.05f;
    // The caption covers the whole button with no inset and is centred in it.
    label(stretch(g, "Label"), term, primary ? 28 : 22, palette::white, eui::TextAnchor::MIDDLE_CENTER, true);
    return b;
}

// Reads the size of g to lay out its children, so g needs its final size before the call and must
// be wider than 1.35 times the text size. With a box 200 wide and size 20, the coin is 21 and the
// gap 6, which leaves 173 for the amount.
eui::Text* cashAmount(engine::GameObject* g, std::string amount, int size) {
    const glm::vec2 box = g->rectTransform()->sizeDelta();
    const float coin = float(size) * 1.05f;
    auto* c = image(node(g, "Coin", {1, 0.5f}, {0, 0}, glm::vec2(coin)), "icon_coin", palette::white);
    c->raycastTarget = false;
    return figure(node(g, "Amount", {0, 0.5f}, {0, 0}, {box.x - coin - float(size) * 0.3f, box.y}),
                  std::move(amount), size, palette::yellow, eui::TextAnchor::MIDDLE_RIGHT);
}

} // namespace content::race_ui
