#include "game/Assets/Source/DataControl/Components/CarsDataObject.h"

namespace Assets::Source::DataControl::Components {

// Defined here rather than in the header so that the member-wise comparison of the four vectors
// is compiled once.
bool CarsDataObject::operator==(const CarsDataObject&) const = default;

} // namespace Assets::Source::DataControl::Components
