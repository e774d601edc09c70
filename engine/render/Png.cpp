/*
 * Writes an image as a four-channel PNG after checking that it has content and that the target
 * folder exists.
 */
#include "engine/render/Png.h"

#include <fmt/format.h>
#include <stb/stb_image_write.h>

namespace engine::render {

Status writePng(const std::filesystem::path& path, const Image& image) {
    if (!image.valid())
        return Status::failure(fmt::format("Cannot write '{}': the picture is empty", path.string()));
    std::error_code ec;
    std::filesystem::path folder = path.parent_path();
    // A bare file name has no parent and needs no check. With the error code, a failed lookup
    // counts as a missing folder instead of throwing.
    if (!folder.empty() && !std::filesystem::is_directory(folder, ec))
        return Status::failure(
            fmt::format("Cannot write '{}': folder '{}' does not exist", path.string(), folder.string()));
    if (!stbi_write_png(path.string().c_str(), image.width, image.height, 4, image.pixels.data(),
                        image.width * 4))
        return Status::failure(fmt::format("Cannot write '{}'", path.string()));
    return Status::success();
}

} // namespace engine::render
