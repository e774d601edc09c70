#include "engine/core/NumberFormat.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <string_view>

namespace engine {
namespace {

// A finite, non-zero float as decimal digits: value = 0.d1 d2 d3... x 10^(exponent + 1), i.e. the
// first digit's place is 10^exponent. No leading or trailing zeros in `digits`.
struct Decimal {
    bool negative = false;
    std::string digits;
    int exponent = 0;
};

// `text` is what to_chars wrote in scientific form: "-1.2345e+07", "5e-01".
Decimal parseScientific(std::string_view text) {
    Decimal d;
    std::size_t i = 0;
    if (text[i] == '-') {
        d.negative = true;
        ++i;
    }
    for (; i < text.size() && text[i] != 'e'; ++i)
        if (text[i] != '.') d.digits += text[i];
    int exponent = 0;
    std::from_chars(text.data() + i + 1 + (text[i + 1] == '+'), text.data() + text.size(), exponent);
    d.exponent = exponent;
    while (d.digits.size() > 1 && d.digits.back() == '0')
        d.digits.pop_back();
    return d;
}

// Exactly 7 significant digits of the exact value; to_chars with a precision rounds like printf,
// halves to even.
Decimal sevenDigits(float value) {
    char buffer[32];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, static_cast<double>(value),
                                std::chars_format::scientific, 6);
    return parseScientific(std::string_view(buffer, static_cast<std::size_t>(result.ptr - buffer)));
}

// The shortest digits that read back as the same float.
Decimal shortestDigits(float value) {
    char buffer[32];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific);
    return parseScientific(std::string_view(buffer, static_cast<std::size_t>(result.ptr - buffer)));
}

} // namespace

std::string formatInt(std::int64_t value) {
    return std::to_string(value);
}

std::string formatFloat(float value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    if (value == 0.0f) return "0";

    const Decimal d = sevenDigits(value);
    std::string out = d.negative ? "-" : "";
    if (d.exponent < -4 || d.exponent >= 7) {
        out += d.digits[0];
        if (d.digits.size() > 1) {
            out += '.';
            out.append(d.digits, 1);
        }
        const int magnitude = std::abs(d.exponent);
        out += d.exponent < 0 ? "E-" : "E+";
        if (magnitude < 10) out += '0';
        out += std::to_string(magnitude);
    } else if (d.exponent < 0) {
        out += "0.";
        out.append(static_cast<std::size_t>(-d.exponent - 1), '0');
        out += d.digits;
    } else {
        const auto whole = static_cast<std::size_t>(d.exponent) + 1;
        if (d.digits.size() <= whole) {
            out += d.digits;
            out.append(whole - d.digits.size(), '0');
        } else {
            out.append(d.digits, 0, whole);
            out += '.';
            out.append(d.digits, whole);
        }
    }
    return out;
}

float roundHalfEven(float value) {
    if (!std::isfinite(value)) return value;
    // Every float of magnitude 2^23 or more is already whole; below that floor and the
    // difference are exact.
    const float below = std::floor(value);
    const float fraction = value - below;
    if (fraction > 0.5f) return below + 1.0f;
    if (fraction < 0.5f) return below;
    return std::fmod(below, 2.0f) == 0.0f ? below : below + 1.0f;
}

std::int32_t roundToInt(float value) {
    if (std::isnan(value)) return 0;
    const float rounded = roundHalfEven(value);
    // 2^31 is a float; everything from it up is beyond int32.
    if (rounded >= 2147483648.0f) return std::numeric_limits<std::int32_t>::max();
    if (rounded < -2147483648.0f) return std::numeric_limits<std::int32_t>::min();
    return static_cast<std::int32_t>(rounded);
}

float roundTo(float value, int decimals) {
    if (!std::isfinite(value) || value == 0.0f) return value;
    if (decimals < 0) decimals = 0;

    const Decimal d = shortestDigits(value);
    // Digits whose place is 10^-decimals or larger are kept.
    const long long keep = static_cast<long long>(d.exponent) + decimals + 1;
    if (keep >= static_cast<long long>(d.digits.size())) return value;

    std::string kept = keep > 0 ? d.digits.substr(0, static_cast<std::size_t>(keep)) : std::string("0");
    bool up = false;
    if (keep >= 0) {
        const char next = d.digits[static_cast<std::size_t>(keep)];
        const bool more = static_cast<std::size_t>(keep) + 1 < d.digits.size(); // no trailing zeros
        const bool lastOdd = ((kept.back() - '0') & 1) != 0;
        up = next > '5' || (next == '5' && (more || lastOdd));
    }
    if (up) {
        std::size_t i = kept.size();
        while (i > 0 && kept[i - 1] == '9')
            kept[--i] = '0';
        if (i == 0)
            kept.insert(kept.begin(), '1');
        else
            ++kept[i - 1];
    }
    // kept is a whole count of units of 10^-decimals; with no decimal point in it, strtof reads it
    // the same in every locale (and, unlike from_chars here, reads subnormal results too).
    const std::string text = (d.negative ? "-" : "") + kept + "e-" + std::to_string(decimals);
    float result = std::strtof(text.c_str(), nullptr);
    if (result == 0.0f && d.negative) result = -0.0f;
    return result;
}

} // namespace engine
