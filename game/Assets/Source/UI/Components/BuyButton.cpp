/*
 * Turns the garage master's current wheel or paint selection into a purchase request and shows its
 * price. The panels' reports set the kind in _reported; prepare then looks the selection up in the
 * catalogue and fills the request, the price and the matching record. Enabling, each frame's
 * update and a click all go through prepare, so they share one rule for what is bought. A click
 * raises onBuyClicked with the request that prepare has just built.
 */
#include "game/Assets/Source/UI/Components/BuyButton.h"

#include "game/Assets/Source/DataControl/VehiclesData/CarsResourcesContainer.h"
#include "game/Assets/Source/GarageSystem/GarageMaster.h"
#include "game/Assets/Source/UI/Components/PaintPanel.h"
#include "game/Assets/Source/UI/Components/WheelsPanel.h"

#include <fmt/format.h>
#include <iterator>

namespace Assets::Source::UI::Components {

using Base::PANEL_TYPE;
using DataControl::VehiclesData::CarsResourcesContainer;
using GarageSystem::GarageMaster;

namespace {

// The catalogue's wheel or paint record at the garage master's selection, if there is one.
const DataControl::CarsData::Components::WheelSpecifications* selectedWheel() {
    // The index is checked against the catalogue's size before it is used, so callers must be
    // ready for null: no garage master, no catalogue or an index past the end.
    const GarageMaster* garage = GarageMaster::instance.get();
    const CarsResourcesContainer* cars = CarsResourcesContainer::instance;
    if (!garage || !cars || garage->wheelsSelectionIndex >= cars->wheelsDataSlots.size()) return nullptr;
    return &cars->wheelsDataSlots[garage->wheelsSelectionIndex].wheelSpecs;
}

const DataControl::CarsData::Components::PaintSpecifications* selectedPaint() {
    const GarageMaster* garage = GarageMaster::instance.get();
    const CarsResourcesContainer* cars = CarsResourcesContainer::instance;
    if (!garage || !cars || garage->paintSelectionIndex >= cars->paintDataSlots.size()) return nullptr;
    return &cars->paintDataSlots[garage->paintSelectionIndex].paintSpecs;
}

// Having no record counts as owned, because there is nothing to sell. This keeps prepare from
// switching to a kind that has no selection.
bool owned(PANEL_TYPE type) {
    if (type == PANEL_TYPE::WHEELS) {
        const auto* w = selectedWheel();
        return !w || w->isUnlocked;
    }
    const auto* p = selectedPaint();
    return !p || p->isUnlocked;
}

} // namespace

void BuyButton::subscribe() {
    PaintPanel::onActive.subscribe<&BuyButton::receivePanelReport>(this);
    WheelsPanel::onActive.subscribe<&BuyButton::receivePanelReport>(this);
}

void BuyButton::unsubscribe() {
    PaintPanel::onActive.unsubscribe<&BuyButton::receivePanelReport>(this);
    WheelsPanel::onActive.unsubscribe<&BuyButton::receivePanelReport>(this);
}

void BuyButton::awake() {
    // The base class's own awake runs before the button joins the panels' events.
    BaseSlotButton::awake();
    subscribe();
}

void BuyButton::onEnable() {
    if (!_reported) _reported = PANEL_TYPE::WHEELS;
    // Prepares at once, so a request can exist before the first update.
    prepare(*_reported);
}

void BuyButton::receivePanelReport(PANEL_TYPE type) {
    if (!isActiveAndEnabled()) return;
    // prepare treats every kind other than WHEELS as paint, so other panel kinds have to be
    // stopped here.
    if (type != PANEL_TYPE::WHEELS && type != PANEL_TYPE::PAINT) return;
    _reported = type;
    prepare(type);
}

void BuyButton::prepare(PANEL_TYPE type) {
    // Buy what the player still lacks: the reported kind, or the other when only that one is
    // not owned.
    const PANEL_TYPE other = type == PANEL_TYPE::WHEELS ? PANEL_TYPE::PAINT : PANEL_TYPE::WHEELS;
    // With owned wheels and a locked paint, a WHEELS report becomes PAINT. If both are locked or
    // both are owned, the reported kind stands. Only the local type changes, so _reported keeps
    // the panel's choice for the next frame.
    if (owned(type) && !owned(other)) type = other;
    if (type == PANEL_TYPE::WHEELS) {
        const auto* wheel = selectedWheel();
        if (!wheel) return;
        // The other kind's record is reset, so only one of the two public records describes an
        // item.
        purchasePaintObject = {false, 0};
        purchaseWheelObject = *wheel;
        purchasePrice = wheel->price;
        selectionDatas = GarageSystem::BuyRequest{purchaseWheelObject, purchasePrice};
    } else {
        const auto* paint = selectedPaint();
        if (!paint) return;
        purchaseWheelObject = {false, 0};
        purchasePaintObject = *paint;
        purchasePrice = paint->price;
        selectionDatas = GarageSystem::BuyRequest{purchasePaintObject, purchasePrice};
    }
}

void BuyButton::update() {
    if (!_reported) return;
    prepare(*_reported);
    engine::ui::Text* text = priceText.get();
    // _shownPrice starts at -1, which a uint16_t price can't equal, so even a price of 0 is
    // written the first time. While the text is missing _shownPrice stays as it is, and the price
    // is written once there is one.
    if (!text || _shownPrice == purchasePrice) return;
    _shownPrice = purchasePrice;
    _scratch.clear();
    fmt::format_to(std::back_inserter(_scratch), "{}", purchasePrice);
    text->setText(_scratch);
}

void BuyButton::sendSelectionDatas() {
    // A click before any panel reported sends nothing.
    if (!_reported) return;
    // The selection may have moved since the last update, so the request is rebuilt at the click.
    prepare(*_reported);
    if (selectionDatas) onBuyClicked.raise(*selectionDatas);
}

} // namespace Assets::Source::UI::Components
