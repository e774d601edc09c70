/*
 * Runs a small two-state machine: idle while `_waitingRow` is -1, otherwise waiting for a key for
 * that row. listen() enters the waiting state and saves the navigation setting; update() polls the
 * keyboard and passes the key to KeyBindings; stopWaiting() is the one way back to idle and
 * restores the setting. refresh() derives the row texts from that state and the binding table, so
 * it has to follow a change to either.
 */
#include "game/Laneweaver/KeyBindingsPanel.h"

#include "game/Laneweaver/KeyBindings.h"

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/packages/localization/Localization.h"
#include "engine/ui/EventSystem.h"

namespace Laneweaver {

namespace {

constexpr glm::vec4 INFORM{1.0f, 1.0f, 1.0f, 1.0f};
constexpr glm::vec4 REFUSE{0.92f, 0.3f, 0.28f, 1.0f};

void show(const engine::Handle<engine::ui::Text>& text, const std::string& value) {
    if (engine::ui::Text* t = text.get(); t && t->text() != value) t->setText(value);
}

} // namespace

void KeyBindingsPanel::visitReferences(engine::ReferenceVisitor& v) {
    for (Row& r : rows) {
        v(r.keysText);
        v(r.button);
    }
    v(messageText);
}

void KeyBindingsPanel::onEnable() {
    say("", false);
    refresh();
}

// Closing the window during a wait must end it here, or navigation would stay off for the rest of
// the interface.
void KeyBindingsPanel::onDisable() {
    stopWaiting();
}

void KeyBindingsPanel::refresh() {
    const engine::Bindings& bindings = engine::Input::current().bindings();
    for (std::size_t i = 0; i < rows.size(); ++i)
        show(rows[i].keysText, int(i) == _waitingRow ? engine::localization::service().text("Press a key")
                                                     : KeyBindings::keysText(bindings, rows[i].action));
}

void KeyBindingsPanel::say(const std::string& message, bool refused) {
    if (engine::ui::Text* t = messageText.get()) {
        t->setText(message);
        t->setColor(refused ? REFUSE : INFORM);
    }
}

void KeyBindingsPanel::listen(int row) {
    // Row numbers come from outside, so one that is out of range is ignored before it can index
    // `rows`.
    if (row < 0 || row >= int(rows.size())) return;
    auto& events = engine::ui::EventSystem::current();
    // Choosing a second row during a wait must not save again: navigation is already off by then,
    // and stopWaiting() would restore that instead of the real setting.
    if (!waiting()) _navigationBefore = events.navigationEnabled;
    _waitingRow = row;
    _waitingSince = engine::Time::frameCount();
    events.navigationEnabled = false;
    // The panel itself holds the focus meanwhile: inside its window (so the window's modal focus
    // leaves it), and neither Enter nor Esc do anything to it.
    events.setSelectedGameObject(gameObject());
    say(KeyBindings::sentence(
            "Press the key for {0}",
            engine::localization::service().text(KeyBindings::termOf(rows[std::size_t(row)].action))),
        false);
    refresh();
}

void KeyBindingsPanel::stopWaiting() {
    if (!waiting()) return;
    const int row = _waitingRow;
    // Cleared before refresh() so that the row shows its keys again and not the prompt; the copy
    // in `row` still finds the button to select.
    _waitingRow = -1;
    auto& events = engine::ui::EventSystem::current();
    events.navigationEnabled = _navigationBefore;
    if (engine::ui::Button* b = rows[std::size_t(row)].button.get())
        events.setSelectedGameObject(b->gameObject());
    refresh();
}

void KeyBindingsPanel::resetToDefaults() {
    stopWaiting();
    KeyBindings::resetAll(engine::Input::current().bindings());
    say(engine::localization::service().text("Every action has its default keys again"), false);
    // stopWaiting() may have refreshed already, but that was before the reset, so the rows are
    // read again.
    refresh();
}

void KeyBindingsPanel::update() {
    // The key that pressed the row's button is not the answer: the answer comes in a later frame.
    if (!waiting() || engine::Time::frameCount() <= _waitingSince) return;
    engine::Input& input = engine::Input::current();
    // If several keys go down in the same frame, the one with the lowest enum value is taken and
    // the rest are ignored.
    for (int k = 1; k < engine::keyCount; ++k) {
        const auto key = static_cast<engine::Key>(k);
        if (!input.state().keyPressed(key)) continue;
        const engine::Action action = rows[std::size_t(_waitingRow)].action;
        // Escape is handled before assignKey(), which would otherwise refuse it as reserved and
        // show an error instead of cancelling.
        if (key == engine::Key::ESCAPE) {
            say("", false);
        } else if (engine::Status s = KeyBindings::assignKey(input.bindings(), action, key); !s) {
            say(s.message(), true);
        } else {
            say(engine::localization::service().text(KeyBindings::termOf(action)) + ": " +
                    KeyBindings::keysText(input.bindings(), action),
                false);
        }
        // A refused key ends the wait too, so the player presses the row's button again to retry.
        // The message stays, because stopWaiting() does not touch it.
        stopWaiting();
        return;
    }
}

} // namespace Laneweaver
