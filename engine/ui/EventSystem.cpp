/*
 * Turns the frame's input into calls on interface objects: pointers cause enter, exit, down, up
 * and click events, keys and pads cause cancel, moves and submit. Pointers are processed before
 * keys, and both share one selection, which a press can clear and arrows move. Hit tests use the
 * lists from the canvases' last refresh, so that refresh has to come before process; a scripted
 * click does it itself.
 */
#include "engine/ui/EventSystem.h"

#include "engine/ui/ModalFocus.h"

#include "engine/core/Log.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Interface.h"
#include "engine/ui/Selectable.h"

#include <algorithm>
#include <fmt/format.h>

namespace engine::ui {

namespace {
// A held arrow moves at 0, 0.5, 0.6, 0.7 seconds and so on.
constexpr float kRepeatDelay = 0.5f;    // seconds before a held arrow repeats
constexpr float kRepeatInterval = 0.1f; // then ten moves a second
// Marks events from input scripts; their data is local to click and takes no pointer slot.
constexpr std::int64_t kScriptPointer = -2;
// The index is cast to MoveDirection, so the order here has to match that enum.
constexpr Action kDirections[] = {Action::UI_LEFT, Action::UI_RIGHT, Action::UI_UP, Action::UI_DOWN};
} // namespace

EventSystem& EventSystem::current() {
    return Interface::current().events();
}

// The old object hears of its loss while it is still the selected one, and the new object is in
// place before its onSelect runs. Selecting the same object again sends nothing.
void EventSystem::setSelectedGameObject(GameObject* object) {
    GameObject* old = _selected.get();
    if (old == object) return;
    if (old) events::execute<IDeselectHandler>(old, [](IDeselectHandler& h) { h.onDeselect(); });
    _selected = object;
    if (object) events::execute<ISelectHandler>(object, [](ISelectHandler& h) { h.onSelect(); });
}

GameObject* EventSystem::raycast(glm::vec2 point) const {
    const auto& canvases = _owner.canvases();
    for (auto it = canvases.rbegin(); it != canvases.rend(); ++it)
        if (Graphic* g = (*it)->raycast(point)) return g->gameObject();
    return nullptr;
}

bool EventSystem::isPointerOverGameObject() const {
    for (const Pointer& p : _pointers)
        if (p.used && p.data.pointerEnter) return true;
    return false;
}

// A slot already held by `id` is returned as it is, which keeps its hover and pressed object from
// frame to frame; that is how a release finds its press. A newly claimed slot starts from
// defaults.
EventSystem::Pointer& EventSystem::pointerSlot(std::int64_t id) {
    Pointer* free = nullptr;
    for (Pointer& p : _pointers) {
        if (p.used && p.data.pointerId == id) return p;
        if (!p.used && !free) free = &p;
    }
    // More fingers than slots: the last slot serves the extra ones.
    Pointer& p = free ? *free : _pointers.back();
    p = Pointer{};
    p.used = true;
    p.data.pointerId = id;
    return p;
}

// --- pointers ---

void EventSystem::enterAndExit(PointerEventData& data, GameObject* hit) {
    GameObject* old = data.pointerEnter.get();
    if (old == hit) return;
    _oldChain.clear();
    _newChain.clear();
    for (GameObject* g = old; g; g = g->parent())
        _oldChain.push_back(g);
    for (GameObject* g = hit; g; g = g->parent())
        _newChain.push_back(g);
    // The nearest ancestor shared by both chains, and everything above it, stays entered and gets
    // no event. Moving from C to its sibling D under B exits C and enters D, leaving B alone.
    // Without a shared ancestor both chains run to their roots.
    GameObject* common = nullptr;
    for (GameObject* g : _newChain)
        if (std::find(_oldChain.begin(), _oldChain.end(), g) != _oldChain.end()) {
            common = g;
            break;
        }
    // Stored before the handlers run, so they already see the new hover target.
    data.pointerEnter = hit;
    for (GameObject* g : _oldChain) {
        if (g == common) break;
        // An earlier handler in this pass may have destroyed the object.
        if (g->isAlive())
            events::execute<IPointerExitHandler>(g, [&](IPointerExitHandler& h) { h.onPointerExit(data); });
    }
    for (GameObject* g : _newChain) {
        if (g == common) break;
        if (g->isAlive())
            events::execute<IPointerEnterHandler>(g,
                                                  [&](IPointerEnterHandler& h) { h.onPointerEnter(data); });
    }
}

// Hover is settled first, then the press, then the release. Both flags can be true in one call,
// which then makes a whole click. `lifts` tells a finger, which leaves the screen, from a mouse,
// which stays over its object.
void EventSystem::processPointer(Pointer& p, glm::vec2 position, bool pressed, bool released, bool lifts) {
    PointerEventData& d = p.data;
    d.position = position;
    GameObject* hit = raycast(position);
    enterAndExit(d, hit);
    if (pressed) {
        _navigatingByKeys = false;
        d.pressPosition = position;
        d.eligibleForClick = true;
        // A press on anything but the selected control takes the selection away (a control that
        // can be selected takes it in its own pointer-down).
        if (events::handlerInParents<ISelectHandler>(hit) != _selected.get()) setSelectedGameObject(nullptr);
        GameObject* target = events::executeHierarchy<IPointerDownHandler>(
            hit, [&](IPointerDownHandler& h) { h.onPointerDown(d); });
        // With no pointer-down handler in the hierarchy, the nearest click handler is remembered
        // instead, so an object that handles only clicks can still be clicked.
        if (!target) target = events::handlerInParents<IPointerClickHandler>(hit);
        d.pointerPress = target;
    }
    if (released) {
        // The up event goes to the object that was pressed, even when the pointer has slid off it
        // meanwhile.
        GameObject* pressedObject = d.pointerPress.get();
        if (pressedObject)
            events::execute<IPointerUpHandler>(pressedObject,
                                               [&](IPointerUpHandler& h) { h.onPointerUp(d); });
        // Looked up again from the current hit, since the click needs press and release on the
        // same object: pressing A and releasing over B clicks neither. The handlers above may have
        // destroyed the hit object.
        GameObject* clickTarget =
            events::handlerInParents<IPointerClickHandler>(hit && hit->isAlive() ? hit : nullptr);
        if (pressedObject && pressedObject == clickTarget && d.eligibleForClick)
            events::execute<IPointerClickHandler>(clickTarget,
                                                  [&](IPointerClickHandler& h) { h.onPointerClick(d); });
        d.eligibleForClick = false;
        d.pointerPress = nullptr;
        if (lifts) enterAndExit(d, nullptr); // a lifted finger is over nothing
    }
}

ModalFocus* EventSystem::topModal() {
    ModalFocus* top = nullptr;
    int topOrder = 0;
    _modals.forEach([&](ModalFocus& m) {
        const int order = m.sortingOrder();
        // With >= the later of two equal orders wins, so for orders 3, 5, 5 the last one is
        // returned.
        if (!top || order >= topOrder) {
            top = &m;
            topOrder = order;
        }
    });
    return top;
}

void EventSystem::process() {
    _modals.compact();
    const InputState& state = Input::current().state();
    const glm::vec2 mouse = state.pointerPosition();
    const bool mouseMoved = mouse != _lastMouse;
    _lastMouse = mouse;

    const auto touches = state.touches();
    // Fingers seen in an earlier frame that are gone now without an end (focus lost): let go.
    for (Pointer& p : _pointers) {
        // Negative ids are not fingers and have no touch to look for.
        if (!p.used || p.data.pointerId < 0) continue;
        bool present = false;
        for (const Touch& t : touches)
            present = present || t.fingerId == p.data.pointerId;
        if (present) continue;
        // The pressed object gets its up event but no click, then the hover ends and the slot is
        // free for another finger.
        if (GameObject* pressed = p.data.pointerPress.get())
            events::execute<IPointerUpHandler>(pressed, [&](IPointerUpHandler& h) { h.onPointerUp(p.data); });
        p.data.pointerPress = nullptr;
        enterAndExit(p.data, nullptr);
        p.used = false;
    }

    if (!touches.empty()) {
        for (const Touch& t : touches) {
            // Has to be worked out before pointerSlot claims a slot for this finger, after which
            // it would count as known.
            bool known = false;
            for (const Pointer& p : _pointers)
                known = known || (p.used && p.data.pointerId == t.fingerId);
            Pointer& p = pointerSlot(t.fingerId);
            // A finger that came and went within one frame still taps.
            const bool began = t.phase == TouchPhase::BEGAN || (t.phase == TouchPhase::ENDED && !known);
            const bool ended = t.phase == TouchPhase::ENDED;
            processPointer(p, t.position, began, ended, true);
            if (ended) p.used = false;
        }
    } else {
        const bool pressed = state.mousePressed(MouseButton::LEFT);
        const bool released = state.mouseReleased(MouseButton::LEFT);
        // Until the mouse first moves or its left button is used it is no pointer, so its resting
        // position hovers over nothing.
        if (!_mouseActive && (mouseMoved || pressed || state.mouseHeld(MouseButton::LEFT)))
            _mouseActive = true;
        if (_mouseActive)
            processPointer(pointerSlot(PointerEventData::mousePointer), mouse, pressed, released, false);
    }
    processKeys();
}

// --- keys and pads ---

void EventSystem::processKeys() {
    Input& input = Input::current();
    // Cancel works even while navigation is off, unlike the arrows and submit below. The selected
    // object is told first, then the general listeners, whether or not the object handled it.
    if (input.actionPressed(Action::UI_CANCEL)) {
        if (GameObject* selected = _selected.get())
            events::execute<ICancelHandler>(selected, [](ICancelHandler& h) { h.onCancel(); });
        onCancel.invoke();
    }
    if (!navigationEnabled) {
        // Forgetting the direction means an arrow still held when navigation comes back needs a
        // fresh press.
        _repeatDirection = -1;
        return;
    }
    const float now = Time::unscaledTime();
    int pressed = -1;
    // When several arrows go down in one frame the last in the table wins: left and down together
    // move down.
    for (int i = 0; i < 4; ++i)
        if (input.actionPressed(kDirections[i])) pressed = i;
    if (pressed >= 0) {
        _repeatDirection = pressed;
        _nextRepeat = now + kRepeatDelay;
        navigate(static_cast<MoveDirection>(pressed));
    } else if (_repeatDirection >= 0 && input.actionHeld(kDirections[_repeatDirection])) {
        if (now >= _nextRepeat) {
            // Counting from the due time keeps the rate steady: a move due at 0.50 but handled at
            // 0.52 is followed by one at 0.60. After a long stall, max leaves one extra move for
            // the next frame instead of a burst.
            _nextRepeat = std::max(_nextRepeat + kRepeatInterval, now);
            navigate(static_cast<MoveDirection>(_repeatDirection));
        }
    } else {
        _repeatDirection = -1;
    }
    // Read after the arrows, so a move in the same frame decides which object is submitted.
    if (input.actionPressed(Action::UI_SUBMIT))
        if (GameObject* selected = _selected.get()) {
            _navigatingByKeys = true;
            events::execute<ISubmitHandler>(selected, [](ISubmitHandler& h) { h.onSubmit(); });
        }
}

// Tells whether the arrows may land on a control and hands back its screen rectangle. Its centre
// has to be on screen and not covered by another object, so a button beneath a dialog is left out.
// A hit on one of its children, such as a label, counts as the control, and so does no hit.
bool EventSystem::reachable(Selectable& s, render::Rect& rect) const {
    Canvas* canvas = Canvas::of(s.gameObject());
    if (!canvas || !s.transform()->isRect()) return false;
    rect = canvas->screenRectOf(*static_cast<RectTransform*>(s.transform()));
    if (rect.width <= 0.0f || rect.height <= 0.0f) return false;
    const glm::vec2 centre = rect.center();
    const glm::vec2 screen = canvas->screenSize();
    if (centre.x < 0.0f || centre.y < 0.0f || centre.x >= screen.x || centre.y >= screen.y) return false;
    // The rectangle has y down and raycast takes y up: centre y 100 on a 720 high screen becomes
    // 620.
    GameObject* hit = raycast({centre.x, screen.y - centre.y});
    return !hit || hit == s.gameObject() || hit->transform()->isChildOf(s.transform());
}

// Candidates are gathered afresh for each move, since any of them may have been hidden, covered or
// disabled since the last. The two lists run in parallel, so one index serves both.
void EventSystem::navigate(MoveDirection direction) {
    _navigatingByKeys = true;
    _candidates.clear();
    _candidateRects.clear();
    _owner.forEachSelectable([&](Selectable& s) {
        render::Rect rect;
        if (!s.isInteractable() || s.navigation == Selectable::NavigationMode::NONE || !reachable(s, rect))
            return;
        _candidates.push_back(&s);
        _candidateRects.push_back(rect);
    });
    if (_candidates.empty()) return;
    GameObject* selected = _selected.get();
    int current = -1;
    for (std::size_t i = 0; i < _candidates.size(); ++i)
        if (_candidates[i]->gameObject() == selected) current = int(i);
    if (current < 0) {
        // Nothing (reachable) selected yet: start at the first selected object, or at the top left.
        int start = 0;
        for (std::size_t i = 0; i < _candidates.size(); ++i) {
            if (_candidates[i]->gameObject() == _firstSelected.get()) {
                start = int(i);
                break;
            }
            // Tops within half a pixel count as one row, where the smaller x wins: with tops 50.3
            // and 50.6 and x 100 and 40, the second is chosen.
            const render::Rect &r = _candidateRects[i], &best = _candidateRects[std::size_t(start)];
            if (r.y < best.y - 0.5f || (std::abs(r.y - best.y) <= 0.5f && r.x < best.x)) start = int(i);
        }
        setSelectedGameObject(_candidates[std::size_t(start)]->gameObject());
        return;
    }
    int next = findNeighbour(_candidateRects[std::size_t(current)], _candidateRects, direction, current);
    // A negative result means no neighbour that way, and the selection stays.
    if (next >= 0) setSelectedGameObject(_candidates[std::size_t(next)]->gameObject());
}

// --- input scripts ---

namespace {
// Checks an object before its children and skips inactive subtrees, so of several active objects
// with one name the first in tree order is found.
GameObject* findByName(GameObject& g, std::string_view name) {
    if (!g.activeInHierarchy()) return nullptr;
    if (g.name() == name) return &g;
    for (const auto& child : g.children())
        if (GameObject* found = findByName(*child, name)) return found;
    return nullptr;
}
} // namespace

GameObject* EventSystem::findWidget(std::string_view name) const {
    for (Canvas* c : _owner.canvases())
        if (GameObject* found = findByName(*c->gameObject(), name)) return found;
    return nullptr;
}

bool EventSystem::click(std::string_view objectName) {
    // Brings sizes and lists up to date before the widget's position is read.
    _owner.refreshCanvases();
    GameObject* g = findWidget(objectName);
    GameObject* downTarget = events::handlerInParents<IPointerDownHandler>(g);
    GameObject* clickTarget = events::handlerInParents<IPointerClickHandler>(g);
    // The named object may be a label inside a button, since handlers are sought upwards from it.
    // False means neither kind was found.
    if (!downTarget && !clickTarget) return false;
    GameObject* widget = downTarget ? downTarget : clickTarget;
    // This only warns; the events are still sent.
    if (Selectable* s = widget->getComponent<Selectable>(); s && !s->isInteractable())
        Log::warning(fmt::format("The script clicks '{}', which is not interactable", objectName));

    PointerEventData d;
    d.pointerId = kScriptPointer;
    if (Canvas* canvas = Canvas::of(g); canvas && g->transform()->isRect()) {
        glm::vec2 c = canvas->screenRectOf(*static_cast<RectTransform*>(g->transform())).center();
        d.position = {c.x, canvas->screenSize().y - c.y};
    }
    d.pressPosition = d.position;
    // Set directly, so a scripted click sends no enter or exit events.
    d.pointerEnter = g;
    d.eligibleForClick = true;
    if (downTarget)
        events::execute<IPointerDownHandler>(downTarget, [&](IPointerDownHandler& h) { h.onPointerDown(d); });
    d.pointerPress = widget;
    events::execute<IPointerUpHandler>(widget, [&](IPointerUpHandler& h) { h.onPointerUp(d); });
    // As with a real pointer, a click needs the same object to take press and click, and it must
    // have survived the handlers before.
    if (clickTarget == widget && widget->isAlive())
        events::execute<IPointerClickHandler>(widget, [&](IPointerClickHandler& h) { h.onPointerClick(d); });
    return true;
}

} // namespace engine::ui
