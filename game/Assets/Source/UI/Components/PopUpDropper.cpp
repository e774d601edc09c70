/*
 * Eases the pop-up towards a resting position that start reads once from toLocater, so moving that
 * object later does not change the target.
 */
#include "game/Assets/Source/UI/Components/PopUpDropper.h"

#include "game/KestrowUtility/SmoothDamp.h"

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"

namespace Assets::Source::UI::Components {

void PopUpDropper::awake() {
    if (!rootPopUpPanel || !toLocater || !thisTransform) engine::Log::error("Some references are null");
}

void PopUpDropper::start() {
    thisTransform = gameObject()->transform();
    if (const engine::Transform* to = toLocater.get()) _toPosition = to->position();
}

void PopUpDropper::update() {
    engine::Transform* t = thisTransform.get();
    // Movement stops if either transform is gone.
    if (!t || !toLocater) return;
    // _velocity must persist between frames, since the smoothing continues from the speed it last
    // reached.
    t->setPosition(KestrowUtility::smoothDamp(t->position(), _toPosition, _velocity, snapSpeed,
                                              engine::Time::deltaTime()));
}

// Destroys the root object, not just the one this component sits on.
void PopUpDropper::destroyPopUp() {
    if (engine::GameObject* root = rootPopUpPanel.get()) engine::destroy(root);
}

} // namespace Assets::Source::UI::Components
