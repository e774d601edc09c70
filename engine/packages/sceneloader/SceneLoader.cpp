/*
 * Loads a scene in the background behind a screen object that survives the switch.
 * SceneLoader::loadScene() turns down unregistered scenes and overlapping loads, then creates the
 * object, starts the load and lets windowMaker add the visuals. From there LoadingScreen::update()
 * carries the load through by itself, frame by frame, and finally destroys the object.
 */
#include "engine/packages/sceneloader/SceneLoader.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"

#include <algorithm>

namespace engine::sceneloader {

// Background loads hold at this progress until their activation is allowed.
constexpr float kPrepared = 0.9f;

void LoadingScreen::begin(const std::string& scene) {
    _scene = scene;
    _secondsShown = 0;
    _operation = SceneManager::loadSceneAsync(scene);
    _operation->allowSceneActivation = false;
}

float LoadingScreen::progress() const {
    if (!_operation) return 0.0f;
    if (_operation->isDone()) return 1.0f;
    // Rescales the held-back range to a full bar: a raw 0.45 gives 0.5, and 0.9 gives 1.
    return std::clamp(_operation->progress() / kPrepared, 0.0f, 1.0f);
}

bool LoadingScreen::finished() const {
    return _operation && _operation->isDone();
}

void LoadingScreen::update() {
    if (!_operation) return;
    if (_operation->isDone()) { // the first frame of the new scene
        destroy(gameObject());
        return;
    }
    _secondsShown += Time::unscaledDeltaTime();
    // The small tolerance keeps rounding in the summed frame times from costing an extra frame
    // when the sum lands just under minimumSeconds.
    if (_operation->progress() >= kPrepared && _secondsShown + 1e-5f >= minimumSeconds)
        _operation->allowSceneActivation = true;
}

bool SceneLoader::loadScene(const std::string& name) {
    if (LoadingScreen* s = _screen.get()) {
        Log::error("Scene loader: cannot load '" + name + "' while '" + s->sceneName() + "' is loading");
        return false;
    }
    if (!SceneManager::hasScene(name)) {
        Log::error("Scene loader: scene '" + name +
                   "' cannot be loaded: no scene of that name is registered");
        return false;
    }
    Log::info("Scene loader: loading '" + name + "'");
    GameObject* object = GameObject::createUi(kScreenName);
    dontDestroyOnLoad(object);
    auto* screen = object->addComponent<LoadingScreen>();
    screen->begin(name);
    // Runs after begin(), so the maker can already use sceneName() and progress().
    if (windowMaker) windowMaker(*screen);
    _screen = Handle<LoadingScreen>(screen);
    return true;
}

bool loadScene(const std::string& name) {
    return Runtime::current().service<SceneLoader>().loadScene(name);
}

} // namespace engine::sceneloader
