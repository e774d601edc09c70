/*
 * Mirrors the garage master's state onto the garage's controls. update counts frames down and
 * calls refresh, which reads ownership, prices and the car's position, then sets visibility,
 * colours and pressability through small helpers that skip values already in place. keepFocus runs
 * after the visibility changes, because it relies on which objects are active by then.
 */
#include "game/Assets/Source/UI/Components/ControlPanel.h"

#include "game/Assets/Source/DataControl/VehiclesData/CarsResourcesContainer.h"
#include "game/Assets/Source/GarageSystem/GarageMaster.h"

#include "engine/core/Log.h"
#include "engine/ui/EventSystem.h"

namespace Assets::Source::UI::Components {

namespace {

void show(engine::GameObject* g, bool visible) {
    if (g && g->activeSelf() != visible) g->setActive(visible);
}

void setColor(engine::ui::Image* image, glm::vec4 color) {
    if (image && image->color() != color) image->setColor(color);
}

void setPressable(engine::ui::Button* button, bool pressable) {
    if (button && button->interactable() != pressable) button->setInteractable(pressable);
}

} // namespace

// Passes each of the class's handles to the visitor after the base panel's. A handle field added
// to the class needs a line here too.
void ControlPanel::visitReferences(engine::ReferenceVisitor& v) {
    BasePanel::visitReferences(v);
    v(playButton);
    v(buyButton);
    v(playButtonImage);
    v(prevCarButton);
    v(nextCarButton);
    v(prevCarButtonImage);
    v(nextCarButtonImage);
    v(navigationPanel);
    v(unlockPanel);
    v(buyCarButton);
    v(carNameText);
}

// A missing reference is only logged, since refresh and its helpers test each one for null before
// using it.
void ControlPanel::initializePanel() {
    if (!playButton) engine::Log::error("Play button is null");
    if (!buyButton) engine::Log::error("Buy button is null");
    if (!prevCarButtonImage) engine::Log::error("Previous car button image is null");
    if (!nextCarButtonImage) engine::Log::error("Next car button image is null");
    if (!prevCarButton) engine::Log::error("Previous car button is null");
    if (!nextCarButton) engine::Log::error("Next car button is null");
    if (!playButtonImage) engine::Log::error("Play button image is null");
    if (!navigationPanel) engine::Log::error("Navigation panel is null");
    if (!unlockPanel) engine::Log::error("Unlock panel is null");
    // With the counter at 0 the first update takes it to -1 and refreshes immediately; after that
    // the countdown starts from counterMax.
    counter = 0;
    // The first control reads as selected from the first frame, for keyboard and pad players.
    engine::ui::EventSystem::current().showFocusFrame();
}

void ControlPanel::update() {
    if (--counter > 0) return;
    counter = counterMax;
    refresh();
}

void ControlPanel::refresh() {
    const GarageSystem::GarageMaster* garage = GarageSystem::GarageMaster::instance.get();
    if (!garage) return;
    // Play or buy.
    _isCarUnlocked = garage->isCurrentCarUnlocked;
    wheelPrice = garage->selectedWheelPrice;
    paintPrice = garage->selectedPaintPrice;
    // A price other than 0 is what marks a selected wheel pack or paint as still to be bought. On
    // a locked car the prices are ignored, because the car itself has to be bought first.
    const bool buy = _isCarUnlocked && (wheelPrice != 0 || paintPrice != 0);
    show(buyButton ? buyButton->gameObject() : nullptr, buy);
    show(playButton ? playButton->gameObject() : nullptr, !buy);
    // While Buy is shown the play button is hidden, so its colour and state are left until it
    // returns.
    if (!buy) {
        setColor(playButtonImage.get(), _isCarUnlocked ? availableColor : unavailableColor);
        setPressable(playButton.get(), _isCarUnlocked);
    }
    // The car switch buttons, unavailable at the ends of the showroom.
    const std::size_t i = garage->carSelectionIndex;
    const std::size_t n = garage->garageCars.size();
    // With three cars, index 0 gives no previous car, index 1 gives both, and index 2 gives no
    // next one because 2 + 1 equals 3.
    const bool previous = i != 0;
    const bool next = i + 1 != n;
    setColor(prevCarButtonImage.get(), previous ? availableSwitchColor : unavailableColor);
    setPressable(prevCarButton.get(), previous);
    setColor(nextCarButtonImage.get(), next ? availableSwitchColor : unavailableColor);
    setPressable(nextCarButton.get(), next);
    show(navigationPanel.get(), _isCarUnlocked);
    show(unlockPanel.get(), !_isCarUnlocked);
    // Has to follow the show calls above: it checks which controls are visible now.
    keepFocus(buy);
    const auto* cars = Assets::Source::DataControl::VehiclesData::CarsResourcesContainer::instance.get();
    // _namedCar starts at -1, so car 0 is named too. It is updated only when the name is written,
    // so a missing text, catalogue or slot means another try at the next refresh.
    if (engine::ui::Text* name = carNameText.get();
        name && cars && int(i) != _namedCar && i < cars->carsDataSlots.size()) {
        _namedCar = int(i);
        name->setText(cars->carsDataSlots[i].slotName);
    }
}

// A control that was just hidden cannot hold the keyboard and pad focus: it moves to the control
// that took its place (Drive, Buy, or the buy-car button of the unlock panel).
void ControlPanel::keepFocus(bool buy) {
    auto& events = engine::ui::EventSystem::current();
    const engine::GameObject* selected = events.currentSelectedGameObject();
    // A selection that is still visible is left alone, so the player's own choice of control isn't
    // overridden at each refresh.
    if (selected && selected->activeInHierarchy()) return;
    // Follows the same order as refresh: a locked car leads to the buy-car button, then Buy if
    // there is something to buy, otherwise Drive.
    engine::ui::Button* primary = !_isCarUnlocked ? buyCarButton.get()
                                  : buy           ? buyButton.get()
                                                  : playButton.get();
    // The button may be missing or sit under a hidden parent; the focus then stays where it was.
    if (primary && primary->gameObject()->activeInHierarchy())
        events.setSelectedGameObject(primary->gameObject());
}

} // namespace Assets::Source::UI::Components
