/*
 * Switches between three page objects through one routine. Each opener hands show() a page with
 * its matching first control, and show() activates that page, moves the focus and plays the click.
 */
#include "game/Laneweaver/GaragePages.h"

#include "game/Assets/Source/Audio/Components/AudioObject.h"
#include "game/Global/GameManager.h"

#include "engine/ui/EventSystem.h"

namespace Laneweaver {

void GaragePages::show(const engine::Handle<engine::GameObject>& page,
                       const engine::Handle<engine::GameObject>& first) {
    // Pages are told apart by the address of their handle member, so `page` must refer to one of
    // these three members; a copied handle would match none and switch them all off.
    for (const auto* p : {&garagePage, &raceSetupPage, &levelSelectionPage})
        if (engine::GameObject* g = p->get(); g && g->activeSelf() != (p == &page)) g->setActive(p == &page);
    auto& events = engine::ui::EventSystem::current();
    events.setFirstSelectedGameObject(first.get());
    events.setSelectedGameObject(first.get());
    if (auto* sounds = Assets::Source::Audio::Components::AudioObject::instance.get())
        sounds->playClickSound();
}

void GaragePages::openGarage() {
    show(garagePage, garageFirst);
}

void GaragePages::openRaceSetup() {
    show(raceSetupPage, raceSetupFirst);
}

void GaragePages::openLevelSelection() {
    show(levelSelectionPage, levelSelectionFirst);
}

void GaragePages::leaveLevelSelection() {
    GameManager::Instance().isForLevel = false;
    openGarage();
}

} // namespace Laneweaver
