#pragma once
// Reading JSON text without exceptions reaching the caller: a syntax error is a Result error that
// names the document and the place ("version document: syntax error at line 3, column 7: ...").
// Also the small helpers that describe values in messages about a document's structure.
#include "engine/core/Result.h"

#include <nlohmann/json.hpp>

#include <string>
#include <string_view>

namespace engine::json {

using Value = nlohmann::json;

// `what` names the document in the message (a file name, "version document").
Result<Value> parse(std::string_view text, std::string_view what);

// "a string", "a number", "an object" ...
std::string kindOf(const Value& value);
// "expected a number, found a string ("1.0")"
std::string expected(std::string_view kind, const Value& found);

} // namespace engine::json
