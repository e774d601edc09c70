/*
 * Turns the palette's colours and the names of the interface pictures into ready-made styles for
 * the widget kit, so that screens share one look. Most functions only fill in and return a style
 * by value, and the race variants start from the general ones and change a few fields. term() and
 * button() go further: they create the widget and tie its text to a localization term.
 */
#include "content/ui/Styles.h"

#include "engine/packages/localization/Localize.h"

namespace content::ui {

namespace {

namespace pal = palette;
using engine::ui::ImageType;
using engine::ui::TextEffect;

// The common base of textStyle and raceTextStyle, which differ only in how far the shadow falls.
kit::TextStyle shadowed(int size, glm::vec4 color, TextAnchor alignment, bool bold, float distance) {
    kit::TextStyle s;
    s.size = size;
    s.color = color;
    s.alignment = alignment;
    s.bold = bold;
    s.effect = TextEffect::SHADOW;
    s.effectColor = {0.0f, 0.0f, 0.0f, 0.6f};
    s.effectDistance = distance;
    return s;
}

glm::vec4 face(BUTTON kind) {
    switch (kind) {
    case BUTTON::PRIMARY:
        return pal::green;
    case BUTTON::DANGER:
        return pal::red;
    case BUTTON::QUIET:
        return pal::quiet;
    case BUTTON::SECONDARY:
        // Leaves the switch for the slate below, which also serves any value without a case of its
        // own.
        break;
    }
    return pal::slate;
}

// Buttons answer the pointer quickly: their tints fade over a twentieth of a second.
engine::ui::ColorBlock quickStates() {
    engine::ui::ColorBlock states;
    states.fadeDuration = 0.05f;
    return states;
}

} // namespace

kit::TextStyle textStyle(int size, glm::vec4 color, TextAnchor alignment, bool bold) {
    return shadowed(size, color, alignment, bold, 2.0f);
}

kit::TextStyle raceTextStyle(int size, glm::vec4 color, TextAnchor alignment, bool bold) {
    return shadowed(size, color, alignment, bold, 1.5f);
}

// Figures get an outline on all sides instead of a shadow, and are always bold. The outline is
// thinner for small sizes: 39 gets 1.5 and 40 gets 2.
kit::TextStyle figureStyle(int size, glm::vec4 color, TextAnchor alignment) {
    kit::TextStyle s;
    s.size = size;
    s.color = color;
    s.alignment = alignment;
    s.bold = true;
    s.effect = TextEffect::OUTLINE;
    s.effectColor = {0.0f, 0.0f, 0.0f, 0.85f};
    s.effectDistance = size >= 40 ? 2.0f : 1.5f;
    return s;
}

engine::ui::Text* term(engine::GameObject* g, std::string term, const kit::TextStyle& style) {
    // The term itself is the label's first text. It must be used here before the next line moves
    // the string away.
    engine::ui::Text* t = kit::label(g, term, style);
    engine::localization::setTerm(t, std::move(term));
    return t;
}

kit::ImageStyle panel(float borderScale) {
    return {"ui_panel", pal::panel, ImageType::SLICED, borderScale};
}

kit::ButtonStyle buttonStyle(BUTTON kind, int fontSize) {
    kit::ButtonStyle s;
    s.face = {"ui_button", face(kind), ImageType::SLICED, 0.7f};
    s.caption = textStyle(fontSize, pal::white, TextAnchor::MIDDLE_CENTER, true);
    s.states = quickStates();
    return s;
}

kit::ButtonStyle raceButtonStyle(BUTTON kind) {
    const bool primary = kind == BUTTON::PRIMARY;
    // Takes the general button and replaces only the border scale and the caption; the caption
    // keeps the size chosen here, 28 for the primary button and 22 for the others.
    kit::ButtonStyle s = buttonStyle(kind, primary ? 28 : 22);
    s.face.borderScale = primary ? 1.0f : 0.8f;
    s.caption = raceTextStyle(s.caption.size, pal::white, TextAnchor::MIDDLE_CENTER, true);
    return s;
}

engine::ui::Button* button(engine::GameObject* parent, std::string_view name, glm::vec2 anchor,
                           glm::vec2 position, glm::vec2 size, std::string term,
                           const kit::ButtonStyle& style) {
    // As in term(), the string is passed to the kit first and moved only afterwards, when the
    // caption that needs it exists.
    engine::ui::Button* b = kit::button(parent, name, anchor, position, size, term, style);
    engine::localization::setTerm(kit::caption(b), std::move(term));
    return b;
}

kit::IconButtonStyle roundButtonStyle() {
    kit::IconButtonStyle s;
    s.face = {"ui_disc", pal::controlFace};
    s.rim = {"ui_ring", pal::rim};
    s.symbolScale = 0.56f;
    s.states = quickStates();
    return s;
}

kit::BarStyle barStyle() {
    return {{"ui_bar", pal::track, ImageType::SLICED}, 3.0f};
}

// Aligned right, so a growing amount extends to the left and its right end stays in place;
// priceStyle is aligned left and does the opposite.
kit::PriceStyle cashStyle(int size) {
    return {{"icon_coin", pal::white}, 1.05f, 0.3f, figureStyle(size, pal::yellow, TextAnchor::MIDDLE_RIGHT)};
}

kit::PriceStyle priceStyle(int size) {
    return {
        {"icon_coin", pal::white}, 1.1f, 0.3f, textStyle(size, pal::yellow, TextAnchor::MIDDLE_LEFT, true)};
}

kit::ImageStyle slotFace() {
    return {"ui_button", pal::slate, ImageType::SLICED, 0.6f};
}

// Uses the same border scale as slotFace, so change the two together if the frame is to keep
// matching the slot.
kit::ImageStyle selectedFrame() {
    return {"ui_frame", pal::green, ImageType::SLICED, 0.6f};
}

kit::LockStyle lockStyle() {
    kit::LockStyle s;
    s.lock = {"icon_lock", pal::white};
    s.size = glm::vec2(34.0f);
    s.offset = {-4.0f, -4.0f};
    // Tints the picture of the locked item, while the lock itself stays white.
    s.iconTint = pal::lockedIcon;
    return s;
}

} // namespace content::ui
