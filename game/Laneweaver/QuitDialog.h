#pragma once
// "Quit the game?" on the main menu: Esc (or the pad's B) with no window open over the menu asks,
// and so does the menu's Quit button; Yes ends the game, No (or Esc again) closes the question.
// Esc inside another window (the settings, the language dialog, an ad card) closes that window
// only: the windows listed in `blockers` and the ad card count as open if they were open in the
// frame before, since their own Esc handling has closed them by the time this looks.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/References.h"

#include <vector>

namespace Laneweaver {

class QuitDialog : public engine::Component {
    LW_COMPONENT(QuitDialog)

  public:
    engine::Handle<engine::GameObject> dialog;
    std::vector<engine::Handle<engine::GameObject>> blockers;

    void open();
    void close();
    void confirm();
    bool isOpen() const;

    void visitReferences(engine::ReferenceVisitor& v) override {
        v(dialog);
        v(blockers);
    }

  protected:
    void update() override;

  private:
    bool somethingOpen() const;

    bool _blockedBefore = true; // nothing is asked in the scene's first frame
};

} // namespace Laneweaver
