/*
 * Sells paints and puts them on the garage's cars, with the preference store as the lasting
 * record. The start replays that record, hiding the sale marks of bought colours and repainting
 * the cars; SetPaint handles one press, from payment to painting, and adds to the record. The
 * lists are matched by index (colour, price and button; car and garage selection), so their orders
 * must stay in step.
 */
#include "game/Global/CustomPaintPanel.h"

#include "game/Assets/Source/DataControl/Profile/ProfileDataContainer.h"
#include "game/Assets/Source/GarageSystem/GarageMaster.h"

#include "engine/core/Log.h"
#include "engine/platform/Prefs.h"
#include "engine/render/MeshRenderer.h"

using Assets::Source::DataControl::Profile::ProfileDataContainer;

namespace {

// The renderer of "BodyMesh" under the car's second child (the body node).
engine::render::MeshRenderer* bodyRenderer(const engine::GameObject* car) {
    // The body is child 1, so two children are needed; a null result makes applyColor do nothing.
    if (!car || car->transform()->childCount() < 2) return nullptr;
    engine::Transform* body = car->transform()->getChild(1)->find("BodyMesh");
    return body ? body->gameObject()->getComponent<engine::render::MeshRenderer>() : nullptr;
}

} // namespace

void CustomPaintPanel::start() {
    // Starts at 1 because colour 0 is the default paint, which SetPaint never sells.
    for (std::size_t i = 1; i < paintButton.size(); ++i)
        if (const engine::Transform* button = paintButton[i].get();
            button && engine::Prefs::getInt(button->gameObject()->name(), 0) == BOUGHT)
            hideForSaleMarks(i);
    for (const auto& car : customCars) {
        const engine::GameObject* c = car.get();
        if (!c) continue;
        // A car that was never painted reads 0, the default paint. An index outside the colour
        // list is skipped, and the car keeps its material's colour.
        const int32_t index = engine::Prefs::getInt(c->name(), 0);
        if (index >= 0 && std::size_t(index) < customColors.size())
            applyColor(c, customColors[std::size_t(index)]);
    }
}

void CustomPaintPanel::SetPaint(int32_t index) {
    if (index < 0 || std::size_t(index) >= customColors.size() || std::size_t(index) >= paintPrice.size()) {
        engine::Log::error("Custom paint index out of range");
        return;
    }
    ProfileDataContainer* profile = ProfileDataContainer::instance;
    // Without a profile the cash counts as 0, so even a price of 0 is refused below.
    const int32_t cash = profile ? profile->getUserCash() : 0;
    // The cash must be more than the price, for every colour, bought or not.
    if (paintPrice[std::size_t(index)] >= cash) return;
    const engine::Transform* button =
        std::size_t(index) < paintButton.size() ? paintButton[std::size_t(index)].get() : nullptr;
    // The key's presence alone marks the colour as owned, so a later press repaints without
    // charging again.
    if (index > 0 && button && !engine::Prefs::hasKey(button->gameObject()->name())) {
        engine::Prefs::setInt(button->gameObject()->name(), BOUGHT);
        hideForSaleMarks(std::size_t(index));
        // Prices have to stay within 0 to 65535, the range this cast keeps.
        if (profile) profile->subtractCash(static_cast<uint16_t>(paintPrice[std::size_t(index)]));
    }
    const auto* garage = Assets::Source::GarageSystem::GarageMaster::instance.get();
    _carIndex = garage ? garage->carSelectionIndex : 0;
    if (_carIndex >= customCars.size()) return;
    const engine::GameObject* car = customCars[_carIndex].get();
    if (!car) return;
    applyColor(car, customColors[std::size_t(index)]);
    // Stored under the car's name, which start reads back, so each car needs a name of its own.
    engine::Prefs::setInt(car->name(), index);
}

void CustomPaintPanel::applyColor(const engine::GameObject* car, glm::vec4 color) const {
    if (engine::render::MeshRenderer* body = bodyRenderer(car); body && body->sharedMaterial)
        body->sharedMaterial->setColor(color);
}

void CustomPaintPanel::hideForSaleMarks(std::size_t index) const {
    const engine::Transform* button = paintButton[index].get();
    if (!button) return;
    // Children after the second are left as they are.
    for (std::size_t c = 0; c < 2 && c < button->childCount(); ++c)
        button->getChild(c)->gameObject()->setActive(false);
}
