#pragma once

// Saves and loads the game's progress files, ProfileData.dat and CarsData.dat. They are MS-NRBF
// streams (the .NET BinaryFormatter format), byte for byte what BinaryFormatter writes for the
// same values, so the files stay interchangeable with the C# tools.
//
// Strings: equal string values are written once and shared (later occurrences are references),
// the empty string included. A null name (std::nullopt) is written as a null object.

#include <concepts>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <vector>

#include "engine/core/Result.h"
#include "game/Assets/Source/DataControl/Components/CarsDataObject.h"
#include "game/Assets/Source/DataControl/Components/ProfileDataObject.h"

namespace KestrowUtility {

// The records that can be the root of a save file.
template <typename T>
concept SaveRecord = std::same_as<T, Assets::Source::DataControl::Components::ProfileDataObject> ||
    std::same_as<T, Assets::Source::DataControl::Components::CarsDataObject>;

class DataSerializer {
  public:
    // Writes objectToWrite as the whole content of filePath. With append false (the normal case)
    // the file is replaced safely: the stream goes to a temporary file in the same folder, which
    // is flushed to disk and renamed over the old file, and the folder is flushed; if anything
    // fails the old file stays as it was. With append true the stream is added to the end of the
    // file. Values the reader would refuse (an array longer than 65536, a name that is not UTF-8)
    // are refused here too.
    template <SaveRecord T>
    static engine::Result<void> WriteToBinaryFile(const std::filesystem::path& filePath,
                                                  const T& objectToWrite, bool append = false);

    // Reads a save file. The value is std::nullopt when the file's root object is null. Fails on
    // a missing or unreadable file, a stream that is not valid MS-NRBF, or a root of another
    // class. Bytes after the end of the stream are ignored, with a warning in the result.
    template <SaveRecord T>
    static engine::Result<std::optional<T>> ReadFromBinaryFile(const std::filesystem::path& filePath);

    // The bytes WriteToBinaryFile would write to filePath (named in the error): the same checks,
    // nothing written.
    template <SaveRecord T>
    static engine::Result<std::vector<uint8_t>> fileBytes(const std::filesystem::path& filePath,
                                                          const T& objectToWrite);

    // The same in memory. serialize() expects names in UTF-8.
    template <SaveRecord T> static std::vector<uint8_t> serialize(const T& objectToWrite);

    template <SaveRecord T>
    static engine::Result<std::optional<T>> deserialize(std::span<const uint8_t> bytes);
};

} // namespace KestrowUtility
