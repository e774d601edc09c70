#pragma once
// The car on the menu's turntable: a copy of the look of the catalogue's current composition (the
// body, wheels and paint the race will drive; the catalogue's first car and wheels when the
// composition names none it holds). A copy of the look has the template's objects, placements and
// renderers and none of its behaviour, so the race car's effects and sounds stay out of the menu.
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace Laneweaver {

// The car ("ShowroomCar", a wheel on each of its four anchors) under `parent`, or nullptr when the
// catalogue holds no car.
engine::GameObject* addShowroomCar(engine::Transform* parent);

// A copy of the look of `source` (a template) under `parent`, as the garage's showroom makes them.
// Objects inactive in the template are left out (a car's stop lights).
engine::GameObject* copyLook(const engine::GameObject& source, engine::Transform* parent);

} // namespace Laneweaver
