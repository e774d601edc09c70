#pragma once
// A picture written by the rendering service's screenshot, read back for pixel checks.
#include <stb/stb_image.h>

#include <algorithm>
#include <cstddef>
#include <filesystem>
#include <glm/glm.hpp>
#include <vector>

namespace testing_support {

struct Picture {
    int width = 0, height = 0;
    std::vector<unsigned char> pixels; // RGBA, top row first

    // Mean colour (0..255) of the block of pixels within `radius` of a point (top-left origin);
    // points outside the picture take its nearest edge.
    glm::vec3 at(glm::vec2 p, int radius = 2) const {
        glm::vec3 sum(0.0f);
        int n = 0;
        for (int y = int(p.y) - radius; y <= int(p.y) + radius; ++y)
            for (int x = int(p.x) - radius; x <= int(p.x) + radius; ++x) {
                const int cx = std::clamp(x, 0, width - 1), cy = std::clamp(y, 0, height - 1);
                const unsigned char* c =
                    &pixels[(std::size_t(cy) * std::size_t(width) + std::size_t(cx)) * 4];
                sum += glm::vec3(c[0], c[1], c[2]);
                ++n;
            }
        return sum / float(n);
    }
    // How many pixels of the rectangle (left, top, width, height) pass `test`.
    template <class Rect, class F> int count(const Rect& r, F test) const {
        int n = 0;
        for (int y = int(r.y); y < int(r.y + r.height); ++y)
            for (int x = int(r.x); x < int(r.x + r.width); ++x)
                n += test(at({float(x), float(y)}, 0));
        return n;
    }
};

// The picture in `path`, or an empty one when it cannot be read.
inline Picture readPicture(const std::filesystem::path& path) {
    Picture p;
    int channels = 0;
    unsigned char* data = stbi_load(path.string().c_str(), &p.width, &p.height, &channels, 4);
    if (!data) return Picture{};
    p.pixels.assign(data, data + std::size_t(p.width) * std::size_t(p.height) * 4);
    stbi_image_free(data);
    return p;
}

} // namespace testing_support
