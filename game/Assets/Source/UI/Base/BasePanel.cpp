/*
 * Hands the base panel's two object handles to the engine's reference visitor.
 */
#include "game/Assets/Source/UI/Base/BasePanel.h"

#include "engine/core/References.h"

namespace Assets::Source::UI::Base {

void BasePanel::visitReferences(engine::ReferenceVisitor& v) {
    v(panel);
    v(slotButton);
}

} // namespace Assets::Source::UI::Base
