// The symbols: white shapes with a soft drop shadow, 128 pixels square, drawn to be tinted by the
// image that shows them (green gas, red brake, grey for locked, and so on).
#include "content/ui/Painter.h"
#include "content/ui/PictureMakers.h"

#include <glm/gtc/constants.hpp>

namespace content::ui::make {

using engine::render::Image;

namespace {

// The shapes below are written in pixels for a 128 pixel square, so changing this alone would not
// scale them.
constexpr int kSize = 128;
constexpr float kPi = glm::pi<float>();
const glm::vec2 kCentre{64.0f, 64.0f};
const glm::vec4 kWhite{1.0f, 1.0f, 1.0f, 1.0f};
// A dimmer white for secondary parts, the dial's ticks and the brake disc, so they still stand
// apart from the pure white ones under a tint.
const glm::vec4 kSoftWhite = rgba(214, 220, 230);

// A shape with its shadow under it.
template <class Shape> void symbol(Painter& p, Shape&& shape, glm::vec4 color = kWhite) {
    // The shadow goes down first, so the shape covers all but its lower fringe. `shape` is used
    // twice, so it is not forwarded: moving it into the first fill could spoil the second.
    p.fill(shape, {0.0f, 0.0f, 0.0f, 0.38f}, 5.0f, {0.0f, 3.0f});
    p.fill(shape, color);
}

// Angles are in radians. As y grows downwards in a picture, they turn clockwise from the right and
// -pi/2 points up: polar(33, -pi/2) is {64, 31}.
glm::vec2 polar(float radius, float angle) {
    return kCentre + radius * glm::vec2(std::cos(angle), std::sin(angle));
}

// A rounded polygon: the polygon grown by `round` pixels.
template <std::size_t N> auto roundedPolygon(std::array<glm::vec2, N> points, float round) {
    // Captured by value, because the closure outlives the parameters. Taking `round` off the
    // distance moves the zero outline outwards and turns the corners into arcs.
    return [=](glm::vec2 q) { return sdf::polygonDistance(points, q) - round; };
}

Image arrow(bool right) {
    Painter p(kSize, kSize);
    float s = right ? 1.0f : -1.0f;
    // Mirrors x about the middle for the left arrow: x(44) gives 84 and x(98) gives 30. For the
    // right arrow v comes back unchanged.
    auto x = [&](float v) { return 64.0f + s * (v - 64.0f); };
    symbol(p, roundedPolygon<3>({{{x(44), 30}, {x(98), 64}, {x(44), 98}}}, 7.0f));
    return p.finish();
}

// A pedal plate of half size `half`, `drop` below the centre, with `ribs` grip ribs of half width
// `ribHalfWidth` 16 pixels apart.
Image pedal(glm::vec2 half, float drop, int ribs, float ribHalfWidth) {
    Painter p(kSize, kSize);
    const glm::vec2 centre = kCentre + glm::vec2(0, drop);
    auto plate = sdf::roundedBox(centre, half, 12);
    // Spreads the ribs evenly about the plate's centre. Five ribs at centre 64 start at 32 and end
    // at 96; four at centre 68 start at 44 and end at 92.
    const float firstRib = centre.y - 8.0f * float(ribs - 1);
    auto grooves = [=](glm::vec2 q) {
        // The union of the ribs is the smallest of their distances. Starting far away means that
        // zero ribs would cut nothing.
        float d = 1e9f;
        for (int i = 0; i < ribs; ++i)
            d = std::min(d, sdf::roundedBox({64, firstRib + 16.0f * float(i)}, {ribHalfWidth, 3}, 3)(q));
        return d;
    };
    // The ribs are cut out of the plate, not painted on it, so the symbol keeps one colour to
    // tint.
    symbol(p, sdf::subtract(plate, grooves));
    return p.finish();
}

} // namespace

Image lock() {
    Painter p(kSize, kSize);
    // The arc from pi to 2 pi runs over the top and ends at x 40 and 88, where legs of the same
    // width carry on down to y 66. The body starts at y 58, so they overlap it and no gap shows.
    auto shackle =
        sdf::unite(sdf::arc({64, 52}, 24, 12, kPi, 2.0f * kPi),
                   sdf::unite(sdf::segment({40, 52}, {40, 66}, 12), sdf::segment({88, 52}, {88, 66}, 12)));
    auto body = sdf::roundedBox({64, 86}, {38, 28}, 9);
    auto keyhole = sdf::unite(sdf::circle({64, 80}, 7.5f), sdf::segment({64, 80}, {64, 98}, 6));
    // The keyhole is taken from the body before the shackle is joined on, and the union gets a
    // single shadow.
    symbol(p, sdf::unite(shackle, sdf::subtract(body, keyhole)));
    return p.finish();
}

// Unlike the plain symbols, the coin carries its own colours, so a tint other than white would
// shift them.
Image coin() {
    Painter p(kSize, kSize);
    p.fill(sdf::circle({64, 64}, 56), {0, 0, 0, 0.35f}, 5.0f, {0, 3});
    p.fillWith(sdf::circle({64, 64}, 56),
               [](glm::vec2 q) { return glm::mix(rgba(255, 222, 89), rgba(222, 150, 18), q.y / 128); });
    p.fill(sdf::ring({64, 64}, 45, 4), rgba(176, 108, 8, 0.85f));
    std::array<glm::vec2, 10> star;
    for (int i = 0; i < 10; ++i) {
        // Even points lie on the outer radius and odd ones on the inner, 36 degrees apart from the
        // top, which makes a five-pointed star.
        float r = i % 2 ? 15.0f : 33.0f;
        float a = -kPi / 2 + float(i) * kPi / 5;
        // The star reaches 33 pixels above its centre but only about 27 below it, so it is moved 2
        // down to sit nearer the coin's middle.
        star[std::size_t(i)] = polar(r, a) + glm::vec2(0, 2);
    }
    // A darker copy 2 pixels lower, painted first, leaves a shaded edge under the bright star.
    p.fill(sdf::polygon(star), rgba(176, 108, 8, 0.7f), 1.0f, {0, 2});
    p.fill(sdf::polygon(star), rgba(255, 240, 160));
    return p.finish();
}

Image upgradeSpeed() {
    // A speedometer with its needle well up.
    Painter p(kSize, kSize);
    // From 135 to 405 degrees: a sweep of 270 from the lower left over the top to the lower right,
    // open at the bottom.
    const float a0 = 0.75f * kPi, a1 = 2.25f * kPi;
    symbol(p, sdf::arc(kCentre + glm::vec2(0, 6), 48, 11, a0, a1));
    for (int i = 0; i <= 6; ++i) {
        // Steps of 45 degrees, both ends included: i = 0 is the lower left, 3 straight up and 6
        // the lower right.
        float a = a0 + (a1 - a0) * float(i) / 6.0f;
        glm::vec2 c = kCentre + glm::vec2(0, 6);
        symbol(p,
               sdf::segment(c + 32.0f * glm::vec2(std::cos(a), std::sin(a)),
                            c + 38.0f * glm::vec2(std::cos(a), std::sin(a)), 5),
               kSoftWhite);
    }
    // The same centre as the arc and the ticks use, 6 pixels below the middle; all three must move
    // together.
    glm::vec2 hub = kCentre + glm::vec2(0, 6);
    // 333 degrees, about 73 % of the way along the scale.
    float needle = 1.85f * kPi;
    symbol(p, sdf::unite(sdf::segment(hub, hub + 36.0f * glm::vec2(std::cos(needle), std::sin(needle)), 8),
                         sdf::circle(hub, 10)));
    return p.finish();
}

Image upgradeHandling() {
    // A steering wheel.
    Painter p(kSize, kSize);
    auto wheel = sdf::unite(sdf::ring(kCentre, 46, 13), sdf::circle(kCentre, 13));
    // The side spokes lie 4 pixels above the hub's centre, and the third runs straight down. Their
    // ends stop inside the rim's width.
    auto spokes = sdf::unite(sdf::segment({20, 60}, {108, 60}, 11), sdf::segment(kCentre, {64, 108}, 11));
    symbol(p, sdf::unite(wheel, spokes));
    return p.finish();
}

Image upgradeBraking() {
    // A ventilated brake disc with its calliper.
    Painter p(kSize, kSize);
    auto disc = sdf::subtract(sdf::circle(kCentre, 47), sdf::circle(kCentre, 15));
    p.fill(disc, {0, 0, 0, 0.38f}, 5.0f, {0, 3});
    p.fill(disc, kSoftWhite);
    // The half step of pi/8 keeps the holes off the axes, and radius 31 is midway between the
    // disc's inner and outer edges.
    for (int i = 0; i < 8; ++i)
        p.fill(sdf::circle(polar(31, float(i) * kPi / 4 + kPi / 8), 4.5f), rgba(120, 126, 138));
    p.fill(sdf::ring(kCentre, 15, 5), kWhite);
    // The calliper grips the rim at the upper right, its long side along the rim.
    glm::vec2 at = polar(38, -0.25f * kPi);
    // The box is upright, which follows the rim at angle 0. Turning it by the same angle that
    // placed it keeps it along the rim, so the two angles must change together.
    symbol(p, sdf::rotated(sdf::roundedBox(at, {9, 21}, 6), at, -0.25f * kPi));
    return p.finish();
}

Image pedalGas() {
    // A tall pedal.
    return pedal({26, 50}, 0.0f, 5, 16.0f);
}

Image pedalBrake() {
    // A wide pedal.
    return pedal({44, 34}, 4.0f, 4, 30.0f);
}

Image arrowLeft() {
    return arrow(false);
}

Image arrowRight() {
    return arrow(true);
}

Image pause() {
    Painter p(kSize, kSize);
    symbol(p, sdf::unite(sdf::roundedBox({44, 64}, {12, 38}, 5), sdf::roundedBox({84, 64}, {12, 38}, 5)));
    return p.finish();
}

Image play() {
    Painter p(kSize, kSize);
    // The corners' mean x is about 65, so the triangle looks centred although its box is not.
    symbol(p, roundedPolygon<3>({{{46, 28}, {102, 64}, {46, 100}}}, 7.0f));
    return p.finish();
}

Image camera() {
    Painter p(kSize, kSize);
    auto body = sdf::unite(sdf::roundedBox({64, 72}, {50, 32}, 10), sdf::roundedBox({64, 40}, {20, 10}, 5));
    // Cutting only a ring leaves a solid disc inside it as the glass. `lens` is the whole body
    // with that ring removed.
    auto lens = sdf::subtract(body, sdf::ring({64, 72}, 19, 7));
    symbol(p, sdf::subtract(lens, sdf::circle({98, 54}, 4)));
    return p.finish();
}

Image horn() {
    // A bulb horn: the squeeze bulb, a thin tube and a wide flared bell, with three short blasts
    // from the bell. No speaker box and no round waves, so it never reads as the volume symbol.
    Painter p(kSize, kSize);
    auto bulb = sdf::circle({24, 64}, 14);
    auto tube = sdf::segment({34, 64}, {62, 64}, 9);
    auto bell = roundedPolygon<4>({{{58, 58}, {98, 34}, {98, 94}, {58, 70}}}, 3.0f);
    auto blasts =
        sdf::unite(sdf::segment({108, 64}, {122, 64}, 6),
                   sdf::unite(sdf::segment({106, 42}, {118, 32}, 6), sdf::segment({106, 86}, {118, 96}, 6)));
    symbol(p, sdf::unite(sdf::unite(bulb, tube), sdf::unite(bell, blasts)));
    return p.finish();
}

Image check() {
    Painter p(kSize, kSize);
    // The strokes share the point {54, 90}, so the corner has no gap.
    symbol(p, sdf::unite(sdf::segment({30, 66}, {54, 90}, 17), sdf::segment({54, 90}, {100, 38}, 17)));
    return p.finish();
}

Image close() {
    Painter p(kSize, kSize);
    symbol(p, sdf::unite(sdf::segment({34, 34}, {94, 94}, 17), sdf::segment({94, 34}, {34, 94}, 17)));
    return p.finish();
}

Image settings() {
    // A gear.
    Painter p(kSize, kSize);
    auto teeth = [](glm::vec2 q) {
        float d = sdf::circle(kCentre, 38)(q);
        // One tooth is turned about the centre in steps of 45 degrees. It spans y 8 to 32 and the
        // disc's top edge is at y 26, so each tooth is rooted 6 pixels deep.
        for (int i = 0; i < 8; ++i)
            d = std::min(
                d, sdf::rotated(sdf::roundedBox({64, 20}, {10, 12}, 3), kCentre, float(i) * kPi / 4)(q));
        return d;
    };
    symbol(p, sdf::subtract(teeth, sdf::circle(kCentre, 16)));
    return p.finish();
}

Image flag() {
    // A chequered flag on its pole: the end of a mission's road. The squares are cut out of the
    // cloth, so the flag reads as chequered in any tint.
    Painter p(kSize, kSize);
    auto pole = sdf::roundedBox({28, 64}, {5, 50}, 3);
    auto cloth = sdf::roundedBox({68, 40}, {36, 26}, 4);
    auto holes = [](glm::vec2 q) {
        float d = 1e9f;
        for (int row = 0; row < 3; ++row)
            for (int column = 0; column < 4; ++column)
                if ((row + column) % 2 == 1)
                    d = std::min(d,
                                 sdf::roundedBox({41.0f + 18.0f * float(column), 23.0f + 17.0f * float(row)},
                                                 {7.0f, 6.5f}, 1)(q));
        return d;
    };
    symbol(p, sdf::unite(pole, sdf::subtract(cloth, holes)));
    return p.finish();
}

} // namespace content::ui::make
