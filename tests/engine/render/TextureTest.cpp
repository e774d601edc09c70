// Textures made by code: the same seed gives the same picture, and each looks as named.
#include "engine/render/Texture.h"
#include "engine/core/Log.h"

#include <gtest/gtest.h>

namespace {

using namespace engine::render;

// Builds textures in memory and judges them by reading back the pixels they hold, with no
// reference pictures. The generated ones are checked by statistics and sample points, such as
// equality for equal seeds, the brightness range and a count of bright windows. The last test
// passes in an image without pixel data, then replaces the fallback with a valid one.
TEST(ProceduralTextures, AsphaltIsGreyNoiseFixedBySeed) {
    auto a = textures::asphalt(32, 7), b = textures::asphalt(32, 7), c = textures::asphalt(32, 8);
    EXPECT_EQ(a->image().pixels, b->image().pixels);
    EXPECT_NE(a->image().pixels, c->image().pixels);
    int lo = 255, hi = 0;
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) {
            glm::u8vec4 p = a->image().at(x, y);
            EXPECT_EQ(p.r, p.g);
            lo = std::min(lo, int(p.r));
            hi = std::max(hi, int(p.r));
        }
    EXPECT_GT(hi - lo, 10); // noise, not a flat colour
    EXPECT_LT(hi, 160);     // and dark
}

TEST(ProceduralTextures, LaneStripeIsDashedAndWindowsAreLitInPart) {
    auto stripe = textures::laneStripe(4, 64, 0.25f);
    EXPECT_EQ(stripe->image().at(2, 5).a, 255);
    EXPECT_EQ(stripe->image().at(2, 40).a, 0);
    auto facade = textures::litWindows(10, 10, 0.5f, 3);
    int lit = 0;
    // Windows are sampled at the centre of 8 x 8 pixel cells, so column 2, row 1 is read at (20,
    // 12). The limits accept 26 to 74 lit out of 100, leaving room for chance.
    for (int r = 0; r < 10; ++r)
        for (int c = 0; c < 10; ++c)
            lit += facade->image().at(c * 8 + 4, r * 8 + 4).r > 200;
    EXPECT_GT(lit, 25);
    EXPECT_LT(lit, 75);
}

TEST(Textures, AnInvalidPictureBecomesOneMagentaPixel) {
    engine::LogCapture log;
    Image broken;
    broken.width = 3;
    Texture t("Broken", broken);
    EXPECT_TRUE(log.has(engine::LogLevel::WARNING,
                        "Texture 'Broken': picture 3x0 with 0 bytes is invalid; it shows magenta"));
    EXPECT_EQ(t.width(), 1);
    EXPECT_EQ(t.image().at(0, 0), glm::u8vec4(255, 0, 255, 255));
    // Read once the fallback is in place, so the check below sees only the rise caused by
    // setImage.
    std::uint64_t v = t.version();
    t.setImage(Image(2, 2));
    EXPECT_GT(t.version(), v);
}

// A texture that can paint its picture again lets its pixels go and makes them again when read;
// one that cannot keeps them; a remake of another size gives a blank picture of the right size.
TEST(Textures, PixelsThatCanBeMadeAgainAreLetGo) {
    const Image picture = textures::asphalt(16, 3)->image();
    struct Case {
        const char* name;
        bool remade;
        int remakeSize;
        bool heldAfterDrop;
        bool samePixels;
    };
    const Case cases[] = {
        {"no remake", false, 0, true, true},
        {"same picture", true, 16, false, true},
        {"another size", true, 8, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Texture t("Remade", picture);
        int made = 0;
        if (c.remade)
            t.setRemake([&] {
                ++made;
                return c.remakeSize == 16 ? picture : textures::asphalt(c.remakeSize, 3)->image();
            });
        const std::uint64_t version = t.version();
        t.dropPixelsIfRemade();
        EXPECT_EQ(t.holdsPixels(), c.heldAfterDrop);
        EXPECT_EQ(t.width(), 16);
        EXPECT_EQ(t.version(), version); // nothing to upload again
        const Image& read = t.image();
        ASSERT_EQ(read.width, 16);
        ASSERT_EQ(read.height, 16);
        ASSERT_TRUE(read.valid());
        EXPECT_EQ(read.pixels == picture.pixels, c.samePixels);
        if (!c.samePixels) {
            EXPECT_EQ(read.at(5, 5), glm::u8vec4(0));
        }
        EXPECT_EQ(made, c.remade ? 1 : 0);
        t.image(); // made once, then held
        EXPECT_EQ(made, c.remade ? 1 : 0);
    }
}

} // namespace
