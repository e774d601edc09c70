#pragma once

// `laneweaver --dump-save FILE`: a save file as JSON, for bug reports and for comparing with the
// C# tools. The text is the canonical dump of those tools, byte for byte: ASCII, "$type" first,
// members in declaration order, one-line containers when all children are scalars, two-space
// indentation otherwise, and a final newline.

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>

#include "engine/core/Result.h"
#include "game/Assets/Source/DataControl/Components/CarsDataObject.h"
#include "game/Assets/Source/DataControl/Components/ProfileDataObject.h"

namespace KestrowUtility {

// Reads a ProfileData.dat or CarsData.dat (whichever class the root is) and returns its dump.
// A stream whose root is null is refused, as the game refuses it. Bytes after the end of the stream
// give a warning.
engine::Result<std::string> dumpSaveFile(const std::filesystem::path& path);

// The same for a stream in memory.
engine::Result<std::string> dumpSaveData(std::span<const uint8_t> bytes);

// The dump of a record.
std::string dumpJson(const Assets::Source::DataControl::Components::ProfileDataObject& profile);
std::string dumpJson(const Assets::Source::DataControl::Components::CarsDataObject& cars);

} // namespace KestrowUtility
