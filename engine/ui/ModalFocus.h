#pragma once
// Keyboard and gamepad focus for a modal window (an ad card, a question, a loading screen): while the
// window it belongs to is active, the focus stays inside the window. It selects `first` when enabled
// (nothing when `first` is empty, for a window without controls), takes the selection back whenever
// it lands outside (a press on the backdrop, a stray arrow), and when disabled gives it back to what
// was selected before, if that is still there. A window that opens other windows over itself (the
// settings opening the language list) names them in `windowsOver`: the focus in one of them is
// theirs, and this one leaves it alone.
//
// Of two windows open at once (an ad card over the rating question) the one drawn on top holds the
// focus (EventSystem::topModal): a window that opens under another waits, and takes the focus when
// the other closes; closing it later gives the focus back to where it was before both.
//
// Make it with addModalFocus(): it sits on the window's last child, because a window is switched off
// parent first and children in order, and a selected control lets go of the focus in its own
// onDisable; coming after every control, this one gives the focus back once they all have.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/References.h"

#include <vector>

namespace engine::ui {

class ModalFocus : public Component {
    LW_COMPONENT(ModalFocus)
  public:
    Handle<GameObject> window; // what counts as inside
    Handle<GameObject> first;
    std::vector<Handle<GameObject>> windowsOver;

    // The sorting order of the canvas the window is drawn on.
    int sortingOrder() const;

    void visitReferences(ReferenceVisitor& v) override {
        v(window);
        v(first);
        v(windowsOver);
        v(_previous);
    }

  protected:
    void onEnable() override;
    void update() override;
    void onDisable() override;

  private:
    bool inside(const GameObject* g) const;
    bool insideWindowOver(const GameObject* g) const;
    Handle<GameObject> _previous;
};

// Adds the modal focus of `window` (after every control of the window has been added).
ModalFocus* addModalFocus(GameObject* window, GameObject* first);

} // namespace engine::ui
