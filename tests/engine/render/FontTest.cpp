// Fonts, the glyph atlas and text layout (DejaVu Sans from fonts-dejavu-core).
#include "engine/render/Font.h"
#include "engine/render/TextLayout.h"
#include "support/TempDir.h"

#include <fstream>
#include <gtest/gtest.h>

namespace {

using namespace engine::render;

// Gives each test fresh fonts, an empty 512 atlas and an empty quad list, so glyph counts and
// atlas versions start from a known state.
class Fonts : public ::testing::Test {
  protected:
    void SetUp() override {
        auto f = loadDejaVuSans();
        // Skipping here also keeps the test body from running, so the bodies may dereference the
        // fonts without a check.
        if (!f) GTEST_SKIP() << f.error();
        fonts = std::move(f.value());
    }
    glm::vec4 extent() const {
        // Starts inside out so the first quad replaces all four bounds; with no quads the result
        // stays inverted, which is why callers check the quad count first.
        glm::vec4 e{1e9f, 1e9f, -1e9f, -1e9f};
        for (const GlyphQuad& q : quads)
            e = {std::min(e.x, q.p0.x), std::min(e.y, q.p0.y), std::max(e.z, q.p1.x), std::max(e.w, q.p1.y)};
        return e;
    }
    FontSet fonts;
    GlyphAtlas atlas{512};
    TextLayouter layouter;
    std::vector<GlyphQuad> quads;
};

TEST(FontFiles, AMissingFontNamesThePathAndThePackage) {
    testing_support::TempDir empty;
    auto r = loadDejaVuSans(empty.path());
    ASSERT_FALSE(r);
    EXPECT_NE(r.error().find((empty.path() / "DejaVuSans.ttf").string()), std::string::npos) << r.error();
    EXPECT_NE(r.error().find("fonts-dejavu-core"), std::string::npos) << r.error();
}

TEST(FontFiles, AFileThatIsNoFontIsRefused) {
    testing_support::TempDir dir;
    // The stream is a temporary that closes at the end of this statement, so the text is in the
    // file before load opens it.
    std::ofstream(dir / "bad.ttf") << "this is not a font";
    auto r = Font::load(dir / "bad.ttf");
    ASSERT_FALSE(r);
    EXPECT_NE(r.error().find("is not a TrueType font"), std::string::npos) << r.error();
}

TEST_F(Fonts, GlyphsAreRasterisedOnceAndReused) {
    const Glyph& a = atlas.glyph(*fonts.regular, 'A', 20.0f);
    EXPECT_GT(a.region.width, 5);
    EXPECT_GT(a.advance, 5.0f);
    // An unchanged version after the second lookup shows that the texture was not written again.
    std::uint64_t version = atlas.texture()->version();
    const Glyph& again = atlas.glyph(*fonts.regular, 'A', 20.0f);
    EXPECT_EQ(&a, &again);
    EXPECT_EQ(atlas.texture()->version(), version);
    EXPECT_NE(&atlas.glyph(*fonts.bold, 'A', 20.0f), &a);
    EXPECT_EQ(atlas.glyph(*fonts.regular, ' ', 20.0f).region.width, 0); // a blank has no pixels
    // Regular "A", bold "A" and the blank make three: the repeated lookup adds nothing, while the
    // blank has an entry despite its zero width.
    EXPECT_EQ(atlas.glyphCount(), 3u);
}

TEST_F(Fonts, AFullAtlasStartsOverAndStillGivesGlyphs) {
    // An atlas of 64 by 64 has 4096 pixels, about 157 for each of the 26 letters, too few at size
    // 30. Each width is read before the next lookup, which may start the atlas over.
    GlyphAtlas small(64);
    for (std::uint32_t c = 'A'; c <= 'Z'; ++c)
        EXPECT_GT(small.glyph(*fonts.regular, c, 30.0f).region.width, 0);
    EXPECT_GT(small.resets(), 0);
}

TEST_F(Fonts, AlignmentPlacesTheBlockInItsRectangle) {
    const Rect rect{100, 50, 300, 100};
    struct Case {
        HorizontalAlign h;
        VerticalAlign v;
    };
    glm::vec4 left{}, right{}, top{}, bottom{};
    for (Case c : {Case{HorizontalAlign::LEFT, VerticalAlign::TOP},
                   Case{HorizontalAlign::RIGHT, VerticalAlign::BOTTOM},
                   Case{HorizontalAlign::CENTER, VerticalAlign::MIDDLE}}) {
        // Emptied for each case so that the count of five and the extent cover this block alone.
        quads.clear();
        TextBlock block{"Score", {false, {1, 1, 1, 1}, 24.0f}, rect, c.h, c.v};
        glm::vec2 size = layouter.layout(block, fonts, atlas, quads);
        ASSERT_EQ(quads.size(), 5u);
        glm::vec4 e = extent();
        EXPECT_GE(e.x, rect.x - 1);
        EXPECT_LE(e.z, rect.right() + 1);
        EXPECT_GE(e.y, rect.y);
        EXPECT_LE(e.w, rect.bottom());
        // The comma puts both assignments under the if. Left is paired with top and right with
        // bottom, so one extent serves both checks.
        if (c.h == HorizontalAlign::LEFT) left = e, top = e;
        if (c.h == HorizontalAlign::RIGHT) right = e, bottom = e;
        if (c.h == HorizontalAlign::CENTER) {
            EXPECT_NEAR((e.x + e.z) * 0.5f, rect.center().x, 3.0f);
            EXPECT_GT(size.x, 40.0f);
        }
    }
    // The few pixels of slack allow for the blank margin beside a glyph: the text must start
    // before 103 and end after 397.
    EXPECT_LT(left.x, rect.x + 3);
    EXPECT_GT(right.z, rect.right() - 3);
    EXPECT_GT(bottom.y, top.y + 50);
}

TEST_F(Fonts, RichTextStylesReachTheGlyphs) {
    TextBlock block{
        "a<color=#ff0000>b</color><size=40>c</size><b>d</b>", {false, {1, 1, 1, 1}, 20.0f}, {0, 0, 0, 0}};
    layouter.layout(block, fonts, atlas, quads);
    ASSERT_EQ(quads.size(), 4u);
    EXPECT_EQ(quads[0].color, glm::u8vec4(255, 255, 255, 255));
    EXPECT_EQ(quads[1].color, glm::u8vec4(255, 0, 0, 255));
    // Doubling the size should about double the height; 1.5 leaves room for the different letter
    // shapes and for rounding to pixels.
    EXPECT_GT(quads[2].p1.y - quads[2].p0.y,
              1.5f * (quads[0].p1.y - quads[0].p0.y)); // "c" at 40 against "a" at 20
    TextBlock plain = block;
    plain.richText = false;
    quads.clear();
    layouter.layout(plain, fonts, atlas, quads);
    // The raw string has 50 characters and no blanks, so far more quads appear than the four
    // letters gave.
    EXPECT_GT(quads.size(), 20u); // the tags are shown
}

TEST_F(Fonts, LineBreaksStackLinesDownwards) {
    TextBlock block{"1\n2", {false, {1, 1, 1, 1}, 20.0f}, {0, 0, 0, 0}};
    glm::vec2 size = layouter.layout(block, fonts, atlas, quads);
    ASSERT_EQ(quads.size(), 2u);
    // Here y grows downwards, so the second line's top must lie below the first line's bottom,
    // give or take 2 pixels.
    EXPECT_GT(quads[1].p0.y, quads[0].p1.y - 2.0f);
    EXPECT_NEAR(size.y, 2.0f * fonts.regular->lineMetrics(20.0f).lineHeight(), 0.01f);
}

TEST(Utf8, DecodesAndReplacesBadBytes) {
    // Holds sequences of one, two and three bytes and then 0xff, which cannot occur in UTF-8. The
    // index moves through 1, 3 and 6 to 7, so a bad byte is consumed too and a decoding loop
    // cannot stall on it.
    std::string_view text = "a\xc3\xa9\xe2\x82\xac\xff";
    std::size_t i = 0;
    EXPECT_EQ(nextCodepoint(text, i), U'a');
    EXPECT_EQ(nextCodepoint(text, i), 0xe9u);
    EXPECT_EQ(nextCodepoint(text, i), 0x20acu);
    EXPECT_EQ(nextCodepoint(text, i), 0xfffdu);
    EXPECT_EQ(i, text.size());
    // The first two bytes of a three-byte sequence: the decoder must notice the end of the view
    // instead of reading a third byte.
    std::string_view cut = "\xe2\x82";
    i = 0;
    EXPECT_EQ(nextCodepoint(cut, i), 0xfffdu);
}

} // namespace
