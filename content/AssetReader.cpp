/*
 * Parses a JSON file into a checked object and converts its values one by one, turning each bad
 * value into a line of text. readJson comes first and refuses syntax errors, doubled fields and a
 * root that is not an object. ObjectReader then looks up each field through take, converts it and
 * passes the result to check, which keeps the first fault as pending. finish must come last, after
 * all fields have been asked for, because it compares the object's keys with those requests before
 * it hands the pending fault to the file.
 */
#include "content/AssetReader.h"

#include <cerrno>
#include <cmath>
#include <cstring>
#include <fstream>
#include <sstream>

namespace content::assets {
namespace {

std::string kindOf(const json& value) {
    switch (value.type()) {
    case json::value_t::null:
        return "null";
    case json::value_t::object:
        return "an object";
    case json::value_t::array:
        return "an array";
    case json::value_t::string:
        return "a string";
    case json::value_t::boolean:
        return "a boolean";
    case json::value_t::number_float:
        return "a fractional number";
    default:
        return "a number";
    }
}

// Watches the parser's events for a field written twice in one object (the JSON reader itself
// keeps the last one without a word) and remembers where it was.
class DoubledFieldWatch {
  public:
    // The callback holds a pointer to this watch, which must therefore outlive the parse. It
    // returns true for each event so that the parser discards nothing.
    json::parser_callback_t callback() {
        return [this](int, json::parse_event_t event, json& parsed) {
            switch (event) {
            case json::parse_event_t::object_start:
                openFrame(false);
                break;
            case json::parse_event_t::array_start:
                openFrame(true);
                break;
            case json::parse_event_t::key:
                onKey(parsed.get<std::string>());
                break;
            case json::parse_event_t::value:
                elementDone();
                break;
            case json::parse_event_t::object_end:
            case json::parse_event_t::array_end:
                if (!_frames.empty()) _frames.pop_back();
                // The closed object or array is itself an element of whatever contains it, so its
                // frame is popped first and the count goes up in the parent.
                elementDone();
                break;
            }
            return true;
        };
    }
    const std::optional<std::string>& doubledPath() const { return _doubledPath; }

  private:
    struct Frame {
        bool isArray = false;
        std::size_t count = 0; // arrays: index of the element being read
        std::string key;       // objects: the field being read
        std::vector<std::string> keys;
    };

    void openFrame(bool isArray) {
        Frame frame;
        frame.isArray = isArray;
        _frames.push_back(std::move(frame));
    }
    void elementDone() {
        if (!_frames.empty() && _frames.back().isArray) ++_frames.back().count;
    }

    // Only the first doubled field is kept. Its path comes from the enclosing frames: in
    // {"cars":[{"a":1},{"b":1,"b":2}]} the outer object gives "cars", the array has counted one
    // finished element and gives "cars[1]", and the result is "cars[1].b".
    void onKey(std::string key) {
        Frame& frame = _frames.back();
        if (!_doubledPath && std::find(frame.keys.begin(), frame.keys.end(), key) != frame.keys.end()) {
            std::string path;
            for (std::size_t i = 0; i + 1 < _frames.size(); ++i)
                path =
                    _frames[i].isArray ? indexPath(path, _frames[i].count) : joinPath(path, _frames[i].key);
            _doubledPath = joinPath(path, key);
        }
        frame.keys.push_back(key);
        frame.key = std::move(key);
    }

    std::vector<Frame> _frames;
    std::optional<std::string> _doubledPath;
};

} // namespace

std::string show(const json& value) {
    std::string text = value.dump();
    // A text of 81 or more bytes keeps its first 77, so with the dots it is 80 long.
    if (text.size() > 80) text = text.substr(0, 77) + "...";
    return text;
}

std::string wrongType(const json& value, std::string_view expected) {
    return show(value) + " is " + kindOf(value) + ", expected " + std::string(expected);
}

std::string joinPath(const std::string& base, std::string_view key) {
    return base.empty() ? std::string(key) : base + "." + std::string(key);
}

std::string indexPath(const std::string& base, std::size_t index) {
    return base + "[" + std::to_string(index) + "]";
}

std::optional<std::string> toFloat(const json& value, float& out, const std::optional<FloatRange>& range) {
    if (!value.is_number()) return wrongType(value, "a number");
    const double v = value.get<double>();
    // This comes before the cast because converting a double beyond the float range, such as 1e39,
    // is undefined in C++.
    if (!std::isfinite(v) || std::fabs(v) > std::numeric_limits<float>::max())
        return show(value) + " is out of range for a 32-bit float";
    // The bounds are compared in double precision, before rounding: with a maximum of 1, the value
    // 1.00000001 is refused although it would become exactly 1 as a float.
    if (range && (v < range->min || v > range->max)) {
        std::ostringstream bounds;
        bounds << range->min << ".." << range->max;
        return show(value) + " is out of range for " + range->what + " (" + bounds.str() + ")";
    }
    out = static_cast<float>(v);
    return std::nullopt;
}

std::optional<std::string> toName(const json& value, std::string& out) {
    if (!value.is_string()) return wrongType(value, "a name");
    if (value.get_ref<const std::string&>().empty()) return std::string("\"\" is empty, expected a name");
    out = value.get<std::string>();
    return std::nullopt;
}

std::optional<std::string> toTemplate(const json& value, Handle& out, TEMPLATE_KIND kind) {
    std::string name;
    if (auto fault = toName(value, name)) return fault;
    const TemplateInfo* info = templateInfo(name);
    engine::GameObject* object = info ? findTemplate(name) : nullptr;
    // A name without an info entry and one whose object is not found end here alike. Past this
    // line info cannot be null, since the object is looked up only when info exists.
    if (!object) return show(value) + " names no template";
    if (info->kind != kind)
        return show(value) + " is a " + describe(info->kind) + ", expected a " + describe(kind);
    out = object;
    return std::nullopt;
}

std::optional<json> readJson(AssetFile& file, const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        file.fail("", std::string("cannot be read (") + std::strerror(errno) + ")");
        return std::nullopt;
    }
    std::ostringstream text;
    text << in.rdbuf();
    DoubledFieldWatch watch;
    json parsed;
    // The JSON reader reports syntax errors by throwing; this is the one place they are caught.
    try {
        parsed = json::parse(text.str(), watch.callback());
    } catch (const json::exception& e) {
        std::string what = e.what();
        // Drops the library's own prefix: "[json.exception.parse_error.101] parse error at ..."
        // becomes "parse error at ...". A message of another shape stays whole.
        if (const auto end = what.find("] ");
            what.rfind("[json.exception.", 0) == 0 && end != std::string::npos)
            what = what.substr(end + 2);
        file.fail("", what);
        return std::nullopt;
    }
    // The parsed value holds just the last of the doubled fields, so the watch is the only place
    // this can still be seen.
    if (watch.doubledPath()) {
        file.fail(*watch.doubledPath(), "field appears twice");
        return std::nullopt;
    }
    if (!parsed.is_object()) {
        file.fail("", wrongType(parsed, "an object"));
        return std::nullopt;
    }
    return parsed;
}

void ObjectReader::boolean(const char* key, bool& out, NEED need) {
    const json* v = take(key, need);
    // A null here means an absent field or an earlier fault. The destination is left alone, so a
    // default set by the caller survives for an optional field.
    if (!v) return;
    if (!v->is_boolean()) return check(joinPath(_path, key), wrongType(*v, "true or false"));
    out = v->get<bool>();
}

void ObjectReader::templateList(const char* key, std::vector<Handle>& out, TEMPLATE_KIND kind) {
    out.clear();
    list(key, 1, [&](const json& v, std::size_t) {
        Handle h;
        auto fault = toTemplate(v, h, kind);
        // The entry is added even when it is faulty, as a default handle. After a fault the list
        // may thus be partly filled, and its contents count only if the file has not failed.
        out.push_back(h);
        return fault;
    });
}

void ObjectReader::clipList(const char* key, std::vector<engine::AudioClip>& out) {
    out.clear();
    list(key, 1, [&](const json& v, std::size_t) {
        engine::AudioClip c;
        auto fault = toName(v, c.name);
        out.push_back(std::move(c));
        return fault;
    });
}

void ObjectReader::finish() {
    if (_file.failed()) return;
    // Unknown fields go before the pending fault. If "price" is misspelt "prise", reading "price"
    // leaves a pending "required field is missing", but this loop finds "prise" among the keys
    // nobody asked for and reports that instead.
    for (const auto& [key, value] : _object.items())
        if (std::find(_used.begin(), _used.end(), key) == _used.end())
            return _file.fail(joinPath(_path, key), "unknown field (value " + show(value) + ")");
    if (_pending) _file.fail(_pending->path, _pending->what);
}

const json* ObjectReader::take(const char* key, NEED need) {
    // The key is noted before the blocked test, so that reads made after a fault still count as
    // asked for. Otherwise finish would call those valid fields unknown.
    _used.emplace_back(key);
    if (blocked()) return nullptr;
    const auto it = _object.find(key);
    if (it == _object.end()) {
        if (need == NEED::REQUIRED) fail(joinPath(_path, key), "required field is missing");
        return nullptr;
    }
    // The pointer leads into the object being read and is valid only while that JSON value lives.
    return &*it;
}

void ObjectReader::check(const std::string& path, std::optional<std::string> fault) {
    if (fault) fail(path, std::move(*fault));
}

} // namespace content::assets
