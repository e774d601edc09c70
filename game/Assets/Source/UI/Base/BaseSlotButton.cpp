/*
 * Counts a press and plays its click sound; without an audio object the press still counts.
 */
#include "game/Assets/Source/UI/Base/BaseSlotButton.h"

#include "game/Assets/Source/Audio/Components/AudioObject.h"

namespace Assets::Source::UI::Base {

void BaseSlotButton::playClick() {
    ++_presses;
    if (auto* sounds = Audio::Components::AudioObject::instance.get()) sounds->playClickSound();
}

} // namespace Assets::Source::UI::Base
