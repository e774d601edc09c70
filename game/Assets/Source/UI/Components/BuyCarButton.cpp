/*
 * Keeps a purchase request for the car now shown in the garage and displays its price. Both update
 * and a click call refresh, which copies the catalogue slot and price into _request; the click
 * then raises onBuyCarClick with it.
 */
#include "game/Assets/Source/UI/Components/BuyCarButton.h"

#include "game/Assets/Source/DataControl/VehiclesData/CarsResourcesContainer.h"
#include "game/Assets/Source/GarageSystem/GarageMaster.h"

#include <fmt/format.h>
#include <iterator>

namespace Assets::Source::UI::Components {

using DataControl::VehiclesData::CarsResourcesContainer;

void BuyCarButton::refresh() {
    const auto* garage = GarageSystem::GarageMaster::instance.get();
    CarsResourcesContainer* cars = CarsResourcesContainer::instance;
    // Without a valid selection the request, index and price keep their last values.
    if (!garage || !cars || garage->carSelectionIndex >= cars->carsDataSlots.size()) return;
    _carIndex = garage->carSelectionIndex;
    const auto& slot = cars->carsDataSlots[_carIndex];
    purchasePrice = slot.carSpecs.price;
    // Assigning over the held slot reuses its name's storage: a steady frame allocates nothing.
    if (auto* held = std::get_if<DataControl::VehiclesData::CarDataSlot>(&_request.item))
        *held = slot;
    else
        _request.item = slot;
    _request.price = purchasePrice;
}

void BuyCarButton::update() {
    refresh();
    engine::ui::Text* text = priceText.get();
    // The text is rebuilt only when the price changes; the initial -1 lets a price of 0 through.
    if (!text || _shownPrice == purchasePrice) return;
    _shownPrice = purchasePrice;
    _scratch.clear();
    fmt::format_to(std::back_inserter(_scratch), "{}", purchasePrice);
    text->setText(_scratch);
}

void BuyCarButton::onPointerClick() {
    playClick();
    BaseSlotButton::onPointerClick();
}

void BuyCarButton::sendSelectionDatas() {
    refresh();
    // The item is still empty if no refresh has found a car, and then nothing is sent.
    if (std::holds_alternative<std::monostate>(_request.item)) return;
    onBuyCarClick.raise(_request);
}

} // namespace Assets::Source::UI::Components
