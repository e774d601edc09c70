/*
 * Sets up two small scenes for taking pictures of a wheel template: a tagged camera, an
 * environment without fog and one copy of the template. Both entry points run the same setup, and
 * the mirrored one only adds a projection component to the camera object that the setup returns.
 */
#include "content/devtools/IconStudio.h"

#include "content/Templates.h"

#include "game/Assets/Source/Utilities/AssetRenderer.h"
#include "game/Assets/Source/Utilities/CameraProjection.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/Runtime.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSettings.h"

namespace content::devtools {

namespace {

using engine::GameObject;

constexpr const char* WHEEL_PACK = "Wheels_SplitSpoke";

// Returns the camera's object.
GameObject* buildStudio() {
    GameObject* camera = GameObject::create("MainCamera");
    camera->setTag("MainCamera");
    // From the front left and a little above, so left and right differ in the picture.
    const glm::vec3 eye{-4.6f, 2.4f, 3.8f};
    // The rotation comes from target minus eye, here (4.9, -1.5, -3.8), so moving either point
    // aims the camera anew.
    const glm::vec3 target{0.3f, 0.9f, 0.0f};
    camera->transform()->setPositionAndRotation(eye, engine::math::lookRotation(target - eye));
    camera->addComponent<engine::render::Camera>()->fieldOfView = 40.0f;
    camera->addComponent<Assets::Source::Utilities::AssetRenderer>();

    engine::render::Environment studio;
    studio.fog = false;
    GameObject::create("Studio")->addComponent<engine::render::RenderSettings>()->environment = studio;

    // A missing template is logged and the scene still comes up, with its camera but no wheels.
    if (const GameObject* pack = findTemplate(WHEEL_PACK))
        engine::instantiate(*pack, glm::vec3(0.0f, 1.05f, 0.0f), glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    else
        engine::Log::error(std::string("Icon studio: no template ") + WHEEL_PACK);
    return camera;
}

} // namespace

void buildIconStudio() {
    buildStudio();
}

void buildIconStudioMirrored() {
    buildStudio()->addComponent<Assets::Source::Utilities::CameraProjection>();
}

} // namespace content::devtools
