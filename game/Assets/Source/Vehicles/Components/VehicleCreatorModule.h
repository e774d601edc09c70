#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace Assets::Source::Vehicles::Components {

// What the vehicle creator needs to assemble the player's current car: the resources of body,
// wheels and paint, and the car's ratings.
//
// The names are optional because the saved form is a C# class whose strings may be null: a file
// written by the C# tools can hold a null name, and it must save back exactly as it was read
// (null and "" are different records in the stream). The game itself always sets the names;
// treat std::nullopt like "no resource".
struct VehicleCreatorModule {
    std::optional<std::string> bodyResourceName;
    std::optional<std::string> wheelResourceName;
    std::optional<std::string> paintResourceName;
    uint16_t speed = 0;
    uint16_t handling = 0;
    uint16_t braking = 0;

    friend bool operator==(const VehicleCreatorModule&, const VehicleCreatorModule&) = default;
};

} // namespace Assets::Source::Vehicles::Components
