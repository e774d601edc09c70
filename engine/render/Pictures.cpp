/*
 * Draws anti-aliased shapes by turning a signed distance at each pixel centre into alpha.
 * roundedRect(), disc() and ring() supply only the distance function for shape(), which loops over
 * the pixels, while softDot() computes its own falloff.
 */
#include "engine/render/Pictures.h"

#include <algorithm>
#include <cmath>

namespace engine::render::pictures {
namespace {

// Coverage of a pixel by a shape given its signed distance (negative inside), one pixel of smoothing.
float coverage(float distance) {
    // A centre right on the edge gets 0.5; half a pixel inside gives 1 and half a pixel outside
    // gives 0.
    return std::clamp(0.5f - distance, 0.0f, 1.0f);
}

template <class F> Image shape(int width, int height, glm::u8vec4 color, F&& distance) {
    Image img(std::max(width, 1), std::max(height, 1));
    for (int y = 0; y < img.height; ++y)
        for (int x = 0; x < img.width; ++x) {
            float a = coverage(distance(float(x) + 0.5f, float(y) + 0.5f));
            img.set(x, y, {color.r, color.g, color.b, std::uint8_t(float(color.a) * a + 0.5f)});
        }
    return img;
}

} // namespace

Image roundedRect(int width, int height, float radius, glm::u8vec4 color) {
    float hw = float(width) * 0.5f, hh = float(height) * 0.5f;
    radius = std::clamp(radius, 0.0f, std::min(hw, hh));
    return shape(width, height, color, [&](float x, float y) {
        // Measured from the inner rectangle left after shrinking by radius. Both are positive only
        // in a corner, where the distance becomes round.
        float qx = std::abs(x - hw) - (hw - radius), qy = std::abs(y - hh) - (hh - radius);
        float outside = std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f));
        return outside + std::min(std::max(qx, qy), 0.0f) - radius;
    });
}

Image disc(int size, glm::u8vec4 color) {
    float r = float(size) * 0.5f;
    return shape(size, size, color, [&](float x, float y) { return std::hypot(x - r, y - r) - r; });
}

Image ring(int size, float thickness, glm::u8vec4 color) {
    float r = float(size) * 0.5f;
    return shape(size, size, color, [&](float x, float y) {
        float d = std::hypot(x - r, y - r);
        // The larger distance intersects the outer disc with the outside of the hole: size 10 and
        // thickness 2 keep 3 to 5 pixels from the centre.
        return std::max(d - r, (r - thickness) - d);
    });
}

Image softDot(int size) {
    Image img(std::max(size, 1), std::max(size, 1));
    float r = float(img.width) * 0.5f;
    for (int y = 0; y < img.height; ++y)
        for (int x = 0; x < img.width; ++x) {
            float d = std::hypot(float(x) + 0.5f - r, float(y) + 0.5f - r) / r;
            float a = std::clamp(1.0f - d, 0.0f, 1.0f);
            img.set(x, y, {255, 255, 255, std::uint8_t(a * a * 255.0f)});
        }
    return img;
}

} // namespace engine::render::pictures
