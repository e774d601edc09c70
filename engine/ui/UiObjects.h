#pragma once
// Making interface objects the way scene builders place them: a rectangle under a parent, anchored
// and pivoted at one point of the parent (0, 0 the bottom-left corner, 1, 1 the top-right), or
// stretched over the whole parent less an inset.
//
//     GameObject* pause = engine::ui::createUi(hud, "PauseButton", {1, 1}, {-20, -20}, {64, 64});
//     GameObject* fill = engine::ui::createStretched(bar, "Fill");
#include "engine/core/GameObject.h"
#include "engine/ui/LayoutMath.h"

#include <glm/glm.hpp>
#include <string_view>

namespace engine::ui {

// A rectangle of `size` under `parent` (a root when null) whose anchors and pivot are `anchor`,
// `position` from that point of the parent.
GameObject* createUi(GameObject* parent, std::string_view name, glm::vec2 anchor, glm::vec2 position,
                     glm::vec2 size);
// A rectangle over the whole of `parent`, `inset` in from each side.
GameObject* createStretched(GameObject* parent, std::string_view name, Padding inset = {});

} // namespace engine::ui
