#pragma once
// The version document fetched at start: which application version has ads switched off, per
// platform. Its JSON form:
//
//     { "MPlatform": [ { "platformname": "Android", "version": 1.2 },
//                      { "platformname": "Desktop", "version": 1.0 } ] }
//
// Entry 0 is for Android, entry 1 for every other platform. The field names are the document's
// member names. The game's reader of the document uses these records as its own.
#include "engine/core/Result.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine::web {

struct VersionPlatform {
    std::string platformname; // not read by the game; may be absent
    double version = 0;
};

struct VersionDocument {
    std::vector<VersionPlatform> MPlatform;
};

// A document that is not JSON, lacks `MPlatform`, or holds a value of the wrong kind is an error
// naming the place ("version document: MPlatform[1].version: expected a number, found ...").
// Members the records do not have are ignored.
Result<VersionDocument> readVersionDocument(std::string_view text);

} // namespace engine::web
