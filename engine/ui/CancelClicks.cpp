/*
 * Forwards a cancel to the linked button's listeners, provided the button exists and is
 * interactable.
 */
#include "engine/ui/CancelClicks.h"

namespace engine::ui {

void CancelClicks::onCancel() {
    Button* b = button.get();
    if (!b || !b->isInteractable()) return;
    b->flashPressed();
    b->onClick.invoke();
}

} // namespace engine::ui
