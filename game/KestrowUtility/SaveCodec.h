#pragma once

// The save-data classes as they appear in an NRBF stream, and the mapping between them and the
// C++ records. The stream credits them to the C# library GameData. Reading follows
// BinaryFormatter, so that files of other versions of the classes load as they do there: classes
// are matched by full name whatever library a stream names, and members by name in any order; a
// member the record does not have is skipped, and one the stream lacks keeps its default (0, false,
// null). A member that is there must have the type BinaryFormatter gives it and appear once, and
// every class the stream names must be one of the save-data classes; anything else is refused with
// a message saying where and why.

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "engine/core/Result.h"
#include "game/Assets/Source/DataControl/Components/CarsDataObject.h"
#include "game/Assets/Source/DataControl/Components/ProfileDataObject.h"
#include "game/KestrowUtility/NrbfReader.h"

namespace KestrowUtility::SaveCodec {

inline constexpr std::string_view kLibraryName =
    "GameData, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";

inline constexpr std::string_view kProfileDataObject =
    "Assets.Source.DataControl.Components.ProfileDataObject";
inline constexpr std::string_view kCarsDataObject = "Assets.Source.DataControl.Components.CarsDataObject";
inline constexpr std::string_view kVehicleCreatorModule =
    "Assets.Source.Vehicles.Components.VehicleCreatorModule";
inline constexpr std::string_view kCarSpecifications =
    "Assets.Source.DataControl.CarsData.Components.CarSpecifications";
inline constexpr std::string_view kWheelSpecifications =
    "Assets.Source.DataControl.CarsData.Components.WheelSpecifications";
inline constexpr std::string_view kPaintSpecifications =
    "Assets.Source.DataControl.CarsData.Components.PaintSpecifications";

std::vector<uint8_t> encode(const Assets::Source::DataControl::Components::ProfileDataObject& profile);
std::vector<uint8_t> encode(const Assets::Source::DataControl::Components::CarsDataObject& cars);

// Maps the root of a parsed stream onto a record; std::nullopt when the root is a null object.
engine::Result<std::optional<Assets::Source::DataControl::Components::ProfileDataObject>>
decodeProfile(const Nrbf::ReadStream& stream);
engine::Result<std::optional<Assets::Source::DataControl::Components::CarsDataObject>>
decodeCars(const Nrbf::ReadStream& stream);

// The class name of the root object, or empty when the root is null or not a class instance.
std::string_view rootClassName(const Nrbf::ReadStream& stream);

} // namespace KestrowUtility::SaveCodec
