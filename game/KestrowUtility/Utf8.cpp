/*
 * Validates UTF-8 and turns it into ASCII with JSON-style escapes in UTF-16 units. Both public
 * functions step through the text by the length decode() returns, where 0 marks an invalid
 * sequence. The validator stops there, while the escaper writes a replacement and goes on.
 */
#include "game/KestrowUtility/Utf8.h"

#include <cstdint>

namespace KestrowUtility {

namespace {

// Decodes the sequence starting at text[i]; returns its length (0 if invalid) and the code point.
std::size_t decode(std::string_view text, std::size_t i, uint32_t& codePoint) {
    const auto byte = [&](std::size_t k) { return static_cast<uint8_t>(text[k]); };
    const uint8_t lead = byte(i);
    if (lead < 0x80) {
        codePoint = lead;
        return 1;
    }
    std::size_t length;
    // The smallest code point that needs this length. It refuses overlong forms: c0 80 decodes to
    // 0, which is below 0x80.
    uint32_t minimum;
    if ((lead & 0xe0) == 0xc0) {
        length = 2;
        codePoint = lead & 0x1fu;
        minimum = 0x80;
    } else if ((lead & 0xf0) == 0xe0) {
        length = 3;
        codePoint = lead & 0x0fu;
        minimum = 0x800;
    } else if ((lead & 0xf8) == 0xf0) {
        length = 4;
        codePoint = lead & 0x07u;
        minimum = 0x10000;
    } else {
        return 0;
    }
    // A sequence cut off by the end of the text is invalid; this check also keeps the loop below
    // within bounds.
    if (text.size() - i < length) return 0;
    for (std::size_t k = 1; k < length; ++k) {
        const uint8_t continuation = byte(i + k);
        if ((continuation & 0xc0) != 0x80) return 0;
        codePoint = (codePoint << 6) | (continuation & 0x3fu);
    }
    if (codePoint < minimum || codePoint > 0x10ffff || (codePoint >= 0xd800 && codePoint <= 0xdfff)) return 0;
    return length;
}

void appendUnit(std::string& out, uint32_t unit) {
    static const char hex[] = "0123456789abcdef";
    out += "\\u";
    out += hex[(unit >> 12) & 0xf];
    out += hex[(unit >> 8) & 0xf];
    out += hex[(unit >> 4) & 0xf];
    out += hex[unit & 0xf];
}

} // namespace

bool isValidUtf8(std::string_view text) {
    for (std::size_t i = 0; i < text.size();) {
        uint32_t codePoint;
        const std::size_t length = decode(text, i, codePoint);
        if (length == 0) return false;
        i += length;
    }
    return true;
}

void appendEscapedUtf16(std::string& out, std::string_view text) {
    for (std::size_t i = 0; i < text.size();) {
        uint32_t codePoint;
        std::size_t length = decode(text, i, codePoint);
        if (length == 0) { // not expected for validated text; show it as U+FFFD like .NET would
            codePoint = 0xfffd;
            // Skipping a single byte means each stray byte gets its own replacement: a text ending
            // in e2 82 yields two.
            length = 1;
        }
        i += length;
        if (codePoint == '"') {
            out += "\\\"";
        } else if (codePoint == '\\') {
            out += "\\\\";
        } else if (codePoint >= 0x20 && codePoint <= 0x7e) {
            out += static_cast<char>(codePoint);
        } else if (codePoint >= 0x10000) {
            // Split into a surrogate pair: U+1F600 leaves 0xf600, whose upper bits 0x3d give d83d
            // and lower ten bits 0x200 give de00.
            const uint32_t v = codePoint - 0x10000;
            appendUnit(out, 0xd800 + (v >> 10));
            appendUnit(out, 0xdc00 + (v & 0x3ff));
        } else {
            appendUnit(out, codePoint);
        }
    }
}

} // namespace KestrowUtility
