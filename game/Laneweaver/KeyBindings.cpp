/*
 * Connects three places that hold a key row: the live binding table, the preference store and the
 * text shown to the player. The list from actions() decides which rows are loaded, checked for
 * clashes and reset. assignKey() refuses before it touches anything, then rewrites the row, copies
 * it to the tilt twin and stores it. Twins have no stored entry of their own, since load() derives
 * them from the steering rows.
 */
#include "game/Laneweaver/KeyBindings.h"

#include "engine/core/Log.h"
#include "engine/packages/localization/Localization.h"
#include "engine/platform/Prefs.h"

#include <cctype>
#include <fmt/format.h>
#include <string_view>
#include <utility>
#include <vector>

namespace Laneweaver {

namespace {

using engine::Action;
using engine::Bindings;
using engine::Control;
using engine::Key;

std::string storeKey(Action action) {
    return std::string(KeyBindings::KEY_PREFIX) + std::string(engine::actionName(action));
}

// "up" -> "Up", "f11" -> "F11", "w" -> "W": a key's name as the interface shows it.
std::string shownName(Key key) {
    std::string name(engine::keyName(key));
    // toupper is undefined for negative values other than EOF, hence the cast to unsigned char
    // first.
    if (!name.empty()) name[0] = char(std::toupper(static_cast<unsigned char>(name[0])));
    return name;
}

std::string words(const char* term) {
    return engine::localization::service().text(term);
}

} // namespace

const std::array<RemappableAction, 9>& KeyBindings::actions() {
    static const std::array<RemappableAction, 9> list{{
        {Action::GAS, "Accelerate"},
        {Action::BRAKE, "Brake"},
        {Action::STEER_LEFT, "Steer left"},
        {Action::STEER_RIGHT, "Steer right"},
        {Action::HORN, "Horn"},
        {Action::PAUSE, "Pause"},
        {Action::CAMERA, "Camera"},
        {Action::WHEELIE, "Wheelie"},
        {Action::RECENTRE_TILT, "Recentre tilt"},
    }};
    return list;
}

const char* KeyBindings::termOf(Action action) {
    for (const RemappableAction& a : actions())
        if (a.action == action) return a.term;
    return "";
}

// COUNT stands for "no twin", and callers test for it before they touch a second row.
Action KeyBindings::tiltTwin(Action action) {
    if (action == Action::STEER_LEFT) return Action::TILT_LEFT;
    if (action == Action::STEER_RIGHT) return Action::TILT_RIGHT;
    return Action::COUNT;
}

// NONE is refused as well, so an absent key can never be assigned to an action.
bool KeyBindings::reserved(Key key) {
    return key == Key::ESCAPE || key == Key::F11 || key == Key::F12 || key == Key::PRINT_SCREEN ||
           key == Key::NONE;
}

void KeyBindings::load(Bindings& bindings) {
    for (const RemappableAction& a : actions()) {
        const std::string key = storeKey(a.action);
        // An action without a stored row keeps whatever the table already holds, so the defaults
        // have to be in place before this call.
        if (!engine::Prefs::hasKey(key)) continue;
        const std::string row = engine::Prefs::getString(key);
        if (engine::Status s = bindings.setFromText(a.action, row); !s) {
            engine::Log::warning("The stored keys of " + std::string(engine::actionName(a.action)) +
                                 " are not used: " + s.message());
            continue;
        }
        // The twin takes the same text as its steering row. A row that failed to parse never gets
        // here, because the `continue` above skips the twin too.
        if (const Action twin = tiltTwin(a.action); twin != Action::COUNT)
            (void)bindings.setFromText(twin, row);
    }
}

// Tilt twins are not in actions(), so a key shared by a steering action and its twin is no clash.
// `except` lets an action be given a key it already has.
Action KeyBindings::actionUsing(const Bindings& bindings, Key key, Action except) {
    for (const RemappableAction& a : actions())
        if (a.action != except && bindings.isBound(a.action, Control::key(key))) return a.action;
    return Action::COUNT;
}

std::string KeyBindings::sentence(const char* term, std::string_view first, std::string_view second) {
    std::string text = words(term);
    for (const auto& [mark, value] :
         {std::pair{std::string_view("{0}"), first}, std::pair{std::string_view("{1}"), second}})
        for (std::size_t at = text.find(mark); at != std::string::npos;
             at = text.find(mark, at + value.size()))
            text.replace(at, mark.size(), value);
    return text;
}

engine::Status KeyBindings::assignKey(Bindings& bindings, Action action, Key key) {
    if (reserved(key))
        return engine::Status::failure(
            sentence("{0} is kept for the game's own use.\nChoose another key.", shownName(key)));
    if (const Action other = actionUsing(bindings, key, action); other != Action::COUNT)
        return engine::Status::failure(
            sentence("{0} already drives {1}.\nChoose another key, or give {1} another key first.",
                     shownName(key), words(termOf(other))));
    // The action keeps its pad controls and mouse buttons; its keys make way for the new one.
    std::vector<Control> kept;
    for (Control c : bindings.controls(action))
        if (c.kind != Control::Kind::KEY) kept.push_back(c);
    bindings.clear(action);
    (void)bindings.bind(action, Control::key(key));
    for (Control c : kept)
        (void)bindings.bind(action, c);
    // The twin receives the finished row, so this has to come after all the binds above.
    if (const Action twin = tiltTwin(action); twin != Action::COUNT)
        (void)bindings.setFromText(twin, bindings.toText(action));
    store(bindings, action);
    return engine::Status::success();
}

void KeyBindings::store(const Bindings& bindings, Action action) {
    const std::string key = storeKey(action);
    const std::string row = bindings.toText(action);
    // Rows are compared as text. Deleting the entry for a default row makes load() skip that
    // action at the next start.
    if (row == Bindings::defaults().toText(action))
        engine::Prefs::deleteKey(key);
    else
        engine::Prefs::setString(key, row);
}

void KeyBindings::resetAll(Bindings& bindings) {
    const Bindings defaults = Bindings::defaults();
    for (const RemappableAction& a : actions()) {
        (void)bindings.setFromText(a.action, defaults.toText(a.action));
        // Here a twin gets its own default row, not a copy of the steering action's as in
        // assignKey().
        if (const Action twin = tiltTwin(a.action); twin != Action::COUNT)
            (void)bindings.setFromText(twin, defaults.toText(twin));
        engine::Prefs::deleteKey(storeKey(a.action));
    }
}

std::string KeyBindings::keysText(const Bindings& bindings, Action action) {
    std::string text;
    for (Control c : bindings.controls(action)) {
        // Pad and mouse controls are left out, so an action bound only to those also shows "-".
        if (c.kind != Control::Kind::KEY) continue;
        if (!text.empty()) text += ", ";
        text += shownName(c.asKey());
    }
    return text.empty() ? "-" : text;
}

} // namespace Laneweaver
