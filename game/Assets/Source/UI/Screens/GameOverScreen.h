#pragma once
// A holder of the game-over screen's parts: the panel, four statistic texts and four buttons.
// Nothing reads it; it only says so when it is made without its panel.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

#include <array>

namespace Assets::Source::UI::Screens {

class GameOverScreen : public engine::Component {
    LW_COMPONENT(GameOverScreen)

  public:
    engine::Handle<engine::GameObject> gameOverPanel;
    engine::Handle<engine::ui::Text> score;
    engine::Handle<engine::ui::Text> closeOvertakes;
    engine::Handle<engine::ui::Text> oppositeDirection;
    engine::Handle<engine::ui::Text> cashAmountEarned;
    std::array<engine::Handle<engine::ui::Button>, 4> buttons;

    void visitReferences(engine::ReferenceVisitor& v) override;

  protected:
    void awake() override;
};

} // namespace Assets::Source::UI::Screens
