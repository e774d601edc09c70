#pragma once
// The key panel of the settings: one row per driving action with its keys. Pressing a row's button
// waits for the next key (the row reads "Press a key"; Esc stops waiting) and gives the action that
// key (KeyBindings: stored for the next start, pad controls kept). A key another action already
// uses, or one the game keeps, is refused with a message in red naming both; a key taken is
// confirmed in white. "Reset" puts every action back to its default keys.
//
// While it waits, the interface's focus navigation is off and the panel's own object holds the
// focus, so the key pressed (an arrow, Enter, Esc) only answers the question. Put it on the key
// window's root object.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/References.h"
#include "engine/input/Bindings.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Laneweaver {

class KeyBindingsPanel : public engine::Component {
    LW_COMPONENT(KeyBindingsPanel)

  public:
    struct Row {
        engine::Action action = engine::Action::COUNT;
        engine::Handle<engine::ui::Text> keysText;
        engine::Handle<engine::ui::Button> button;
    };
    std::vector<Row> rows;
    engine::Handle<engine::ui::Text> messageText;

    // A row's button: the next key pressed goes to that row's action.
    void listen(int row);
    void resetToDefaults();

    bool waiting() const { return _waitingRow >= 0; }

    void visitReferences(engine::ReferenceVisitor& v) override;

  protected:
    void onEnable() override;
    void onDisable() override;
    void update() override;

  private:
    void refresh();
    void stopWaiting();
    void say(const std::string& message, bool refused);

    int _waitingRow = -1;
    std::int64_t _waitingSince = 0;
    bool _navigationBefore = true;
};

} // namespace Laneweaver
