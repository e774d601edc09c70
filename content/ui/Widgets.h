#pragma once
// The screens' widgets in the game's look, as short calls: the widget kit (engine/ui/WidgetKit.h)
// in the game's styles (content/ui/Styles.h) for pictures, texts and localised texts, buttons of a
// kind or with a face colour of their own (the car arrows, the tabs), bars, and the modal windows'
// canvas, backdrop, focus and Esc.
#include "content/ui/Palette.h"
#include "content/ui/Styles.h"

#include "engine/ui/CancelClicks.h"
#include "engine/ui/ModalFocus.h"
#include "engine/ui/WidgetKit.h"

#include <string>
#include <string_view>

namespace content::ui::widgets {

namespace pal = content::ui::palette;
using engine::ui::addModalFocus;
using engine::ui::CancelClicks;
using engine::ui::ImageType;
using engine::ui::TextAnchor;

inline engine::ui::Image* picture(engine::GameObject* g, std::string_view sprite, glm::vec4 color,
                                  ImageType type = ImageType::SIMPLE, float borderScale = 1.0f) {
    return engine::ui::kit::image(g, {std::string(sprite), color, type, borderScale});
}
// A picture that takes no pointer presses.
inline engine::ui::Image* decoration(engine::GameObject* g, std::string_view sprite, glm::vec4 color,
                                     ImageType type = ImageType::SIMPLE, float borderScale = 1.0f) {
    return engine::ui::kit::decoration(g, {std::string(sprite), color, type, borderScale});
}
inline engine::ui::Text* text(engine::GameObject* g, std::string_view shown, int size, glm::vec4 color,
                              TextAnchor alignment, bool bold = false) {
    return engine::ui::kit::label(g, std::string(shown),
                                  content::ui::textStyle(size, color, alignment, bold));
}
inline engine::ui::Text* term(engine::GameObject* g, std::string word, int size, glm::vec4 color,
                              TextAnchor alignment, bool bold = false) {
    return content::ui::term(g, std::move(word), content::ui::textStyle(size, color, alignment, bold));
}
// A button of the game's style with a localised caption: primary (green) or secondary, or with
// a face colour of its own.
inline engine::ui::Button* button(engine::GameObject* parent, std::string_view name, glm::vec2 anchor,
                                  glm::vec2 position, glm::vec2 size, content::ui::BUTTON kind,
                                  std::string caption, int fontSize) {
    return content::ui::button(parent, name, anchor, position, size, std::move(caption),
                               content::ui::buttonStyle(kind, fontSize));
}
inline engine::ui::Button* button(engine::GameObject* parent, std::string_view name, glm::vec2 anchor,
                                  glm::vec2 position, glm::vec2 size, glm::vec4 face, std::string caption,
                                  int fontSize) {
    engine::ui::kit::ButtonStyle style = content::ui::buttonStyle(content::ui::BUTTON::SECONDARY, fontSize);
    style.face.color = face;
    return content::ui::button(parent, name, anchor, position, size, std::move(caption), style);
}
// A root interface object with a canvas of its own, drawn over those of a lower sorting order.
inline engine::GameObject* canvas(std::string_view name, int sortingOrder) {
    return engine::ui::kit::canvas(name, sortingOrder);
}
inline engine::ui::Image* backdrop(engine::GameObject* parent) {
    return engine::ui::kit::backdrop(parent, pal::backdrop);
}
inline engine::ui::Image* bar(engine::GameObject* parent, std::string_view name, glm::vec2 anchor,
                              glm::vec2 position, glm::vec2 size, glm::vec4 fill) {
    return engine::ui::kit::bar(parent, name, anchor, position, size, fill, content::ui::barStyle());
}

} // namespace content::ui::widgets
