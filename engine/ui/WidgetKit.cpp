/*
 * Builds screen parts by adding child objects and components to a parent and returning the piece a
 * caller is likely to go on changing. Nothing is remembered between calls: the object tree holds
 * the result, and styles are only read. The larger parts are stacked from the small ones, first a
 * placed rectangle, then its image, then children on top. Child names are part of the contract,
 * since a button's caption is found again by name.
 */
#include "engine/ui/WidgetKit.h"

#include "engine/core/RectTransform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiObjects.h"

#include <algorithm>

namespace engine::ui::kit {

GameObject* node(GameObject* parent, std::string_view name, glm::vec2 anchor, glm::vec2 position,
                 glm::vec2 size) {
    return createUi(parent, name, anchor, position, size);
}

GameObject* canvas(std::string_view name, int sortingOrder) {
    GameObject* root = GameObject::createUi(name);
    // ModalFocus::sortingOrder() reads this value from the nearest canvas up the parents of its
    // window.
    root->addComponent<Canvas>()->sortingOrder = sortingOrder;
    return root;
}

Image* image(GameObject* g, const ImageStyle& style) {
    auto* img = g->addComponent<Image>(Sprite{style.sprite}, style.color);
    img->type = style.type;
    img->borderScale = style.borderScale;
    return img;
}

Image* decoration(GameObject* g, const ImageStyle& style) {
    Image* img = image(g, style);
    // Not a raycast target, so the pointer finds whatever lies behind it.
    img->raycastTarget = false;
    return img;
}

Image* backdrop(GameObject* parent, glm::vec4 color) {
    Image* img = image(createStretched(parent, "Backdrop"), ImageStyle{"", color});
    img->raycastTarget = true;
    return img;
}

Text* label(GameObject* g, std::string text, const TextStyle& style) {
    // The text goes in through the constructor, so textWrites() still reads 0 afterwards, while
    // the setColor below counts once in colorWrites().
    auto* t = g->addComponent<Text>(std::move(text));
    t->fontSize = style.size;
    t->setColor(style.color);
    t->alignment = style.alignment;
    t->fontStyle = style.bold ? FontStyle::BOLD : FontStyle::NORMAL;
    t->effect = style.effect;
    t->effectColor = style.effectColor;
    t->effectDistance = style.effectDistance;
    t->raycastTarget = false;
    return t;
}

Button* plainButton(GameObject* parent, std::string_view name, glm::vec2 anchor, glm::vec2 position,
                    glm::vec2 size, const ImageStyle& face, const ColorBlock& states) {
    GameObject* g = node(parent, name, anchor, position, size);
    // The face must sit on the button's own object: targetGraphic is left unset, and a Selectable
    // then tints the graphic beside it.
    image(g, face);
    auto* b = g->addComponent<Button>();
    b->colors = states;
    return b;
}

Button* button(GameObject* parent, std::string_view name, glm::vec2 anchor, glm::vec2 position,
               glm::vec2 size, std::string caption, const ButtonStyle& style) {
    Button* b = plainButton(parent, name, anchor, position, size, style.face, style.states);
    // caption() looks for this exact name, so change both together.
    label(createStretched(b->gameObject(), "Label"), std::move(caption), style.caption);
    return b;
}

Text* caption(const Button* button) {
    if (!button) return nullptr;
    // A button without a "Label" child, such as one from iconButton, gives nullptr.
    Transform* t = button->transform()->find("Label");
    return t ? t->gameObject()->getComponent<Text>() : nullptr;
}

Button* iconButton(GameObject* parent, std::string_view name, glm::vec2 anchor, glm::vec2 position,
                   float size, std::string_view symbol, glm::vec4 symbolColor, const IconButtonStyle& style) {
    GameObject* g = node(parent, name, anchor, position, glm::vec2(size));
    image(g, style.face);
    // An empty sprite name would otherwise draw a plain quad over the face.
    if (!style.rim.sprite.empty())
        decoration(node(g, "Rim", {0.5f, 0.5f}, {0, 0}, glm::vec2(size)), style.rim);
    Image* icon = decoration(node(g, "Symbol", {0.5f, 0.5f}, {0, 0}, glm::vec2(size * style.symbolScale)),
                             ImageStyle{std::string(symbol), symbolColor});
    icon->preserveAspect = true;
    auto* b = g->addComponent<Button>();
    b->colors = style.states;
    return b;
}

Image* bar(GameObject* parent, std::string_view name, glm::vec2 anchor, glm::vec2 position, glm::vec2 size,
           glm::vec4 fill, const BarStyle& style) {
    GameObject* track = node(parent, name, anchor, position, size);
    decoration(track, style.track);
    // A plain fill inset in the track: a stretched picture would squeeze its rounded ends into
    // points, and a plain one as large as the track would square them off.
    const float inset = std::min(style.maxInset, size.y / 4.0f);
    // The inset never takes more than half the height in total: with maxInset 3, a bar 20 high is
    // inset by 3, one 8 high by 2.
    Image* f = decoration(createStretched(track, "Fill", {inset, inset, inset, inset}),
                          ImageStyle{"", fill, ImageType::FILLED});
    f->fillMethod = FillMethod::HORIZONTAL;
    f->fillOrigin = FillOrigin::LEFT;
    return f;
}

Text* price(GameObject* g, std::string amount, const PriceStyle& style, PriceLayout layout) {
    const float size = float(style.amount.size);
    const float coin = size * style.coinScale, gap = size * style.gapScale;
    RectTransform* rect = g->rectTransform();
    if (layout == PriceLayout::COIN_BEFORE) {
        // The interface's texts are not measured: the width is about that of the figures.
        const float width = coin + gap + float(amount.size()) * size * 0.7f;
        // For "150" at font size 20 with the default scales: coin 21, gap 6, figures 42, so 69
        // wide and 28 high. The length counts bytes, so a non-ASCII character widens it more.
        rect->setSizeDelta({width, size * 1.4f});
        decoration(node(g, "Coin", {0, 0.5f}, {0, 0}, glm::vec2(coin)), style.coin);
        return label(node(g, "Amount", {0, 0.5f}, {coin + gap, 0}, {width - coin - gap, size * 1.4f}),
                     std::move(amount), style.amount);
    }
    // Here the rectangle must be sized beforehand. A width of 120 at font size 20 leaves 93 for
    // the amount, which meets the coin only if style.amount aligns right.
    const glm::vec2 box = rect->sizeDelta();
    decoration(node(g, "Coin", {1, 0.5f}, {0, 0}, glm::vec2(coin)), style.coin);
    return label(node(g, "Amount", {0, 0.5f}, {0, 0}, {box.x - coin - gap, box.y}), std::move(amount),
                 style.amount);
}

Image* outline(GameObject* owner, std::string_view name, const ImageStyle& style) {
    return decoration(createStretched(owner, name), style);
}

Image* lock(GameObject* slot, Image* icon, const LockStyle& style) {
    // The icon's former colour is not kept, so unlocking means setting it again.
    if (icon) icon->setColor(style.iconTint);
    // Anchor and pivot are both the top-right corner, so a negative offset moves the lock inward.
    return decoration(node(slot, "Lock", {1, 1}, style.offset, style.size), style.lock);
}

} // namespace engine::ui::kit
