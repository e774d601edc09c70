#pragma once
// The platform's named colours, RGBA with each channel in [0, 1]: what game code written against the
// platform calls green, yellow or red (the frame-rate counter's colours). The game's interface
// palette, with what its colours mean, is content/ui/Palette.h.
#include <glm/glm.hpp>

namespace engine::ui::Colors {
inline constexpr glm::vec4 green{0.0f, 1.0f, 0.0f, 1.0f};
inline constexpr glm::vec4 yellow{1.0f, 0.92f, 0.016f, 1.0f};
inline constexpr glm::vec4 red{1.0f, 0.0f, 0.0f, 1.0f};
inline constexpr glm::vec4 white{1.0f, 1.0f, 1.0f, 1.0f};
inline constexpr glm::vec4 black{0.0f, 0.0f, 0.0f, 1.0f};
inline constexpr glm::vec4 grey{0.5f, 0.5f, 0.5f, 1.0f};
inline constexpr glm::vec4 clear{0.0f, 0.0f, 0.0f, 0.0f};
} // namespace engine::ui::Colors
