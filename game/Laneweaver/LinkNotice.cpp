/*
 * Turns a failed link opening into an event that each enabled notice receives, then shows the box
 * until a countdown kept in `_left` runs out.
 */
#include "game/Laneweaver/LinkNotice.h"

#include "engine/core/Time.h"
#include "engine/platform/Application.h"

namespace Laneweaver {

bool LinkNotice::openOrTell(std::string_view url) {
    // The answer may come later (when xdg-open has ended): the notices of the screen of that moment
    // tell it.
    return engine::Application::openURL(
        url, [address = std::string(url)](const engine::Application::UrlOpenResult& r) {
            if (!r.opened) onUnopened.raise(address);
        });
}

void LinkNotice::start() {
    reportNullReferences();
    // onEnable() subscribes before start() runs, so a notice may already be showing; hiding the
    // box then would cut it short.
    if (engine::GameObject* b = box.get(); b && _left <= 0.0f) b->setActive(false);
}

void LinkNotice::onEnable() {
    onUnopened.subscribe<&LinkNotice::receiveUnopened>(this);
}

void LinkNotice::onDisable() {
    onUnopened.unsubscribe<&LinkNotice::receiveUnopened>(this);
}

void LinkNotice::receiveUnopened(std::string url) {
    if (engine::ui::Text* text = message.get())
        text->setText("The store page could not be opened here.\nIts address: " + url);
    if (engine::GameObject* b = box.get()) b->setActive(true);
    // Another failure while the box is showing replaces the text and restarts the full time.
    _left = SHOW_SECONDS;
}

void LinkNotice::update() {
    if (_left <= 0.0f) return;
    _left -= engine::Time::unscaledDeltaTime();
    if (_left > 0.0f) return;
    if (engine::GameObject* b = box.get()) b->setActive(false);
}

} // namespace Laneweaver
