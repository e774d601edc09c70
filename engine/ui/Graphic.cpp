/*
 * Passes both colour setters through one counted write, asks for the fonts once per DrawContext,
 * and flags a graphic's registry slot while it is enabled.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/render/Rendering.h"
#include "engine/ui/Interface.h"

namespace engine::ui {

void Graphic::setColor(glm::vec4 color) {
    _color = color;
    ++_colorWrites.value;
}

const render::FontSet* DrawContext::fonts() {
    // The flag records the question, not the answer, so a nullptr is remembered too and the
    // service is not asked again.
    if (!_fontsAsked) {
        _fontsAsked = true;
        _fonts = Runtime::current().service<render::Rendering>().fonts();
    }
    return _fonts;
}

void Graphic::onEnable() {
    Interface::current().setRole(*this, Interface::GRAPHIC, true);
}

void Graphic::onDisable() {
    Interface::current().setRole(*this, Interface::GRAPHIC, false);
}

RectTransform* Graphic::rectTransform() const {
    return gameObject() ? gameObject()->rectTransform() : nullptr;
}

void Graphic::setAlpha(float alpha) {
    glm::vec4 c = _color;
    c.a = alpha;
    setColor(c);
}

} // namespace engine::ui
