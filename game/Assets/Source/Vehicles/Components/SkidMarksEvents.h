#pragma once
// The skid marks' static events, declared ahead of the skid marks themselves so that the player
// car can listen from the start. Only SkidMarks raises them: Begin with true when a mark of that
// side shows, End with false when it hides. Nobody listening is no news.
#include "game/Assets/Source/Utilities/Event.h"

namespace Assets::Source::Vehicles::Components {

class SkidMarks;

struct SkidMarksEvents {
    using Slip = Utilities::Event<SkidMarks, bool>;
    static inline Slip onSlipLeftBegin{"onSlipLeftBegin", Utilities::NoListeners::Level::SILENT};
    static inline Slip onSlipLeftEnd{"onSlipLeftEnd", Utilities::NoListeners::Level::SILENT};
    static inline Slip onSlipRightBegin{"onSlipRightBegin", Utilities::NoListeners::Level::SILENT};
    static inline Slip onSlipRightEnd{"onSlipRightEnd", Utilities::NoListeners::Level::SILENT};
};

} // namespace Assets::Source::Vehicles::Components
