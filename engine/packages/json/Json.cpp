#include "engine/packages/json/Json.h"

namespace engine::json {

Result<Value> parse(std::string_view text, std::string_view what) {
    // The JSON library reports syntax errors by throwing; this is where the engine catches them.
    try {
        return Result<Value>::success(Value::parse(text));
    } catch (const Value::exception& e) {
        std::string message = e.what();
        // Drop the library's "[json.exception.parse_error.101] " prefix; keep "parse error at
        // line L, column C: ...".
        if (const auto end = message.find("] ");
            message.starts_with("[json.exception.") && end != std::string::npos)
            message = message.substr(end + 2);
        if (message.starts_with("parse error")) message = "syntax error" + message.substr(11);
        return Result<Value>::failure(std::string(what) + ": " + message);
    }
}

std::string kindOf(const Value& value) {
    switch (value.type()) {
    case Value::value_t::null:
        return "null";
    case Value::value_t::object:
        return "an object";
    case Value::value_t::array:
        return "an array";
    case Value::value_t::string:
        return "a string";
    case Value::value_t::boolean:
        return "a boolean";
    case Value::value_t::discarded:
        return "nothing";
    default:
        return "a number";
    }
}

std::string expected(std::string_view kind, const Value& found) {
    std::string shown = found.dump();
    if (shown.size() > 40) shown = shown.substr(0, 37) + "...";
    return "expected " + std::string(kind) + ", found " + kindOf(found) + " (" + shown + ")";
}

} // namespace engine::json
