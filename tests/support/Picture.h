#pragma once
// A PNG read back for pixel checks (a screenshot of the game or of a test frame): the mean colour
// of a small block around a point, and how many pixels of a rectangle pass a test. Coordinates are
// pixels from the top-left corner, as in the picture file.
#include <stb/stb_image.h>

#include <cstddef>
#include <filesystem>
#include <glm/glm.hpp>
#include <vector>

namespace testing_support {

struct PixelRect {
    float x = 0, y = 0, width = 0, height = 0;
};

struct Picture {
    int width = 0, height = 0;
    std::vector<unsigned char> pixels; // RGBA

    // Empty (0 x 0) when the file cannot be read.
    static Picture load(const std::filesystem::path& file) {
        Picture p;
        int channels = 0;
        if (unsigned char* data = stbi_load(file.string().c_str(), &p.width, &p.height, &channels, 4)) {
            p.pixels.assign(data, data + std::size_t(p.width) * std::size_t(p.height) * 4);
            stbi_image_free(data);
        } else {
            p.width = p.height = 0;
        }
        return p;
    }

    // Mean colour (0..255) of the block of `radius` around `p`; the part outside the picture is left out.
    glm::vec3 at(glm::vec2 p, int radius = 2) const {
        glm::vec3 sum(0.0f);
        int n = 0;
        for (int y = int(p.y) - radius; y <= int(p.y) + radius; ++y)
            for (int x = int(p.x) - radius; x <= int(p.x) + radius; ++x) {
                if (x < 0 || y < 0 || x >= width || y >= height) continue;
                const unsigned char* c = &pixels[(std::size_t(y) * std::size_t(width) + std::size_t(x)) * 4];
                sum += glm::vec3(c[0], c[1], c[2]);
                ++n;
            }
        return n ? sum / float(n) : sum;
    }

    // How many pixels of `r` pass `test` (given a pixel's colour, 0..255).
    template <class F> int count(const PixelRect& r, F&& test) const {
        int n = 0;
        for (int y = int(r.y); y < int(r.y + r.height); ++y)
            for (int x = int(r.x); x < int(r.x + r.width); ++x)
                n += test(at({float(x), float(y)}, 0)) ? 1 : 0;
        return n;
    }
};

} // namespace testing_support
