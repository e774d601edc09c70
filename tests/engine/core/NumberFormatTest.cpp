/*
 * Pins down how numbers become text and how they are rounded, mostly through tables of inputs and
 * expected results. Integers print in full, while floats print with up to seven significant digits
 * and switch to exponent form at the extremes. The rounding helpers send exact halves to the even
 * neighbour, and the output of roundTo can be passed to formatFloat to get short text.
 */
#include "engine/core/NumberFormat.h"

#include <cmath>
#include <cstdint>
#include <gtest/gtest.h>
#include <limits>

namespace engine {
namespace {

TEST(NumberFormatTest, FormatsIntegersAsPlainDecimal) {
    const struct {
        std::int64_t value;
        const char* text;
    } cases[] = {
        {0, "0"},
        {-42, "-42"},
        {1234567890123, "1234567890123"},
        {std::numeric_limits<std::int64_t>::min(), "-9223372036854775808"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(formatInt(c.value), c.text);
}

// Trailing zeros and a bare decimal point are dropped: 0.1f + 0.2f is held as about 0.30000001,
// rounds to 0.3000000 at the seventh digit and prints as 0.3. Negative zero loses its sign.
TEST(NumberFormatTest, FormatsFloatsWithSevenSignificantDigits) {
    const float inf = std::numeric_limits<float>::infinity();
    const struct {
        float value;
        const char* text;
    } cases[] = {
        {1.266f, "1.266"},
        {10.0f / 3.0f, "3.333333"},
        {1234.5678f, "1234.568"},
        {0.1f + 0.2f, "0.3"},
        {0.5f, "0.5"},
        {-2.5f, "-2.5"},
        {100.0f, "100"},
        {9999999.0f, "9999999"},
        {0.0001f, "0.0001"},
        {0.0f, "0"},
        {-0.0f, "0"},
        // exponent form from 10^7 up and from 10^-5 down
        {1e7f, "1E+07"},
        {123456789.0f, "1.234568E+08"},
        {0.00001f, "1E-05"},
        {-0.000012345f, "-1.2345E-05"},
        {3.4028235e38f, "3.402823E+38"},
        {1e-45f, "1.401298E-45"}, // the smallest subnormal
        // rounding at the 7th digit carries into a new exponent
        {99999999.0f, "1E+08"},
        {std::numeric_limits<float>::quiet_NaN(), "NaN"},
        {inf, "Infinity"},
        {-inf, "-Infinity"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(formatFloat(c.value), c.text) << "for " << c.value;
}

TEST(NumberFormatTest, FloatFormattingRoundsExactHalvesToEven) {
    // These floats hold their decimal value exactly, so the 8th digit is a true half.
    EXPECT_EQ(formatFloat(1234566.5f), "1234566");
    // A tie between 1234567 and 1234568: the even one is above, so this rounds up where the case
    // before it rounds down.
    EXPECT_EQ(formatFloat(1234567.5f), "1234568");
    EXPECT_EQ(formatFloat(-1234566.5f), "-1234566");
}

TEST(NumberFormatTest, RoundsHalvesToEvenNeighbour) {
    // Adding 0.5 and taking the floor would turn 2.5 into 3, which the first row rules out.
    // 8388607.5 is the largest float with a fraction, as floats from 2^23 up are at least 1 apart.
    const struct {
        float value;
        std::int32_t rounded;
    } cases[] = {
        {2.5f, 2},
        {3.5f, 4},
        {-2.5f, -2},
        {-3.5f, -4},
        {0.5f, 0},
        {-0.5f, 0},
        {1.5f, 2},
        {2.4999998f, 2},
        {2.5000002f, 3},
        {-1.2f, -1},
        {7.0f, 7},
        {8388607.5f, 8388608},
        {16777216.0f, 16777216},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(roundToInt(c.value), c.rounded) << "for " << c.value;
        // For -0.5 the float result may be a negative zero; it compares equal to 0.0f, so either
        // sign passes.
        EXPECT_EQ(roundHalfEven(c.value), static_cast<float>(c.rounded)) << "for " << c.value;
    }
}

TEST(NumberFormatTest, RoundToIntClampsWhatDoesNotFit) {
    const float inf = std::numeric_limits<float>::infinity();
    // Converting a float that does not fit to an integer is undefined in C++, so the limit has to
    // be applied before the cast.
    EXPECT_EQ(roundToInt(3e9f), std::numeric_limits<std::int32_t>::max());
    EXPECT_EQ(roundToInt(inf), std::numeric_limits<std::int32_t>::max());
    EXPECT_EQ(roundToInt(-3e9f), std::numeric_limits<std::int32_t>::min());
    // Exactly -2^31, which both types can hold: the lowest input that fits without clamping.
    EXPECT_EQ(roundToInt(-2147483648.0f), std::numeric_limits<std::int32_t>::min());
    EXPECT_EQ(roundToInt(std::numeric_limits<float>::quiet_NaN()), 0);
    // NaN compares unequal even to itself, so EXPECT_EQ could not be used here.
    EXPECT_TRUE(std::isnan(roundHalfEven(std::numeric_limits<float>::quiet_NaN())));
    EXPECT_EQ(roundHalfEven(-inf), -inf);
}

TEST(NumberFormatTest, RoundsToDecimalPlacesWithHalvesToEven) {
    // Ties are judged on the float's short decimal reading, not its binary value: 2.675f is stored
    // as about 2.67499995, yet it counts as a half and goes to 2.68 because 8 is even.
    const struct {
        float value;
        int decimals;
        float rounded;
    } cases[] = {
        {59.94f, 1, 59.9f},      {59.96f, 1, 60.0f}, {0.25f, 1, 0.2f}, // half, 2 is even
        {0.35f, 1, 0.4f}, // the float is a hair under 0.35 but reads "0.35": a half in decimal
        {0.45f, 1, 0.4f},        {-0.25f, 1, -0.2f}, {2.675f, 2, 2.68f},
        {1.0049f, 2, 1.0f},      {9.96f, 1, 10.0f}, // carry into a new digit
        {0.04f, 1, 0.0f},        {0.06f, 1, 0.1f},   {0.5f, 0, 0.0f},
        {1.5f, 0, 2.0f},         {0.004f, 1, 0.0f}, // far below the kept place
        {123.456f, 5, 123.456f}, {2.5f, -1, 2.0f},  // negative places count as 0
    };
    for (const auto& c : cases)
        EXPECT_EQ(roundTo(c.value, c.decimals), c.rounded) << "for " << c.value << " to " << c.decimals;
    EXPECT_EQ(formatFloat(roundTo(59.94f, 1)), "59.9");
    EXPECT_TRUE(std::isnan(roundTo(std::numeric_limits<float>::quiet_NaN(), 1)));
}

} // namespace
} // namespace engine
