/*
 * Keeps a short list of controls for each action and converts action names and lists to and from
 * text. A list is a row of slots in _controls with its length in _counts; slots past the length
 * are leftovers that readers must ignore. Controls are added through bind(), which refuses empty
 * controls and overfull rows, and defaults() and setFromText() build their lists in a fresh object
 * under the same rules.
 */
#include "engine/input/Bindings.h"

#include "engine/input/NameMatch.h"

#include <algorithm>
#include <fmt/format.h>

namespace engine {
namespace {

// Indexed by the Action value, so the names must stand in the order of the enum; actionName() and
// actionFromName() both rely on it.
constexpr std::array<std::string_view, actionCount> actionNames{
    "GAS",       "BRAKE",     "STEER_LEFT", "STEER_RIGHT", "HORN",         "PAUSE",   "CAMERA",
    "WHEELIE",   "TILT_LEFT", "TILT_RIGHT", "UI_UP",       "UI_DOWN",      "UI_LEFT", "UI_RIGHT",
    "UI_SUBMIT", "UI_CANCEL", "SCREENSHOT", "FULLSCREEN",  "RECENTRE_TILT"};

std::string_view trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t'))
        s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t'))
        s.remove_suffix(1);
    return s;
}

} // namespace

std::string_view actionName(Action action) {
    int i = static_cast<int>(action);
    return i >= 0 && i < actionCount ? actionNames[i] : std::string_view{};
}

std::optional<Action> actionFromName(std::string_view name) {
    for (int i = 0; i < actionCount; ++i)
        if (equalsIgnoringCase(name, actionNames[i])) return static_cast<Action>(i);
    return std::nullopt;
}

Bindings Bindings::defaults() {
    using K = Key;
    const auto key = Control::key;
    const auto pad = Control::padButton;
    const auto axis = [](PadAxis a, int direction = 0) { return Control::padAxis(a, direction); };
    struct Row {
        Action action;
        std::initializer_list<Control> controls;
    };
    // One control may serve several actions: LEFT steers, tilts and moves through the interface.
    // bind() looks for duplicates only within a single action.
    const Row rows[] = {
        {Action::GAS, {key(K::UP), key(K::W), axis(PadAxis::RIGHT_TRIGGER)}},
        {Action::BRAKE, {key(K::DOWN), key(K::S), axis(PadAxis::LEFT_TRIGGER)}},
        {Action::STEER_LEFT, {key(K::LEFT), key(K::A), axis(PadAxis::LEFT_X, -1)}},
        {Action::STEER_RIGHT, {key(K::RIGHT), key(K::D), axis(PadAxis::LEFT_X, 1)}},
        {Action::HORN, {key(K::H), pad(PadButton::LEFT_STICK)}},
        {Action::PAUSE, {key(K::ESCAPE), key(K::P), pad(PadButton::START)}},
        {Action::CAMERA, {key(K::C), pad(PadButton::Y)}},
        {Action::WHEELIE, {key(K::SPACE), pad(PadButton::X)}},
        // The keys that steer also tilt the emulated phone, for the tilt steering mode.
        {Action::TILT_LEFT, {key(K::LEFT), key(K::A), axis(PadAxis::LEFT_X, -1)}},
        {Action::TILT_RIGHT, {key(K::RIGHT), key(K::D), axis(PadAxis::LEFT_X, 1)}},
        {Action::UI_UP, {key(K::UP), pad(PadButton::DPAD_UP)}},
        {Action::UI_DOWN, {key(K::DOWN), pad(PadButton::DPAD_DOWN)}},
        {Action::UI_LEFT, {key(K::LEFT), pad(PadButton::DPAD_LEFT)}},
        {Action::UI_RIGHT, {key(K::RIGHT), pad(PadButton::DPAD_RIGHT)}},
        {Action::UI_SUBMIT, {key(K::RETURN), key(K::KEYPAD_ENTER), pad(PadButton::A)}},
        {Action::UI_CANCEL, {key(K::ESCAPE), pad(PadButton::B)}},
        {Action::SCREENSHOT, {key(K::F12), key(K::PRINT_SCREEN)}},
        {Action::FULLSCREEN, {key(K::F11)}},
        {Action::RECENTRE_TILT, {key(K::R), pad(PadButton::BACK)}},
    };
    // The results of bind() are dropped below, so each row above must fit within
    // maxControlsPerAction; a control past the limit would be left out without a message.
    Bindings b;
    for (const Row& r : rows)
        for (Control c : r.controls)
            (void)b.bind(r.action, c);
    return b;
}

// The span points into this object, so it must not outlive it, and a later unbind() shifts the
// controls under it.
std::span<const Control> Bindings::controls(Action action) const {
    if (row(action) >= _controls.size()) return {};
    return {_controls[row(action)].data(), _counts[row(action)]};
}

bool Bindings::isBound(Action action, Control control) const {
    auto list = controls(action);
    return std::find(list.begin(), list.end(), control) != list.end();
}

Status Bindings::bind(Action action, Control control) {
    if (row(action) >= _controls.size()) return Status::failure("cannot bind: no such action");
    if (control.kind == Control::Kind::NONE)
        return Status::failure(fmt::format("cannot bind an empty control to {}", actionName(action)));
    // Comes before the limit check, so binding a control again succeeds even when the row is full.
    if (isBound(action, control)) return Status::success();
    auto& count = _counts[row(action)];
    if (count >= maxControlsPerAction)
        return Status::failure(fmt::format("{} already has {} controls; unbind one before adding {}",
                                           actionName(action), maxControlsPerAction, controlName(control)));
    _controls[row(action)][count++] = control;
    return Status::success();
}

void Bindings::unbind(Action action, Control control) {
    if (row(action) >= _controls.size()) return;
    auto& list = _controls[row(action)];
    auto& count = _counts[row(action)];
    // The kept controls move forward in order: up, w, s without w becomes up, s with a count of 2.
    // A control that is not bound leaves the count as it was.
    auto end = std::remove(list.begin(), list.begin() + count, control);
    count = static_cast<std::uint8_t>(end - list.begin());
}

void Bindings::clear(Action action) {
    // Resetting the count is enough, since controls() never reaches past it.
    if (row(action) < _counts.size()) _counts[row(action)] = 0;
}

std::string Bindings::toText(Action action) const {
    std::string text;
    for (Control c : controls(action)) {
        if (!text.empty()) text += ", ";
        appendControlName(c, text);
    }
    return text;
}

Status Bindings::setFromText(Action action, std::string_view text) {
    if (row(action) >= _controls.size()) return Status::failure("cannot bind: no such action");
    // Names are gathered in a separate object, so an unknown name or one control too many returns
    // with the old bindings untouched. Text that holds no names replaces the row with an empty
    // one.
    Bindings parsed;
    while (!text.empty()) {
        std::size_t comma = text.find(',');
        std::string_view name = trim(text.substr(0, comma));
        // Without a comma the whole rest is the last name and the loop ends. "up,, w" splits into
        // "up", an empty piece that is skipped, and " w", which trim() turns into "w".
        text = comma == std::string_view::npos ? std::string_view{} : text.substr(comma + 1);
        if (name.empty()) continue;
        auto control = controlFromName(name);
        if (!control)
            return Status::failure(
                fmt::format("bindings of {}: unknown control '{}' (a key such as up, enter or "
                            "a; pad:a, pad:leftx-, pad:righttrigger; mouse:left)",
                            actionName(action), name));
        if (Status s = parsed.bind(action, *control); !s) return s;
    }
    _controls[row(action)] = parsed._controls[row(action)];
    _counts[row(action)] = parsed._counts[row(action)];
    return Status::success();
}

} // namespace engine
