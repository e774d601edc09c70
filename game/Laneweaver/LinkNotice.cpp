#include "game/Laneweaver/LinkNotice.h"

#include "game/Assets/Source/Utilities/ISingleton.h"

#include "engine/core/Time.h"

namespace Laneweaver {

void LinkNotice::awake() {
    Assets::Source::Utilities::registerLastWins(instance, this);
    reportNullReferences();
}

void LinkNotice::show() {
    _left = seconds;
    if (engine::GameObject* p = panel.get(); p && !p->activeSelf()) p->setActive(true);
}

bool LinkNotice::shown() const {
    const engine::GameObject* p = panel.get();
    return p && p->activeSelf();
}

void LinkNotice::update() {
    if (_left <= 0.0f) return;
    _left -= engine::Time::unscaledDeltaTime();
    if (_left > 0.0f) return;
    if (engine::GameObject* p = panel.get(); p && p->activeSelf()) p->setActive(false);
}

} // namespace Laneweaver
