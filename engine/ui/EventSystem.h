#pragma once
// Delivers the interface's events (PointerEvents.h has the handler interfaces and the rules) and
// keeps the selected object, for the mouse, touches, the keyboard and gamepads:
//
// - Pointers: the mouse (left button) and every finger are pointers of their own, so two thumbs
//   hold two buttons at once; a touch sends exactly what a mouse press would. The mouse takes part
//   once it has moved or been pressed (so a headless run's pointer, parked at the corner, hovers
//   nothing) and not while fingers are down.
// - What the pointer hits: the topmost raycast target of the frontmost canvas. A button that is not
//   interactable still hits when its image is a raycast target: it takes the press, ignores it, and
//   nothing under it gets it; with raycastTarget off, the press passes through to what lies below.
// - Focus: UI_LEFT/RIGHT/UP/DOWN (arrows, d-pad) move the selection to the nearest interactable,
//   navigable control in that direction that the pointer could reach (not covered by a panel
//   drawn over it); holding repeats after half a second, ten moves a second. With nothing selected
//   the first move selects firstSelectedGameObject, or else the reachable control nearest the
//   top-left corner. UI_SUBMIT (Enter, A) submits the selected object; UI_CANCEL (Esc, B) sends
//   cancel to it and then calls onCancel's listeners, whether anything is selected or not.
// - Input scripts: `click Name` presses and releases the active widget of that object name at its
//   centre (down, up, click), whatever is drawn over it.
#include "engine/core/Service.h"
#include "engine/input/Bindings.h"
#include "engine/ui/ClickEvent.h"
#include "engine/ui/Navigation.h"
#include "engine/ui/PointerEvents.h"

#include <array>
#include <string_view>
#include <vector>

namespace engine::ui {

class Interface;
class ModalFocus;
class Selectable;

class EventSystem {
  public:
    explicit EventSystem(Interface& owner) : _owner(owner) {}
    // The current runtime's event system.
    static EventSystem& current();

    GameObject* currentSelectedGameObject() const { return _selected.get(); }
    // Deselects the old object and selects the new one (nullptr: nothing), telling both.
    void setSelectedGameObject(GameObject* object);
    GameObject* firstSelectedGameObject() const { return _firstSelected.get(); }
    void setFirstSelectedGameObject(GameObject* object) { _firstSelected = object; }

    // Off: arrows, Enter and the d-pad leave the interface alone (cancel still reaches onCancel).
    bool navigationEnabled = true;
    // UI_CANCEL was pressed (after the selected object's cancel handler).
    ClickEvent onCancel;
    // The player steers the focus with keys or a pad (the focus frame shows); a pointer press ends it.
    // It starts so, so the frame shows on the control selected at the start from the first frame.
    bool navigatingByKeys() const { return _navigatingByKeys; }
    // Shows the focus frame round the selection until the next pointer press, as if the player had
    // started steering with keys (a screen whose first control should read as selected at once).
    void showFocusFrame() { _navigatingByKeys = true; }

    // The object of the topmost raycast target at `point` (pixels from the bottom-left, y up).
    GameObject* raycast(glm::vec2 point) const;
    bool isPointerOverGameObject() const;
    // The script hook: presses and releases the named widget. False when no active widget has
    // that name.
    bool click(std::string_view objectName);
    // Moves the focus one step (what an arrow does).
    void navigate(MoveDirection direction);

    // One pass of every event (the interface service calls it at step 4a).
    void process();

    // The modal windows open now (engine/ui/ModalFocus.h), which join in their onEnable and leave in
    // their onDisable. The topmost holds the focus: the one whose canvas is drawn last (the highest
    // sorting order), of equals the one opened last. nullptr when none is open.
    void addModal(ModalFocus& modal) { _modals.add(modal); }
    void removeModal(ModalFocus& modal) { _modals.remove(modal); }
    ModalFocus* topModal();

  private:
    struct Pointer {
        bool used = false;
        PointerEventData data;
    };
    Pointer& pointerSlot(std::int64_t id);
    void processPointer(Pointer& p, glm::vec2 position, bool pressed, bool released, bool lifts);
    void enterAndExit(PointerEventData& data, GameObject* hit);
    void processKeys();
    bool reachable(Selectable& s, render::Rect& rect) const;
    GameObject* findWidget(std::string_view name) const;

    Interface& _owner;
    Handle<GameObject> _selected;
    Handle<GameObject> _firstSelected;
    bool _navigatingByKeys = true;

    static constexpr std::size_t kPointers = 11; // the mouse and ten fingers
    std::array<Pointer, kPointers> _pointers{};
    bool _mouseActive = false;
    glm::vec2 _lastMouse{0.0f};
    bool _mouseSeen = false;

    int _repeatDirection = -1;
    float _nextRepeat = 0.0f;

    // Scratch for navigation, kept between calls.
    std::vector<Selectable*> _candidates;
    std::vector<render::Rect> _candidateRects;
    std::vector<GameObject*> _oldChain, _newChain;
    Members<ModalFocus> _modals;
};

} // namespace engine::ui
