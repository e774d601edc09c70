/*
 * Reads a mesh from text in one pass, line by line. nextToken() eats its way through a line,
 * toFloat() and toIndex() check tokens as a whole, and the first bad line ends the parse with an
 * error. Positions, their colours and texture coordinates pile up in lists; a face looks its
 * corners up there at once and goes to a MeshBuilder, which yields the mesh at the end.
 */
#include "engine/render/MeshFile.h"

#include "engine/render/MeshBuilder.h"

#include <charconv>
#include <fmt/format.h>
#include <fstream>
#include <sstream>
#include <vector>

namespace engine::render {
namespace {

std::string_view nextToken(std::string_view& line) {
    // Moves `line` past the token it returns; an empty result means nothing is left. Counting '\r'
    // as a blank lets Windows line ends through.
    std::size_t start = line.find_first_not_of(" \t\r");
    if (start == std::string_view::npos) {
        line = {};
        return {};
    }
    std::size_t end = line.find_first_of(" \t\r", start);
    std::string_view token =
        line.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
    line = end == std::string_view::npos ? std::string_view{} : line.substr(end);
    return token;
}

bool toFloat(std::string_view s, float& out) {
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    // The number has to fill the whole token, so "1.5x" is refused rather than read as 1.5.
    return ec == std::errc() && end == s.data() + s.size();
}

bool toIndex(std::string_view s, long count, long& out) {
    long v = 0;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (ec != std::errc() || end != s.data() + s.size() || v == 0) return false;
    // With 8 entries, 1 becomes 0 and -1 becomes 7, while -9 becomes -1, which the range check
    // refuses.
    out = v > 0 ? v - 1 : count + v;
    return out >= 0 && out < count;
}

} // namespace

Result<std::shared_ptr<Mesh>> parseMeshText(std::string_view text, std::string_view source) {
    using R = Result<std::shared_ptr<Mesh>>;
    std::vector<glm::vec3> positions;
    std::vector<glm::vec4> colors;
    std::vector<glm::vec2> uvs;
    std::string name = std::filesystem::path(source).stem().string();
    MeshBuilder builder(name.empty() ? "Mesh" : name);
    std::vector<glm::vec3> corners;
    std::vector<glm::vec2> cornerUvs;
    std::size_t lineNumber = 0;
    // Captures by reference, so a message carries the line number reached at the moment of
    // failure.
    auto fail = [&](std::string_view what) {
        return R::failure(fmt::format("{}:{}: {}", source, lineNumber, what));
    };
    while (!text.empty()) {
        std::size_t eol = text.find('\n');
        std::string_view line = text.substr(0, eol);
        text = eol == std::string_view::npos ? std::string_view{} : text.substr(eol + 1);
        ++lineNumber;
        if (std::size_t hash = line.find('#'); hash != std::string_view::npos) line = line.substr(0, hash);
        std::string_view key = nextToken(line);
        if (key.empty()) continue;
        if (key == "v" || key == "vt") {
            // The last three are the colour of a position, white unless the line gives one.
            float values[6] = {0, 0, 0, 1, 1, 1};
            int n = 0;
            for (std::string_view t = nextToken(line); !t.empty(); t = nextToken(line)) {
                // Testing n first keeps a seventh number from being written past the array.
                if (n == 6 || !toFloat(t, values[n]))
                    return fail(fmt::format("bad number '{}' in '{}' line", t, key));
                ++n;
            }
            if (key == "v") {
                if (n != 3 && n != 6)
                    return fail(fmt::format("a position needs 3 numbers (or 6 with a colour), not {}", n));
                positions.push_back({values[0], values[1], values[2]});
                colors.push_back({values[3], values[4], values[5], 1.0f});
            } else {
                if (n < 2 || n > 3)
                    return fail(fmt::format("a texture coordinate needs 2 numbers, not {}", n));
                uvs.push_back({values[0], values[1]});
            }
        } else if (key == "f") {
            corners.clear();
            cornerUvs.clear();
            glm::vec4 color(0.0f);
            for (std::string_view t = nextToken(line); !t.empty(); t = nextToken(line)) {
                std::string_view vPart = t.substr(0, t.find('/'));
                long vi = 0;
                // The count is of positions read so far, so a face can only use vertices listed
                // above it, and -1 is the latest of those.
                if (!toIndex(vPart, long(positions.size()), vi))
                    return fail(
                        fmt::format("corner '{}' names no vertex (there are {})", t, positions.size()));
                corners.push_back(positions[std::size_t(vi)]);
                color += colors[std::size_t(vi)];
                if (std::size_t slash = t.find('/'); slash != std::string_view::npos) {
                    std::string_view rest = t.substr(slash + 1);
                    // For "3/5/7" this is 5; for "3//7" it is empty and the corner has no texture
                    // coordinate.
                    std::string_view tPart = rest.substr(0, rest.find('/'));
                    long ti = 0;
                    if (!tPart.empty()) {
                        if (!toIndex(tPart, long(uvs.size()), ti))
                            return fail(fmt::format("corner '{}' names no texture coordinate (there are {})",
                                                    t, uvs.size()));
                        cornerUvs.push_back(uvs[std::size_t(ti)]);
                    }
                }
            }
            if (corners.size() < 3)
                return fail(fmt::format("a face needs at least 3 corners, not {}", corners.size()));
            // Corners as given are clockwise seen from outside: outward is their own normal.
            glm::vec3 outward = glm::cross(corners[1] - corners[0], corners[2] - corners[0]);
            // Coordinates are matched to corners by their place in the list, so one missing would
            // shift the rest; such a face goes without.
            if (cornerUvs.size() != corners.size()) cornerUvs.clear();
            // A face has one colour, the mean of its corners: two red and two white ones give (1,
            // 0.5, 0.5).
            builder.face(corners, outward, color / float(corners.size()), cornerUvs);
        } else if (key == "o" || key == "g" || key == "s" || key == "vn" || key == "usemtl" ||
                   key == "mtllib") {
            continue;
        } else {
            return fail(fmt::format("unknown statement '{}'", key));
        }
    }
    if (builder.triangleCount() == 0) return R::failure(fmt::format("{}: no faces", source));
    return R::success(builder.build());
}

Result<std::shared_ptr<Mesh>> loadMeshFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return Result<std::shared_ptr<Mesh>>::failure(
            fmt::format("Mesh file '{}' cannot be opened", path.string()));
    std::stringstream buffer;
    // An empty file leaves the buffer empty and ends in the "no faces" error.
    buffer << in.rdbuf();
    // The temporary string lives until parseMeshText returns, and the mesh keeps no view into it.
    return parseMeshText(buffer.str(), path.string());
}

} // namespace engine::render
