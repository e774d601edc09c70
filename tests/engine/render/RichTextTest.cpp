// The rich-text parser: tags, nesting, unknown tags shown as text, unbalanced tags.
#include "engine/render/RichText.h"

#include <gtest/gtest.h>
#include <string>

namespace {

using namespace engine::render;
namespace rt = engine::render::rich_text;

// Feeds marked-up strings to the parser and compares the styled runs it produces, flattened into
// one string per source so that a single equality checks a whole parse. The tables all start from
// the same base style, not bold, opaque white, size 20, so any other value in an expectation has
// to come from a tag. The last two tests bypass that helper: one parses twice into the same vector
// to watch its storage, the other checks colour parsing by itself.
const TextStyle kBase{false, {1, 1, 1, 1}, 20.0f};

// Runs as "text|b|#rrggbbaa|size" joined by spaces, for compact expectations.
std::string describe(std::string_view source) {
    std::vector<TextRun> runs;
    rt::parse(source, kBase, runs);
    std::string out;
    for (const TextRun& r : runs) {
        // Eight hex digits and the terminating null take nine of the ten bytes as long as the
        // channels stay within 0 to 255.
        char color[10];
        // The conversion to int truncates, so 0.5 is added to round to the nearest byte; otherwise
        // a channel meant as 0x80 that lands just under 128 would print as 7f.
        glm::ivec4 c = glm::ivec4(r.style.color * 255.0f + 0.5f);
        std::snprintf(color, sizeof color, "%02x%02x%02x%02x", c.r, c.g, c.b, c.a);
        out += (out.empty() ? "" : " ") + std::string(r.text) + "|" + (r.style.bold ? "b" : "-") + "|" +
               color + "|" + std::to_string(int(r.style.size));
    }
    return out;
}

TEST(RichText, TagsAndNesting) {
    struct Case {
        const char* source;
        const char* runs;
    };
    // Closing a tag must restore the enclosing style, not the base: after the inner blue ends, c
    // is red again, and the first of two closing b tags leaves y bold.
    for (const Case& c : {
             Case{"plain", "plain|-|ffffffff|20"},
             Case{"a<b>bold</b>c", "a|-|ffffffff|20 bold|b|ffffffff|20 c|-|ffffffff|20"},
             Case{"<color=#ff0000>red</color>", "red|-|ff0000ff|20"},
             Case{"<color=#00ff0080>half</color>", "half|-|00ff0080|20"},
             Case{"<color=yellow>y</color>", "y|-|ffff00ff|20"},
             Case{"<color=\"Red\">q</color>", "q|-|ff0000ff|20"},
             Case{"<size=40>big</size>", "big|-|ffffffff|40"},
             Case{"<b><color=red>x<size=30>y</size>z</color></b>w",
                  "x|b|ff0000ff|20 y|b|ff0000ff|30 z|b|ff0000ff|20 w|-|ffffffff|20"},
             Case{"<color=red>a<color=blue>b</color>c</color>",
                  "a|-|ff0000ff|20 b|-|0000ffff|20 c|-|ff0000ff|20"},
             Case{"<b><b>x</b>y</b>z", "x|b|ffffffff|20 y|b|ffffffff|20 z|-|ffffffff|20"},
         }) {
        EXPECT_EQ(describe(c.source), c.runs) << c.source;
    }
}

TEST(RichText, WhatIsNotATagIsShownAsText) {
    struct Case {
        const char* source;
        const char* runs;
    };
    // A refused opening tag leaves its closing tag nothing to end, so both stay in one run with
    // the text between them. In the last case the first < is literal and the second still starts a
    // real tag.
    for (const Case& c : {
             Case{"<i>x</i>", "<i>x</i>|-|ffffffff|20"},
             Case{"a < b > c", "a < b > c|-|ffffffff|20"},
             Case{"<color=nope>x</color>", "<color=nope>x</color>|-|ffffffff|20"},
             Case{"<color=#12345>x", "<color=#12345>x|-|ffffffff|20"},
             Case{"<size=0>x</size>", "<size=0>x</size>|-|ffffffff|20"},
             Case{"<size=abc>x", "<size=abc>x|-|ffffffff|20"},
             Case{"5 <3", "5 <3|-|ffffffff|20"},
             Case{"<<b>x", "<|-|ffffffff|20 x|b|ffffffff|20"},
         }) {
        EXPECT_EQ(describe(c.source), c.runs) << c.source;
    }
}

TEST(RichText, UnbalancedTags) {
    struct Case {
        const char* source;
        const char* runs;
    };
    for (const Case& c : {
             // A closing tag with nothing open is text.
             Case{"a</b>c", "a</b>c|-|ffffffff|20"},
             Case{"</color>x", "</color>x|-|ffffffff|20"},
             // An opening tag left open runs to the end.
             Case{"a<b>bold", "a|-|ffffffff|20 bold|b|ffffffff|20"},
             Case{"<size=30>a<color=red>b", "a|-|ffffffff|30 b|-|ff0000ff|30"},
             // Crossed tags: each closing tag ends the innermost open tag of its own kind.
             Case{"<b>a<color=red>b</b>c</color>d",
                  "a|b|ffffffff|20 b|b|ff0000ff|20 c|-|ff0000ff|20 d|-|ffffffff|20"},
         }) {
        EXPECT_EQ(describe(c.source), c.runs) << c.source;
    }
}

TEST(RichText, ReparsingReusesTheRunList) {
    std::vector<TextRun> runs;
    rt::parse("<b>a</b><color=red>b</color>c", kBase, runs);
    // The first parse yields three runs and the second two, so the list already has room. An
    // unchanged pointer and capacity show it was refilled in place, and the size of 2 shows the
    // old runs were dropped.
    const TextRun* storage = runs.data();
    std::size_t capacity = runs.capacity();
    rt::parse("<b>x</b>y", kBase, runs);
    EXPECT_EQ(runs.data(), storage);
    EXPECT_EQ(runs.capacity(), capacity);
    EXPECT_EQ(runs.size(), 2u);
}

TEST(RichText, ColourValues) {
    // Compared exactly, so 0xd0 has to come out as 208 / 255 to the last bit; six digits leave
    // alpha at 1.
    EXPECT_EQ(rt::parseColor("#ffd000"), glm::vec4(1.0f, 208.0f / 255.0f, 0.0f, 1.0f));
    EXPECT_EQ(rt::parseColor("WHITE"), glm::vec4(1.0f));
    EXPECT_EQ(rt::parseColor("#ffd00"), std::nullopt);
    EXPECT_EQ(rt::parseColor("#gg0000"), std::nullopt);
    EXPECT_EQ(rt::parseColor(""), std::nullopt);
}

} // namespace
