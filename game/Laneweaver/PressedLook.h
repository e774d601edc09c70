#pragma once
// The pressed look of a held on-screen control (the pedals, the horn, the wheelie button): while it
// is held, by a finger, the mouse or its key, the control shrinks a little and its face lights up,
// so the player sees the press under the thumb. It sits on the control's object beside the
// control's own component and its face image.
#include "engine/core/Component.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEvents.h"

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace Laneweaver {

class PressedLook final : public engine::Component,
                          public engine::ui::IPointerDownHandler,
                          public engine::ui::IPointerUpHandler {
    LW_COMPONENT(PressedLook)

  public:
    static constexpr float PRESSED_SCALE = 0.92f;
    static constexpr float PRESSED_LIGHT = 0.35f; // share of white mixed into the face

    bool IsPressed() const { return _shown; }
    void onPointerDown(const engine::ui::PointerEventData&) override { _pointerDown = true; }
    void onPointerUp(const engine::ui::PointerEventData&) override { _pointerDown = false; }

  protected:
    void start() override;
    void update() override;
    void onDisable() override;

  private:
    bool held() const;
    void show(bool pressed);

    bool _pointerDown = false;
    bool _shown = false;
    glm::vec3 _scale{1.0f};
    glm::vec4 _face{1.0f};
};

} // namespace Laneweaver
