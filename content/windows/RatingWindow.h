#pragma once
// The rating dialog's window as the game shows it: a panel over a dimmed screen on the RatingDialog's
// own object (so the dialog's start(), rate() and decline() show and hide it), with the question,
// five star buttons calling setStars(1..5), "No, thanks" calling decline() and "Rate" (green, the
// primary action) calling rate(). "Rate" waits for a star. It is operated with the mouse, or with
// the arrows / d-pad, Enter / A and Esc / B (which answers "No, thanks"); the focus starts on the
// fifth star and goes back where it was afterwards.
//
//     content::windows::RatingWindowParts w = content::windows::createRatingWindow();
//     w.rate->onClick.addListener<&RateUsDialog::RateUs>(rateUs); // the game's own rate handler
//     ratingManager->ratingWindow = w.dialog;
#include "content/windows/PackageWindows.h"

#include "engine/packages/rating/RatingDialog.h"
#include "engine/ui/Button.h"

#include <array>
#include <string_view>

namespace content::windows {

struct RatingWindowParts {
    engine::rating::RatingDialog* dialog = nullptr;
    std::array<engine::ui::Button*, engine::rating::RatingDialog::kMaxStars> stars{};
    engine::ui::Button* rate = nullptr;
    engine::ui::Button* decline = nullptr;
};

// Makes the window as a root object with a canvas of its own in the current scene, hidden until
// the dialog's start() shows it.
RatingWindowParts createRatingWindow(std::string_view name = "RatingDialog",
                                     int sortingOrder = RATING_SORTING_ORDER);

} // namespace content::windows
