#pragma once

#include <string>
#include <string_view>

namespace KestrowUtility {

// Strict UTF-8 as .NET writes it: no overlong forms, no encoded surrogates, nothing above
// U+10FFFF.
bool isValidUtf8(std::string_view text);

// Appends `text` (valid UTF-8) as the inside of a JSON string in the save dump's style: '"' and
// '\' are backslash-escaped, and every UTF-16 code unit below 0x20 or above 0x7e becomes \uXXXX
// with lower-case hex, so characters outside the BMP come out as surrogate pairs.
void appendEscapedUtf16(std::string& out, std::string_view text);

} // namespace KestrowUtility
