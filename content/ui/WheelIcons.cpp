// One icon per wheel pack: a dark tyre around the pack's own rim design, in colour, 128 pixels
// square. The wheel buttons show them untinted.
#include "content/ui/Painter.h"
#include "content/ui/PictureMakers.h"

#include <glm/gtc/constants.hpp>

namespace content::ui::make {

using engine::render::Image;

namespace {

constexpr float kPi = glm::pi<float>();
const glm::vec2 kCentre{64.0f, 64.0f};

glm::vec2 polar(float radius, float angle) {
    return kCentre + radius * glm::vec2(std::cos(angle), std::sin(angle));
}

// The tyre with its tread and sidewall, and the dark well the rim sits in.
Painter tyre(glm::vec4 well) {
    Painter p(128, 128);
    p.fill(sdf::circle(kCentre, 60), {0, 0, 0, 0.4f}, 5.0f, {0, 3});
    p.fillWith(sdf::circle(kCentre, 60),
               [](glm::vec2 q) { return glm::mix(rgba(58, 60, 66), rgba(30, 31, 35), q.y / 128); });
    for (int i = 0; i < 24; ++i) {
        float a = float(i) * kPi / 12;
        p.fill(sdf::segment(polar(54, a), polar(59, a), 3), rgba(22, 23, 26));
    }
    p.fill(sdf::ring(kCentre, 47, 2), rgba(80, 83, 90));
    p.fill(sdf::circle(kCentre, 44), well);
    return p;
}

void lip(Painter& p, glm::vec4 color) {
    p.fill(sdf::ring(kCentre, 42, 4), color);
}

void hub(Painter& p, glm::vec4 cap, glm::vec4 nuts, int nutCount) {
    p.fill(sdf::circle(kCentre, 12), cap);
    for (int i = 0; i < nutCount; ++i)
        p.fill(sdf::circle(polar(7, float(i) * 2 * kPi / float(nutCount) - kPi / 2), 2), nuts);
}

} // namespace

Image wheelStockSteel() {
    // A plain steel disc with round holes.
    Painter p = tyre(rgba(24, 24, 28));
    auto steel = sdf::circle(kCentre, 42);
    p.fillWith(steel,
               [](glm::vec2 q) { return glm::mix(rgba(178, 183, 190), rgba(128, 133, 140), q.y / 128); });
    for (int i = 0; i < 8; ++i)
        p.fill(sdf::circle(polar(28, float(i) * kPi / 4), 6.5f), rgba(28, 28, 32));
    p.fill(sdf::ring(kCentre, 18, 3), rgba(150, 155, 162));
    hub(p, rgba(205, 210, 216), rgba(120, 125, 132), 4);
    return p.finish();
}

Image wheelRallyMesh() {
    // A white cross-laced mesh.
    Painter p = tyre(rgba(22, 22, 26));
    const glm::vec4 white = rgba(236, 238, 242);
    for (int i = 0; i < 10; ++i) {
        float a = float(i) * kPi / 5;
        p.fill(sdf::segment(polar(13, a), polar(39, a + 0.42f), 3.5f), white);
        p.fill(sdf::segment(polar(13, a), polar(39, a - 0.42f), 3.5f), white);
    }
    lip(p, rgba(226, 228, 232));
    hub(p, white, rgba(150, 152, 160), 5);
    return p.finish();
}

Image wheelTurbine() {
    // Curved blades all turning one way.
    Painter p = tyre(rgba(20, 20, 24));
    for (int i = 0; i < 12; ++i) {
        float a = float(i) * kPi / 6;
        std::array<glm::vec2, 4> blade{polar(14, a), polar(14, a + 0.28f), polar(40, a + 0.62f),
                                       polar(40, a + 0.36f)};
        p.fillWith(sdf::polygon(blade),
                   [](glm::vec2 q) { return glm::mix(rgba(226, 230, 236), rgba(150, 156, 166), q.y / 128); });
    }
    lip(p, rgba(200, 204, 212));
    hub(p, rgba(88, 92, 100), rgba(200, 204, 212), 5);
    return p.finish();
}

Image wheelSplitSpoke() {
    // Five chrome spokes, each split in two towards the rim.
    Painter p = tyre(rgba(20, 20, 24));
    const glm::vec4 chrome = rgba(228, 231, 236);
    for (int i = 0; i < 5; ++i) {
        float a = float(i) * 2 * kPi / 5 - kPi / 2;
        p.fill(sdf::segment(polar(10, a), polar(22, a), 8), chrome);
        p.fill(sdf::segment(polar(20, a), polar(40, a - 0.2f), 5), chrome);
        p.fill(sdf::segment(polar(20, a), polar(40, a + 0.2f), 5), chrome);
    }
    lip(p, rgba(214, 217, 224));
    hub(p, rgba(240, 242, 246), rgba(140, 144, 152), 5);
    return p.finish();
}

Image wheelCarbonRace() {
    // Dark carbon weave, six thin spokes and a red ring.
    Painter p = tyre(rgba(18, 18, 20));
    auto face = sdf::circle(kCentre, 42);
    p.fillWith(face, [](glm::vec2 q) {
        int cell = (int(q.x) / 4 + int(q.y) / 4) % 2;
        return cell ? rgba(40, 40, 44) : rgba(28, 28, 31);
    });
    for (int i = 0; i < 6; ++i) {
        float a = float(i) * kPi / 3;
        p.fill(sdf::segment(polar(12, a), polar(40, a), 5), rgba(78, 80, 86));
    }
    p.fill(sdf::ring(kCentre, 36, 3), rgba(226, 44, 44));
    lip(p, rgba(70, 72, 78));
    hub(p, rgba(226, 44, 44), rgba(40, 40, 44), 6);
    return p.finish();
}

} // namespace content::ui::make
