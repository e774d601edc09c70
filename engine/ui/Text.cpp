/*
 * Turns the element into one draw record per call: draw() leaves early when nothing would show,
 * converts canvas sizes to screen pixels, and adds the record to the frame's list.
 */
#include "engine/ui/Text.h"

#include "engine/render/FrameList.h"

namespace engine::ui {

void Text::setText(std::string_view text) {
    _text.assign(text);
    // Counts the call even when the text is unchanged.
    ++_textWrites.value;
}

void Text::draw(DrawContext& context, const render::Rect& screenRect) {
    glm::vec4 c = drawnColor();
    if (_text.empty() || c.a <= 0.0f || fontSize <= 0) return;
    const render::FontSet* fonts = context.fonts();
    if (!fonts) return;
    render::UiTextDraw d;
    render::TextBlock& b = d.block;
    b.text = _text;
    d.fonts = fonts;
    // At scale 2 a size of 14 becomes 28; screenRect is used as it comes, and lineSpacing is a
    // factor, so neither is scaled.
    b.style.size = float(fontSize) * context.scale;
    b.style.bold = fontStyle == FontStyle::BOLD;
    b.style.color = c;
    b.rect = screenRect;
    b.lineSpacing = lineSpacing;
    int a = static_cast<int>(alignment);
    static constexpr render::HorizontalAlign horizontal[] = {
        render::HorizontalAlign::LEFT, render::HorizontalAlign::CENTER, render::HorizontalAlign::RIGHT};
    static constexpr render::VerticalAlign vertical[] = {
        render::VerticalAlign::TOP, render::VerticalAlign::MIDDLE, render::VerticalAlign::BOTTOM};
    // The anchor values must run left to right, then top to bottom: 5 gives column 2 (right) and
    // row 1 (middle).
    b.horizontal = horizontal[a % 3];
    b.vertical = vertical[a / 3];
    b.richText = richText;
    d.effect = effect;
    // The effect fades with the text.
    d.effectColor = effectColor * glm::vec4(1.0f, 1.0f, 1.0f, c.a);
    d.effectDistance = effectDistance * context.scale;
    context.frame.addUiText(d);
}

} // namespace engine::ui
