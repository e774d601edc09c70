// The three worlds' skylines for the loading screens, white on transparency so the screen tints
// them with each world's dusk or day: the city's tower blocks with their masts, the desert's mesas,
// dunes, cacti and telegraph poles with their sagging wires, the island bridge's deck on its pillars
// with two towers, their cables and a palm island. 512 x 128, the ground along the bottom edge.
#include "content/ui/Painter.h"
#include "content/ui/PictureMakers.h"

#include <array>

namespace content::ui::make {

namespace {

using engine::render::Image;

constexpr int kWidth = 512;
constexpr int kHeight = 128;
constexpr glm::vec4 kWhite{1, 1, 1, 1};

// A wire or cable hanging from a to b, `sag` pixels below their middle at its lowest, in a few
// straight pieces.
void hang(Painter& p, glm::vec2 a, glm::vec2 b, float sag, float thickness) {
    constexpr int kPieces = 8;
    glm::vec2 previous = a;
    for (int i = 1; i <= kPieces; ++i) {
        const float t = float(i) / kPieces;
        const glm::vec2 next = glm::mix(a, b, t) + glm::vec2(0.0f, sag * 4.0f * t * (1.0f - t));
        p.fill(sdf::segment(previous, next, thickness), kWhite);
        previous = next;
    }
}

struct Tower {
    float x, width, height;
};
constexpr std::array<Tower, 12> kTowers{{{0, 46, 70},
                                         {40, 38, 104},
                                         {84, 52, 86},
                                         {140, 34, 118},
                                         {178, 60, 64},
                                         {236, 44, 96},
                                         {284, 30, 122},
                                         {318, 56, 78},
                                         {378, 40, 108},
                                         {420, 50, 70},
                                         {466, 46, 94},
                                         {506, 6, 50}}};

} // namespace

Image worldCity() {
    Painter p(kWidth, kHeight);
    for (const Tower& t : kTowers)
        p.fill(
            sdf::roundedBox({t.x + t.width / 2, kHeight - t.height / 2}, {t.width / 2, t.height / 2}, 1.5f),
            kWhite);
    // Masts on the tallest blocks.
    p.fill(sdf::segment({157, float(kHeight - 118)}, {157, 2}, 3), kWhite);
    p.fill(sdf::segment({299, float(kHeight - 122)}, {299, 0}, 3), kWhite);
    p.fill(sdf::segment({398, float(kHeight - 108)}, {398, 8}, 2.5f), kWhite);
    return p.finish();
}

// The lit windows of the city's towers: about half of a grid of small panes in each block, as the
// evening finds them, to be drawn warm over the skyline.
Image worldCityWindows() {
    Painter p(kWidth, kHeight);
    int n = 0;
    for (const Tower& t : kTowers) {
        if (t.width < 20) continue;
        for (float y = kHeight - t.height + 8; y < kHeight - 8; y += 9)
            for (float x = t.x + 6; x + 4 < t.x + t.width - 4; x += 8)
                if ((++n * 7919) % 13 < 6)
                    p.fill(sdf::roundedBox({x + 2, y + 2.5f}, {2, 2.5f}, 0.5f), kWhite);
    }
    return p.finish();
}

Image worldDesert() {
    Painter p(kWidth, kHeight);
    p.fill(sdf::roundedBox({kWidth / 2.0f, 124}, {kWidth / 2.0f + 4, 6}, 0), kWhite);
    p.fill(sdf::polygon(std::array<glm::vec2, 4>{{{14, 128}, {40, 66}, {134, 60}, {160, 128}}}), kWhite);
    p.fill(sdf::polygon(std::array<glm::vec2, 4>{{{300, 128}, {320, 86}, {374, 82}, {396, 128}}}), kWhite);
    p.fill(sdf::circle({236, 196}, 84), kWhite);
    p.fill(sdf::circle({476, 214}, 100), kWhite);
    // Two saguaros.
    for (float x : {196.0f, 430.0f}) {
        p.fill(sdf::segment({x, 126}, {x, 78}, 9), kWhite);
        p.fill(sdf::segment({x - 13, 104}, {x - 13, 88}, 6), kWhite);
        p.fill(sdf::segment({x - 13, 104}, {x, 104}, 6), kWhite);
        p.fill(sdf::segment({x + 12, 96}, {x + 12, 84}, 6), kWhite);
        p.fill(sdf::segment({x + 12, 96}, {x, 96}, 6), kWhite);
    }
    // Telegraph poles with their cross-arms and the wires between them.
    constexpr std::array<float, 4> poles{{64, 250, 360, 500}};
    for (float x : poles) {
        p.fill(sdf::segment({x, 128}, {x, 40}, 4), kWhite);
        p.fill(sdf::segment({x - 10, 46}, {x + 10, 46}, 3), kWhite);
    }
    for (std::size_t i = 0; i + 1 < poles.size(); ++i)
        hang(p, {poles[i], 46}, {poles[i + 1], 46}, 12, 1.5f);
    return p.finish();
}

Image worldBridge() {
    Painter p(kWidth, kHeight);
    // The sea's line, the deck and its pillars.
    p.fill(sdf::roundedBox({kWidth / 2.0f, 125}, {kWidth / 2.0f + 4, 3}, 0), kWhite);
    p.fill(sdf::roundedBox({kWidth / 2.0f, 82}, {kWidth / 2.0f + 4, 4}, 0), kWhite);
    for (float x : {40.0f, 110.0f, 260.0f, 330.0f})
        p.fill(sdf::roundedBox({x, 104}, {5, 22}, 1), kWhite);
    // Two towers and their cables.
    for (float x : {150.0f, 370.0f})
        p.fill(sdf::roundedBox({x, 52}, {7, 48}, 1.5f), kWhite);
    hang(p, {150, 8}, {370, 8}, 66, 2.0f);
    hang(p, {-40, 70}, {150, 8}, 20, 2.0f);
    for (float x = 170; x < 360; x += 20) {
        const float t = (x - 150) / 220;
        p.fill(sdf::segment({x, 8 + 66 * 4 * t * (1 - t)}, {x, 80}, 1.0f), kWhite);
    }
    // A palm island off the end of the bridge.
    p.fill(sdf::circle({462, 152}, 34), kWhite);
    p.fill(sdf::segment({460, 122}, {466, 96}, 4), kWhite);
    p.fill(sdf::segment({466, 96}, {474, 70}, 4), kWhite);
    for (glm::vec2 tip :
         {glm::vec2{446, 78}, glm::vec2{450, 64}, glm::vec2{494, 66}, glm::vec2{500, 80}, glm::vec2{474, 56}})
        p.fill(sdf::segment({474, 70}, tip, 5), kWhite);
    return p.finish();
}

} // namespace content::ui::make
