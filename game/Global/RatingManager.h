#pragma once
// Counts the starts of its scene and hands the count to the rating window. Before its first frame
// it adds one to "gameOpenCounter" in the preference store (0 when absent) and passes the new
// count to the rating dialog's start(), which shows the window once the count reaches its reminder
// threshold unless the player has answered before. The game puts it in the menu scene, so the
// count grows with every visit of the menu, for the life of the installation.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/References.h"
#include "engine/packages/rating/RatingDialog.h"

class RatingManager : public engine::Component {
    LW_COMPONENT(RatingManager)

  public:
    static constexpr const char* OPEN_COUNTER_KEY = "gameOpenCounter";

    engine::Handle<engine::rating::RatingDialog> ratingWindow;

    void visitReferences(engine::ReferenceVisitor& v) override { v(ratingWindow, "Rating window"); }

  protected:
    void awake() override { reportNullReferences(); }
    void start() override;
};
