/*
 * Flattens a tree of interface objects into a list of graphics with their screen rectangles, then
 * draws and hit-tests from that list. A refresh comes first: it sizes the root, then walks the
 * tree, running layout groups before the rectangles they affect are read. Drawing goes through the
 * list forwards and hit tests go backwards, so what is painted last is hit first. Stored
 * rectangles have y down while world and pointer positions have y up, and the screen height
 * converts between them.
 */
#include "engine/ui/Canvas.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Interface.h"
#include "engine/ui/LayoutGroup.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>

namespace engine::ui {

void Canvas::onEnable() {
    Interface& ui = Interface::current();
    ui.add(*this);
    ui.setRole(*this, Interface::CANVAS, true);
}

void Canvas::onDisable() {
    Interface& ui = Interface::current();
    ui.remove(*this);
    ui.setRole(*this, Interface::CANVAS, false);
    // Without entries a disabled canvas draws nothing and catches no pointer.
    _entries.clear();
}

Canvas* Canvas::of(const GameObject* object) {
    for (const GameObject* g = object; g; g = g->parent())
        if (Canvas* c = g->getComponent<Canvas>(); c && c->isActiveAndEnabled()) return c;
    return nullptr;
}

// A zero pivot and position put the bottom-left corner at the origin, and the scale turns canvas
// pixels into screen pixels: 1920 x 1080 at 1.5 gives a 1280 x 720 root. Values that already match
// are not written again.
void Canvas::sizeRoot(RectTransform& root) {
    const glm::vec2 size = _screen / _scale;
    if (root.pivot() != glm::vec2(0.0f)) root.setPivot(glm::vec2(0.0f));
    if (root.anchoredPosition() != glm::vec2(0.0f)) root.setAnchoredPosition(glm::vec2(0.0f));
    if (root.sizeDelta() != size) root.setSizeDelta(size);
    const glm::vec3 scale{_scale, _scale, 1.0f};
    if (root.localScale() != scale) root.setLocalScale(scale);
}

void Canvas::refresh(glm::vec2 screen) {
    _entries.clear();
    if (resize(screen)) collect(*gameObject(), Interface::current());
}

// False leaves the list empty. Both messages share one flag, so a canvas logs at most one of them.
bool Canvas::resize(glm::vec2 screen) {
    if (!gameObject() || !transform()->isRect()) {
        if (!_reportedPlacement && gameObject()) {
            _reportedPlacement = true;
            Log::error(fmt::format("Canvas '{}' needs a rectangle transform (make its object with createUi); "
                                   "nothing below it is drawn",
                                   gameObject()->name()));
        }
        return false;
    }
    if (!_reportedPlacement && transform()->parent()) {
        _reportedPlacement = true;
        Log::warning(
            fmt::format("Canvas '{}' is not a root object; its interface is placed as if its parents "
                        "were at the origin",
                        gameObject()->name()));
    }
    // The lower bounds keep the root's size above zero and its division by the scale finite.
    _screen = glm::max(screen, glm::vec2(1.0f));
    _scale = std::max(scaler.factorFor(_screen), 1e-3f);
    sizeRoot(*static_cast<RectTransform*>(transform()));
    return true;
}

void Canvas::collect(GameObject& object, const Interface& ui) {
    // What this object's components are to the walk (roles are set only while they run).
    std::uint8_t roles = 0;
    for (const auto& c : object.components())
        roles |= ui.roles(*c);
    // A nested canvas that is disabled has no role, so its subtree is collected here.
    if ((roles & Interface::CANVAS) && &object != gameObject()) return; // another canvas draws it
    if (roles & Interface::LAYOUT_GROUP)
        for (const auto& c : object.components())
            if (ui.roles(*c) & Interface::LAYOUT_GROUP) static_cast<LayoutGroup*>(c.get())->apply();
    Transform* t = object.transform();
    if ((roles & Interface::GRAPHIC) && t->isRect()) {
        const render::Rect rect = screenRectOf(*static_cast<const RectTransform*>(t));
        // The vertical scale stands for both axes; abs keeps it positive for a mirrored object.
        const float scale = std::abs(t->lossyScale().y);
        for (const auto& c : object.components())
            if (ui.roles(*c) & Interface::GRAPHIC)
                _entries.push_back({Handle<Graphic>(static_cast<Graphic*>(c.get())), rect, scale});
    }
    for (const auto& child : object.children())
        if (child->activeSelf()) collect(*child, ui);
}

// Takes the box around all corners, so a rotated rectangle yields its enclosing box. World y 600
// to 700 on a 720 high screen becomes top 20, height 100.
render::Rect Canvas::screenRectOf(const RectTransform& rect) const {
    const auto corners = rect.worldCorners();
    glm::vec2 lo(corners[0]), hi(corners[0]);
    for (const glm::vec3& c : corners) {
        lo = glm::min(lo, glm::vec2(c));
        hi = glm::max(hi, glm::vec2(c));
    }
    return {lo.x, _screen.y - hi.y, hi.x - lo.x, hi.y - lo.y};
}

Graphic* Canvas::raycast(glm::vec2 point) const {
    const glm::vec2 p{point.x, _screen.y - point.y};
    for (auto it = _entries.rbegin(); it != _entries.rend(); ++it) {
        // The graphic may have been destroyed or disabled since the refresh.
        Graphic* g = it->graphic.get();
        if (g && g->raycastTarget && g->isActiveAndEnabled() && it->rect.contains(p)) return g;
    }
    return nullptr;
}

void Canvas::draw(DrawContext& context) const {
    const render::Rect screen{0.0f, 0.0f, _screen.x, _screen.y};
    for (const Entry& e : _entries) {
        Graphic* g = e.graphic.get();
        if (!g || !g->isActiveAndEnabled()) continue;
        // Off screen: nothing to draw.
        if (e.rect.right() < screen.x || e.rect.x > screen.right() || e.rect.bottom() < screen.y ||
            e.rect.y > screen.bottom())
            continue;
        context.scale = e.scale;
        g->draw(context, e.rect);
    }
}

} // namespace engine::ui
