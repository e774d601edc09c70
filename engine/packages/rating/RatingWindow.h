#pragma once
// The rating dialog's window: a panel over a dimmed screen on the RatingDialog's own object (so the
// dialog's start(), rate() and decline() show and hide it), with the question, five star buttons
// calling setStars(1..5), "No, thanks" calling decline() and "Rate" calling rate(). "Rate" waits for
// a star. It is operated with the mouse, or with the arrows / d-pad, Enter / A and Esc / B (which
// answers "No, thanks"); the focus starts on the fifth star and goes back where it was afterwards.
//
//     engine::rating::RatingWindowParts w = engine::rating::createRatingWindow();
//     w.rate->onClick.addListener<&RateUsDialog::RateUs>(rateUs); // the game's own rate handler
//     ratingManager->ratingWindow = w.dialog;
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/References.h"
#include "engine/packages/rating/RatingDialog.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

#include <array>
#include <string_view>

namespace engine::rating {

// Keeps the stars' colours and the "Rate" button in step with the dialog's stars.
class RatingWindow : public Component {
    LW_COMPONENT(RatingWindow)
  public:
    Handle<RatingDialog> dialog;
    std::array<Handle<ui::Text>, RatingDialog::kMaxStars> starLabels;
    Handle<ui::Button> rateButton;

    void visitReferences(ReferenceVisitor& v) override {
        v(dialog);
        for (auto& s : starLabels)
            v(s);
        v(rateButton);
    }

  protected:
    void onEnable() override { refresh(); }
    void update() override { refresh(); }

  private:
    void refresh();
    int _shownStars = -1;
};

struct RatingWindowParts {
    RatingDialog* dialog = nullptr;
    std::array<ui::Button*, RatingDialog::kMaxStars> stars{};
    ui::Button* rate = nullptr;
    ui::Button* decline = nullptr;
};

// Makes the window as a root object with a canvas of its own in the current scene, hidden until
// the dialog's start() shows it.
RatingWindowParts createRatingWindow(std::string_view name = "RatingDialog", int sortingOrder = 700);

} // namespace engine::rating
