/*
 * Publishes the container before checking it, and a missing button template is only logged, so
 * code using these handles can still meet a null one.
 */
#include "game/Assets/Source/DataControl/UI/UiDataContainer.h"

#include "engine/core/Log.h"

namespace Assets::Source::DataControl::UI {

void UiDataContainer::initializeContainer() {
    instance = this;
    if (!paintSlotButton) engine::Log::error("Paint slot button prefab is null");
    if (!wheelSlotButton) engine::Log::error("Wheel slot button prefab is null");
    if (!upgradeButton) engine::Log::error("Upgrade slot button prefab is null");
}

} // namespace Assets::Source::DataControl::UI
