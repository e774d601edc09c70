#pragma once
// The road kind of the next race, one way or two ways, each with the player's best score on it.
// Choosing one grows its button (to 1.1 over `scaleSpeed`), shrinks the other back and writes the
// game configuration; the chosen one also shows its frame. The best scores are written every frame
// they differ from what is shown.
#include "game/Assets/Source/UI/Base/BasePanel.h"

#include "engine/core/References.h"
#include "engine/ui/Text.h"

#include <cstdint>
#include <string>

namespace Assets::Source::UI::Components {

class GameTypePanel : public Base::BasePanel {
    LW_COMPONENT(GameTypePanel)

  public:
    engine::Handle<engine::ui::Text> highestScoreOneWayText;
    engine::Handle<engine::ui::Text> highestScoreTwoWaysText;
    engine::Handle<engine::GameObject> oneWayButton;
    engine::Handle<engine::GameObject> twoWayButton;
    float scaleSpeed = 0.3f;

    void initializePanel() override;
    void selectGameTypeOneWay();
    void selectGameTypeTwoWays();

    void visitReferences(engine::ReferenceVisitor& v) override {
        BasePanel::visitReferences(v);
        v(highestScoreOneWayText);
        v(highestScoreTwoWaysText);
        v(oneWayButton);
        v(twoWayButton);
    }

  protected:
    void awake() override { initializePanel(); }
    void start() override;
    void update() override;

  private:
    void select(bool twoWays);
    void writeScore(const engine::Handle<engine::ui::Text>& text, int32_t score);

    std::string _scratch;
};

} // namespace Assets::Source::UI::Components
