/*
 * Writes the chosen world into the game configuration and makes the buttons and showroom worlds
 * follow it. The configuration is the only record of the choice: update reads it back each frame,
 * so a change made elsewhere shows up too.
 */
#include "game/Assets/Source/UI/Components/LocationPanel.h"

#include "game/Assets/Source/Audio/Components/AudioObject.h"
#include "game/Assets/Source/DataControl/GameData/GameDataContainer.h"
#include "game/Laneweaver/ChoiceMark.h"

namespace Assets::Source::UI::Components {

using DataControl::GameData::GameDataContainer;
using DataControl::GameData::WORLD_TYPE;

// The number is cast unchecked and later compared with the array index, so WORLD_TYPE,
// worldButtons and worlds must keep the same order. The closing update shows the choice without
// waiting for the next frame.
void LocationPanel::choose(int world) {
    if (GameDataContainer* data = GameDataContainer::instance)
        data->worldType = static_cast<WORLD_TYPE>(world);
    if (auto* sounds = Audio::Components::AudioObject::instance.get()) sounds->playClickSound();
    update();
}

void LocationPanel::chooseLocationWorldA() {
    choose(0);
}
void LocationPanel::chooseLocationWorldB() {
    choose(1);
}
void LocationPanel::chooseLocationWorldC() {
    choose(2);
}

void LocationPanel::update() {
    const GameDataContainer* data = GameDataContainer::instance;
    if (!data) return;
    const int chosen = static_cast<int>(data->worldType);
    for (std::size_t i = 0; i < worldButtons.size(); ++i) {
        engine::GameObject* b = worldButtons[i].get();
        if (b && Laneweaver::markedChosen(b) != (int(i) == chosen))
            Laneweaver::markChoice(b, int(i) == chosen);
        if (engine::GameObject* w = worlds[i].get(); w && w->activeSelf() != (int(i) == chosen))
            w->setActive(int(i) == chosen);
    }
}

} // namespace Assets::Source::UI::Components
