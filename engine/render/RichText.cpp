/*
 * Splits tagged text into styled runs in a single pass from left to right. parse() tracks open
 * tags with a bold counter and one stack each for colour and size, and computes a run's style from
 * their current state. Text is therefore emitted before a tag changes that state. The runs are
 * views into the source, so the source string must outlive them.
 */
#include "engine/render/RichText.h"

#include <array>
#include <cctype>
#include <charconv>

namespace engine::render::rich_text {
namespace {

// Applies to each kind separately: 32 open bold tags still leave room for 32 colours and 32 sizes.
constexpr std::size_t kMaxDepth = 32;

// Packed with red in the top byte and alpha in the lowest, the layout fromRgba() unpacks.
struct NamedColor {
    std::string_view name;
    std::uint32_t rgba;
};
constexpr std::array<NamedColor, 23> kNames{{
    {"black", 0x000000ff},   {"blue", 0x0000ffff},    {"green", 0x008000ff},  {"orange", 0xffa500ff},
    {"purple", 0x800080ff},  {"red", 0xff0000ff},     {"white", 0xffffffff},  {"yellow", 0xffff00ff},
    {"aqua", 0x00ffffff},    {"brown", 0xa52a2aff},   {"cyan", 0x00ffffff},   {"darkblue", 0x0000a0ff},
    {"fuchsia", 0xff00ffff}, {"grey", 0x808080ff},    {"gray", 0x808080ff},   {"lightblue", 0xadd8e6ff},
    {"lime", 0x00ff00ff},    {"magenta", 0xff00ffff}, {"maroon", 0x800000ff}, {"navy", 0x000080ff},
    {"olive", 0x808000ff},   {"silver", 0xc0c0c0ff},  {"teal", 0x008080ff},
}};

// Orange, 0xffa500ff, splits into 255, 165, 0, 255 and becomes about (1, 0.647, 0, 1).
glm::vec4 fromRgba(std::uint32_t v) {
    return glm::vec4(float((v >> 24) & 0xff), float((v >> 16) & 0xff), float((v >> 8) & 0xff),
                     float(v & 0xff)) /
           255.0f;
}

bool equalsIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    // The casts matter because tolower is undefined for negative values other than EOF, which a
    // plain char can hold for non-ASCII bytes.
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

// Strips one matching pair of quotes. The length test stops a single quote character from counting
// as both ends, and mismatched quotes stay, so the value then fails to parse.
std::string_view unquote(std::string_view v) {
    if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front())
        return v.substr(1, v.size() - 2);
    return v;
}

std::optional<float> parseSize(std::string_view v) {
    v = unquote(v);
    float size = 0.0f;
    auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), size);
    // The whole value must be a number, so "12px" fails. Sizes above 0 up to and including 1000
    // pass; writing the test as !(size > 0) also turns away NaN.
    if (ec != std::errc() || end != v.data() + v.size() || !(size > 0.0f) || size > 1000.0f)
        return std::nullopt;
    return size;
}

// A fixed-depth stack: nesting deeper than kMaxDepth shows the extra tags as text.
template <class T> struct Stack {
    std::array<T, kMaxDepth> items{};
    std::size_t depth = 0;
    bool push(const T& v) {
        if (depth == kMaxDepth) return false;
        items[depth++] = v;
        return true;
    }
    bool pop() {
        if (depth == 0) return false;
        --depth;
        return true;
    }
    // Null when nothing is open, which lets the base style show through.
    const T* top() const { return depth ? &items[depth - 1] : nullptr; }
};

} // namespace

std::optional<glm::vec4> parseColor(std::string_view value) {
    value = unquote(value);
    if (!value.empty() && value.front() == '#') {
        std::string_view hex = value.substr(1);
        if (hex.size() != 6 && hex.size() != 8) return std::nullopt;
        std::uint32_t v = 0;
        // from_chars stops at the first character that is not a hex digit, so the end check is
        // what rejects "12g456".
        auto [end, ec] = std::from_chars(hex.data(), hex.data() + hex.size(), v, 16);
        if (ec != std::errc() || end != hex.data() + hex.size()) return std::nullopt;
        // Six digits gain an opaque alpha: ff8000 becomes 0xff8000ff.
        return fromRgba(hex.size() == 6 ? (v << 8) | 0xff : v);
    }
    for (const NamedColor& c : kNames)
        if (equalsIgnoreCase(value, c.name)) return fromRgba(c.rgba);
    return std::nullopt;
}

void parse(std::string_view source, const TextStyle& base, std::vector<TextRun>& out) {
    out.clear();
    int boldDepth = 0;
    Stack<glm::vec4> colors;
    Stack<float> sizes;
    // Tags can add bold but not remove it from a bold base, while the innermost colour and size
    // replace the base values.
    auto current = [&] {
        TextStyle s = base;
        s.bold = base.bold || boldDepth > 0;
        if (const glm::vec4* c = colors.top()) s.color = *c;
        if (const float* z = sizes.top()) s.size = *z;
        return s;
    };
    auto emit = [&](std::string_view text) {
        if (text.empty()) return;
        TextStyle s = current();
        // Text right after text of the same style joins it (the views are adjacent in the source).
        if (!out.empty() && out.back().text.data() + out.back().text.size() == text.data() &&
            out.back().style.bold == s.bold && out.back().style.color == s.color &&
            out.back().style.size == s.size) {
            out.back().text = std::string_view(out.back().text.data(), out.back().text.size() + text.size());
            return;
        }
        out.push_back({text, s});
    };

    std::size_t textStart = 0, i = 0;
    while (i < source.size()) {
        if (source[i] != '<') {
            ++i;
            continue;
        }
        // Stopping at either bracket finds a tag that was never closed: in "a < b <b>" the first
        // '<' meets another '<', counts as text, and the scan goes on to the real tag.
        std::size_t close = source.find_first_of("<>", i + 1);
        if (close == std::string_view::npos || source[close] != '>') {
            ++i; // a lone '<' is text
            continue;
        }
        std::string_view tag = source.substr(i + 1, close - i - 1);
        bool known = false;
        // Tag names are matched exactly, so "<B>" stays visible as text.
        if (tag == "b") {
            known = boldDepth < int(kMaxDepth);
            if (known) {
                // Runs before the counter changes, so the text ahead of the tag keeps its old
                // style; the other branches keep this order too.
                emit(source.substr(textStart, i - textStart));
                ++boldDepth;
            }
        } else if (tag == "/b") {
            known = boldDepth > 0;
            if (known) {
                emit(source.substr(textStart, i - textStart));
                --boldDepth;
            }
        } else if (tag.substr(0, 6) == "color=") {
            auto c = parseColor(tag.substr(6));
            // Depth is tested before emitting, so a tag beyond the limit leaves both the run and
            // the stack untouched and the push below cannot fail.
            known = c && colors.depth < kMaxDepth;
            if (known) {
                emit(source.substr(textStart, i - textStart));
                colors.push(*c);
            }
        } else if (tag == "/color") {
            known = colors.depth > 0;
            if (known) {
                emit(source.substr(textStart, i - textStart));
                // Uncovers the enclosing colour: in "<color=red>a<color=blue>b</color>c" the c is
                // red again.
                colors.pop();
            }
        } else if (tag.substr(0, 5) == "size=") {
            auto z = parseSize(tag.substr(5));
            known = z && sizes.depth < kMaxDepth;
            if (known) {
                emit(source.substr(textStart, i - textStart));
                sizes.push(*z);
            }
        } else if (tag == "/size") {
            known = sizes.depth > 0;
            if (known) {
                emit(source.substr(textStart, i - textStart));
                sizes.pop();
            }
        }
        // Only a recognised tag is cut out. For "x<i>y<b>z" the start stays at 0 past "<i>", "<b>"
        // emits "x<i>y", and the start moves to 8, where the bold z begins.
        if (known) textStart = close + 1;
        // An unknown tag stays in the text run, which simply goes on past it.
        i = close + 1;
    }
    // textStart is at most source.size(), so substr stays in range; a source ending in a tag
    // yields an empty view, which emit drops.
    emit(source.substr(textStart));
}

} // namespace engine::render::rich_text
