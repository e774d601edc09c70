#pragma once
// The menus' windows (settings, language, keys, privacy, quit, messages), in the look of the
// package windows: a canvas of its own over the scene's (sortingOrder), a backdrop that dims the
// screen and takes stray presses, a dark rounded panel in the middle with a title, and for keyboard
// and pad players the modal focus and Esc / B clicking the window's way out. Each window is built
// inactive; opening one is activating its root.
#include "content/ui/Widgets.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/ModalFocus.h"
#include "engine/ui/Text.h"

#include <glm/glm.hpp>
#include <initializer_list>
#include <string>
#include <string_view>

namespace content::dialogs {

namespace pal = content::ui::palette;

// The windows' canvases: over the scenes' interface, under the rating window, the ads and the
// loading screens.
inline constexpr int WINDOW_ORDER = 500;
inline constexpr int INNER_WINDOW_ORDER = 520; // opened from another window

struct Window {
    engine::GameObject* root = nullptr;
    engine::GameObject* panel = nullptr;
};

// An inactive window named `name` with its panel of `size` and the title term `title` at the top.
Window window(std::string_view name, glm::vec2 size, int sortingOrder, std::string title);
// A rectangle in `parent` anchored and pivoted at `anchor`, `position` from that point.
engine::GameObject* node(engine::GameObject* parent, std::string_view name, glm::vec2 anchor,
                         glm::vec2 position, glm::vec2 size);
// A button of the window's look; `primary` ones are green.
engine::ui::Button* button(engine::GameObject* parent, std::string_view name, glm::vec2 anchor,
                           glm::vec2 position, glm::vec2 size, std::string term, bool primary,
                           int fontSize = 22);
// A button whose caption the game writes (a setting's value); returns the caption's text.
engine::ui::Text* valueButton(engine::GameObject* parent, std::string_view name, glm::vec2 anchor,
                              glm::vec2 position, glm::vec2 size, engine::ui::Button** made = nullptr);
// A button that closes `w` (deactivates its root).
engine::ui::Button* closeButton(const Window& w, std::string_view name, glm::vec2 anchor, glm::vec2 position,
                                glm::vec2 size, std::string term, bool primary);
// Esc or B on any of `controls` clicks `wayOut`; the focus stays in the window and starts on
// `first`. Call it once every control of the window is made.
engine::ui::ModalFocus* finish(const Window& w, std::initializer_list<engine::ui::Button*> controls,
                               engine::ui::Button* wayOut, engine::ui::Button* first);
// A line of text (a term) in the panel.
engine::ui::Text* line(engine::GameObject* parent, std::string_view name, glm::vec2 anchor,
                       glm::vec2 position, glm::vec2 size, std::string term, int fontSize, glm::vec4 color,
                       engine::ui::TextAnchor alignment = engine::ui::TextAnchor::MIDDLE_CENTER,
                       bool bold = false);

// A window with one message and an OK button (a video that cannot be shown, a language missing).
Window messageWindow(std::string_view name, std::string message, int sortingOrder, std::string title = "");

} // namespace content::dialogs
