#pragma once

// What the save-file reader promises for any input, checked by the fuzzer on every input and by
// the regression test on the inputs it keeps: every failure has a message, whatever is read
// saves back to a stream that reads to the same value, and the dump agrees with the typed
// readers and, like the game, refuses a stream that holds no record (a null root). Returns an empty string
// when all holds, else what broke.

#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "game/KestrowUtility/DataSerializer.h"
#include "game/KestrowUtility/SaveDump.h"

namespace SaveReaderChecks {

template <typename T>
std::string roundTrip(const engine::Result<std::optional<T>>& read, const engine::Result<std::string>& dump) {
    using KestrowUtility::DataSerializer;
    if (!read.ok()) return read.error().empty() ? "a failure without a message" : "";
    if (!read->has_value()) return dump.ok() ? "the dump accepted a null root, which the game refuses" : "";
    if (!dump.ok()) return "the dump refused a stream the reader accepted: " + dump.error();
    const T& value = **read;
    const std::vector<uint8_t> again = DataSerializer::serialize(value);
    const auto back = DataSerializer::deserialize<T>(again);
    if (!back.ok()) return "our own stream of the value did not read: " + back.error();
    if (!back->has_value() || !(**back == value)) return "the value changed in a save/load round trip";
    if (!back.warning().empty()) return "our own stream has trailing bytes";
    if (*dump != KestrowUtility::dumpJson(value)) return "the dump differs from the record's dump: " + *dump;
    return "";
}

inline std::string check(std::span<const uint8_t> bytes) {
    using Assets::Source::DataControl::Components::CarsDataObject;
    using Assets::Source::DataControl::Components::ProfileDataObject;
    using KestrowUtility::DataSerializer;
    const auto profile = DataSerializer::deserialize<ProfileDataObject>(bytes);
    const auto cars = DataSerializer::deserialize<CarsDataObject>(bytes);
    const auto dump = KestrowUtility::dumpSaveData(bytes);
    if (std::string broken = roundTrip(profile, dump); !broken.empty()) return "profile: " + broken;
    if (std::string broken = roundTrip(cars, dump); !broken.empty()) return "cars: " + broken;
    if (!dump.ok() && dump.error().empty()) return "a dump failure without a message";
    // A non-null root has one class, so at most one of the typed readers can accept it.
    if (profile.ok() && cars.ok() && (profile->has_value() || cars->has_value()))
        return "both readers accepted the stream";
    // The dump decides like the game: it shows a stream only when one of the readers found a record.
    const bool record = (profile.ok() && profile->has_value()) || (cars.ok() && cars->has_value());
    if (dump.ok() && !record) return "the dump accepted a stream the game refuses";
    return "";
}

} // namespace SaveReaderChecks
