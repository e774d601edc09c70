#pragma once
// What the package stand-ins' windows are made of (the ad cards and banner, the rating window, the
// scene loader's loading screen): a canvas of their own above the game's interface, a backdrop that
// dims and blocks the game behind a modal window, dark panels, texts in the game's style (DejaVu
// Sans with a shadow, localised by term), buttons, and two small components for keyboard and
// gamepad players: the modal focus that keeps the selection inside an open window, and Esc / B on a
// control clicking the window's way out.
//
// The pictures are the interface's generated ones, by name ("ui_panel", "ui_button", "ui_frame",
// "ui_bar", "icon_close", ...; content/ui/UiPictures.h installs them). Windows are laid out at the
// canvas's reference size (1280 x 720) and anchored to the middle or the edges, so they read the
// same at 16:9, 4:3 and 21:9.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/References.h"
#include "engine/ui/Alignment.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/Text.h"

#include <glm/glm.hpp>
#include <string>
#include <string_view>

namespace engine::windows {

// The game's colour meanings: green confirms, yellow is cash and score, red is danger, white informs.
namespace palette {
inline constexpr glm::vec4 backdrop{0.01f, 0.02f, 0.05f, 0.72f};
inline constexpr glm::vec4 panel{1.0f, 1.0f, 1.0f, 1.0f}; // the panel picture is dark and translucent
inline constexpr glm::vec4 screen{0.05f, 0.08f, 0.14f, 1.0f};
inline constexpr glm::vec4 green{0.2f, 0.78f, 0.35f, 1.0f};
inline constexpr glm::vec4 slate{0.25f, 0.31f, 0.42f, 1.0f};
inline constexpr glm::vec4 yellow{1.0f, 0.84f, 0.25f, 1.0f};
inline constexpr glm::vec4 red{0.92f, 0.3f, 0.28f, 1.0f};
inline constexpr glm::vec4 muted{0.62f, 0.7f, 0.8f, 1.0f};
inline constexpr glm::vec4 white{1.0f, 1.0f, 1.0f, 1.0f};
} // namespace palette

// A root interface object with a canvas drawn after every canvas of a lower `sortingOrder`.
GameObject* createWindowCanvas(std::string_view name, int sortingOrder);
// A full-screen image under `parent` that dims what lies behind and takes the pointer's presses.
ui::Image* addBackdrop(GameObject* parent, glm::vec4 color = palette::backdrop);

ui::Image* addPicture(GameObject* g, std::string_view sprite, glm::vec4 color,
                      ui::ImageType type = ui::ImageType::SIMPLE);
// A text in the game's style (shadowed, not hit by the pointer).
ui::Text* addLabel(GameObject* g, std::string_view text, int size, glm::vec4 color, ui::TextAnchor alignment,
                   bool bold = false);
// The same, showing the localisation term `term` in the current language.
ui::Text* addTerm(GameObject* g, std::string term, int size, glm::vec4 color, ui::TextAnchor alignment,
                  bool bold = false);
// A progress bar under `parent` (placed as engine::ui::createUi does): a faint rounded track and,
// inset in it, the returned image, filled horizontally from the left by its fill amount.
ui::Image* addBar(GameObject* parent, std::string_view name, glm::vec2 anchor, glm::vec2 position,
                  glm::vec2 size, glm::vec4 color);
// A button under `parent` (placed as engine::ui::createUi does) with a nine-slice face of `face`
// and the text of `term` on it.
ui::Button* addButton(GameObject* parent, std::string_view name, glm::vec2 anchor, glm::vec2 position,
                      glm::vec2 size, glm::vec4 face, std::string term, int fontSize);

// While the window it belongs to is active, the keyboard and pad focus stays inside the window: it
// selects `first` when enabled (nothing when `first` is empty, for a window without controls), takes
// the selection back whenever it lands outside (a press on the backdrop, a stray arrow), and when
// disabled gives it back to what was selected before, if that is still there.
//
// Make it with addModalFocus(): it sits on the window's last child, because a window is switched
// off parent first and children in order, and a selected control lets go of the focus in its own
// onDisable; coming after every control, this one gives the focus back once they all have.
class ModalFocus : public Component {
    LW_COMPONENT(ModalFocus)
  public:
    Handle<GameObject> window; // what counts as inside
    Handle<GameObject> first;

    void visitReferences(ReferenceVisitor& v) override {
        v(window);
        v(first);
        v(_previous);
    }

  protected:
    void onEnable() override;
    void update() override;
    void onDisable() override;

  private:
    bool inside(const GameObject* g) const;
    Handle<GameObject> _previous;
};

// Adds the modal focus of `window` (after every control of the window has been added).
ModalFocus* addModalFocus(GameObject* window, GameObject* first);

// Esc or B while this control is selected clicks `button` (a window's way out: close, no thanks).
class CancelClicks : public Component, public ui::ICancelHandler {
    LW_COMPONENT(CancelClicks)
  public:
    Handle<ui::Button> button;

    void onCancel() override;
    void visitReferences(ReferenceVisitor& v) override { v(button); }
};

} // namespace engine::windows
