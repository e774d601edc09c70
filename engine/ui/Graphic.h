#pragma once
// What the interface draws: the base of Image and Text. A graphic has a colour (alpha included, so a
// fade is a colour change), a tint that a Selectable lays over it for its states (the two multiply
// when drawn, so the game's colour and a button's highlight never overwrite each other), and
// whether the pointer can hit it (raycastTarget). The canvas above it places it: it hands each
// graphic its rectangle in screen pixels when it draws.
//
// colorWrites() counts setColor calls, so code that must write only on change can be checked.
#include "engine/core/Component.h"
#include "engine/render/UiTypes.h"
#include "engine/ui/Colors.h"

#include <cstdint>
#include <glm/glm.hpp>

namespace engine::render {
struct FrameList;
struct FontSet;
} // namespace engine::render

namespace engine {
class RectTransform;
}

namespace engine::ui {

class SpriteLibrary;

// A count of writes that a copy (of a template) does not inherit: the copy is a new element.
struct WriteCount {
    std::uint64_t value = 0;
    WriteCount() = default;
    WriteCount(const WriteCount&) {}
    WriteCount& operator=(const WriteCount&) {
        value = 0;
        return *this;
    }
};

// What a graphic needs to add its draws to a frame.
struct DrawContext {
    DrawContext(render::FrameList& f, const SpriteLibrary& s) : frame(f), sprites(s) {}
    render::FrameList& frame;
    const SpriteLibrary& sprites;
    // DejaVu Sans, loaded when the first text is drawn; nullptr without the font files (texts are
    // then left out).
    const render::FontSet* fonts();
    float scale = 1.0f; // screen pixels per canvas pixel, times the object's scale

  private:
    const render::FontSet* _fonts = nullptr;
    bool _fontsAsked = false;
};

class Graphic : public Component {
  public:
    glm::vec4 color() const { return _color; }
    void setColor(glm::vec4 color);
    float alpha() const { return _color.a; }
    void setAlpha(float alpha);
    std::uint64_t colorWrites() const { return _colorWrites.value; }

    glm::vec4 tint() const { return _tint; }
    void setTint(glm::vec4 tint) { _tint = tint; }
    // The colour it is drawn in.
    glm::vec4 drawnColor() const { return _color * _tint; }

    // The rectangle it is drawn in (its object's), or nullptr on an object without one.
    RectTransform* rectTransform() const;

    // Hit by the pointer (and so blocks what lies under it).
    bool raycastTarget = true;

    // Adds this graphic's draws for `screenRect` (pixels, top-left origin, y down).
    virtual void draw(DrawContext& context, const render::Rect& screenRect) = 0;

  protected:
    Graphic() = default;
    explicit Graphic(glm::vec4 color) : _color(color) {}

    // Join and leave the canvases' walk; a subclass that overrides them calls these.
    void onEnable() override;
    void onDisable() override;

  private:
    glm::vec4 _color = Colors::white;
    glm::vec4 _tint{1.0f};
    WriteCount _colorWrites;
};

} // namespace engine::ui
