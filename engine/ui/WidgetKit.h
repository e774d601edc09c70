#pragma once
// The widget kit: the pieces every screen is built from, placed the way a scene builder places
// them (a rectangle under a parent, anchored and pivoted at one point of it, engine/ui/UiObjects.h).
// The kit knows shapes and structure, not the game's look: every colour, picture, font size and
// shadow comes in a style, and the game's content keeps its palette and its ready-made styles
// (content/ui/Palette.h). The kit's labels show the text they are given; a localised text is the
// content's (it sets the term on the text the kit returns).
//
// What it makes, by object name (tests, input scripts and the game find parts by these names):
//   image / decoration   an Image (a decoration takes no pointer presses)
//   backdrop             "Backdrop": a full-screen image that dims what lies behind and takes the
//                        pointer's presses (under a modal window)
//   label                a Text in a TextStyle, not hit by the pointer
//   plainButton          a Button on its own image (its face, the graphic its states tint)
//   button               a plainButton with its caption over it ("Label")
//   iconButton           a round button: face, "Rim" and "Symbol"
//   bar                  a progress bar: a faint rounded track and the fill inset in it ("Fill")
//   price                a coin ("Coin") and an amount ("Amount")
//   outline              a frame over the whole of a control (the chosen choice, the selected slot)
//   lock                 a locked slot: its icon greyed, a lock ("Lock") in its top-right corner
// The focus frame round the control the keyboard or pad steers to is the event system's; a button's
// hover, pressed, focused and disabled tints are its style's `states` (engine/ui/Selectable.h).
// Modal windows keep the focus inside with ModalFocus and answer Esc / B with CancelClicks.
#include "engine/core/GameObject.h"
#include "engine/ui/Alignment.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <glm/glm.hpp>
#include <string>
#include <string_view>

namespace engine::ui::kit {

struct TextStyle {
    int size = 20; // canvas pixels
    glm::vec4 color{1.0f};
    TextAnchor alignment = TextAnchor::MIDDLE_LEFT;
    bool bold = false;
    TextEffect effect = TextEffect::SHADOW;
    glm::vec4 effectColor{0.0f, 0.0f, 0.0f, 0.6f};
    float effectDistance = 2.0f;
};

// A picture of the interface's atlas by name (empty: a plain quad) in a colour.
struct ImageStyle {
    std::string sprite;
    glm::vec4 color{1.0f};
    ImageType type = ImageType::SIMPLE;
    float borderScale = 1.0f; // of a SLICED picture's borders
};

struct ButtonStyle {
    ImageStyle face;   // the button's own image, which its states tint
    TextStyle caption; // the caption, stretched over the button
    ColorBlock states;
};

struct IconButtonStyle {
    ImageStyle face;           // the round face under the symbol
    ImageStyle rim;            // a ring over the face, as large as the button
    float symbolScale = 0.56f; // the symbol's size, of the button's
    ColorBlock states;
};

struct BarStyle {
    ImageStyle track;      // the whole bar, behind the fill
    float maxInset = 3.0f; // the fill's inset in the track (at most a quarter of its height)
};

struct PriceStyle {
    ImageStyle coin;         // the coin, square
    float coinScale = 1.05f; // its side, of the amount's font size
    float gapScale = 0.3f;   // the space between coin and amount, of the font size
    TextStyle amount;
};

enum class PriceLayout {
    COIN_AFTER, // the amount right-aligned in the whole rectangle, the coin at its right end
    COIN_BEFORE // the coin first, then the amount; the rectangle is sized to about both
};

struct LockStyle {
    ImageStyle lock;
    glm::vec2 size{34.0f};
    glm::vec2 offset{-4.0f, -4.0f}; // from the slot's top-right corner
    glm::vec4 iconTint{0.55f, 0.55f, 0.58f, 1.0f};
};

// A rectangle of `size` under `parent`, anchored and pivoted at `anchor`, `position` from there.
GameObject* node(GameObject* parent, std::string_view name, glm::vec2 anchor, glm::vec2 position,
                 glm::vec2 size);
// A root interface object with a canvas drawn after every canvas of a lower `sortingOrder`.
GameObject* canvas(std::string_view name, int sortingOrder = 0);

Image* image(GameObject* g, const ImageStyle& style);
// The same, not hit by the pointer.
Image* decoration(GameObject* g, const ImageStyle& style);
Image* backdrop(GameObject* parent, glm::vec4 color);
Text* label(GameObject* g, std::string text, const TextStyle& style);

Button* plainButton(GameObject* parent, std::string_view name, glm::vec2 anchor, glm::vec2 position,
                    glm::vec2 size, const ImageStyle& face, const ColorBlock& states);
Button* button(GameObject* parent, std::string_view name, glm::vec2 anchor, glm::vec2 position,
               glm::vec2 size, std::string caption, const ButtonStyle& style);
// The caption of a button the kit made, or nullptr.
Text* caption(const Button* button);
Button* iconButton(GameObject* parent, std::string_view name, glm::vec2 anchor, glm::vec2 position,
                   float size, std::string_view symbol, glm::vec4 symbolColor, const IconButtonStyle& style);

// The returned image is the fill: its fill amount is the bar's value, from the left.
Image* bar(GameObject* parent, std::string_view name, glm::vec2 anchor, glm::vec2 position, glm::vec2 size,
           glm::vec4 fill, const BarStyle& style);
// The price in `g`; returns the amount's text.
Text* price(GameObject* g, std::string amount, const PriceStyle& style, PriceLayout layout);
Image* outline(GameObject* owner, std::string_view name, const ImageStyle& style);
// Marks `slot` locked: greys `icon` (when given) and puts the lock in its corner.
Image* lock(GameObject* slot, Image* icon, const LockStyle& style);

} // namespace engine::ui::kit
