#pragma once
// The rating dialog's window at work: it keeps the stars' colours and the "Rate" button in step with
// the dialog's stars (lit up to the one chosen; "Rate" waits for a star). The window itself, a panel
// over a dimmed screen on the dialog's own object, is built by content/windows/RatingWindow.h.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/References.h"
#include "engine/packages/rating/RatingDialog.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

#include <array>
#include <glm/vec4.hpp>

namespace Laneweaver {

class RatingWindow : public engine::Component {
    LW_COMPONENT(RatingWindow)
  public:
    engine::Handle<engine::rating::RatingDialog> dialog;
    std::array<engine::Handle<engine::ui::Text>, engine::rating::RatingDialog::kMaxStars> starLabels;
    engine::Handle<engine::ui::Button> rateButton;
    glm::vec4 litStar{1.0f}; // a star up to the one chosen
    glm::vec4 dimStar{1.0f}; // the others

    void visitReferences(engine::ReferenceVisitor& v) override {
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

} // namespace Laneweaver
