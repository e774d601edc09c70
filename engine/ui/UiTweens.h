#pragma once
// The tweening package's tweens for the interface: slide a rectangle transform's anchored position
// (a score pop-up drifting away) and fade an image's or a text's alpha. The package reaches the
// values through small adapters (engine/packages/tween/Tweens.h); these are the interface's.
//
//     engine::ui::moveAnchored(label->rectTransform(), {x, y}, 1.0f);
//     engine::ui::fadeTo(label, 0.0f, 1.0f);
#include "engine/core/RectTransform.h"
#include "engine/packages/tween/Tweens.h"
#include "engine/ui/Graphic.h"

namespace engine::ui {

namespace tween_adapters {
inline glm::vec2 anchoredPosition(Object& o) {
    return static_cast<RectTransform&>(o).anchoredPosition();
}
inline void setAnchoredPosition(Object& o, glm::vec2 p) {
    static_cast<RectTransform&>(o).setAnchoredPosition(p);
}
inline constexpr tween::Adapter<glm::vec2> anchored{&anchoredPosition, &setAnchoredPosition};
} // namespace tween_adapters

// Slides `rect` to the anchored position `to` over `seconds` of game time.
inline tween::Tween moveAnchored(RectTransform* rect, glm::vec2 to, float seconds) {
    return tween::service().tween(rect, tween_adapters::anchored, to, seconds);
}
// Fades the alpha of an image or a text to `alpha` over `seconds` of game time.
inline tween::Tween fadeTo(Graphic* graphic, float alpha, float seconds) {
    return tween::alphaTo(graphic, alpha, seconds);
}

} // namespace engine::ui
