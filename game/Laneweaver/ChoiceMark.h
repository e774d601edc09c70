#pragma once
// How a choice button of the menus shows that it is the one chosen: its "Chosen" child (a light
// frame) is shown and its face takes the chosen colour. Written only when it changes.
#include "engine/core/GameObject.h"

#include <glm/vec4.hpp>

namespace Laneweaver {

inline constexpr glm::vec4 PLAIN_FACE{0.2f, 0.25f, 0.34f, 1.0f};
inline constexpr glm::vec4 CHOSEN_FACE{0.3f, 0.42f, 0.6f, 1.0f};

void markChoice(engine::GameObject* button, bool chosen);
// Whether the button shows itself chosen.
bool markedChosen(const engine::GameObject* button);

} // namespace Laneweaver
