/*
 * Registers canvases and controls, lays the canvases out, and turns them into draws for the frame.
 * Joining and leaving only update the member lists and raise a flag; the sorted canvas list is
 * rebuilt when next asked for. The event pass refreshes the layout and then handles input, while
 * the drawing pass refreshes it again, advances the controls' tints, draws the canvases and adds
 * the hover and focus frames last. The constructor hooks into input and rendering, and shutdown
 * undoes both.
 */
#include "engine/ui/Interface.h"

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/FrameList.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"

#include <algorithm>

namespace engine::ui {

Interface::Interface() : _events(*this) {
    Runtime& runtime = Runtime::current();
    // The hook captures this object, so shutdown() clears it.
    runtime.service<Input>().scriptHooks().click = [this](std::string_view name) {
        return _events.click(name);
    };
    runtime.service<render::Rendering>().add(*this);
    _joinedRendering = true;
}

Interface::~Interface() = default;

Interface& Interface::current() {
    return Runtime::current().service<Interface>();
}

void Interface::add(Canvas& canvas) {
    _canvasMembers.add(canvas);
    _canvasesChanged = true;
}

void Interface::remove(Canvas& canvas) {
    _canvasMembers.remove(canvas);
    // The sorted list still holds the old pointer until canvases() runs again, so fetch the list
    // anew after a canvas leaves.
    _canvasesChanged = true;
}

void Interface::setRole(const Component& c, Role role, bool on) {
    const std::uint32_t slot = c.slot();
    if (slot >= _roles.size()) {
        // A slot beyond the table already reads as no roles, so clearing one needs no growth.
        if (!on) return;
        // Doubling keeps growth rare, and slot + 1 covers a far jump: with 8 entries, slot 10
        // gives 16 and slot 40 gives 41. New entries start at 0.
        _roles.resize(std::max<std::size_t>(slot + 1, _roles.size() * 2), 0);
    }
    if (on)
        _roles[slot] |= role;
    else
        _roles[slot] &= std::uint8_t(~role);
}

const std::vector<Canvas*>& Interface::canvases() {
    if (_canvasesChanged) {
        _canvasesChanged = false;
        _canvases.clear();
        _canvasMembers.forEach([&](Canvas& c) { _canvases.push_back(&c); });
    }
    // Sorting orders may change at any time: an insertion sort keeps equal orders in the order of
    // enabling, costs one pass when nothing moved, and allocates nothing.
    for (std::size_t i = 1; i < _canvases.size(); ++i)
        for (std::size_t j = i; j > 0 && _canvases[j - 1]->sortingOrder > _canvases[j]->sortingOrder; --j)
            std::swap(_canvases[j - 1], _canvases[j]);
    return _canvases;
}

glm::vec2 Interface::screenSize() const {
    const render::RenderBackend& b = Runtime::current().service<render::Rendering>().backend();
    return {float(b.width()), float(b.height())};
}

void Interface::refreshCanvases() {
    const glm::vec2 screen = screenSize();
    for (Canvas* c : canvases())
        c->refresh(screen);
}

void Interface::interfaceEvents() {
    // Must come first, so that events test against rectangles of the current layout.
    refreshCanvases();
    _events.process();
}

void Interface::contribute(render::FrameList& frame, const render::RenderBackend& backend) {
    const glm::vec2 screen{float(backend.width()), float(backend.height())};
    bool anything = false;
    for (Canvas* c : canvases()) {
        // A statement of its own, so canvases after the first one with entries are refreshed too.
        c->refresh(screen);
        anything = anything || !c->entries().empty();
    }
    const float dt = Time::unscaledDeltaTime();
    // Runs before the early return, so fades go on while there is nothing to draw.
    _selectables.forEach([&](Selectable& s) { s.updateTint(dt); });
    if (!anything) return;
    if (_sprites.atlas()) frame.uiAtlas = _sprites.atlas();
    DrawContext context{frame, _sprites};
    for (Canvas* c : canvases())
        c->draw(context);
    drawFocus(frame);
}

// Takes the same tint step as contribute(), so running both in one frame would advance the fades
// twice.
void Interface::advanceUndrawn() {
    const float dt = Time::unscaledDeltaTime();
    _selectables.forEach([&](Selectable& s) { s.updateTint(dt); });
}

void Interface::drawFocus(render::FrameList& frame) {
    // The mouse's highlight: a faint frame round the interactable control under it (not the selected
    // one while its focus frame shows).
    GameObject* selected = _events.currentSelectedGameObject();
    const bool focusShows = _events.navigatingByKeys() && selected && selected->activeInHierarchy() &&
                            selected->transform()->isRect();
    _selectables.forEach([&](Selectable& s) {
        if (s.isPointerInside() && s.isInteractable() && s.transform()->isRect() &&
            !(focusShows && s.gameObject() == selected))
            drawFrame(frame, *s.gameObject(), hoverColor, 3.0f, _hoverRegion);
    });
    // Added after the hover frames, with a region of its own so that neither overwrites the
    // other's.
    if (focusShows) drawFrame(frame, *selected, focusColor, 5.0f, _focusRegion);
}

void Interface::drawFrame(render::FrameList& frame, GameObject& around, glm::vec4 color, float grow,
                          render::AtlasRegion& region) {
    Canvas* canvas = Canvas::of(&around);
    if (!canvas) return;
    // The cast relies on drawFocus() having checked isRect() for both kinds of frame.
    render::Rect r = canvas->screenRectOf(*static_cast<RectTransform*>(around.transform()));
    const float s = canvas->scaleFactor();
    // Grows with the canvas scale: at scale 2 a grow of 5 adds 10 pixels on each side, so 100 by
    // 40 becomes 120 by 60.
    const float g = grow * s;
    r = {r.x - g, r.y - g, r.width + 2 * g, r.height + 2 * g};
    render::UiImageDraw d;
    d.color = color;
    if (auto frameSprite = _sprites.find("ui_frame")) {
        // The draw keeps a pointer to the region, so it is copied into the caller's member, which
        // outlives this call.
        region = frameSprite->region;
        d.rect = r;
        d.region = &region;
        d.type = render::ImageType::SLICED;
        d.border = frameSprite->border;
        d.borderScale = s * 0.75f;
        frame.addUiImage(d);
        return;
    }
    // Without the atlas: four bars.
    const float t = 3.0f * s;
    // The side bars are shortened by both thicknesses so the corners are not covered twice, which
    // would show in a translucent colour.
    for (render::Rect bar :
         {render::Rect{r.x, r.y, r.width, t}, render::Rect{r.x, r.bottom() - t, r.width, t},
          render::Rect{r.x, r.y + t, t, r.height - 2 * t},
          render::Rect{r.right() - t, r.y + t, t, r.height - 2 * t}}) {
        d.rect = bar;
        frame.addUiImage(d);
    }
}

void Interface::endOfFrame() {
    _canvasMembers.compact();
    _selectables.compact();
}

void Interface::shutdown() {
    _canvasMembers.clear();
    _canvases.clear();
    _selectables.clear();
    _roles.clear();
    if (_joinedRendering) {
        // Looked up with findService, which may give null, so each use is checked.
        if (auto* r = Runtime::current().findService<render::Rendering>()) r->remove(*this);
        _joinedRendering = false;
    }
    if (auto* input = Runtime::current().findService<Input>()) input->scriptHooks().click = nullptr;
    _sprites.clear();
}

} // namespace engine::ui
