#pragma once
// The root of an interface: its object's rectangle transform spans the screen, and everything below
// it is laid out in that rectangle and drawn over the 3D view, parents before children and children
// in their order (later on top). The canvas's pixels are the screen's divided by the scaler's
// factor, so a layout made at the reference resolution (1280 x 720) reads the same at 16:9, 4:3 and
// 21:9; the root's size follows the window every frame (the rendering backend knows the screen:
// the window, the offscreen picture, or 1280 x 720 without one).
//
// A canvas is a root object: the world position of an interface object is then its screen position
// in pixels from the bottom-left corner (the pointer's coordinates). Canvases draw in the order of
// their sortingOrder (lower first), then in the order they were enabled. The subtree of another
// canvas below a canvas is left to that canvas.
#include "engine/core/Component.h"
#include "engine/render/UiTypes.h"
#include "engine/ui/CanvasScaler.h"

#include <span>
#include <vector>

namespace engine {
class RectTransform;
}

namespace engine::ui {

class Graphic;
class Interface;
struct DrawContext;

// What a copy of a canvas takes, whole.
struct CanvasSettings {
    CanvasScaler scaler;
    int sortingOrder = 0;
};

class Canvas : public Component, public CanvasSettings {
    LW_COMPONENT(Canvas)

  public:
    Canvas() = default;
    // A copy (of a template) lists nothing until it is laid out.
    Canvas(const Canvas& other) : Component(other), CanvasSettings(other) {}

    // Screen pixels per canvas pixel, and the screen size, at the last refresh.
    float scaleFactor() const { return _scale; }
    glm::vec2 screenSize() const { return _screen; }
    // The canvas's own size in canvas pixels.
    glm::vec2 size() const { return _screen / _scale; }

    // Sizes the root for a screen of `screen` pixels, runs the layout groups and lists what it
    // draws. The interface service calls it before its event pass and before drawing.
    void refresh(glm::vec2 screen);

    // What the last refresh listed, in drawing order.
    struct Entry {
        Handle<Graphic> graphic;
        render::Rect rect;  // screen pixels, top-left origin, y down
        float scale = 1.0f; // screen pixels per canvas pixel at that object
    };
    std::span<const Entry> entries() const { return _entries; }
    // The topmost raycast target under `point` (pixels from the bottom-left corner, y up), or
    // nullptr.
    Graphic* raycast(glm::vec2 point) const;
    // Adds every listed graphic's draws.
    void draw(DrawContext& context) const;
    // Where a rectangle of this canvas lies on screen (top-left origin, y down).
    render::Rect screenRectOf(const RectTransform& rect) const;
    // The canvas an object is drawn by: the nearest enabled canvas on it or above it, or nullptr.
    static Canvas* of(const GameObject* object);

  protected:
    void onEnable() override;
    void onDisable() override;

  private:
    void sizeRoot(RectTransform& root);
    void collect(GameObject& object, const Interface& ui);

    glm::vec2 _screen{1280.0f, 720.0f};
    float _scale = 1.0f;
    std::vector<Entry> _entries;
    bool _reportedPlacement = false;
};

} // namespace engine::ui
