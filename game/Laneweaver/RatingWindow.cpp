/*
 * Polls the dialog's star count each frame and touches the labels and button only when it has
 * changed.
 */
#include "game/Laneweaver/RatingWindow.h"

namespace Laneweaver {

void RatingWindow::refresh() {
    const engine::rating::RatingDialog* d = dialog.get();
    const int stars = d ? d->stars() : 0;
    if (stars == _shownStars) return;
    // It starts at -1, which no count of 0 or more equals, so the first refresh paints even with
    // no star chosen.
    _shownStars = stars;
    for (int i = 0; i < engine::rating::RatingDialog::kMaxStars; ++i)
        if (engine::ui::Text* label = starLabels[std::size_t(i)].get())
            label->setColor(i < stars ? litStar : dimStar);
    if (engine::ui::Button* rate = rateButton.get()) rate->setInteractable(stars > 0);
}

} // namespace Laneweaver
