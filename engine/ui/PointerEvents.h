#pragma once
// The interface's events and the interfaces a component implements to receive them. The event
// system (EventSystem.h) finds the topmost raycast target under a pointer and hands each event to
// the nearest object, from that target up through its parents, that has a component implementing
// the event's interface; every enabled component of that object that implements it gets it.
//
//     class Pedal : public engine::Component, public engine::ui::IPointerDownHandler,
//                   public engine::ui::IPointerUpHandler {
//         void onPointerDown(const engine::ui::PointerEventData&) override { held = true; }
//         void onPointerUp(const engine::ui::PointerEventData&) override { held = false; }
//     };
//
// Pointer down goes to the object under the pointer; pointer up goes to the object that got the
// down, wherever the pointer is by then; a click follows the up when the pointer is still over
// the object that got the down. Enter and exit go to every object the pointer comes onto or
// leaves, from the hit object up to (not including) the nearest parent both share.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/input/Control.h"

#include <glm/glm.hpp>

namespace engine::ui {

struct PointerEventData {
    static constexpr std::int64_t mousePointer = -1;
    std::int64_t pointerId = mousePointer; // the mouse, or the finger's id
    MouseButton button = MouseButton::LEFT;
    glm::vec2 position{0.0f};        // pixels from the bottom-left corner of the screen, y up
    glm::vec2 pressPosition{0.0f};   // where it went down
    Handle<GameObject> pointerEnter; // the object the pointer is over (the hit raycast target)
    Handle<GameObject> pointerPress; // the object that got the pointer down
    bool eligibleForClick = false;
};

class IPointerDownHandler {
  public:
    virtual void onPointerDown(const PointerEventData& data) = 0;

  protected:
    ~IPointerDownHandler() = default;
};

class IPointerUpHandler {
  public:
    virtual void onPointerUp(const PointerEventData& data) = 0;

  protected:
    ~IPointerUpHandler() = default;
};

class IPointerClickHandler {
  public:
    virtual void onPointerClick(const PointerEventData& data) = 0;

  protected:
    ~IPointerClickHandler() = default;
};

class IPointerEnterHandler {
  public:
    virtual void onPointerEnter(const PointerEventData& data) = 0;

  protected:
    ~IPointerEnterHandler() = default;
};

class IPointerExitHandler {
  public:
    virtual void onPointerExit(const PointerEventData& data) = 0;

  protected:
    ~IPointerExitHandler() = default;
};

// Enter (or A on a pad) while the object is selected.
class ISubmitHandler {
  public:
    virtual void onSubmit() = 0;

  protected:
    ~ISubmitHandler() = default;
};

// Esc (or B on a pad) while the object is selected.
class ICancelHandler {
  public:
    virtual void onCancel() = 0;

  protected:
    ~ICancelHandler() = default;
};

class ISelectHandler {
  public:
    virtual void onSelect() = 0;

  protected:
    ~ISelectHandler() = default;
};

class IDeselectHandler {
  public:
    virtual void onDeselect() = 0;

  protected:
    ~IDeselectHandler() = default;
};

namespace events {

// Does `g` have an enabled component implementing H?
template <class H> bool handles(const GameObject& g) {
    for (const auto& c : g.components())
        if (c->isActiveAndEnabled() && dynamic_cast<H*>(c.get())) return true;
    return false;
}

// The nearest of `g` and its parents that handles H, or nullptr.
template <class H> GameObject* handlerInParents(GameObject* g) {
    for (; g; g = g->parent())
        if (g->activeInHierarchy() && handles<H>(*g)) return g;
    return nullptr;
}

// Calls `call(H&)` on every enabled component of `g` implementing H; returns whether any.
template <class H, class F> bool execute(GameObject* g, F&& call) {
    if (!g || !g->activeInHierarchy()) return false;
    bool any = false;
    // By index: a handler may add components to its object.
    const auto& components = g->components();
    for (std::size_t i = 0; i < components.size(); ++i) {
        Component* c = components[i].get();
        if (!c->isActiveAndEnabled()) continue;
        if (H* h = dynamic_cast<H*>(c)) {
            any = true;
            call(*h);
            if (!g->isAlive() || !g->activeInHierarchy()) break;
        }
    }
    return any;
}

// Hands the event to the nearest handler from `g` up; returns the object that took it.
template <class H, class F> GameObject* executeHierarchy(GameObject* g, F&& call) {
    GameObject* target = handlerInParents<H>(g);
    if (target) execute<H>(target, call);
    return target;
}

} // namespace events
} // namespace engine::ui
