// Panels, button faces and plain shapes. The nine-slice ones are small: their borders (in
// UiPictures.cpp) cover the rounded corners, and the middle stretches.
#include "content/ui/Painter.h"
#include "content/ui/PictureMakers.h"

namespace content::ui::make {

using engine::render::Image;

Image panel() {
    // Dark and translucent, a touch lighter at the top, with a faint light rim.
    Painter p(64, 64);
    auto shape = sdf::roundedBox({32, 32}, {31, 31}, 18);
    p.fillWith(shape, [](glm::vec2 q) {
        return glm::mix(rgba(30, 36, 48, 0.88f), rgba(14, 17, 24, 0.92f), q.y / 64);
    });
    p.fill(sdf::intersect(shape, [&](glm::vec2 q) { return -(shape(q) + 2.0f); }),
           rgba(255, 255, 255, 0.16f));
    return p.finish();
}

Image button() {
    // White, shaded from top to bottom, with a darker lip along the bottom edge: tinted by the
    // image colour it reads as a raised key.
    Painter p(64, 64);
    auto lip = sdf::roundedBox({32, 32}, {31, 31}, 16);
    auto face = sdf::roundedBox({32, 30}, {31, 29}, 15);
    p.fill(lip, rgba(150, 150, 150));
    p.fillWith(face,
               [](glm::vec2 q) { return glm::mix(rgba(255, 255, 255), rgba(214, 214, 214), q.y / 60); });
    p.fill(sdf::segment({18, 6}, {46, 6}, 2.0f), rgba(255, 255, 255, 0.7f));
    return p.finish();
}

Image rounded() {
    Painter p(64, 64);
    p.fill(sdf::roundedBox({32, 32}, {31, 31}, 16), {1, 1, 1, 1});
    return p.finish();
}

Image frame() {
    Painter p(64, 64);
    auto outer = sdf::roundedBox({32, 32}, {31, 31}, 16);
    p.fill([&](glm::vec2 q) { return std::abs(outer(q) + 2.5f) - 2.5f; }, {1, 1, 1, 1});
    return p.finish();
}

Image bar() {
    Painter p(32, 16);
    p.fill(sdf::roundedBox({16, 8}, {15.5f, 7.5f}, 7.5f), {1, 1, 1, 1});
    return p.finish();
}

Image disc() {
    Painter p(128, 128);
    p.fill(sdf::circle({64, 64}, 63), {1, 1, 1, 1});
    return p.finish();
}

Image ring() {
    Painter p(128, 128);
    p.fill(sdf::ring({64, 64}, 56, 14), {1, 1, 1, 1});
    return p.finish();
}

} // namespace content::ui::make
