/*
 * Checks how log text is shown and recorded: rich-text tags are dropped or turned into ANSI codes,
 * captures keep them, and control characters become visible escapes. Captures nest, so a line
 * logged in the inner scope reaches the outer capture too.
 */
#include "engine/core/Log.h"

#include <gtest/gtest.h>

namespace {

TEST(Log, RichTextIsStrippedForFilesAndColouredForTerminals) {
    const std::string report = "<color=green>[Save report] saved <b>profile</b> data</color>\npath: /x/y";
    EXPECT_EQ(engine::stripRichText(report), "[Save report] saved profile data\npath: /x/y");
    // Code 22 ends bold and 39 restores the default colour, so closing the inner tag leaves green
    // in force for " data".
    EXPECT_EQ(engine::richTextToAnsi(report),
              "\x1b[32m[Save report] saved \x1b[1mprofile\x1b[22m data\x1b[39m\npath: /x/y");
    // Text that only looks like a tag is kept.
    EXPECT_EQ(engine::stripRichText("a < b and <unknown> stay"), "a < b and <unknown> stay");
}

TEST(Log, CapturesSeeEveryLineWithItsLevelAndKeepTheTags) {
    engine::Log::setConsoleEnabled(false);
    engine::LogCapture outer;
    {
        engine::LogCapture inner;
        engine::Log::warning("No listeners found for event 'onTouchEnable'");
        EXPECT_TRUE(inner.has(engine::LogLevel::WARNING, "No listeners found for event 'onTouchEnable'"));
        EXPECT_FALSE(inner.has(engine::LogLevel::INFO, "No listeners found for event 'onTouchEnable'"));
    }
    engine::Log::info("<color=red>red</color>");
    EXPECT_EQ(outer.lines().size(), 2u);
    EXPECT_EQ(outer.lines()[1].message, "<color=red>red</color>");
    EXPECT_EQ(outer.countContaining(engine::LogLevel::INFO, "red"), 1u);
}

TEST(LogPrintable, ControlCharactersAreEscapedAndTabsKeptOnlyWhenAsked) {
    struct Case {
        std::string_view text;
        bool keepTabs;
        std::string_view shown;
    };
    // The UTF-8 bytes above 0x7f pass unchanged while 0x7f itself is escaped, and a newline is
    // escaped even when tabs are kept.
    const Case cases[] = {
        {"plain text, caf\xc3\xa9", false, "plain text, caf\xc3\xa9"},
        {"two\nlines\r", false, "two\\x0alines\\x0d"},
        {"\x1b[31mred\x7f", false, "\\x1b[31mred\\x7f"},
        {"a\tb", false, "a\\x09b"},
        {"a\tb\n", true, "a\tb\\x0a"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(engine::printable(c.text, c.keepTabs), c.shown) << c.text;
}

} // namespace
