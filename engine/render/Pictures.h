#pragma once
// Interface pictures made by code, for the atlas packer: rounded panels and buttons (for
// nine-slice), discs (icons, radial fills), a soft round dot (particles).
#include "engine/render/Texture.h"

namespace engine::render::pictures {

// A `width` x `height` rectangle with corners of `radius`, anti-aliased edges, in `color`.
Image roundedRect(int width, int height, float radius, glm::u8vec4 color = {255, 255, 255, 255});
// A filled disc of `size` pixels across.
Image disc(int size, glm::u8vec4 color = {255, 255, 255, 255});
// A ring of `size` pixels across and `thickness` pixels wide.
Image ring(int size, float thickness, glm::u8vec4 color = {255, 255, 255, 255});
// A white dot whose opacity falls off smoothly to the edge.
Image softDot(int size);

} // namespace engine::render::pictures
