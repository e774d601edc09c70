#pragma once
// An interface test panel made of every kind of widget with the generated pictures: a nine-slice
// garage panel over a backdrop, a header with rich text and the cash with its coin, a radial timer
// partly filled, rating bars, a row of wheel slot buttons in a layout group (locked ones
// greyed with a lock), upgrade buttons with their prices, two primary buttons and a strip of the
// race's symbols. The screenshot test and the interface benchmark build it.
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace content::ui {

struct Showcase {
    engine::GameObject* canvas = nullptr;
    engine::ui::Button* play = nullptr; // shown in its normal colours
    engine::ui::Button* race = nullptr; // the one a test holds down, to show the pressed colours
    engine::ui::Image* timer = nullptr; // the radial fill
};

// Builds the panel in the current scene (the pictures must be installed for it to look right).
Showcase buildShowcase();

} // namespace content::ui
