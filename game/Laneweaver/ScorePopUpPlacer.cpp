/*
 * Turns the world position sent with each overtake event into a canvas position and moves the
 * pop-up's rectangle there. placeFor() adjusts the point in the world, projects it through the
 * main camera, scales it to canvas units and keeps it inside the margins. The event is heard only
 * while the component is enabled.
 */
#include "game/Laneweaver/ScorePopUpPlacer.h"

#include "game/Assets/Source/Game/Components/OvertakeTrigger.h"
#include "game/Assets/Source/Game/Race/RaceMaster.h"
#include "game/Assets/Source/Vehicles/Base/BasePlayerCar.h"

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/render/Camera.h"

#include <algorithm>
#include <glm/glm.hpp>

namespace Laneweaver {

using Assets::Source::Game::Components::OvertakeTrigger;

namespace {
constexpr float MIN_DEPTH = 4.0f; // metres in front of the camera
} // namespace

void ScorePopUpPlacer::onEnable() {
    OvertakeTrigger::onPassPlace.subscribe<&ScorePopUpPlacer::receivePassPlace>(this);
}

void ScorePopUpPlacer::onDisable() {
    OvertakeTrigger::onPassPlace.unsubscribe<&ScorePopUpPlacer::receivePassPlace>(this);
}

glm::vec2 ScorePopUpPlacer::placeFor(glm::vec3 world) const {
    const engine::RectTransform* self = gameObject()->rectTransform();
    const glm::vec2 canvas = self ? self->parentRect().size() : glm::vec2(0.0f);
    const engine::render::Camera* camera = engine::render::Camera::main();
    // With no camera or an empty canvas there is nothing to project onto, so the pop-up goes to
    // the middle.
    if (!camera || canvas.x <= 0.0f || canvas.y <= 0.0f) return {0.0f, 0.0f};
    using Assets::Source::Game::Race::RaceMaster;
    if (const RaceMaster* race = RaceMaster::instance.get(); race && race->playerCarReference)
        world.z = std::max(world.z, race->playerCarReference->transform()->position().z);
    // A place beside or behind the camera is looked at a few metres in front of it, on its side.
    const glm::mat4 toClip = camera->projectionMatrix() * camera->worldToCameraMatrix();
    glm::vec4 clip = toClip * glm::vec4(world, 1.0f);
    // With a perspective projection, w is the depth in front of the camera. A point at -2 is moved
    // 6 metres forward to depth 4, which avoids dividing by a zero or negative w.
    if (clip.w < MIN_DEPTH) {
        world += camera->transform()->forward() * (MIN_DEPTH - clip.w);
        clip = toClip * glm::vec4(world, 1.0f);
    }
    const glm::vec2 ndc = clip.w > 0.0f ? glm::vec2(clip) / clip.w : glm::vec2(0.0f);
    // Projected coordinates run from -1 to 1 across the picture, so half the canvas size scales
    // them: 0.5 on a canvas 1920 wide is 480 right of the middle.
    glm::vec2 place = ndc * canvas * 0.5f + glm::vec2(0.0f, lift);
    // Within the free band; on a canvas too small for the margins, its middle.
    const glm::vec2 half = canvas * 0.5f;
    // std::clamp requires lo <= hi. A width of 1920 with margins of 220 gives -740 to 740, but a
    // width of 400 gives 20 to -20, and the midpoint 0 is used.
    auto within = [](float v, float lo, float hi) {
        return lo <= hi ? std::clamp(v, lo, hi) : 0.5f * (lo + hi);
    };
    place.x = within(place.x, -half.x + sideMargin, half.x - sideMargin);
    place.y = within(place.y, -half.y + bottomMargin, half.y - topMargin);
    return place;
}

void ScorePopUpPlacer::receivePassPlace(glm::vec3 world) {
    if (engine::RectTransform* self = gameObject()->rectTransform())
        self->setAnchoredPosition(placeFor(world));
}

} // namespace Laneweaver
