/*
 * Shows one wheel pack at all four corners of a garage car and hands out its front-left copy.
 */
#include "game/Assets/Source/GarageSystem/Components/GarageCar.h"

#include <algorithm>

namespace Assets::Source::GarageSystem::Components {

void GarageCar::visibleWheels(uint8_t index) {
    const std::size_t n = wheelsFL.size();
    // Without this check n - 1 would wrap around to a huge index.
    if (n == 0) return;
    // With 4 packs, index 7 shows pack 3; frontLeftWheel(7) gives nullptr instead.
    const std::size_t shown = std::min<std::size_t>(index, n - 1);
    for (auto* list : {&wheelsFL, &wheelsFR, &wheelsRL, &wheelsRR})
        for (std::size_t i = 0; i < n && i < list->size(); ++i)
            if (engine::GameObject* wheel = (*list)[i].get(); wheel && wheel->activeSelf() != (i == shown))
                wheel->setActive(i == shown);
}

engine::GameObject* GarageCar::frontLeftWheel(uint8_t index) const {
    return index < wheelsFL.size() ? wheelsFL[index].get() : nullptr;
}

} // namespace Assets::Source::GarageSystem::Components
