#pragma once
// Reading the game's JSON assets with full validation. Every fault is one line naming the file, the
// field (as a JSON path such as "cars[2].price") and the value, so a broken asset says exactly what
// to mend. ObjectReader walks one JSON object: each call reads one field into its destination, and
// finish() reports a field nobody asked for, or else the first bad value.
#include "content/Templates.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/Object.h"
#include "engine/ui/Sprite.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <limits>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace content::assets {

using json = nlohmann::json;
using Handle = engine::Handle<engine::GameObject>;

// Describing values in error messages.
std::string show(const json& value);
std::string wrongType(const json& value, std::string_view expected);
std::string joinPath(const std::string& base, std::string_view key);
std::string indexPath(const std::string& base, std::size_t index);

// Conversions of single values; each returns the fault, or nothing when the value is good.
template <class T> constexpr const char* integerDescription();
template <> constexpr const char* integerDescription<uint8_t>() {
    return "an 8-bit unsigned value (0..255)";
}
template <> constexpr const char* integerDescription<uint16_t>() {
    return "a 16-bit unsigned value (0..65535)";
}
template <> constexpr const char* integerDescription<int32_t>() {
    return "a 32-bit signed value (-2147483648..2147483647)";
}

template <class T> std::optional<std::string> toInteger(const json& value, T& out) {
    if (!value.is_number_integer()) return wrongType(value, "a whole number");
    constexpr auto lo = static_cast<int64_t>(std::numeric_limits<T>::min());
    constexpr auto hi = static_cast<uint64_t>(std::numeric_limits<T>::max());
    bool inRange;
    if (value.is_number_unsigned()) {
        inRange = value.get<uint64_t>() <= hi;
    } else {
        const auto v = value.get<int64_t>();
        inRange = v >= lo && (v < 0 || static_cast<uint64_t>(v) <= hi);
    }
    if (!inRange) return show(value) + " is out of range for " + integerDescription<T>();
    out = static_cast<T>(value.get<int64_t>());
    return std::nullopt;
}

struct FloatRange {
    float min;
    float max;
    const char* what; // "a volume"
};

std::optional<std::string> toFloat(const json& value, float& out, const std::optional<FloatRange>& range);

std::optional<std::string> toName(const json& value, std::string& out);

template <class E> struct EnumName {
    const char* name;
    E value;
};

template <class E>
std::optional<std::string> toEnum(const json& value, E& out, const char* typeName,
                                  std::span<const EnumName<E>> names) {
    std::string members;
    for (const auto& n : names)
        members += (members.empty() ? "" : ", ") + std::string(n.name);
    if (!value.is_string()) return wrongType(value, std::string("one of ") + members);
    for (const auto& n : names)
        if (value.get_ref<const std::string&>() == n.name) {
            out = n.value;
            return std::nullopt;
        }
    return show(value) + " names no " + typeName + " (expected one of " + members + ")";
}

std::optional<std::string> toTemplate(const json& value, Handle& out, TEMPLATE_KIND kind);

// One asset file being read: its name and the first fault found.
class AssetFile {
  public:
    explicit AssetFile(std::string displayName) : _displayName(std::move(displayName)) {}

    bool failed() const { return !_error.empty(); }
    const std::string& error() const { return _error; }
    void fail(const std::string& path, const std::string& what) {
        if (failed()) return;
        _error = _displayName + ": " + (path.empty() ? what : path + ": " + what);
    }

  private:
    std::string _displayName;
    std::string _error;
};

// Reads and parses a whole file; a syntax error or a field written twice is the file's fault.
std::optional<json> readJson(AssetFile& file, const std::filesystem::path& path);

// Reading the fields of one JSON object. Faults of this object's own values wait until finish(),
// so that a misspelt field is reported as unknown rather than as a missing required one.

enum class NEED { REQUIRED, OPTIONAL };

class ObjectReader {
  public:
    ObjectReader(AssetFile& file, const json& object, std::string path)
        : _file(file), _object(object), _path(std::move(path)) {}

    bool blocked() const { return _file.failed() || _pending.has_value(); }

    // Notes a fault found by the caller (cross-checks between fields).
    void fail(const std::string& path, std::string what) {
        if (!blocked()) _pending = Pending{path, std::move(what)};
    }

    template <class T> void integer(const char* key, T& out, NEED need) {
        if (const json* v = take(key, need)) check(joinPath(_path, key), toInteger(*v, out));
    }
    void number(const char* key, float& out, NEED need, std::optional<FloatRange> range = std::nullopt) {
        if (const json* v = take(key, need)) check(joinPath(_path, key), toFloat(*v, out, range));
    }
    void boolean(const char* key, bool& out, NEED need);
    void name(const char* key, std::string& out, NEED need) {
        if (const json* v = take(key, need)) check(joinPath(_path, key), toName(*v, out));
    }
    template <class E, std::size_t N>
    void enumeration(const char* key, E& out, NEED need, const char* typeName,
                     const EnumName<E> (&names)[N]) {
        if (const json* v = take(key, need))
            check(joinPath(_path, key), toEnum(*v, out, typeName, std::span<const EnumName<E>>(names)));
    }
    void templateRef(const char* key, Handle& out, TEMPLATE_KIND kind) {
        if (const json* v = take(key, NEED::REQUIRED)) check(joinPath(_path, key), toTemplate(*v, out, kind));
    }
    void clip(const char* key, engine::AudioClip& out) {
        if (const json* v = take(key, NEED::REQUIRED)) check(joinPath(_path, key), toName(*v, out.name));
    }
    void sprite(const char* key, engine::ui::Sprite& out) {
        if (const json* v = take(key, NEED::REQUIRED)) check(joinPath(_path, key), toName(*v, out.name));
    }

    // A list of values, each read by `element(value, index) -> fault`.
    template <class F> void list(const char* key, std::size_t minCount, F&& element) {
        const json* v = take(key, NEED::REQUIRED);
        if (!v) return;
        const std::string path = joinPath(_path, key);
        if (!v->is_array()) return check(path, wrongType(*v, "a list"));
        if (v->size() < minCount) return check(path, show(*v) + " is empty, at least one entry is needed");
        for (std::size_t i = 0; i < v->size() && !blocked(); ++i)
            check(indexPath(path, i), element((*v)[i], i));
    }
    void templateList(const char* key, std::vector<Handle>& out, TEMPLATE_KIND kind);
    void clipList(const char* key, std::vector<engine::AudioClip>& out);

    // A list of objects, each read by `element(reader, index)`, with at most maxCount entries.
    template <class F> void objectList(const char* key, std::size_t maxCount, F&& element) {
        const json* v = take(key, NEED::REQUIRED);
        if (!v) return;
        const std::string path = joinPath(_path, key);
        if (!v->is_array()) return check(path, wrongType(*v, "a list"));
        if (v->empty()) return check(path, "[] is empty, at least one entry is needed");
        if (v->size() > maxCount)
            return check(path, std::to_string(v->size()) + " entries are more than the " +
                                   std::to_string(maxCount) + " this list may hold");
        for (std::size_t i = 0; i < v->size() && !blocked(); ++i) {
            const std::string elementPath = indexPath(path, i);
            if (!(*v)[i].is_object()) return check(elementPath, wrongType((*v)[i], "an object"));
            ObjectReader reader(_file, (*v)[i], elementPath);
            element(reader, i);
            reader.finish();
        }
    }
    template <class F> void object(const char* key, F&& read) {
        const json* v = take(key, NEED::REQUIRED);
        if (!v) return;
        const std::string path = joinPath(_path, key);
        if (!v->is_object()) return check(path, wrongType(*v, "an object"));
        ObjectReader reader(_file, *v, path);
        read(reader);
        reader.finish();
    }

    // Reports the first field that no read asked for, else the first fault of a value.
    void finish();

  private:
    struct Pending {
        std::string path;
        std::string what;
    };

    const json* take(const char* key, NEED need);
    void check(const std::string& path, std::optional<std::string> fault);

    AssetFile& _file;
    const json& _object;
    std::string _path;
    std::vector<std::string> _used;
    std::optional<Pending> _pending;
};

} // namespace content::assets
