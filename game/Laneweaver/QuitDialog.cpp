/*
 * Opens and closes the quit question and, each frame, decides whether a cancel press may ask it,
 * using what was open one frame earlier.
 */
#include "game/Laneweaver/QuitDialog.h"

#include "engine/core/Runtime.h"
#include "engine/input/Input.h"
#include "engine/packages/ads/Advertising.h"
#include "engine/platform/Application.h"

namespace Laneweaver {

void QuitDialog::open() {
    if (engine::GameObject* d = dialog.get()) d->setActive(true);
}

void QuitDialog::close() {
    if (engine::GameObject* d = dialog.get()) d->setActive(false);
}

void QuitDialog::confirm() {
    engine::Application::quit();
}

bool QuitDialog::isOpen() const {
    const engine::GameObject* d = dialog.get();
    return d && d->activeSelf();
}

bool QuitDialog::somethingOpen() const {
    if (isOpen() || engine::ads::service().card().kind != engine::ads::CardKind::NONE) return true;
    for (const auto& b : blockers)
        if (b && b->activeInHierarchy()) return true;
    return false;
}

void QuitDialog::update() {
    // The old value must be read before it is refreshed. If Esc has just closed the settings,
    // somethingOpen() is already false, but `blocked` is still true and the press is ignored.
    const bool blocked = _blockedBefore;
    _blockedBefore = somethingOpen();
    if (!blocked && engine::Input::getActionDown(engine::Action::UI_CANCEL)) {
        open();
        // somethingOpen() ran before open(), so the dialog is marked as open by hand for the next
        // frame.
        _blockedBefore = true;
    }
}

} // namespace Laneweaver
