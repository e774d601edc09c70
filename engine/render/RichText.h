#pragma once
// The interface's rich-text tags: <b>..</b>, <color=#rrggbb>, <color=#rrggbbaa> or <color=name>
// ..</color>, and <size=N>..</size>. Tags nest; a closing tag ends the innermost open tag of its
// kind. Anything that is not one of these tags (an unknown tag, a bad value, a closing tag with
// nothing open) is shown as text. Tags left open run to the end of the text.
#include "engine/render/UiTypes.h"

#include <glm/glm.hpp>
#include <optional>
#include <string_view>
#include <vector>

namespace engine::render {

struct TextStyle {
    bool bold = false;
    glm::vec4 color{1.0f};
    float size = 14.0f;
};

struct TextRun {
    std::string_view text; // a view into the parsed source
    TextStyle style;
};

// A text to set: its string (rich text unless switched off), base style and where it goes.
struct TextBlock {
    std::string_view text;
    TextStyle style;
    Rect rect; // a zero-size rectangle aligns around its corner / centre point
    HorizontalAlign horizontal = HorizontalAlign::LEFT;
    VerticalAlign vertical = VerticalAlign::TOP;
    bool richText = true;
    float lineSpacing = 1.0f;
};

namespace rich_text {

// Splits `source` into runs of one style each (empty runs are left out). `out` is cleared first;
// its capacity is reused, so parsing the same texts every frame allocates nothing.
void parse(std::string_view source, const TextStyle& base, std::vector<TextRun>& out);
// "#rrggbb", "#rrggbbaa" or one of the colour names (black, blue, green, orange, purple, red,
// white, yellow, aqua, brown, cyan, darkblue, fuchsia, grey, gray, lightblue, lime, magenta,
// maroon, navy, olive, silver, teal), in any case.
std::optional<glm::vec4> parseColor(std::string_view value);

} // namespace rich_text
} // namespace engine::render
