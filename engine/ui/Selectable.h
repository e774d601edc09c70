#pragma once
// The base of the interface's controls (Button): interactable or not, selectable by the keyboard
// and gamepad focus, and tinting its target graphic (by default the image on its own object) with
// the colour of its state from its colour block, fading over `fadeDuration` of unscaled time (so a
// paused game's menu still fades):
//
//     disabled    when not interactable
//     pressed     while a pointer that went down on it is held (or a moment after Enter / A)
//     selected    while it has the focus
//     highlighted while a pointer is over it
//     normal      otherwise
//
// The tint multiplies the graphic's own colour, so the game can colour an image (an available
// green, an unavailable grey) and the button's states still show over it.
#include "engine/core/References.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerEvents.h"

namespace engine::ui {

struct ColorBlock {
    glm::vec4 normalColor{1.0f};
    glm::vec4 highlightedColor{0.96f, 0.96f, 0.96f, 1.0f};
    glm::vec4 pressedColor{0.78f, 0.78f, 0.78f, 1.0f};
    glm::vec4 selectedColor{0.96f, 0.96f, 0.96f, 1.0f};
    glm::vec4 disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
    float colorMultiplier = 1.0f;
    float fadeDuration = 0.1f; // seconds
    bool operator==(const ColorBlock&) const = default;
};

class Selectable : public Component,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public ISelectHandler,
                   public IDeselectHandler {
  public:
    enum class State { NORMAL, HIGHLIGHTED, PRESSED, SELECTED, DISABLED };
    // AUTOMATIC: reached by the arrows and the d-pad; NONE: only by the pointer.
    enum class NavigationMode { AUTOMATIC, NONE };

    bool interactable() const { return _interactable; }
    void setInteractable(bool interactable);
    // Interactable, and on an active object.
    bool isInteractable() const { return _interactable && isActiveAndEnabled(); }

    ColorBlock colors;
    NavigationMode navigation = NavigationMode::AUTOMATIC;
    // The graphic it tints; the graphic on its own object when not set.
    Handle<Graphic> targetGraphic;

    State currentState() const;
    bool isPointerInside() const { return _pointersInside > 0; }
    bool isPointerDown() const { return _pointersDown > 0; }
    bool isSelected() const { return _selected; }
    // Selects it (it gets the focus).
    void select();

    // Advances the colour fade (the interface service calls it every frame).
    void updateTint(float unscaledSeconds);
    // Shows the pressed colour for a moment, as a press by Enter or A does.
    void flashPressed();

    void onPointerDown(const PointerEventData& data) override;
    void onPointerUp(const PointerEventData& data) override;
    void onPointerEnter(const PointerEventData& data) override;
    void onPointerExit(const PointerEventData& data) override;
    void onSelect() override;
    void onDeselect() override;

    void visitReferences(ReferenceVisitor& v) override { v(targetGraphic); }

  protected:
    Selectable() = default;
    void onEnable() override;
    void onDisable() override;

  private:
    glm::vec4 stateColor(State s) const;
    Graphic* graphic();
    void clearState();

    bool _interactable = true;
    int _pointersInside = 0;
    int _pointersDown = 0;
    bool _selected = false;
    float _flash = 0.0f; // seconds of pressed colour left after a submit
    // The colour fade: from `_fadeFrom` to `_fadeTo`, `_fadeTime` seconds into it.
    glm::vec4 _fadeFrom{1.0f}, _fadeTo{1.0f};
    float _fadeTime = 0.0f;
    bool _tintKnown = false;
};

} // namespace engine::ui
