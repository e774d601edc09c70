#pragma once
// Number text and rounding as the game shows them: the default number formatting of the platform
// the game was first made on (floats with up to 7 significant digits, "1E+07" exponent form) and
// rounding that sends halves to the even neighbour.
#include <cstdint>
#include <string>

namespace engine {

// Plain decimal: "-42", "1234567".
std::string formatInt(std::int64_t value);

// At most 7 significant digits (the exact float value rounded half-to-even at the 7th digit),
// no trailing zeros. Exponent form when the decimal exponent is -5 or below, or 7 and above:
// "1E-05", "1.234568E+08" (sign and at least two exponent digits). "-0" shows as "0";
// NaN, "Infinity" and "-Infinity" for the special values.
std::string formatFloat(float value);

// Nearest integer, halves to the even one: 2.5 -> 2, 3.5 -> 4, -2.5 -> -2.
// Values beyond the int32 range clamp to it; NaN gives 0.
std::int32_t roundToInt(float value);
// Nearest whole number as a float, halves to the even one; NaN and infinities come back as is.
float roundHalfEven(float value);
// Rounds to `decimals` places after the point. The float's shortest decimal form (the digits
// formatting would show with enough precision) is rounded, halves going to the even digit, so
// roundTo(0.25f, 1) == 0.2f and roundTo(0.35f, 1) == 0.4f. Negative `decimals` count as 0.
float roundTo(float value, int decimals);

} // namespace engine
