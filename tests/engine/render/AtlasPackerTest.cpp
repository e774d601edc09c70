// The atlas packer: every picture lands once, without overlap, with its pixels and a white square.
#include "engine/render/AtlasPacker.h"
#include "engine/render/Pictures.h"

#include <gtest/gtest.h>

namespace {

using namespace engine::render;

// The comparisons are strict, so regions that only share an edge do not count as overlapping: a
// region at x 0 with width 8 and one at x 8 give 8 < 8, which is false.
bool overlap(const AtlasRegion& a, const AtlasRegion& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

TEST(AtlasPacker, PacksPicturesWithoutOverlapAndKeepsTheirPixels) {
    AtlasPacker packer;
    std::vector<std::string> names;
    for (int i = 0; i < 30; ++i) {
        // Sizes vary from 8 to 47 wide and 8 to 37 high, so the packer cannot rely on equal cells;
        // icon3, for example, starts as 29 by 17. The red value ends at 29 * 8 = 232 and so fits
        // its byte.
        Image img(8 + (i * 7) % 40, 8 + (i * 13) % 30, {std::uint8_t(i * 8), 100, 200, 255});
        names.push_back("icon" + std::to_string(i));
        packer.add(names.back(), img);
    }
    packer.add("icon3", Image(5, 5, {1, 2, 3, 255})); // replaces, not adds
    auto packed = packer.pack();
    ASSERT_TRUE(packed) << packed.error();
    // Thirty icons plus the "white" square that pack adds by itself; the second "icon3" must not
    // raise the count.
    EXPECT_EQ(packed->regions.size(), 31u);
    const Image& atlas = packed->image;
    for (const auto& [name, r] : packed->regions) {
        if (name == "white") continue;
        for (const auto& [other, q] : packed->regions) {
            if (other != name && other != "white") {
                EXPECT_FALSE(overlap(r, q)) << name << " / " << other;
            }
        }
        EXPECT_FLOAT_EQ(r.uv0.x, float(r.x) / float(atlas.width));
        EXPECT_FLOAT_EQ(r.uv0.y, 1.0f - float(r.y) / float(atlas.height)); // v = 0 at the bottom
        EXPECT_FLOAT_EQ(r.uv1.y, 1.0f - float(r.y + r.height) / float(atlas.height));
    }
    const AtlasRegion& r3 = packed->regions.at("icon3");
    EXPECT_EQ(r3.width, 5);
    EXPECT_EQ(atlas.at(r3.x + 2, r3.y + 2), glm::u8vec4(1, 2, 3, 255));
    // The region excludes its apron, so the pixel just left of it still belongs to this icon.
    EXPECT_EQ(atlas.at(r3.x - 1, r3.y), glm::u8vec4(1, 2, 3, 255)); // the apron repeats the edge
    const AtlasRegion& white = packed->regions.at("white");
    EXPECT_EQ(atlas.at(white.x + 1, white.y + 1), glm::u8vec4(255, 255, 255, 255));
}

// Pictures of one height, wide ones queued among narrow ones (the interface's mix: icons of 128
// and scenery strips of 512 by 128): the wide ones open the rows and the narrow ones fill them, so
// the whole set fits the smallest side it can (1024; a row of narrow ones first leaves gaps no
// strip fits, and the set needed 2048, four times the memory).
TEST(AtlasPacker, WidePicturesOpenTheRowsSoTheSetFitsTheSmallestSide) {
    AtlasPacker packer;
    int strips = 0;
    for (int i = 0; i < 29; ++i) {
        const bool strip = i % 7 == 5 && strips < 4;
        strips += strip ? 1 : 0;
        packer.add("picture" + std::to_string(i), Image(strip ? 512 : 128, 128, {200, 10, 10, 255}));
    }
    packer.add("bar", Image(32, 16, {255, 255, 255, 255}));
    packer.add("panel", Image(64, 64, {255, 255, 255, 255}));
    ASSERT_EQ(strips, 4);
    auto packed = packer.pack();
    ASSERT_TRUE(packed) << packed.error();
    EXPECT_EQ(packed->image.width, 1024);
    EXPECT_EQ(packed->image.height, 1024);
    for (const auto& [name, r] : packed->regions)
        for (const auto& [other, q] : packed->regions) {
            if (name != other) {
                EXPECT_FALSE(overlap(r, q)) << name << " / " << other;
            }
        }
}

TEST(AtlasPacker, TooLargeOrInvalidPicturesAreNamed) {
    AtlasPacker big;
    big.add("poster", Image(300, 10));
    // One side over the limit is enough to fail: 300 exceeds 256 although the height of 10 would
    // fit.
    auto r = big.pack(256);
    ASSERT_FALSE(r);
    EXPECT_NE(r.error().find("'poster' (300x10) is larger than the atlas (256x256)"), std::string::npos)
        << r.error();

    AtlasPacker broken;
    Image bad;
    bad.width = 4;
    bad.height = 4; // no pixels
    broken.add("hole", bad);
    auto b = broken.pack();
    ASSERT_FALSE(b);
    EXPECT_NE(b.error().find("'hole' is invalid"), std::string::npos);
}

TEST(Pictures, RoundedRectangleHasSoftCornersAndASolidMiddle) {
    // The top left corner's circle has its centre at (10, 10). The centre of pixel (2, 3) lies
    // about 9.92 from it, so the edge at radius 10 crosses that pixel and its alpha is partial;
    // pixel (0, 0) is about 13.4 away and stays empty.
    Image img = pictures::roundedRect(32, 32, 10);
    EXPECT_EQ(img.at(0, 0).a, 0);
    EXPECT_EQ(img.at(16, 16).a, 255);
    EXPECT_EQ(img.at(16, 0).a, 255); // the border row lies wholly inside
    EXPECT_GT(img.at(2, 3).a, 0);    // the corner's curve is anti-aliased
    EXPECT_LT(img.at(2, 3).a, 255);
    Image dot = pictures::disc(16);
    EXPECT_EQ(dot.at(8, 8).a, 255);
    EXPECT_EQ(dot.at(0, 0).a, 0);
}

} // namespace
