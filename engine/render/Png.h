#pragma once
// Writing pictures to PNG files (stb_image_write).
#include "engine/core/Result.h"
#include "engine/render/Texture.h"

#include <filesystem>

namespace engine::render {

// Writes `image` (RGBA, rows from the top); the folder must exist. Errors name the file.
Status writePng(const std::filesystem::path& path, const Image& image);

} // namespace engine::render
